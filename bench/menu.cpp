#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/support/RunningScene.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "common/core/GameData.h"
#include "menu/BaseList.h"
#include "menu/InfoBar.h"
#include "menu/ListBoard.h"
#include "menu/MenuScene.h"
#include "menu/MenuSceneManager.h"
#include "content/userdata/UserDataDirector.h"

// The menu is built at every return from a run, and an upgrade refreshes the menu's displays while the
// player taps. Targets: the build (scene creation to the first frame drawn) within 30 ms for a player
// at the end of the game (best 5010, every weapon owned at a high level); one upgrade's refresh within
// 2 ms.

namespace {

constexpr long long kHighLevel = 5000;

// A late player's database in a fresh directory, the generated pictures as assets.
class LatePlayer {
public:
    LatePlayer() {
        char pattern[] = "/tmp/skirmora-bench-XXXXXX";
        if (mkdtemp(pattern) != nullptr) dir_ = pattern;
        eng::FileUtils::shared().setWritablePath(dir_);
        eng::FileUtils::shared().setAssetRoot(SKIRMORA_BENCH_ASSETS);
        eng::SettingsStore::shared().reload();
        eng::SettingsStore::shared().setBool("rateUs", true);
        ready_ = !dir_.empty() && UserDataDirector::getInstance()->init();
        if (!ready_) return;
        UserDataDirector* data = UserDataDirector::getInstance();
        data->getSystemDataMng()->setRateUs(true);
        data->getPlayerDataManager()->setMaxStage(5010, true);
        data->getPlayerDataManager()->setShurikenFragCnt(1000000000, true);
        for (WeaponData* record : data->getWeaponDataMng()->getDataVec()) {
            record->setUnLock(1);
            record->setLevel(kHighLevel);
        }
        data->getWeaponDataMng()->saveData();
        GameData::getInstance()->isShowSplash = false;
    }
    ~LatePlayer() {
        eng::Director::shared().reset();
        eng::SettingsStore::shared().flush();
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
    }
    bool ready() const { return ready_; }

private:
    std::string dir_;
    bool ready_ = false;
};

void BM_MenuBuildToFirstFrame(benchmark::State& state) {
    LatePlayer player;
    if (!player.ready()) return state.SkipWithError("no player database");
    eng::Director& director = eng::Director::shared();
    eng::RecordingRenderer renderer;
    // One menu first, outside the timing, so that every timed build finds its pictures cached.
    director.reset();
    director.runWithScene(MenuScene::createScene());
    director.mainLoop(1.0f / 60);
    for (auto _ : state) {
        director.reset();
        director.runWithScene(MenuScene::createScene());
        director.mainLoop(1.0f / 60);
        renderer.clear();
        director.drawScene(renderer);
        benchmark::DoNotOptimize(renderer.quadCount());
    }
}
BENCHMARK(BM_MenuBuildToFirstFrame)->Unit(benchmark::kMillisecond);

// The first menu of a launch also reads every picture it shows from disk.
void BM_MenuBuildToFirstFrameColdPictures(benchmark::State& state) {
    LatePlayer player;
    if (!player.ready()) return state.SkipWithError("no player database");
    eng::Director& director = eng::Director::shared();
    eng::RecordingRenderer renderer;
    for (auto _ : state) {
        state.PauseTiming();
        director.reset();
        eng::TextureCache::shared().removeAllTextures();
        state.ResumeTiming();
        director.runWithScene(MenuScene::createScene());
        director.mainLoop(1.0f / 60);
        renderer.clear();
        director.drawScene(renderer);
        benchmark::DoNotOptimize(renderer.quadCount());
    }
}
BENCHMARK(BM_MenuBuildToFirstFrameColdPictures)->Unit(benchmark::kMillisecond);

// The normal shuriken's bar after its payment was saved: the bar, its list's buttons, the money and
// the power display.
void BM_UpgradeRefresh(benchmark::State& state) {
    LatePlayer player;
    if (!player.ready()) return state.SkipWithError("no player database");
    eng::Director& director = eng::Director::shared();
    director.runWithScene(MenuScene::createScene());
    director.mainLoop(1.0f / 60);
    InfoBar* bar = MenuSceneManager::getInstance()->listBoard->getList(0)->getBars().front();
    WeaponData* record = UserDataDirector::getInstance()->getWeaponDataMng()->getWeaponData(0);
    for (auto _ : state) {
        record->sumLevel(1);
        bar->renewAfterPayment();
    }
}
BENCHMARK(BM_UpgradeRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
