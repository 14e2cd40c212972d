#pragma once
#include <functional>
#include <string>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

// The state part of the automation's `dump`: one JSON object whose members are sections, each
// written by the subsystem that owns it. A subsystem registers its section once; sections appear in
// the order they were first registered, so dumps are deterministic.
namespace eng {

class StateDump {
public:
    using Writer = rapidjson::Writer<rapidjson::StringBuffer>;
    // Writes one JSON value for the section and answers true, or answers false (writing nothing) to
    // leave the section out of this dump (a run section while no run is on screen).
    using SectionWriter = std::function<bool(Writer&)>;

    // Registering a name again replaces its writer and keeps its place.
    static void registerSection(const std::string& name, SectionWriter writer);
    static std::string json();
};

}  // namespace eng
