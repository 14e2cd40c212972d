/*
 * Keeps settings in memory as a sorted map of typed values and mirrors them to one text file. The
 * first get or set loads that file; after that, reads and changes touch only the map until a flush
 * renders the whole map and replaces the file. Three counters link the two sides: changes made,
 * changes covered by the last attempt, and changes known to be written. A file that fails to load
 * is renamed first, and if that fails writing stays off until the next load.
 */
#include "engine/platform/SettingsStore.h"

#include <cstdio>
#include <ctime>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/CommitSeam.h"
#include "engine/platform/ConfigFile.h"
#include "engine/platform/FileUtils.h"

namespace eng {

namespace {

// The program's banner, then what the file holds.
std::string header() {
    return "# " + AppInfo::current().settingsBanner +
           ": one \"key = value\" per line, true, false or a whole number.\n";
}

std::string show(const std::variant<bool, int, std::string>& value) {
    if (auto b = std::get_if<bool>(&value)) return *b ? "true" : "false";
    if (auto i = std::get_if<int>(&value)) return std::to_string(*i);
    return std::get<std::string>(value);
}

std::string timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

}  // namespace

SettingsStore& SettingsStore::shared() {
    static SettingsStore instance;
    return instance;
}

// A stored value of another type is left in the map, so "volume = 21" read as a boolean gives the
// default and the next write still saves 21.
bool SettingsStore::getBool(const std::string& key, bool defaultValue) {
    ensureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (auto b = std::get_if<bool>(&it->second)) return *b;
    reportType(key, it->second, defaultValue ? "true or false; using true" : "true or false; using false");
    return defaultValue;
}

void SettingsStore::setBool(const std::string& key, bool value) { set(key, value); }

int SettingsStore::getInt(const std::string& key, int defaultValue) {
    ensureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (auto i = std::get_if<int>(&it->second)) return *i;
    std::string wanted = "a whole number; using " + std::to_string(defaultValue);
    reportType(key, it->second, wanted.c_str());
    return defaultValue;
}

void SettingsStore::setInt(const std::string& key, int value) { set(key, value); }

// Compares with the last success, so a failed write is tried again. After three sets and a failed
// write the counters are 3 changed, 3 attempted, 0 written: this retries, while flushIfDirty()
// waits for a fourth change.
void SettingsStore::flush() {
    if (changes_ != written_) write();
}

void SettingsStore::flushIfDirty() {
    if (changes_ != attempted_) write();
}

void SettingsStore::reload() {
    // Must come before load(), which replaces path_ and clears the values still waiting to be
    // written.
    if (loaded_) flush();
    load();
}

void SettingsStore::ensureLoaded() {
    if (!loaded_) load();
}

void SettingsStore::load() {
    // Set before anything can fail, so a bad file is handled once and not again at each get or
    // set.
    loaded_ = true;
    writable_ = true;
    values_.clear();
    changes_ = attempted_ = written_ = 0;
    lastError_.clear();
    path_ = FileUtils::shared().getWritablePath() + kFileName;
    FileUtils::shared().removeStaleTemporaries(path_);

    std::string error;
    std::optional<std::string> text = FileUtils::shared().readText(path_, &error);
    if (!text) {
        if (!error.empty()) setAside(error);    // no file at all is a first start: defaults
        return;
    }
    std::string name = "settings file " + path_;
    // Every line the store writes ends with a line end; a file without one was cut short.
    if (!text->empty() && text->back() != '\n') {
        setAside(name + " is cut short: its last line has no line end");
        return;
    }
    std::vector<ConfigEntry> entries;
    if (!ConfigFile::parse(*text, name, entries, error)) {
        setAside(error);
        return;
    }
    for (const ConfigEntry& entry : entries) {
        // The order decides the type: boolean first, then whole number, and whatever is left stays
        // as text so that rendering can write it back.
        if (auto b = ConfigFile::toBool(entry.value)) {
            values_[entry.key] = *b;
        } else if (auto i = ConfigFile::toInt(entry.value)) {
            values_[entry.key] = *i;
        } else {
            values_[entry.key] = entry.value;
        }
    }
}

void SettingsStore::setAside(const std::string& problem) {
    std::string base = path_ + ".bad-" + timestamp();
    std::string aside = base;
    // Two bad files within the same second would share a name, and rename() can replace an
    // existing file, so "-2", "-3" and so on are tried until one is free.
    for (int n = 2; FileUtils::shared().isFileExist(aside) || FileUtils::shared().isDirectoryExist(aside); ++n) {
        aside = base + "-" + std::to_string(n);
    }
    if (std::rename(path_.c_str(), aside.c_str()) == 0) {
        log(LogLevel::Error, "%s; kept it as \"%s\" and started from default settings", problem.c_str(),
            aside.c_str());
        return;
    }
    // Never write over a file that may still hold the player's settings.
    writable_ = false;
    log(LogLevel::Error, "%s; it cannot be moved aside either, so it is left untouched and settings are kept in memory only",
        problem.c_str());
}

void SettingsStore::set(const std::string& key, Value value) {
    ensureLoaded();
    if (!ConfigFile::isKey(key)) {
        logOnce(LogLevel::Error, "settings key " + key,
                "settings key \"" + key + "\" is not stored: keys are letters, digits, '_', '.' and '-'");
        return;
    }
    auto it = values_.find(key);
    // The comparison includes the type: storing true over the number 1 counts as a change, storing
    // 1 again does not.
    if (it != values_.end() && it->second == value) return;
    values_[key] = std::move(value);
    ++changes_;
}

void SettingsStore::reportType(const std::string& key, const Value& value, const char* wanted) {
    logOnce(LogLevel::Warning, "settings type " + path_ + " " + key,
            "settings file " + path_ + ": \"" + key + "\" = \"" + show(value) + "\" is not " + wanted);
}

void SettingsStore::write() {
    // Recorded before the outcome is known, so flushIfDirty() does not repeat a failing or
    // disabled write every frame.
    attempted_ = changes_;
    if (!writable_) return;
    std::string error;
    if (FileUtils::shared().writeFile(path_, render(), &error)) {
        written_ = attempted_;
        lastError_.clear();
        CommitSeam::passed();
        return;
    }
    if (error != lastError_) log(LogLevel::Error, "%s; the settings are kept in memory", error.c_str());
    lastError_ = error;
}

std::string SettingsStore::render() const {
    std::string text = header();
    // The map iterates in key order, so equal settings give the same lines whatever order they
    // were set in.
    for (const auto& [key, value] : values_) text += key + " = " + show(value) + "\n";
    return text;
}

}  // namespace eng
