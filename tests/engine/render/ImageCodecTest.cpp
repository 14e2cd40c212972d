/*
 * Sends a small picture through the PNG encoder and back, then gives the decoder hand-built files
 * with a broken chunk structure and checks the exact reason for each refusal. The helpers build
 * those files piece by piece: a signature with a header chunk, then further chunks with length and
 * checksum, which the test damages or leaves out.
 */
#include "engine/render/ImageCodec.h"

#include <gtest/gtest.h>

#include <string>

using namespace eng;

namespace {

// The checksum PNG puts after each chunk, computed bit by bit. 0u - (crc & 1u) is all ones for a
// set low bit and zero otherwise, so the constant is mixed in only for a set bit.
uint32_t crc32(const std::vector<uint8_t>& bytes) {
    uint32_t crc = 0xffffffffu;
    for (uint8_t b : bytes) {
        crc ^= b;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Highest byte first, as PNG stores numbers: 0x7ffffff0 becomes 7f, ff, ff, f0.
void putBigEndian(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

// One PNG chunk; `length` overrides the length field (a damaged file).
void putChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data, int64_t length = -1) {
    putBigEndian(out, length < 0 ? uint32_t(data.size()) : uint32_t(length));
    // The checksum covers type and data but not the length, hence the joined copy. type needs at
    // least four characters.
    std::vector<uint8_t> typed(type, type + 4);
    typed.insert(typed.end(), data.begin(), data.end());
    out.insert(out.end(), typed.begin(), typed.end());
    putBigEndian(out, crc32(typed));
}

std::vector<uint8_t> pngStart(uint32_t width, uint32_t height) {
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> header;
    putBigEndian(header, width);
    putBigEndian(header, height);
    header.insert(header.end(), {8, 6, 0, 0, 0});
    putChunk(out, "IHDR", header);
    return out;
}

TEST(ImageCodecTest, APictureEncodedInMemoryDecodesToTheSamePixels) {
    // The last pixel is fully transparent but coloured 9, 9, 9, so losing the colour of invisible
    // pixels would fail the comparison.
    const std::vector<uint8_t> rgba = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 255, 9, 9, 9, 0};
    std::vector<uint8_t> png;
    std::string error;
    ASSERT_TRUE(encodePng(2, 2, rgba.data(), 8, png, error)) << error;
    int width = 0, height = 0;
    std::vector<uint8_t> decoded;
    ASSERT_TRUE(decodeImage(png, width, height, decoded, error)) << error;
    EXPECT_EQ(width, 2);
    EXPECT_EQ(height, 2);
    EXPECT_EQ(decoded, rgba);
}

// The image library reads on past a text chunk that claims 2 GB in a 51-byte file and never returns;
// such a file, and other forged structures, are refused before it sees them.
TEST(ImageCodecTest, APngWhoseChunksDoNotFitTheFileIsRefusedAtOnce) {
    std::vector<uint8_t> runsPast = pngStart(1, 1);
    const std::vector<uint8_t> text = {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'};
    putBigEndian(runsPast, 0x7ffffff0);
    runsPast.insert(runsPast.end(), {'t', 'E', 'X', 't'});
    runsPast.insert(runsPast.end(), text.begin(), text.end());
    // 8 bytes of signature, 25 of header chunk, 4 of length, 4 of type and 10 of text; the chunk
    // has no checksum.
    ASSERT_EQ(runsPast.size(), 51u);

    // The header's checksum is correct, so the size alone is the reason for refusal.
    std::vector<uint8_t> huge = pngStart(100000, 100000);
    putChunk(huge, "IEND", {});
    std::vector<uint8_t> noEnd = pngStart(1, 1);
    std::vector<uint8_t> noHeader = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    putChunk(noHeader, "IEND", {});
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* reason;
    } cases[] = {
        {"chunk past the end", runsPast, "a PNG chunk runs past the end of the file"},
        {"forged size", huge, "the PNG is 100000 x 100000 pixels; at most 16384 a side"},
        {"no end chunk", noEnd, "the PNG ends before its end chunk"},
        {"no header chunk", noHeader, "the PNG does not start with its header chunk"},
        // The library's SVG reader leaked on this; only PNGs reach the library.
        {"another format", std::vector<uint8_t>{'<', 's', 'v', 'g', ' ', 'w', '=', '"', '1', '"', '>'},
         "not a PNG file"},
    };
    for (const auto& c : cases) {
        int width = 0, height = 0;
        std::vector<uint8_t> rgba;
        std::string error;
        EXPECT_FALSE(decodeImage(c.bytes, width, height, rgba, error)) << c.what;
        EXPECT_EQ(error, c.reason) << c.what;
    }
}

}  // namespace
