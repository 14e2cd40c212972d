#pragma once
// The shorthands the asset tables' rows are written in (included by the files that hold a table).
#include "AssetTable.h"

#define GS "texture/gamescene/"
#define MS "texture/menuscene/"
#define SH "texture/share/"
#define UP "UserPrivacy/"

// One picture; the optional last argument is the painter's `arg` (a variant or a seed).
#define PIC(path, w, h, paint, ...) {path, 0, 0, 0, 0, w, h, paint, 0 __VA_OPT__(+ __VA_ARGS__)}
// A button and its pressed "_s" twin: the painter's `i` is 0, then 1.
#define BUTTON(path, w, h, paint, ...)                                              \
    {path ".png", 0, 0, 0, 0, w, h, paint, 0 __VA_OPT__(+ __VA_ARGS__)},            \
    {path "_s.png", 1, 1, 0, 0, w, h, paint, 0 __VA_OPT__(+ __VA_ARGS__)}
// Animation frames first..last of one "%d" pattern: `i` is the frame, `j` the number of frames.
#define FRAMES(pattern, first, last, w, h, paint, seed) \
    {pattern, first, last, (last) + 1, (last) + 1, w, h, paint, seed}
