#include "Turn.h"

#include <fstream>
#include <memory>
#include <vector>

#include "Pilot.h"
#include "app/AppDelegate.h"
#include "content/userdata/UserDataDirector.h"
#include "engine/app/Application.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsStore.h"
#include "run/screens/EndScreenReport.h"

bool Turn::skipGuidance(const std::string& dataDir, std::string& error) {
    std::ofstream out(dataDir + "/" + eng::SettingsStore::kFileName);
    out << "isPlayingBuyWeapon = true\nisPlayingGameStart = true\nisStageSelectAndStart = true\nisFirstGame = true\n";
    if (!out) error = "cannot write the settings in " + dataDir;
    return static_cast<bool>(out);
}

bool Turn::writeOfflineConfig(const std::string& path, std::string& error) {
    // Port 9 (discard) has no listener on a developer's or a CI machine: connections are refused at once.
    const std::string base = "http://127.0.0.1:9";
    std::ofstream out(path);
    out << "policy_url = " << base << "/v3/privacyPolicy/\npolicy_url_dev = " << base
        << "/v3/privacyPolicy/\nlog_server_url = " << base << "\nhost_country_code = US\n";
    if (!out) error = "cannot write " + path;
    return static_cast<bool>(out);
}

bool Turn::play(const Plan& plan, RunRecord& r, std::string& error) {
    eng::FileUtils::shared().setWritablePath(plan.dataDir);
    UserDataDirector* data = UserDataDirector::getInstance();
    if (!data->init()) {
        error = "the player data in " + plan.dataDir + " cannot be used";
        return false;
    }
    // The menu the lab visits is a launch's: a new player's first one gives and stores the gift (the
    // game's own launch after it then finds the gift given, as a second launch does).
    if (!plan.guided && data->getSystemDataMng()->getRunCnt() == 0 && !data->countLaunch()) {
        error = "the first launch could not be stored in " + plan.dataDir;
        return false;
    }
    PlayerDataManager* player = data->getPlayerDataManager();
    if (plan.run == 1 && plan.startBest > player->maxStage.getData()) player->setMaxStage(plan.startBest, true);
    r.player = plan.player;
    r.run = plan.run;
    r.policy = Shopper::policyName(plan.policy);
    r.balance = plan.balanceName;
    r.seed = plan.seed;

    // A guided launch buys what the guidance has the player buy; later visits follow the policy.
    Shopper::Visit visit = plan.guided ? Shopper::Visit{} : Shopper(plan.policy).visitMenu();
    // Everything the menu changed is on disk before the game starts, so the replay begins from it.
    eng::SettingsStore::shared().flush();
    r.unlocked = visit.unlocked;
    for (int c = 0; c < 3; ++c) r.spent[c] = visit.spent[c];
    r.price[0] = Shopper::cheapestUpgrade(Shopper::kShuriken);
    r.price[1] = Shopper::cheapestUpgrade(Shopper::kKnife);
    r.startStage = Shopper::startStage(player->maxStage.getData());
    const long long heldAtStart[3] = {player->shurikenFragCnt.getData(), player->knifeFragCnt.getData(),
                                      player->gemCnt.getData()};

    const std::string seed = std::to_string(plan.seed), stage = std::to_string(r.startStage);
    const std::string config = plan.dataDir + "/offline.conf";
    std::vector<const char*> argv = {"skirmora-lab", "--headless", "--data-dir", plan.dataDir.c_str(), "--seed", seed.c_str()};
    if (plan.guided) {
        if (!writeOfflineConfig(config, error)) return false;
        for (const char* arg : {"--config", config.c_str()}) argv.push_back(arg);
    } else {
        for (const char* arg : {"--run", stage.c_str()}) argv.push_back(arg);
    }
    if (!plan.replayPath.empty()) {
        argv.push_back("--record");
        argv.push_back(plan.replayPath.c_str());
    }
    if (!plan.dumpPath.empty()) {
        argv.push_back("--dump");
        argv.push_back(plan.dumpPath.c_str());
    }
    AppDelegate app;
    Pilot::Options pilot;
    pilot.takeBonus = plan.takeBonus;
    pilot.guided = plan.guided;
    pilot.stillBar = plan.stillBar;
    Pilot::Tally tally;
    pilot.tally = &tally;
    const int status = eng::Application::shared().run(static_cast<int>(argv.size()), argv.data(),
                                                       AppDelegate::appInfo(), app, std::make_unique<Pilot>(pilot));
    if (status != 0) {
        error = "the game ended with status " + std::to_string(status) + " (its log is in " + plan.dataDir + ")";
        return false;
    }
    // The managers' memory is the truth after the run, as the game saved it.
    const EndScreenReport& end = EndScreenReport::shared();
    player = data->getPlayerDataManager();
    r.startStage = end.startStage;
    r.stage = end.stage;
    r.records = end.newRecordCnt;
    r.best = static_cast<int>(player->maxStage.getData());
    r.earned[0] = end.reward.shuriken + end.bonus.shuriken;
    r.earned[1] = end.reward.knife + end.bonus.knife;
    r.earned[2] = end.reward.gem + end.bonus.gem;
    r.bonusKind = end.bonusKind;
    r.weaponsThrown = tally.thrown;
    r.weaponsLost = tally.lost;
    r.held[0] = player->shurikenFragCnt.getData();
    r.held[1] = player->knifeFragCnt.getData();
    r.held[2] = player->gemCnt.getData();
    // A guided launch spends in the game's own menu; any other run only adds its pay to what the
    // lab's visit left, or the lab has lost count of the player's money.
    static const char* const kCurrencies[] = {"shuriken fragments", "knife fragments", "gems"};
    for (int c = 0; c < 3; ++c) {
        const long long spentInGame = heldAtStart[c] + r.earned[c] - r.held[c];
        if (plan.guided) {
            r.spent[c] += spentInGame;
        } else if (spentInGame != 0) {
            error = std::string("the run's pay does not add up in ") + kCurrencies[c] + ": " +
                    std::to_string(heldAtStart[c]) + " held at the start, " + std::to_string(r.earned[c]) +
                    " paid, " + std::to_string(r.held[c]) + " held at the end";
            return false;
        }
    }
    EtcDataManager* etc = data->getEtcDataManager();
    r.arrowLevel = static_cast<int>(etc->arrowUpgrade.getData());
    r.passives = static_cast<int>(etc->threeArrowPassive.getData() + etc->tallBarPassive.getData() +
                                  etc->bigArrowPassive.getData() + etc->threeTimeBarPassive.getData() +
                                  etc->knifePowerPassive.getData() + etc->shurikenPowerPassive.getData());
    for (int w = 0; w < RunRecord::kWeapons; ++w) {
        WeaponData* record = data->getWeaponDataMng()->getWeaponData(w);
        r.levels[w] = record ? static_cast<int>(record->level.getData()) : 0;
    }
    return true;
}
