#include "engine/render/ImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/platform/FileUtils.h"

namespace eng {

namespace {

constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Far beyond any picture of the game; keeps a forged header from asking for gigabytes.
constexpr uint32_t kMaxSide = 16384;

uint32_t bigEndian(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

// The image library takes a chunk that runs past the end of the data, or a damaged ancillary chunk,
// as something to warn about and read on, and can then spin for ever. Every chunk must lie whole
// within the file, the first must be a sane IHDR, and the walk ends at IEND.
bool checkPng(const std::vector<uint8_t>& bytes, std::string& error) {
    size_t at = sizeof kPngSignature;
    bool first = true;
    while (at + 12 <= bytes.size()) {
        const uint32_t length = bigEndian(&bytes[at]);
        const uint8_t* type = &bytes[at + 4];
        if (length > bytes.size() - at - 12) {
            error = "a PNG chunk runs past the end of the file";
            return false;
        }
        if (first) {
            if (std::memcmp(type, "IHDR", 4) != 0 || length != 13) {
                error = "the PNG does not start with its header chunk";
                return false;
            }
            const uint32_t width = bigEndian(type + 4), height = bigEndian(type + 8);
            if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) {
                error = "the PNG is " + std::to_string(width) + " x " + std::to_string(height) +
                        " pixels; at most " + std::to_string(kMaxSide) + " a side";
                return false;
            }
            first = false;
        }
        if (std::memcmp(type, "IEND", 4) == 0) return true;
        at += 12 + size_t(length);
    }
    error = "the PNG ends before its end chunk";
    return false;
}

bool isPng(const std::vector<uint8_t>& bytes) {
    return bytes.size() >= sizeof kPngSignature && std::memcmp(bytes.data(), kPngSignature, sizeof kPngSignature) == 0;
}

// An SDL stream that appends what is written to a byte vector.
size_t appendToVector(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* out = static_cast<std::vector<uint8_t>*>(rw->hidden.unknown.data1);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size * count);
    return count;
}

}  // namespace

bool decodeImage(const std::vector<uint8_t>& bytes, int& width, int& height, std::vector<uint8_t>& rgba,
                 std::string& error) {
    if (bytes.empty()) {
        error = "the file is empty";
        return false;
    }
    // Every picture of the game is a PNG; the library's other readers (SVG among them, which leaks on
    // damaged input) are never offered outside bytes.
    if (!isPng(bytes)) {
        error = "not a PNG file";
        return false;
    }
    if (!checkPng(bytes, error)) return false;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    SDL_Surface* loaded = rw ? IMG_LoadPNG_RW(rw) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!loaded) {
        error = IMG_GetError();
        return false;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!converted) {
        error = SDL_GetError();
        return false;
    }
    width = converted->w;
    height = converted->h;
    rgba.resize(size_t(width) * size_t(height) * 4);
    SDL_LockSurface(converted);
    for (int y = 0; y < height; ++y)
        std::memcpy(&rgba[size_t(y) * width * 4], static_cast<const uint8_t*>(converted->pixels) + size_t(y) * converted->pitch,
                    size_t(width) * 4);
    SDL_UnlockSurface(converted);
    SDL_FreeSurface(converted);
    return true;
}

bool encodePng(int width, int height, const uint8_t* rgba, int pitch, std::vector<uint8_t>& png, std::string& error) {
    png.clear();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba), width, height, 32, pitch,
                                                              SDL_PIXELFORMAT_RGBA32);
    SDL_RWops* out = surface ? SDL_AllocRW() : nullptr;
    if (!out) {
        error = SDL_GetError();
        if (surface) SDL_FreeSurface(surface);
        return false;
    }
    out->type = SDL_RWOPS_UNKNOWN;
    out->size = [](SDL_RWops*) -> Sint64 { return -1; };
    out->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    out->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    out->write = appendToVector;
    out->close = [](SDL_RWops* rw) {
        SDL_FreeRW(rw);
        return 0;
    };
    out->hidden.unknown.data1 = &png;
    const int rc = IMG_SavePNG_RW(surface, out, 1);
    SDL_FreeSurface(surface);
    if (rc != 0 || png.empty()) {
        error = IMG_GetError();
        return false;
    }
    return true;
}

bool writePng(const std::string& path, int width, int height, const uint8_t* rgba, int pitch, std::string& error) {
    std::vector<uint8_t> png;
    if (!encodePng(width, height, rgba, pitch, png, error)) {
        error = "cannot write \"" + path + "\": " + error;
        return false;
    }
    // Whole or not at all: a full disk leaves the old file (or none), never a cut-off picture.
    return FileUtils::shared().writeFile(path, png.data(), png.size(), &error, FileUtils::Sync::Whole);
}

}  // namespace eng
