#include <gtest/gtest.h>

#include <string>

#include "engine/2d/nodes/Node.h"
#include "engine/2d/nodes/Sprite.h"
#include "engine/2d/nodes/SpriteFrame.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/studio/LayoutReader.h"
#include "engine/studio/timeline/TextureFrame.h"
#include "engine/studio/timeline/Timeline.h"

namespace {

using mgstudio::timeline::TextureFrame;
using mgstudio::timeline::Timeline;

// A texture frame shows its image on a sprite and leaves other nodes alone;
// the loader makes a sprite where the layout names one.
TEST(StudioTimeline, TextureFramesGiveSpritesTheirImage) {
    mg::AutoreleasePool pool;
    mg::Node* root = mgstudio::LayoutReader::readNodeTree(
        R"({"children": [{"class": "Sprite", "name": "hero"}, {"name": "plain"}]})", "test");
    ASSERT_NE(root, nullptr);
    auto* sprite = dynamic_cast<mg::Sprite*>(root->getChildByName("hero"));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(dynamic_cast<mg::Sprite*>(root->getChildByName("plain")), nullptr);

    Timeline* timeline = Timeline::create();
    for (const char* name : {"walk.png", "run.png"}) {
        TextureFrame* frame = TextureFrame::create();
        frame->setTextureName(name);
        frame->setFrameIndex(timeline->getFrames().size() * 10);
        timeline->addFrame(frame);
    }
    timeline->setNode(sprite);
    timeline->gotoFrame(5);
    ASSERT_NE(sprite->getSpriteFrame(), nullptr);
    EXPECT_EQ(sprite->getSpriteFrame()->getTextureFilename(), "walk.png");
    timeline->stepToFrame(12);
    EXPECT_EQ(sprite->getSpriteFrame()->getTextureFilename(), "run.png");

    timeline->setNode(root->getChildByName("plain"));  // not a sprite: nothing to show
    timeline->gotoFrame(0);
}

}  // namespace
