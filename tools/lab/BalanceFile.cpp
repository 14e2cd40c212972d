#include "BalanceFile.h"

#include <fstream>
#include <sstream>

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include "content/tables/BalanceTable.h"

namespace {

// Reads and checks the file into `table`; false with the reason.
bool load(const std::string& path, BalanceTable& table, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot read the balance file";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    const std::string body = text.str();
    // An empty file asks for nothing, as an empty object does.
    if (body.find_first_not_of(" \t\r\n") == std::string::npos) return true;
    rapidjson::Document doc;
    doc.Parse(body.c_str(), body.size());
    if (doc.HasParseError()) {
        error = path + ": not JSON at byte " + std::to_string(doc.GetErrorOffset()) + ": " +
                rapidjson::GetParseError_En(doc.GetParseError());
        return false;
    }
    if (!doc.IsObject()) {
        error = path + ": a balance file is one JSON object of key: number";
        return false;
    }
    for (auto it = doc.MemberBegin(); it != doc.MemberEnd(); ++it) {
        const std::string key(it->name.GetString(), it->name.GetStringLength());
        if (!it->value.IsNumber()) {
            error = path + ": balance key \"" + key + "\": a number is wanted";
            return false;
        }
        std::string why;
        if (!table.set(key, it->value.GetDouble(), why)) {
            error = path + ": " + why;
            return false;
        }
    }
    return true;
}

}  // namespace

bool BalanceFile::check(const std::string& path, std::string& error) {
    if (path.empty()) return true;
    // Checked on the table itself and put back: the process plays as written unless apply is asked.
    BalanceTable& table = BalanceTable::shared();
    const bool ok = load(path, table, error);
    table.reset();
    return ok;
}

bool BalanceFile::apply(const std::string& path, std::string& error) {
    BalanceTable::shared().reset();
    return path.empty() || load(path, BalanceTable::shared(), error);
}
