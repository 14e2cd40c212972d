#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// Decodes an image file's bytes (PNG, and whatever else the image library reads) into straight-alpha
// RGBA, top row first. False with the decoder's reason.
bool decodeImage(const std::vector<uint8_t>& bytes, int& width, int& height, std::vector<uint8_t>& rgba,
                 std::string& error);

// Writes RGBA rows (`pitch` bytes apart) as a PNG. False with a message naming the path and the reason.
bool writePng(const std::string& path, int width, int height, const uint8_t* rgba, int pitch, std::string& error);

}  // namespace eng
