#pragma once
#include <string>
#include <vector>

// The values the game leaves to its maker: identifiers on the maker's and the game services, link
// targets, the base addresses of the maker's servers, and what the desktop host reports in place of
// a phone. They come from "skirmora.conf", shipped beside the program (or in the build tree), and
// from an optional file given with --config whose keys replace the shipped ones.
class GameSettings {
public:
    static constexpr const char* kFileName = "skirmora.conf";

    // Reads the shipped file, then `overridePath` when it is not empty. False with a message naming
    // the file and line of an unknown key or a malformed value, or the key no file gives; the
    // message goes to *error when given, else to the log, and the values held before stay.
    static bool load(const std::string& overridePath = "", std::string* error = nullptr);
    // The same from these files in order, each replacing the keys of those before (tests).
    static bool loadFiles(const std::vector<std::string>& paths, std::string* error = nullptr);

    // The getters load the shipped file on first use if nothing was loaded yet.
    static const std::string& gameId();                      // eight decimal digits
    static const std::string& leaderboardId(int board);      // boards 0 and 1; "" for others
    static const std::string& achievementId(int index);      // 0 to 9, "lunar_1" to "lunar_10"; "" for others
    static const std::string& storePageUrl();
    static const std::string& moreGamesUrl();                // the maker's developer page in the app store
    static const std::string& videoUrl();                    // the maker's video channel
    static const std::string& socialUrl();                   // the maker's page on the social network
    static const std::string& policyUrl(bool development);   // ends with "/v3/privacyPolicy/"
    static const std::string& logServerUrl();                // scheme and host, no trailing "/"
    static const std::string& hostCountryCode();             // two capital letters, or ""
    static bool hostAdidAllowed();
    static const std::string& hostInstallReferrer();         // "" = none
};
