// Automation scripts, as `--script FILE` reads them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/automation/Script.h"

// Hands the bytes to the script parser as one text and ignores commands and error alike: only a
// crash, hang or sanitizer report counts.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<eng::ScriptCommand> commands;
    std::string error;
    eng::parseScript(std::string(reinterpret_cast<const char*>(data), size), "fuzz.txt", commands, error);
    return 0;
}
