#pragma once
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "content/tables/LevelDataUtil.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "run/field/bricks/BrickManager.h"
#include "common/core/GameData.h"
#include "run/field/scene/GameDirector.h"
#include "run/field/scene/GameScene.h"
#include "run/screens/UiManager.h"
#include "run/field/weapons/UserWeapon.h"
#include "run/field/weapons/WeaponManager.h"
#include "tests/support/TempDir.h"
#include "common/tutorial/TutoManager.h"
#include "content/userdata/UserDataDirector.h"

// What a run benchmark plays with: the player data set in memory (nothing is saved) on a fresh
// data directory, and a run started at a stage the way `--run N` starts one.
struct RunLoadout {
    std::vector<std::pair<int, int>> weapons;   // type, level; every other weapon at level 0
    int arrowLevel = 1;
    bool tripleArrow = false, bigArrow = false, knifePower = false, shurikenPower = false;
    // Every weapon at the lowest level of its maximum count (54 shurikens and 46 knives), both power
    // passives, triple and big arrows at 12 a second: the most a player can reach. `lastType` 10
    // leaves the knives out.
    static RunLoadout worstCase(int lastType = 21) {
        RunLoadout loadout;
        for (int type = 0; type <= lastType; ++type) {
            int level = 1;
            while (LevelDataUtil::getWeaponCount(type, level) < LevelDataUtil::getWeaponMaxCount(type)) ++level;
            loadout.weapons.push_back({type, level});
        }
        loadout.arrowLevel = 40;
        loadout.tripleArrow = loadout.bigArrow = loadout.knifePower = loadout.shurikenPower = true;
        return loadout;
    }
    // A player some hours in: the two plain kinds at level 5, arrows at level 10.
    static RunLoadout midGame() {
        RunLoadout loadout;
        loadout.weapons = {{0, 5}, {11, 5}};
        loadout.arrowLevel = 10;
        return loadout;
    }
};

class BenchRun {
public:
    static constexpr float kDt = 1.0f / 60.0f;

    // Opens the player data once per process in a directory of its own.
    static void openData() {
        static TempDir data;
        static bool opened = false;
        if (opened) return;
        eng::FileUtils::shared().setWritablePath(data.path());
        opened = UserDataDirector::getInstance()->init();
        TutoManager::getInstance()->setIsFirstGame(true);
        UiManager::bindToRun();
    }

    static void apply(const RunLoadout& loadout) {
        openData();
        UserDataDirector* data = UserDataDirector::getInstance();
        for (WeaponData* weapon : data->getWeaponDataMng()->getDataVec()) {
            weapon->setLevel(0);
            for (auto [type, level] : loadout.weapons)
                if (weapon->type.getData() == type) weapon->setUnLock(1), weapon->setLevel(level);
        }
        EtcDataManager* etc = data->getEtcDataManager();
        etc->setArrowUpgrade(loadout.arrowLevel, false);
        etc->setThreeArrowPassive(loadout.tripleArrow, false);
        etc->setBigArrowPassive(loadout.bigArrow, false);
        etc->setKnifePowerPassive(loadout.knifePower, false);
        etc->setShurikenPowerPassive(loadout.shurikenPower, false);
        etc->setTallBarPassive(0, false);
        etc->setThreeTimeBarPassive(0, false);
    }

    // A new run at `stage`, on screen; the clock has not started.
    static void start(const RunLoadout& loadout, int stage) {
        apply(loadout);
        eng::Director& director = eng::Director::shared();
        director.reset();
        GameData::getInstance()->stageNum = stage;
        director.runWithScene(GameScene::createScene());
        director.mainLoop(0);
    }

    static void frames(int count) {
        for (int i = 0; i < count; ++i) eng::Director::shared().mainLoop(kDt);
    }
    static GameScene* scene() { return GameScene::running(); }
    static BrickManager* bricks() { return GameDirector::getInstance()->getBrickMng(); }

    static double nowMs() {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
    static double percentile(std::vector<double> values, double p) {
        if (values.empty()) return 0;
        std::sort(values.begin(), values.end());
        size_t index = static_cast<size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
        return values[std::min(index, values.size() - 1)];
    }
    static double peakMemoryMb() {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return static_cast<double>(usage.ru_maxrss) / 1024.0;
    }
};
