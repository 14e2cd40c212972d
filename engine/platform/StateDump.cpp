/*
 * Collects named writers and, on request, runs them in order to build one JSON object.
 * Registration and json() share one list with no lock, so both belong on one thread, and a writer
 * must not register sections while json() walks the list.
 */
#include "engine/platform/StateDump.h"

#include <utility>
#include <vector>

namespace eng {
namespace {

struct Section {
    std::string name;
    StateDump::SectionWriter writer;
};

std::vector<Section>& sections() {
    static std::vector<Section> all;
    return all;
}

}  // namespace

void StateDump::registerSection(const std::string& name, SectionWriter writer) {
    for (Section& section : sections()) {
        if (section.name == name) {
            section.writer = std::move(writer);
            return;
        }
    }
    sections().push_back({name, std::move(writer)});
}

std::string StateDump::json() {
    rapidjson::StringBuffer buffer;
    Writer w(buffer);
    w.StartObject();
    for (const Section& section : sections()) {
        // A section is written into its own buffer first, so a writer that declines leaves no key.
        rapidjson::StringBuffer part;
        Writer pw(part);
        // An empty function, a refusal or a value left unfinished skips the section and keeps the
        // rest valid JSON.
        if (!section.writer || !section.writer(pw) || !pw.IsComplete()) continue;
        w.Key(section.name.c_str());
        w.RawValue(part.GetString(), part.GetSize(), rapidjson::kObjectType);
    }
    w.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}

}  // namespace eng
