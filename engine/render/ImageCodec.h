#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// Decodes a PNG file's bytes into straight-alpha RGBA, top row first. False with the decoder's reason.
// Anything but a PNG, and a PNG whose chunks do not lie whole within the data or that is larger than
// 16384 pixels a side, is refused before the image library sees it.
bool decodeImage(const std::vector<uint8_t>& bytes, int& width, int& height, std::vector<uint8_t>& rgba,
                 std::string& error);

// Encodes RGBA rows (`pitch` bytes apart) as a PNG in memory. False with the encoder's reason.
bool encodePng(int width, int height, const uint8_t* rgba, int pitch, std::vector<uint8_t>& png, std::string& error);
// Encodes them and writes the file whole through FileUtils::writeFile. False with a message naming
// the path and the reason (a full disk included); the old file, if any, is then left as it was.
bool writePng(const std::string& path, int width, int height, const uint8_t* rgba, int pitch, std::string& error);

}  // namespace eng
