#include "common/tutorial/TutoManager.h"

#include <utility>
#include <vector>

#include "content/tables/LevelDataUtil.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/StateDump.h"
#include "engine/scene/Director.h"
#include "common/core/GameData.h"
#include "common/style/UiStyle.h"
#include "content/userdata/UserDataDirector.h"

namespace {

constexpr const char* kBuyWeaponKey = "isPlayingBuyWeapon";
constexpr const char* kGameStartKey = "isPlayingGameStart";
constexpr const char* kStageSelectKey = "isStageSelectAndStart";
constexpr const char* kFirstGameKey = "isFirstGame";
constexpr const char* kFreezeKey = "tutoFreeze";
// Set when a guided run begins; a later guided run (the first ended before stage 4) starts with the
// bar free, or a player whose first run was cut short would find the bar fixed run after run.
constexpr const char* kFirstGameBegunKey = "firstGameBegun";

constexpr uint8_t kDimOpacity = 127;
constexpr float kFade = 0.33f;
constexpr eng::Color4B kTextColor{UiStyle::lightPanel.r, UiStyle::lightPanel.g, UiStyle::lightPanel.b, 255};
// A dark rim keeps the light texts legible over the bright parts of the screens beneath.
constexpr eng::Color4B kTextRim{UiStyle::darkText.r, UiStyle::darkText.g, UiStyle::darkText.b, 255};
constexpr float kTextRimWidth = 5;

// The guided run's steps, by stage.
constexpr int kBrickClearStage = 2;
constexpr int kReboundStage = 3;
constexpr int kEndStage = 4;
constexpr int kStickKnifeCnt = 4;
constexpr int kReboundShurikenCnt = 5;
constexpr int kNormalShuriken = 0;
constexpr float kReboundWaitLimit = 4.0f;   // seconds of play at stage 3 without a falling knife

// A position on screen: fx × width + dx, fy × height + dy.
struct ScreenPos {
    float fx, dx, fy, dy;
    eng::Vec2 at(eng::Size size) const { return {fx * size.width + dx, fy * size.height + dy}; }
};

struct OverlayText {
    const char* text;
    ScreenPos position;
    float delay;        // before it fades in
    float fontSize = 120;
};

}  // namespace

// A menu step's overlay: the dimmed picture over the whole screen and its texts.
struct TutoManager::Overlay {
    const char* picture;
    ScreenPos position;
    float bgFade;
    std::vector<OverlayText> texts;
};

struct TutoManager::Caption {
    const char* text;
    float fontSize;
};

void TutoManager::init() {
    visibleSize = eng::Director::shared().visibleSize();
    loadData();
    nowShowBrickClear = nowShowStickWeapon = nowShowReboundWeapon = nowShowPlaySeconds = false;
    registerDumpSection();
}

void TutoManager::loadData() {
    nowPlayingBuyWeapon = nowPlayingGameStart = nowSelectAndStart = false;
    nowFirstGame = false;
    endCallback = nullptr;   // a step left on screen belonged to a menu or run that is gone
    eng::SettingsStore& store = eng::SettingsStore::shared();
    isPlayingBuyWeapon = store.getBool(kBuyWeaponKey, false);
    isPlayingGameStart = store.getBool(kGameStartKey, false);
    isStageSelectAndStart = store.getBool(kStageSelectKey, false);
    isFirstGame = store.getBool(kFirstGameKey, false);
    skipStepsDoneOrUnaffordable();
}

void TutoManager::saveData() {
    eng::SettingsStore& store = eng::SettingsStore::shared();
    store.setBool(kBuyWeaponKey, isPlayingBuyWeapon);
    store.setBool(kGameStartKey, isPlayingGameStart);
    store.setBool(kStageSelectKey, isStageSelectAndStart);
    store.setBool(kFirstGameKey, isFirstGame);
}

void TutoManager::skipStepsDoneOrUnaffordable() {
    UserDataDirector* data = UserDataDirector::getInstance();
    PlayerDataManager* player = data->getPlayerDataManager();
    WeaponDataManager* weapons = data->getWeaponDataMng();
    if (!player || !weapons) return;
    bool skipped = false;
    if (!isPlayingBuyWeapon) {
        const WeaponData* normal = weapons->getWeaponData(kNormalShuriken);
        const long long level = normal ? normal->level.getData() : 0;
        const long long cost = LevelDataUtil::getWeaponUpgradeFragCnt(kNormalShuriken, static_cast<int>(level));
        if (level > 0 || player->shurikenFragCnt.getData() < cost) skipped = isPlayingBuyWeapon = true;
    }
    // A best stage past the guided run's end: this player has played it.
    if (!isFirstGame && player->maxStage.getData() >= kEndStage) skipped = isFirstGame = true;
    if (skipped) saveData();
}

void TutoManager::runEndCallback() {
    Callback ended = std::move(endCallback);
    endCallback = nullptr;
    if (ended) ended();
}

void TutoManager::startStep(bool& isFlag, bool& nowFlag, const Overlay& look, eng::Node* target, int zOrder,
                            Callback ended) {
    if (isFlag) return;
    isFlag = nowFlag = true;
    // One node holds the step's pictures and texts; it has no touch listener, so the controls under it
    // work unless they are disabled.
    eng::RefPtr<eng::Node> sheet = eng::Node::create();
    sheet->setName(kOverlayName);
    if (eng::Sprite* bg = eng::Sprite::create(look.picture)) {
        bg->setPosition(look.position.at(visibleSize));
        bg->setOpacity(0);
        bg->runAction(eng::FadeTo::create(look.bgFade, kDimOpacity));
        sheet->addChild(bg);
    }
    for (const OverlayText& text : look.texts) {
        eng::Label* label = eng::Label::createWithTTF(text.text, UiStyle::font, text.fontSize);
        if (!label) continue;
        label->setTextColor(kTextColor);
        label->enableOutline(kTextRim, kTextRimWidth);
        label->setPosition(text.position.at(visibleSize));
        label->setOpacity(0);
        label->runAction(eng::Sequence::create(eng::DelayTime::create(text.delay), eng::FadeTo::create(kFade, 255)));
        sheet->addChild(label);
    }
    if (target) target->addChild(sheet.get(), zOrder);
    endCallback = [this, sheet, ended = std::move(ended)] {
        sheet->removeFromParent();
        saveData();
        if (ended) ended();
    };
}

// Each caption stands next to what it points at and covers no other button or label of the menu:
// "UPGRADE WEAPON" in the strip above the list, over the upgrade buttons' column, clear of the tabs,
// the reset button and the counts; "START GAME" under the start button, in the strip below it.
void TutoManager::startPlayingBuyWeapon(eng::Node* target, int zOrder, Callback ended) {
    static const Overlay look{"texture/share/tuto/buyweaponbg.png", {0.5f, 0, 0.5f, -10}, kFade,
                              {{"UPGRADE WEAPON", {0, 870, 0, 1596}, kFade}}};
    startStep(isPlayingBuyWeapon, nowPlayingBuyWeapon, look, target, zOrder, std::move(ended));
}

void TutoManager::startPlayingGameStart(eng::Node* target, int zOrder, Callback ended) {
    static const Overlay look{"texture/share/tuto/gamestartbg.png", {0.5f, 0, 0.5f, 0}, kFade,
                              {{"START GAME", {0, 791, 0, 38}, kFade, 64}}};
    startStep(isPlayingGameStart, nowPlayingGameStart, look, target, zOrder, std::move(ended));
}

// "START" stands beside the pop-up's start button, clear of the progress bar above it.
void TutoManager::startStageSelectAndStart(eng::Node* target, int zOrder, Callback ended) {
    static const Overlay look{"texture/share/tuto/stagestartbg.png", {0.5f, 0, 0.5f, 0}, 1.0f,
                              {{"START", {0, 370, 0, 247}, 1.66f}, {"SELECT STAGE", {0.5f, 0, 0.5f, 240}, 1.33f}}};
    startStep(isStageSelectAndStart, nowSelectAndStart, look, target, zOrder, std::move(ended));
}

void TutoManager::endPlayingBuyWeapon() {
    nowPlayingBuyWeapon = false;
    runEndCallback();
}

void TutoManager::endPlayingGameStart() {
    nowPlayingGameStart = false;
    runEndCallback();
}

void TutoManager::endStageSelectAndStart() {
    nowSelectAndStart = false;
    runEndCallback();
}

void TutoManager::startIsFirstGame(eng::Node*, int, Callback ended) {
    if (isFirstGame) return;
    isFirstGame = nowFirstGame = true;
    eng::SettingsStore::shared().setBool(kFirstGameBegunKey, true);
    endCallback = [this, ended = std::move(ended)] {
        nowFirstGame = false;
        saveData();
        if (ended) ended();
    };
}

void TutoManager::endIsFirstGame() { runEndCallback(); }

void TutoManager::showBrickClear(eng::Node* target, int zOrder, Callback faded) {
    static const Caption caption{"BRICK IS CLEARED\nNEXT STAGE", 200};
    showCaption(nowShowBrickClear, caption, target, zOrder, std::move(faded));
}

void TutoManager::showStickWeapon(eng::Node* target, int zOrder, Callback faded) {
    static const Caption caption{"KNIFE CRITICAL HIT!", 145};
    showCaption(nowShowStickWeapon, caption, target, zOrder, std::move(faded));
}

void TutoManager::showReboundWeapon(eng::Node* target, int zOrder, Callback faded) {
    static const Caption caption{"Bar Move to slide\nand\nRebound Weapon", 145};
    showCaption(nowShowReboundWeapon, caption, target, zOrder, std::move(faded));
}

void TutoManager::showPlaySeconds(eng::Node* target, int zOrder, Callback faded) {
    static const Caption caption{"PLAY FOR 30 SECONDS\nand\nGo HIGH", 145};
    showCaption(nowShowPlaySeconds, caption, target, zOrder, std::move(faded));
}

void TutoManager::showCaption(bool& shown, const Caption& caption, eng::Node* target, int zOrder, Callback faded) {
    if (shown || !target) {
        if (faded) faded();
        return;
    }
    shown = true;
    captionText = caption.text;
    const eng::Vec2 centre{visibleSize.width / 2, visibleSize.height / 2};
    if (eng::Sprite* dim = eng::Sprite::create("texture/share/pixel.png")) {
        const eng::Size pixel = dim->getContentSize();
        if (pixel.width > 0 && pixel.height > 0)
            dim->setScale(visibleSize.width / pixel.width, visibleSize.height / pixel.height);
        dim->setColor({0, 0, 0});
        dim->setOpacity(0);
        dim->setPosition(centre);
        target->addChild(dim, zOrder);
        dim->runAction(eng::Sequence::create(eng::FadeTo::create(kFade, kDimOpacity), eng::DelayTime::create(2.5f),
                                             eng::FadeTo::create(kFade, 0), eng::CallFunc::create([this, faded] {
                                                 captionText.clear();
                                                 if (faded) faded();
                                             }),
                                             eng::RemoveSelf::create()));
    } else {
        captionText.clear();
        if (faded) faded();
        return;
    }
    if (eng::Label* label = eng::Label::createWithTTF(caption.text, UiStyle::font, caption.fontSize, 0,
                                                      eng::TextAlignment::Center)) {
        label->setTextColor(kTextColor);
        label->enableOutline(kTextRim, kTextRimWidth);
        label->setOpacity(0);
        label->setPosition(centre);
        target->addChild(label, zOrder);
        label->runAction(eng::Sequence::create(eng::DelayTime::create(kFade), eng::FadeTo::create(kFade, 255),
                                               eng::DelayTime::create(1.67f), eng::FadeTo::create(kFade, 0),
                                               eng::RemoveSelf::create()));
    }
}

void TutoManager::firstGameTuto(eng::Node& target, eng::Signal<int>& stageAdvanced) {
    run = &target;
    stageUps = stageAdvanced.connect([this](int stage) { stageUp(stage); });
    if (isFirstGame) return;
    runOrders.arrowBlock.emit(true);
    runOrders.controlBlock.emit(!eng::SettingsStore::shared().getBool(kFirstGameBegunKey, false));
    runOrders.tuto.emit(true);
    runBrickClear = runStickWeapon = runReboundWeapon = false;
    reboundWait = 0;
    startIsFirstGame(&target, kFirstGameZOrder, [this] {
        if (!run) return;
        runOrders.arrowBlock.emit(false);
        runOrders.controlBlock.emit(false);
        runOrders.tuto.emit(false);
    });
}

void TutoManager::stageUp(int stage) {
    if (nowFirstGame && stage == kTutoKnifeStage && run) runOrders.addWeapon.emit(kTutoKnifeType);
}

void TutoManager::leaveRun(eng::Node* target) {
    if (run != target) return;
    run = nullptr;
    stageUps.disconnect();
    captionText.clear();
    // A guided run that goes before its end leaves its flag unsaved: the next run is guided again.
    if (nowFirstGame) {
        nowFirstGame = false;
        endCallback = nullptr;
    }
}

// The caption's freeze takes effect from the next frame, as a zero-delay timer on the run.
void TutoManager::freeze() {
    if (!run) return;
    run->scheduleOnce([this](float) { if (run) runOrders.stop.emit(true); }, 0, kFreezeKey);
}

void TutoManager::unfreeze() {
    if (!run) return;
    run->unschedule(kFreezeKey);
    runOrders.stop.emit(false);
}

void TutoManager::updateTuto(eng::Node& target, const Sight& sight, float dt) {
    if (&target != run || !captionText.empty()) return;   // one caption at a time, the run frozen under it
    const int stage = GameData::getInstance()->stageNum;
    if (stage == kBrickClearStage) {
        if (!runBrickClear) {
            runBrickClear = true;
            if (!nowShowBrickClear) freeze();
            showBrickClear(&target, kCaptionZOrder, [this] { unfreeze(); });
        } else if (!runStickWeapon && sight.lastWeaponSticked) {
            runStickWeapon = true;
            if (!nowShowStickWeapon) freeze();
            showStickWeapon(&target, kCaptionZOrder, [this] {
                unfreeze();
                if (run) for (int i = 0; i < kStickKnifeCnt; ++i) runOrders.addWeapon.emit(kTutoKnifeType);
            });
        }
    } else if (stage == kReboundStage) {
        // The stage-2 brick can die before the knife sticks in it; its knives still come, without the
        // caption, or nothing would be left to fall and free the bar. (A knife handed out waits for
        // its throw, so the sight taken before still holds.)
        if (!runStickWeapon) {
            runStickWeapon = true;
            for (int i = 0; i < kStickKnifeCnt; ++i) runOrders.addWeapon.emit(kTutoKnifeType);
        }
        // With the bar fixed in the middle the weapons fly straight up and down, and stage 3's side
        // bricks stay out of reach; a knife that never falls must not leave the bar blocked, so the
        // step also comes after a while at this stage.
        reboundWait += dt;
        if (!runReboundWeapon && (sight.knifeFalling || reboundWait >= kReboundWaitLimit)) {
            runReboundWeapon = true;
            if (!nowShowReboundWeapon) freeze();
            showReboundWeapon(&target, kCaptionZOrder, [this] {
                unfreeze();
                if (!run) return;
                for (int i = 0; i < kReboundShurikenCnt; ++i) runOrders.addWeapon.emit(kTutoShurikenType);
                runOrders.controlBlock.emit(false);
            });
        }
    } else if (stage >= kEndStage) {
        // Also ends a guided run that started past stage 4 (a best stage kept while the flags were lost).
        endIsFirstGame();
        if (!nowShowPlaySeconds) freeze();
        showPlaySeconds(&target, kCaptionZOrder, [this] { unfreeze(); });
    }
}

void TutoManager::registerDumpSection() {
    eng::StateDump::registerSection("tutorial", [](eng::StateDump::Writer& w) {
        const TutoManager* t = TutoManager::getInstance();
        const std::pair<const char*, bool> flags[] = {
            {"isPlayingBuyWeapon", t->isPlayingBuyWeapon},     {"nowPlayingBuyWeapon", t->nowPlayingBuyWeapon},
            {"isPlayingGameStart", t->isPlayingGameStart},     {"nowPlayingGameStart", t->nowPlayingGameStart},
            {"isStageSelectAndStart", t->isStageSelectAndStart}, {"nowSelectAndStart", t->nowSelectAndStart},
            {"isFirstGame", t->isFirstGame},                   {"nowShowBrickClear", t->nowShowBrickClear},
            {"nowShowStickWeapon", t->nowShowStickWeapon},     {"nowShowReboundWeapon", t->nowShowReboundWeapon},
            {"nowShowPlaySeconds", t->nowShowPlaySeconds},     {"nowFirstGame", t->nowFirstGame},
        };
        w.StartObject();
        for (const auto& [name, value] : flags) {
            w.Key(name);
            w.Bool(value);
        }
        w.Key("caption");
        if (t->captionText.empty()) w.Null();
        else w.String(t->captionText.c_str());
        w.EndObject();
        return true;
    });
}
