#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "content/tables/LevelDataUtil.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsStore.h"
#include "content/userdata/UserDataDirector.h"

// Player data is saved on the main thread while a screen is up (an upgrade, a purchase, the result
// screen), and loaded once before the first frame. Target: each save well inside one 60 fps frame
// (under 16 ms), the launch load under 100 ms, on an ordinary disk.

namespace {

// A player database in a fresh directory for the life of one benchmark.
class BenchData {
public:
    BenchData() {
        char pattern[] = "/tmp/skirmora-bench-XXXXXX";
        if (mkdtemp(pattern) != nullptr) dir_ = pattern;
        eng::FileUtils::shared().setWritablePath(dir_);
        eng::SettingsStore::shared().reload();
        ready_ = !dir_.empty() && UserDataDirector::getInstance()->init();
    }
    ~BenchData() {
        eng::SettingsStore::shared().flush();
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
    }
    bool ready() const { return ready_; }

private:
    std::string dir_;
    bool ready_ = false;
};

void BM_SaveOneCounter(benchmark::State& state) {
    BenchData data;
    if (!data.ready()) return state.SkipWithError("no player database");
    PlayerDataManager* player = UserDataDirector::getInstance()->getPlayerDataManager();
    long long gems = 0;
    for (auto _ : state) player->setGemCnt(++gems, true);
}
BENCHMARK(BM_SaveOneCounter)->Unit(benchmark::kMillisecond);

// The weapon upgrade: one record changes, the list is saved.
void BM_SaveWeaponListAfterOneUpgrade(benchmark::State& state) {
    BenchData data;
    if (!data.ready()) return state.SkipWithError("no player database");
    WeaponDataManager* weapons = UserDataDirector::getInstance()->getWeaponDataMng();
    for (auto _ : state) {
        weapons->getWeaponData(0)->sumLevel(1);
        weapons->saveData();
    }
}
BENCHMARK(BM_SaveWeaponListAfterOneUpgrade)->Unit(benchmark::kMillisecond);

// A later launch: check the file, make sure every row is there, load the four managers.
void BM_LoadAtLaunch(benchmark::State& state) {
    BenchData data;
    if (!data.ready()) return state.SkipWithError("no player database");
    for (auto _ : state) benchmark::DoNotOptimize(UserDataDirector::getInstance()->init());
}
BENCHMARK(BM_LoadAtLaunch)->Unit(benchmark::kMillisecond);

// Hit points are computed for every brick of a wave; stage 5000 is the longest sum.
void BM_BrickHpAtStage5000(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(LevelDataUtil::getBrickHp(0, 5000));
}
BENCHMARK(BM_BrickHpAtStage5000);

}  // namespace

BENCHMARK_MAIN();
