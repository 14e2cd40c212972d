#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace eng {

// The key-value settings store: booleans and integers under string keys, kept in the human-readable
// file "usersettings.conf" in the writable directory ("key = true", "key = 21"). Main thread only.
//
// Every write replaces the file atomically, so a killed game leaves the old or the new file, whole.
// A set only changes memory; the frame loop calls flushIfDirty() at the start of every frame, so a
// value set in one frame is on disk before the next one starts.
//
// A file that cannot be read or parsed is renamed aside ("usersettings.conf.bad-<time>"), reported
// once, and the store starts from defaults. A value of the wrong type (an integer asked for as a
// boolean, or a word that is neither) answers the caller's default, is reported once per key and
// stays in the file until it is set again. When the file cannot be written the failure is reported
// once and the values stay in memory.
class SettingsStore {
public:
    static constexpr const char* kFileName = "usersettings.conf";

    static SettingsStore& shared();     // loads lazily from the writable directory on first use

    bool getBool(const std::string& key, bool defaultValue = false);
    void setBool(const std::string& key, bool value);
    int getInt(const std::string& key, int defaultValue = 0);
    void setInt(const std::string& key, int value);

    void flush();                       // on disk when this returns (a failed write is retried)
    void flushIfDirty();                // writes only what changed since the last attempt
    // Writes pending changes to the file they came from, forgets memory and reads the file of the
    // current writable directory again (tests, a changed data directory).
    void reload();

private:
    using Value = std::variant<bool, int, std::string>;   // text: as found in the file

    SettingsStore() = default;
    void ensureLoaded();
    void load();
    void setAside(const std::string& problem);
    void set(const std::string& key, Value value);
    void reportType(const std::string& key, const Value& value, const char* wanted);
    void write();
    std::string render() const;

    std::map<std::string, Value> values_;
    std::string path_;                  // the file loaded from and written to
    bool loaded_ = false;
    bool writable_ = true;              // false when a bad file could not be moved out of the way
    uint64_t changes_ = 0;              // counts sets that changed something
    uint64_t attempted_ = 0;            // `changes_` at the last write attempt
    uint64_t written_ = 0;              // `changes_` at the last successful write
    std::string lastError_;             // a repeated failure is reported once
};

}  // namespace eng
