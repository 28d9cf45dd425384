/*
 * Builds small archives in memory with a test writer and checks how mg::ZipFile parses them: it
 * lists entries in order and reads both stored and deflated data. It must refuse buffers that are
 * not archives, entries whose bytes were changed, entries that inflate past their declared size,
 * and headers that point beyond the buffer. Each test opens a buffer through open and reads
 * through read, which copies and frees the returned data and turns a null result into a marker
 * string. Damaged inputs are copies of a good archive with bytes overwritten at fixed header
 * offsets.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/platform/ZipFile.h"
#include "tests/runner/ZipWriter.h"

namespace {

std::unique_ptr<mg::ZipFile> open(const std::string& bytes) {
    return std::unique_ptr<mg::ZipFile>(mg::ZipFile::createWithBuffer(bytes.data(), bytes.size()));
}

// The entry's bytes, or "<null>" when it cannot be read.
std::string read(mg::ZipFile& zip, const std::string& name) {
    // Starting the size at 99 lets read tell a failed read that set the size to zero ("<null>")
    // apart from one that left a size behind ("<null with size>").
    size_t size = 99;
    unsigned char* data = zip.getFileData(name, &size);
    if (!data) return size == 0 ? "<null>" : "<null with size>";
    std::string out(reinterpret_cast<char*>(data), size);
    // The buffer from getFileData is released here with std::free once its bytes are copied into
    // out.
    std::free(data);
    return out;
}

std::string sampleArchive() {
    mgtest::ZipWriter writer;
    writer.add("app/main.lua", "print('stored')");
    writer.add("app/big.lua", std::string(5000, 'x') + "deflated", true);
    // A directory entry with no data; reading it gives a null result with size 0.
    writer.add("app/", "");
    return writer.finish();
}

TEST(ZipFile, ListsAndReadsStoredAndDeflatedEntries) {
    const std::string bytes = sampleArchive();
    auto zip = open(bytes);
    ASSERT_TRUE(zip);
    EXPECT_EQ(zip->getFirstFilename(), "app/main.lua");
    EXPECT_EQ(zip->getNextFilename(), "app/big.lua");
    EXPECT_EQ(zip->getNextFilename(), "app/");
    // After the last entry, iteration returns an empty name; calling getFirstFilename again starts
    // over from the first entry.
    EXPECT_EQ(zip->getNextFilename(), "");
    EXPECT_EQ(zip->getFirstFilename(), "app/main.lua");
    EXPECT_EQ(read(*zip, "app/main.lua"), "print('stored')");
    EXPECT_EQ(read(*zip, "app/big.lua"), std::string(5000, 'x') + "deflated");
    EXPECT_EQ(read(*zip, "app/"), "<null>");
    EXPECT_EQ(read(*zip, "missing.lua"), "<null>");
    EXPECT_TRUE(zip->fileExists("app/big.lua"));
}

TEST(ZipFile, RefusesWhatIsNotAZipArchive) {
    EXPECT_FALSE(open(""));
    EXPECT_FALSE(open("print('not a zip')"));
    EXPECT_FALSE(open(std::string(100, '\0')));
    const std::string bytes = sampleArchive();
    EXPECT_FALSE(open(bytes.substr(0, bytes.size() - 1)));  // end record cut
    EXPECT_FALSE(open(bytes.substr(bytes.size() / 2)));       // directory offset out of range
}

TEST(ZipFile, DamagedEntriesAreNotRead) {
    const std::string good = sampleArchive();
    // 11 is the length of "app/big.lua". find returns its first occurrence, the copy in the local
    // header, so the sum is where that entry's data starts.
    const size_t deflatedAt = good.find("app/big.lua") + 11;  // data follows the local name
    struct Case {
        const char* what;
        size_t at;
        char value;
        const char* entry;
    } cases[] = {
        {"local signature", 0, 'X', "app/main.lua"},
        {"stored data (crc)", 30 + 12 + 2, '?', "app/main.lua"},
        {"deflated data", deflatedAt + 3, '\x55', "app/big.lua"},
    };
    // Each case changes one byte of a fresh copy: the first local signature at 0, a byte of
    // main.lua's stored data at 30 + 12 + 2 (30-byte fixed local header, 12-byte name, 2 bytes
    // into the data) that only a CRC check can catch, or a byte inside the deflated stream. The
    // archive must still open; only that entry's read fails.
    for (const auto& c : cases) {
        std::string bytes = good;
        bytes[c.at] = c.value;
        auto zip = open(bytes);
        ASSERT_TRUE(zip) << c.what;
        EXPECT_EQ(read(*zip, c.entry), "<null>") << c.what;
    }
}

TEST(ZipFile, InflatesNoMoreThanTheDeclaredSize) {
    // An entry that claims 10 bytes but inflates to 5000 is refused.
    mgtest::ZipWriter writer;
    writer.add("bomb.lua", std::string(5000, 'a'), true);
    std::string bytes = writer.finish();
    // Writes 10 as a 4-byte little-endian value over the field at the given offset.
    auto patchSize = [&](size_t at) { bytes.replace(at, 4, std::string("\x0a\0\0\0", 4)); };
    // Offset 22 in a local header is its uncompressed-size field; this is the first and only
    // entry's header.
    patchSize(22);                             // local header's size
    patchSize(bytes.find("PK\x01\x02") + 24);  // central header's size
    auto zip = open(bytes);
    ASSERT_TRUE(zip);
    EXPECT_EQ(read(*zip, "bomb.lua"), "<null>");
}

TEST(ZipFile, EntryBeyondTheBufferIsNotRead) {
    mgtest::ZipWriter writer;
    writer.add("a.lua", "return 1");
    const std::string good = writer.finish();
    const size_t central = good.find("PK\x01\x02");
    for (size_t field : {central + 42, central + 20}) {  // local header offset, compressed size
        std::string bytes = good;
        // 0x7fffffff, little-endian, is far past the end of this archive of a few dozen bytes.
        bytes.replace(field, 4, std::string("\xff\xff\xff\x7f", 4));
        auto zip = open(bytes);
        ASSERT_TRUE(zip);
        EXPECT_EQ(read(*zip, "a.lua"), "<null>");
    }
}

}  // namespace
