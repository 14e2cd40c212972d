#pragma once
#include <string>

// A balance file: a JSON object whose keys name constants of the balance tables' formulas and whose
// values replace them, for the lab only. An empty object (or no file) leaves every value as written.
class BalanceFile {
public:
    // Reads the file and checks every key and value; false with the reason, naming the key.
    static bool check(const std::string& path, std::string& error);
    // check, then puts the values in place for this process ("" : nothing to do).
    static bool apply(const std::string& path, std::string& error);
};
