// The quads of a texture atlas: inserting, moving and removing keep the
// order; indices and capacities out of range change nothing.
#include <gtest/gtest.h>

#include <string>

#include "tests/cpp/support/LogCapture.h"
#include "engine/renderer/TextureAtlas.h"

namespace {

// A quad told apart by its bottom-left x.
mg::V3F_C4B_T2F_Quad quad(float x) {
    mg::V3F_C4B_T2F_Quad q;
    q.bl.vertices.x = x;
    return q;
}

std::string order(const mg::TextureAtlas& atlas) {
    std::string text;
    for (const auto& q : atlas.getQuads()) text += std::to_string(static_cast<int>(q.bl.vertices.x));
    return text;
}

class TextureAtlasTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(atlas.initWithTexture(nullptr, 6));
        for (int i = 0; i < 4; ++i) atlas.insertQuad(quad(static_cast<float>(i)), i);
    }
    LogCapture log;
    mg::TextureAtlas atlas;
};

TEST_F(TextureAtlasTest, InsertsMovesAndRemovesInOrder) {
    atlas.insertQuad(quad(9), 1);
    EXPECT_EQ(order(atlas), "09123");
    atlas.insertQuadFromIndex(1, 4);  // forward: the ones between move down
    EXPECT_EQ(order(atlas), "01239");
    atlas.insertQuadFromIndex(4, 0);  // backward: they move up
    EXPECT_EQ(order(atlas), "90123");
    atlas.swapQuads(0, 4);
    EXPECT_EQ(order(atlas), "30129");
    atlas.removeQuadsAtIndex(1, 2);
    EXPECT_EQ(order(atlas), "329");
    atlas.updateQuad(quad(7), 5);  // past the end: empty quads up to it
    EXPECT_EQ(order(atlas), "329007");
    EXPECT_EQ(atlas.getTotalQuads(), 6);
}

TEST_F(TextureAtlasTest, OutOfRangeChangesNothing) {
    atlas.insertQuad(quad(5), 7);      // past the capacity
    atlas.insertQuad(quad(5), -1);
    atlas.updateQuad(quad(5), 6);
    atlas.removeQuadsAtIndex(3, 2);    // past the last quad
    atlas.removeQuadsAtIndex(1, -1);
    atlas.insertQuadFromIndex(0, 4);
    atlas.swapQuads(-1, 2);
    EXPECT_EQ(order(atlas), "0123");
    EXPECT_EQ(log.lines().size(), 7u);  // one assertion each
    atlas.insertQuad(quad(4), 4);
    atlas.insertQuad(quad(5), 5);
    atlas.insertQuad(quad(6), 0);      // full
    EXPECT_EQ(order(atlas), "012345");
}

TEST_F(TextureAtlasTest, CapacityIsBounded) {
    EXPECT_FALSE(atlas.resizeCapacity(-1));
    EXPECT_FALSE(atlas.resizeCapacity(mg::TextureAtlas::MAX_CAPACITY + 1));
    EXPECT_EQ(atlas.getCapacity(), 6);
    EXPECT_TRUE(atlas.resizeCapacity(2));  // drops the quads beyond
    EXPECT_EQ(order(atlas), "01");
    EXPECT_FALSE(atlas.increaseTotalQuadsWith(1));
    EXPECT_TRUE(atlas.resizeCapacity(mg::TextureAtlas::MAX_CAPACITY));
    EXPECT_TRUE(atlas.increaseTotalQuadsWith(3));
    EXPECT_EQ(atlas.getTotalQuads(), 5);
    mg::TextureAtlas other;
    EXPECT_FALSE(other.initWithTexture(nullptr, mg::TextureAtlas::MAX_CAPACITY + 1));
}

}  // namespace
