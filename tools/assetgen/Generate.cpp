/*
 * Turns the asset table into files on disk. The table is expanded and checked for duplicate paths,
 * the output folder is cleared of leftovers, and then worker threads each take the next asset,
 * build it and record an Outcome in that asset's own slot. After all threads are joined, the
 * errors are printed in table order. The manifest comes last and only when nothing failed, because
 * it reads file sizes from disk and because its presence is what lets a later run write into the
 * same folder.
 */
#include "Generate.h"

#include "AssetTable.h"
#include "Canvas.h"
#include "Shapes.h"
#include "Sounds.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace gen {

namespace {

constexpr const char* kManifest = "manifest.json";

// Result of one asset: an empty error means success.
struct Outcome {
    std::string error;
    double seconds = 0;   // sounds: length
};

// Returns an empty string on success. The stream is closed before it is tested, so a failure while
// flushing the last bytes is reported too, as is a failed open.
std::string writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return out ? "" : "cannot write the file";
}

// Runs on several threads at once, so it reports through its return value and leaves printing to
// generateAll.
Outcome make(const Asset& a, const fs::path& target) {
    Outcome o;
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    if (ec) return {"cannot create " + target.parent_path().string() + ": " + ec.message()};
    const std::string path = target.string();
    switch (a.kind) {
        case Kind::Png: {
            art::Canvas canvas(a.w, a.h);
            a.paint(canvas, a.arg, a.i, a.j);
            o.error = canvas.writePng(path);
            break;
        }
        case Kind::Wav:
        case Kind::Mp3: {
            const std::vector<float> samples = a.synth(a.arg);
            o.seconds = static_cast<double>(samples.size()) / kSampleRate;
            // mp3LoopBytes reports through o.error, so the write below is skipped when encoding
            // has failed.
            const std::string bytes = a.kind == Kind::Wav ? wavBytes(samples) : mp3LoopBytes(samples, o.error);
            if (o.error.empty()) o.error = writeFile(path, bytes);
            break;
        }
        case Kind::Font:
            fs::copy_file(a.source, target, fs::copy_options::overwrite_existing, ec);
            if (ec) o.error = std::string("cannot copy ") + a.source + ": " + ec.message();
            break;
        case Kind::Json: {
            const std::string name = fs::path(a.path).stem().string();
            o.error = writeFile(path, shapeFileJson(a.arg, name.c_str()));
            break;
        }
        case Kind::Text:
            o.error = writeFile(path, a.text());
            break;
    }
    return o;
}

bool prepareDir(const fs::path& dir, const std::set<std::string>& keep) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "assetgen: cannot create %s: %s\n", dir.c_str(), ec.message().c_str());
        return false;
    }
    // An empty folder passes, and so does one with a manifest; anything else is refused before a
    // file is touched.
    if (!fs::is_empty(dir) && !fs::exists(dir / kManifest)) {
        std::fprintf(stderr, "assetgen: %s is not empty and holds no %s; not writing into it\n", dir.c_str(),
                     kManifest);
        return false;
    }
    // Files an earlier table had and this one does not, then the folders they leave empty.
    std::vector<fs::path> stale, folders;
    // Paths are collected first and removed after the walk, so the iterator never runs over a tree
    // that is changing.
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        const std::string rel = fs::relative(entry.path(), dir).generic_string();
        if (entry.is_directory()) folders.push_back(entry.path());
        else if (!keep.count(rel) && rel != kManifest) stale.push_back(entry.path());
    }
    for (const fs::path& p : stale) fs::remove(p, ec);
    // Sorting through reverse iterators gives descending order, so "a/b" comes before "a" and a
    // parent is tested after its subfolders are gone.
    std::sort(folders.rbegin(), folders.rend());
    for (const fs::path& p : folders)
        if (fs::is_empty(p, ec)) fs::remove(p, ec);
    return true;
}

// Sorts indices rather than assets, so order[n] still finds the matching outcome. Call it once the
// files exist: a size that cannot be read is written as 0.
std::string manifestJson(const std::vector<Asset>& assets, const std::vector<Outcome>& outcomes,
                         const fs::path& dir) {
    std::vector<size_t> order(assets.size());
    for (size_t k = 0; k < order.size(); ++k) order[k] = k;
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return assets[a].path < assets[b].path; });
    std::ostringstream out;
    out << "{\"assets\": [\n";
    for (size_t n = 0; n < order.size(); ++n) {
        const Asset& a = assets[order[n]];
        std::error_code ec;
        const auto bytes = fs::file_size(dir / a.path, ec);
        out << "  {\"path\": \"" << a.path << "\", \"kind\": \"" << kindName(a.kind) << "\", \"bytes\": "
            << (ec ? 0 : bytes);
        if (a.kind == Kind::Png) out << ", \"width\": " << a.w << ", \"height\": " << a.h;
        if (a.kind == Kind::Wav || a.kind == Kind::Mp3) {
            char seconds[32];
            std::snprintf(seconds, sizeof seconds, "%.3f", outcomes[order[n]].seconds);
            out << ", \"seconds\": " << seconds;
        }
        out << (n + 1 < order.size() ? "},\n" : "}\n");
    }
    out << "]}\n";
    return out.str();
}

}  // namespace

void useSystemFonts() {
    art::setFontFiles(kBebasNeueFile, kNotoSansBoldFile, kNotoSansRegularFile);
}

bool generateAll(const std::string& dirName, int jobs) {
    const auto start = std::chrono::steady_clock::now();
    const fs::path dir(dirName);
    const std::vector<Asset> assets = expandAssets();
    std::set<std::string> paths;
    for (const Asset& a : assets) {
        if (!paths.insert(a.path).second) {
            std::fprintf(stderr, "assetgen: %s is listed twice in the asset table\n", a.path.c_str());
            return false;
        }
    }
    if (!prepareDir(dir, paths)) return false;

    // Sized before the threads start, so each worker writes to its own element without a lock.
    std::vector<Outcome> outcomes(assets.size());
    std::atomic<size_t> next{0};
    auto worker = [&] {
        // next++ hands every index to exactly one worker; a worker stops when its index is past
        // the end.
        for (size_t k = next++; k < assets.size(); k = next++) outcomes[k] = make(assets[k], dir / assets[k].path);
    };
    std::vector<std::thread> threads;
    // Counts from 1 because the calling thread works too: jobs = 4 starts three threads, and 1 or
    // less starts none.
    for (int t = 1; t < jobs; ++t) threads.emplace_back(worker);
    worker();
    for (std::thread& t : threads) t.join();

    bool ok = true;
    for (size_t k = 0; k < assets.size(); ++k) {
        if (outcomes[k].error.empty()) continue;
        std::fprintf(stderr, "assetgen: %s: %s\n", assets[k].path.c_str(), outcomes[k].error.c_str());
        ok = false;
    }
    if (!ok) return false;
    const std::string error = writeFile((dir / kManifest).string(), manifestJson(assets, outcomes, dir));
    if (!error.empty()) {
        std::fprintf(stderr, "assetgen: %s: %s\n", (dir / kManifest).c_str(), error.c_str());
        return false;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("assetgen: %zu files in %s (%.1f s, %d threads)\n", assets.size(), dir.c_str(), seconds, jobs);
    return true;
}

}  // namespace gen
