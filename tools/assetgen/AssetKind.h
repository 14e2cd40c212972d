#pragma once
#include <optional>
#include <string_view>

// What a generated file is; the manifest names each file's kind with kindName. Shared with the tests
// that read the generated tree.
namespace gen {

enum class Kind { Png, Wav, Mp3, Font, Json, Text };

inline constexpr Kind kAllKinds[] = {Kind::Png, Kind::Wav, Kind::Mp3, Kind::Font, Kind::Json, Kind::Text};

constexpr const char* kindName(Kind kind) {
    switch (kind) {
        case Kind::Png: return "png";
        case Kind::Wav: return "wav";
        case Kind::Mp3: return "mp3";
        case Kind::Font: return "font";
        case Kind::Json: return "json";
        case Kind::Text: return "text";
    }
    return "?";
}

// The kind the manifest calls `name`, if any.
constexpr std::optional<Kind> kindNamed(std::string_view name) {
    for (Kind kind : kAllKinds)
        if (name == kindName(kind)) return kind;
    return std::nullopt;
}

}  // namespace gen
