#pragma once
// Reading the generated asset tree: what kind a file is, picture sizes and pixels, decoded sounds.
#include <SDL.h>

#include "tools/assetgen/AssetKind.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace assets {

inline const std::filesystem::path& root() {
    static const std::filesystem::path path = std::filesystem::path(SKIRMORA_BUILD_DIR) / "assets";
    return path;
}

std::string readBytes(const std::filesystem::path& path);

using Kind = gen::Kind;   // the generator's own kinds
// What the file's content (not its name) says it is; nothing when it is missing or of no kind the
// generator writes.
std::optional<Kind> sniff(const std::filesystem::path& path);
// The sniffed kind's name, or "missing" or "unknown", for messages.
std::string sniffedName(const std::filesystem::path& path);

struct Size {
    int w = 0, h = 0;
};
std::optional<Size> pngSize(const std::filesystem::path& path);   // from the IHDR chunk

// A decoded picture as RGBA rows (SDL_image), or an empty surface pointer.
struct Picture {
    SDL_Surface* surface = nullptr;
    explicit Picture(const std::filesystem::path& path);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    int w() const { return surface ? surface->w : 0; }
    int h() const { return surface ? surface->h : 0; }
    uint32_t rgba(int x, int y) const;   // 0xRRGGBBAA, y downward
    int alpha(int x, int y) const { return static_cast<int>(rgba(x, y) & 0xff); }
};

// Mono 16-bit samples at 44100 Hz decoded through SDL_mixer, the game's audio library; empty on failure.
std::vector<int16_t> decodeSound(const std::filesystem::path& path, std::string& error);

}  // namespace assets
