/*
 * Turns settings text into checked key and value strings in two passes. parse cuts the text into
 * entries and stops at the first bad line; load reads the file, runs parse, holds each entry
 * against the schema and then fills the caller's map. Values stay strings: toInt, toBool and isUrl
 * serve load as tests, their results dropped. Nothing is kept between calls, and a failure is
 * false plus a message.
 */
#include "engine/platform/ConfigFile.h"

#include <algorithm>
#include <charconv>
#include <unordered_map>

#include "engine/base/Quote.h"
#include "engine/platform/FileUtils.h"

namespace eng {

namespace {

// The result is a view into the caller's text. '\r' counts as blank, so lines ending in "\r\n"
// read like those ending in "\n".
std::string_view trim(std::string_view text) {
    size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string_view::npos) return {};
    size_t end = text.find_last_not_of(" \t\r");
    return text.substr(begin, end - begin + 1);
}

bool hasControl(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would pass for a control
        // character without this cast.
        auto u = static_cast<unsigned char>(c);
        return (u < 0x20 && c != '\t') || u == 0x7f;
    });
}

std::string at(const std::string& name, int line) { return name + " line " + std::to_string(line) + ": "; }

// These words end load's message after "is not", so they must read on from there.
const char* typeWords(ConfigType type) {
    switch (type) {
        case ConfigType::Text: return "text";
        case ConfigType::Url: return "an http or https address";
        case ConfigType::Integer: return "a whole number";
        case ConfigType::Boolean: return "true or false";
    }
    return "?";
}

bool hasType(ConfigType type, std::string_view value) {
    switch (type) {
        case ConfigType::Text: return true;
        case ConfigType::Url: return ConfigFile::isUrl(value);
        case ConfigType::Integer: return ConfigFile::toInt(value).has_value();
        case ConfigType::Boolean: return ConfigFile::toBool(value).has_value();
    }
    return false;
}

}  // namespace

bool ConfigFile::parse(std::string_view text, const std::string& name, std::vector<ConfigEntry>& entries,
                       std::string& error) {
    // On failure the entries before the bad line stay here; load then drops its vector.
    entries.clear();
    if (text.size() > kMaxBytes) {
        error = name + " is " + std::to_string(text.size()) + " bytes long; a settings file holds at most " +
                std::to_string(kMaxBytes);
        return false;
    }
    std::unordered_map<std::string_view, int> firstLine;   // views into `text`, which outlives the map
    int line = 0;
    while (!text.empty()) {
        ++line;
        size_t end = text.find('\n');
        std::string_view raw = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);

        std::string_view content = trim(raw);
        // '#' starts a comment only at the head of a line: "a = b # c" has the value "b # c".
        if (content.empty() || content[0] == '#') continue;
        size_t equals = content.find('=');
        if (equals == std::string_view::npos) {
            error = at(name, line) + "expected \"key = value\", found " + quote(content);
            return false;
        }
        std::string_view key = trim(content.substr(0, equals));
        std::string_view value = trim(content.substr(equals + 1));
        if (!isKey(key)) {
            error = at(name, line) + "bad key " + quote(key);
            return false;
        }
        if (hasControl(value)) {
            error = at(name, line) + "the value of \"" + std::string(key) + "\" holds a control character: " +
                    quote(value);
            return false;
        }
        auto [earlier, isNew] = firstLine.emplace(key, line);
        if (!isNew) {
            error = at(name, line) + "\"" + std::string(key) + "\" is given again (first on line " +
                    std::to_string(earlier->second) + ")";
            return false;
        }
        entries.push_back({std::string(key), std::string(value), line});
    }
    return true;
}

bool ConfigFile::load(const std::string& path, std::span<const ConfigField> schema,
                      std::map<std::string, std::string>& values, std::string& error) {
    std::string name = "settings file " + path;
    std::string readError;
    std::optional<std::string> text = FileUtils::shared().readText(path, &readError);
    if (!text) {
        // readText leaves readError empty when the path does not exist, so that case gets its
        // words here.
        error = readError.empty() ? "cannot read " + name + ": no such file" : readError;
        return false;
    }
    std::vector<ConfigEntry> entries;
    if (!parse(*text, name, entries, error)) return false;

    for (const ConfigEntry& entry : entries) {
        auto field = std::find_if(schema.begin(), schema.end(),
                                  [&](const ConfigField& f) { return entry.key == f.key; });
        if (field == schema.end()) {
            error = at(name, entry.line) + "unknown key \"" + entry.key + "\"";
            return false;
        }
        bool typed = hasType(field->type, entry.value);
        // The field's own check runs only on values that passed the type, so it may rely on that
        // form. The message names whichever test failed.
        if (!typed || (field->check && !field->check(entry.value))) {
            const char* expected = typed ? field->expected : typeWords(field->type);
            error = at(name, entry.line) + "\"" + entry.key + "\" = " + quote(entry.value) + " is not " +
                    (expected ? expected : "valid");
            return false;
        }
    }
    // A loop of its own, after every entry has passed: storing in the loop above would leave
    // `values` half changed on a late error.
    for (const ConfigEntry& entry : entries) values[entry.key] = entry.value;
    return true;
}

bool ConfigFile::isKey(std::string_view key) {
    return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '.' || c == '-';
    });
}

std::optional<int> ConfigFile::toInt(std::string_view value) {
    int result = 0;
    // from_chars takes a leading '-' but no '+' or blanks. "12a" stops at the 'a', short of the
    // end, and 3000000000 is out of range for a 32-bit int; both give nullopt.
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), result);
    if (value.empty() || ec != std::errc() || end != value.data() + value.size()) return std::nullopt;
    return result;
}

std::optional<bool> ConfigFile::toBool(std::string_view value) {
    if (value == "true") return true;
    if (value == "false") return false;
    return std::nullopt;
}

bool ConfigFile::isUrl(std::string_view value) {
    std::string_view rest;
    if (value.starts_with("https://")) {
        rest = value.substr(8);
    } else if (value.starts_with("http://")) {
        rest = value.substr(7);
    } else {
        return false;
    }
    std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    bool hostOk = !host.empty() && std::all_of(host.begin(), host.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
               c == '-' || c == ':' || c == '[' || c == ']';
    });
    bool visible = std::all_of(value.begin(), value.end(), [](char c) { return c > 0x20 && c < 0x7f; });
    return hostOk && visible;
}

}  // namespace eng
