#pragma once
// What the credits screen names: every library and font the game ships with, and the tools that made
// its pictures and sounds, each with its licence, as their licences ask.
#include <span>

namespace gen {

struct Credit {
    const char* name;
    const char* licence;
};

struct CreditSection {
    const char* title;
    std::span<const Credit> credits;
};

inline constexpr Credit kFontCredits[] = {
    {"Bebas Neue", "SIL Open Font License 1.1"},
    {"Noto Sans", "SIL Open Font License 1.1"},
};

// The game's libraries and those they bring along to read pictures, fonts and sounds and to speak TLS,
// on the desktop and in a browser.
inline constexpr Credit kLibraryCredits[] = {
    {"SDL2", "zlib License"},
    {"SDL2_image", "zlib License"},
    {"SDL2_ttf", "zlib License"},
    {"SDL2_mixer", "zlib License"},
    {"FreeType", "FreeType License"},
    {"HarfBuzz", "MIT License"},
    {"libpng", "libpng License"},
    {"zlib", "zlib License"},
    {"libogg and libvorbis", "BSD 3-Clause License"},
    {"mpg123", "LGPL 2.1"},
    {"Chipmunk2D", "MIT License"},
    {"SQLite", "Public Domain"},
    {"RapidJSON", "MIT License"},
    {"libcurl", "curl License (MIT/X derivative)"},
    {"OpenSSL", "Apache License 2.0"},
    // The web build reads pictures and MP3 through these (bundled in SDL2_image and SDL2_mixer), and
    // links emscripten's runtime (its C library is musl, its C++ library libc++).
    {"stb_image and dr_mp3 (web)", "Public Domain or MIT"},
    {"Emscripten runtime (web)", "MIT, Apache 2.0 with LLVM exception"},
};

// Not shipped: they drew the pictures and encoded the sounds.
inline constexpr Credit kToolCredits[] = {
    {"cairo", "LGPL 2.1 or MPL 1.1"},
    {"LAME", "LGPL 2.0 or later"},
};

inline constexpr CreditSection kCreditSections[] = {
    {"FONTS", kFontCredits},
    {"LIBRARIES", kLibraryCredits},
    {"MADE WITH", kToolCredits},
};

}  // namespace gen
