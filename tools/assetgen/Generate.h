#pragma once
#include <string>

namespace gen {

// Points the text painters at the Debian font files the game's fonts are copied from.
void useSystemFonts();

// Writes every asset of the table and "manifest.json" (path, kind, bytes and, for pictures, size;
// for sounds, length) into `dir` with `jobs` threads, and removes files of an earlier run that are
// no longer in the table. Refuses a non-empty directory that holds no manifest, so it never clears a
// directory it did not write. Errors go to stderr with the path that failed; false when any failed.
bool generateAll(const std::string& dir, int jobs);

}  // namespace gen
