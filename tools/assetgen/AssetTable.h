#pragma once
#include "AssetKind.h"
#include "Canvas.h"

#include <span>
#include <string>
#include <vector>

// Every file the game loads, as data: a row names a path (or a pattern with up to two "%d" filled from
// the ranges i0..i1 and j0..j1), its kind, its size and how it is made. `expandAssets` turns the rows
// into one entry per file, in a fixed order.
namespace gen {

using Painter = void (*)(art::Canvas& canvas, int arg, int i, int j);
using SoundFn = std::vector<float> (*)(int arg);   // mono samples at kSampleRate, in [-1, 1]
using TextFn = std::string (*)();

constexpr int kSampleRate = 44100;

// Debian's font files: the game's fonts are copies of them, and the painters draw text with them.
inline constexpr const char* kBebasNeueFile = "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Regular.otf";
inline constexpr const char* kNotoSansBoldFile = "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf";
inline constexpr const char* kNotoSansRegularFile = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";

struct PictureRow {
    const char* pattern;
    int i0, i1, j0, j1;
    int w, h;
    Painter paint;
    int arg;
};

struct SoundRow {
    const char* path;
    Kind kind;   // Wav or Mp3 (the music loops)
    SoundFn synth;
    int arg;
};

struct FileRow {
    const char* path;
    Kind kind;           // Font (copied), Json (a brick shape file) or Text
    const char* source;  // font file to copy
    int arg;             // brick type of a shape file
    TextFn text;
};

struct Asset {
    std::string path;
    Kind kind;
    int w = 0, h = 0;
    Painter paint = nullptr;
    int arg = 0, i = 0, j = 0;
    SoundFn synth = nullptr;
    const char* source = nullptr;
    TextFn text = nullptr;
};

std::vector<Asset> expandAssets();

// The pictures of each screen family, each table beside the painters its rows name.
std::span<const PictureRow> inGamePictures();     // InGameUiArt.cpp
std::span<const PictureRow> menuPictures();       // MenuArt.cpp
std::span<const PictureRow> storePictures();      // StoreArt.cpp
std::span<const PictureRow> popUpPictures();      // PopUpArt.cpp
std::span<const PictureRow> consentPictures();    // ConsentArt.cpp
std::span<const PictureRow> tutorialPictures();   // TutorialArt.cpp
std::span<const PictureRow> effectPictures();     // EffectArt.cpp

}  // namespace gen
