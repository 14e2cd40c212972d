#pragma once
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/GameProcess.h"
#include "support/Loadout.h"
#include "support/TempDir.h"

// One headless launch of `skirmora --run N` at a fixed seed and the default step of 1/60 s, with a
// script built from frame marks: `at(frame)` asks for a dump at that frame (frames count from the
// launch; the run starts at frame 60, one second after the scene). Dumps are read back by frame.
class RunLaunch {
public:
    static constexpr int kStartFrame = 60;

    RunLaunch(int stage, unsigned seed) : stage(stage), seed(seed) {}

    RunLaunch& with(const Loadout& chosen) {
        loadout = chosen;
        hasLoadout = true;
        return *this;
    }
    RunLaunch& at(int frame) {
        marks[frame] = true;
        return *this;
    }
    RunLaunch& every(int first, int last, int step = 1) {
        for (int f = first; f <= last; f += step) marks[f] = true;
        return *this;
    }
    RunLaunch& screenshot(int frame, const std::string& path) {
        shots[frame] = path;
        return *this;
    }
    // A script line run right after the dump of `frame` that lets `cost` frames pass (a drag of
    // S seconds costs S × 60 frames, a tap one).
    RunLaunch& then(int frame, const std::string& line, int cost) {
        extra[frame] = {line + "\n", cost};
        marks.emplace(frame, false);
        return *this;
    }

    // `environment` as runGameBinary takes it ("NAME=value").
    GameRun launch(const std::vector<std::string>& environment = {}) {
        std::string error;
        if (hasLoadout && !loadout.writeTo(data.path(), error)) ADD_FAILURE() << "loadout: " << error;
        std::string script;
        int now = 0;
        std::map<int, bool> frames = marks;
        for (const auto& shot : shots) frames.emplace(shot.first, false);
        for (const auto& [frame, dump] : frames) {
            if (frame < now) ADD_FAILURE() << "frame " << frame << " falls inside a drag";
            if (frame > now) script += "frames " + std::to_string(frame - now) + "\n";
            now = frame;
            if (dump) script += "dump " + dumpPath(frame) + "\n";
            auto shot = shots.find(frame);
            if (shot != shots.end()) script += "screenshot " + shot->second + "\n";
            auto line = extra.find(frame);
            if (line != extra.end()) {
                script += line->second.first;
                now += line->second.second;
            }
        }
        script += "quit\n";
        std::string path = writeTextFile(work, "run.txt", script);
        return runGameBinary({"--headless", "--data-dir", data.path(), "--seed", std::to_string(seed), "--run",
                              std::to_string(stage), "--script", path},
                             work, environment);
    }

    // The frames the script dumps, in order.
    std::vector<int> dumpedFrames() const {
        std::vector<int> frames;
        for (const auto& [frame, dump] : marks)
            if (dump) frames.push_back(frame);
        return frames;
    }

    std::string dumpPath(int frame) const { return work.file("d" + std::to_string(frame) + ".json"); }
    std::string dumpText(int frame) const {
        std::ifstream in(dumpPath(frame), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The dump of `frame`, parsed once; a null document value when it is missing or broken.
    const rapidjson::Document& dump(int frame) {
        auto found = parsed.find(frame);
        if (found != parsed.end()) return *found->second;
        auto doc = std::make_unique<rapidjson::Document>();
        std::string text = dumpText(frame);
        if (text.empty() || doc->Parse(text.c_str()).HasParseError()) {
            ADD_FAILURE() << "no readable dump at frame " << frame;
            doc->SetNull();
        }
        return *(parsed[frame] = std::move(doc));
    }
    // The "run" section of the dump of `frame`.
    const rapidjson::Value& run(int frame) {
        static const rapidjson::Value none;
        const rapidjson::Document& doc = dump(frame);
        if (!doc.IsObject() || !doc.HasMember("state") || !doc["state"].HasMember("run")) {
            ADD_FAILURE() << "no run section at frame " << frame;
            return none;
        }
        return doc["state"]["run"];
    }

    const TempDir& dataDir() const { return data; }
    const TempDir& workDir() const { return work; }

private:
    int stage;
    unsigned seed;
    Loadout loadout;
    bool hasLoadout = false;
    std::map<int, bool> marks;
    std::map<int, std::string> shots;
    std::map<int, std::pair<std::string, int>> extra;
    std::map<int, std::unique_ptr<rapidjson::Document>> parsed;
    TempDir data, work;
};

// Every node of a dumped tree, depth first, that `match` accepts.
inline void findNodes(const rapidjson::Value& node, const std::function<bool(const rapidjson::Value&)>& match,
                      std::vector<const rapidjson::Value*>& found) {
    if (!node.IsObject()) return;
    if (match(node)) found.push_back(&node);
    if (node.HasMember("children"))
        for (const rapidjson::Value& child : node["children"].GetArray()) findNodes(child, match, found);
}

inline std::vector<const rapidjson::Value*> nodesOfClass(const rapidjson::Document& dump, const char* className) {
    std::vector<const rapidjson::Value*> found;
    if (dump.IsObject() && dump.HasMember("scene"))
        findNodes(dump["scene"], [&](const rapidjson::Value& n) {
            return n.HasMember("class") && std::string(n["class"].GetString()) == className;
        }, found);
    return found;
}
