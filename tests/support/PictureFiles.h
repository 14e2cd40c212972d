/*
 * Builds PNG pictures in memory with SDL and saves them with SDL_image, for tests that need an
 * image whose pixels are known in advance. The solid and quartered writers only supply a colour
 * function; the general writer calls it once per pixel, row by row, and returns false if the
 * surface cannot be made or the save fails.
 */
#pragma once
#include <SDL.h>
#include <SDL_image.h>

#include <functional>
#include <string>

#include "engine/base/Color.h"

// Writes a PNG fixture of `width` × `height` whose pixel (x, y) (y from the top) is `paint(x, y)`.
inline bool writePicture(const std::string& path, int width, int height,
                         const std::function<eng::Color4B(int x, int y)>& paint) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            eng::Color4B c = paint(x, y);
            // Rows are found through the pitch, since SDL may pad them beyond width × 4 bytes.
            // RGBA32 keeps the bytes in r, g, b, a order on either endianness.
            auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = c.r; p[1] = c.g; p[2] = c.b; p[3] = c.a;
        }
    }
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

inline bool writeSolidPicture(const std::string& path, int width, int height, eng::Color4B color) {
    return writePicture(path, width, height, [color](int, int) { return color; });
}

// Quarters: top-left red, top-right green, bottom-left blue, bottom-right white — shows orientation.
inline bool writeQuarterPicture(const std::string& path, int width, int height) {
    return writePicture(path, width, height, [=](int x, int y) {
        bool right = x >= width / 2, bottom = y >= height / 2;
        if (!bottom) return right ? eng::Color4B{0, 255, 0, 255} : eng::Color4B{255, 0, 0, 255};
        return right ? eng::Color4B{255, 255, 255, 255} : eng::Color4B{0, 0, 255, 255};
    });
}

constexpr const char* kNotoSans = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";
constexpr const char* kBebasNeue = "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Regular.otf";
