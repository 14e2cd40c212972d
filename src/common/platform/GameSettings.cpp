/*
 * Reads the settings files, checks them against one table of fields and serves the values to the
 * getters. A load gathers the files into a local map, makes sure that no field of the table is
 * missing, and only then replaces the shared map, so a failed load leaves the earlier values in
 * force. The getters look their key up through value(), which loads the shipped file if no load
 * has been tried. The references they return point into the shared map, so don't hold one across a
 * later load.
 */
#include "common/platform/GameSettings.h"

#include <algorithm>
#include <map>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/platform/ConfigFile.h"
#include "engine/platform/FileUtils.h"

namespace {

using eng::ConfigField;
using eng::ConfigType;

bool isGameId(std::string_view value) {
    return value.size() == 8 && std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isIdentifier(std::string_view value) { return eng::ConfigFile::isKey(value); }

bool isPolicyBase(std::string_view value) { return value.ends_with("/v3/privacyPolicy/"); }

// Looks only at what follows "://": "host:8080" passes, while "host/" and "host?x" fail, because
// callers get a base without a trailing slash.
bool isServerBase(std::string_view value) {
    std::string_view rest = value.substr(value.find("://") + 3);
    return rest.find_first_of("/?#") == std::string_view::npos;
}

// Empty is accepted because it stands for no country; otherwise "KR" passes and "kr" or "KOR"
// fails.
bool isCountryCode(std::string_view value) {
    return value.empty() ||
           (value.size() == 2 && std::all_of(value.begin(), value.end(), [](char c) { return c >= 'A' && c <= 'Z'; }));
}

// Accepts the printable ASCII characters 0x21 to 0x7E, so a space or a UTF-8 byte fails. Empty
// text passes, as all_of is true for no characters.
bool isReferrer(std::string_view value) {
    return std::all_of(value.begin(), value.end(), [](char c) { return c > 0x20 && c < 0x7f; });
}

constexpr const char* kIdentifier = "an identifier (letters, digits, '_', '.', '-')";

// Serves twice: ConfigFile::load checks keys and values against it, and loadFiles walks it for
// keys that no file gave. A row added here therefore becomes mandatory in the settings files.
constexpr ConfigField kFields[] = {
    {"game_id", ConfigType::Text, isGameId, "eight decimal digits"},
    {"leaderboard_0", ConfigType::Text, isIdentifier, kIdentifier},
    {"leaderboard_1", ConfigType::Text, isIdentifier, kIdentifier},
    {"achievement_0", ConfigType::Text, isIdentifier, kIdentifier},
    {"achievement_1", ConfigType::Text, isIdentifier, kIdentifier},
    {"achievement_2", ConfigType::Text, isIdentifier, kIdentifier},
    {"achievement_3", ConfigType::Text, isIdentifier, kIdentifier},
    {"achievement_4", ConfigType::Text, isIdentifier, kIdentifier},
    {"achievement_5", ConfigType::Text, isIdentifier, kIdentifier},
    {"achievement_6", ConfigType::Text, isIdentifier, kIdentifier},
    {"achievement_7", ConfigType::Text, isIdentifier, kIdentifier},
    {"achievement_8", ConfigType::Text, isIdentifier, kIdentifier},
    {"achievement_9", ConfigType::Text, isIdentifier, kIdentifier},
    {"store_page_url", ConfigType::Url},
    {"more_games_url", ConfigType::Url},
    {"video_url", ConfigType::Url},
    {"social_url", ConfigType::Url},
    {"policy_url", ConfigType::Url, isPolicyBase, "an address ending in \"/v3/privacyPolicy/\""},
    {"policy_url_dev", ConfigType::Url, isPolicyBase, "an address ending in \"/v3/privacyPolicy/\""},
    {"log_server_url", ConfigType::Url, isServerBase, "a scheme and host without a path or a trailing \"/\""},
    {"host_country_code", ConfigType::Text, isCountryCode, "two capital letters or nothing"},
    {"host_adid_allowed", ConfigType::Boolean},
    {"host_install_referrer", ConfigType::Text, isReferrer, "text without spaces"},
};

std::map<std::string, std::string> values;
bool loaded = false;

// A key without a value yields a shared empty string rather than an error, so after a failed first
// load the text getters return "".
const std::string& value(const char* key) {
    static const std::string none;
    if (!loaded) GameSettings::load();
    auto it = values.find(key);
    return it == values.end() ? none : it->second;
}

// The result is false in both branches, so a failing load can return this call directly.
bool report(const std::string& message, std::string* error) {
    if (error) {
        *error = message;
    } else {
        eng::log(eng::LogLevel::Error, "%s", message.c_str());
    }
    return false;
}

}  // namespace

bool GameSettings::load(const std::string& overridePath, std::string* error) {
    // Order matters: the override goes last so that its keys win over the shipped ones.
    std::vector<std::string> paths{eng::FileUtils::shared().findShippedFile(kFileName)};
    if (!overridePath.empty()) paths.push_back(overridePath);
    for (const std::string& path : paths) eng::log(eng::LogLevel::Info, "settings from %s", path.c_str());
    return loadFiles(paths, error);
}

bool GameSettings::loadFiles(const std::vector<std::string>& paths, std::string* error) {
    loaded = true;      // a failed load is not retried by every getter
    std::map<std::string, std::string> read;
    std::string message;
    for (const std::string& path : paths) {
        // The same map is passed for each file, which lets a later file build on the earlier ones.
        // The first file that fails ends the load.
        if (!eng::ConfigFile::load(path, kFields, read, message)) return report(message, error);
    }
    for (const ConfigField& field : kFields) {
        // Tests presence, not content: a key given with an empty value counts as given. Only the
        // first missing key in table order is reported.
        if (read.count(field.key)) continue;
        std::string files;
        for (const std::string& path : paths) files += (files.empty() ? "" : ", ") + path;
        return report("no value for \"" + std::string(field.key) + "\" in settings file " + files, error);
    }
    values = std::move(read);
    return true;
}

const std::string& GameSettings::gameId() { return value("game_id"); }

const std::string& GameSettings::leaderboardId(int board) {
    static const std::string none;
    return board == 0 ? value("leaderboard_0") : board == 1 ? value("leaderboard_1") : none;
}

const std::string& GameSettings::achievementId(int index) {
    static const std::string none;
    // Returns before value(), so an index out of range doesn't trigger a load.
    if (index < 0 || index > 9) return none;
    return value(("achievement_" + std::to_string(index)).c_str());
}

const std::string& GameSettings::storePageUrl() { return value("store_page_url"); }
const std::string& GameSettings::moreGamesUrl() { return value("more_games_url"); }
const std::string& GameSettings::videoUrl() { return value("video_url"); }
const std::string& GameSettings::socialUrl() { return value("social_url"); }

const std::string& GameSettings::policyUrl(bool development) {
    return value(development ? "policy_url_dev" : "policy_url");
}

const std::string& GameSettings::logServerUrl() { return value("log_server_url"); }
const std::string& GameSettings::hostCountryCode() { return value("host_country_code"); }
// Only the exact text "true" allows it; a missing value reads as false.
bool GameSettings::hostAdidAllowed() { return value("host_adid_allowed") == "true"; }
const std::string& GameSettings::hostInstallReferrer() { return value("host_install_referrer"); }
