// assetgen: writes every asset the game loads, or a contact sheet of the pictures.
//   assetgen --out DIR [--jobs N]
//   assetgen --sheet FILE.png --root DIR [--match TEXT]
#include "AssetTable.h"
#include "Generate.h"
#include "Sheet.h"

#include <sched.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: assetgen --out DIR [--jobs N]\n"
                 "       assetgen --sheet FILE.png --root DIR [--match TEXT]\n");
    return 2;
}

int availableCpus() {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) return CPU_COUNT(&set);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out, sheet, root, match;
    int jobs = availableCpus();
    for (int k = 1; k < argc; ++k) {
        const std::string arg = argv[k];
        const bool hasValue = k + 1 < argc;
        if (arg == "--out" && hasValue) out = argv[++k];
        else if (arg == "--sheet" && hasValue) sheet = argv[++k];
        else if (arg == "--root" && hasValue) root = argv[++k];
        else if (arg == "--match" && hasValue) match = argv[++k];
        else if (arg == "--jobs" && hasValue) jobs = std::atoi(argv[++k]);
        else return usage();
    }
    gen::useSystemFonts();
    if (!out.empty() && sheet.empty()) return gen::generateAll(out, jobs > 0 ? jobs : 1) ? 0 : 1;
    if (!sheet.empty() && !root.empty() && out.empty()) return gen::writeSheet(sheet, root, match) ? 0 : 1;
    return usage();
}
