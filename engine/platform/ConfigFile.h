#pragma once
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// One "key = value" line of a settings file.
struct ConfigEntry {
    std::string key;
    std::string value;
    int line = 0;
};

enum class ConfigType { Text, Url, Integer, Boolean };

// One key of a schema. A field may add its own check on top of its type, with a few words saying
// what it expects for the message ("eight decimal digits").
struct ConfigField {
    const char* key;
    ConfigType type;
    bool (*check)(std::string_view value) = nullptr;
    const char* expected = nullptr;
};

// Human-readable settings files: one "key = value" per line; blank lines and lines whose first
// non-blank character is '#' are skipped; spaces around key and value are dropped. Keys are made of
// letters, digits, '_', '.' and '-'; values of printable characters (possibly none).
class ConfigFile {
public:
    // Larger texts are refused unread: no settings file of ours comes near it.
    static constexpr size_t kMaxBytes = 1 << 20;

    // The pairs of `text` in file order. False with "<name> line N: ..." for a line without '=', a bad
    // key, a control character or a key given twice, and for a text over kMaxBytes. `name` says what
    // the text is ("settings file X").
    static bool parse(std::string_view text, const std::string& name, std::vector<ConfigEntry>& entries,
                      std::string& error);

    // Reads the file at `path`, checks every pair against `schema` and stores them into `values`
    // (keys not in the file keep what `values` held). Unknown keys and values not of their type are
    // refused with file and line; on failure `values` is left as it was.
    static bool load(const std::string& path, std::span<const ConfigField> schema,
                     std::map<std::string, std::string>& values, std::string& error);

    static bool isKey(std::string_view key);
    static std::optional<int> toInt(std::string_view value);     // decimal, fits an int
    static std::optional<bool> toBool(std::string_view value);   // "true" or "false"
    static bool isUrl(std::string_view value);                   // http:// or https:// with a host
};

}  // namespace eng
