/*
 * Builds and pays the end screen for a cleared final stage on top of the shared EndScreenLayer
 * builders. init() fixes the order: the button menu comes first, the report is reset before the
 * pay writes into it, and rewards and multipliers are settled before generateScreen() turns them
 * into text. dataInit() decides whether this is a first clear, and only then is the celebration
 * scheduled, which locks the buttons through isBtnActive while its cover is up.
 */
#include "run/screens/ClearLayer.h"

#include <new>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "common/core/GameData.h"
#include "run/screens/EndScreenReport.h"
#include "common/style/UiStyle.h"
#include "common/widgets/WidgetUtils.h"
#include "content/userdata/PlayerDataManager.h"
#include "content/userdata/UserDataDirector.h"
#include "content/tables/StageRules.h"

namespace {

constexpr float kTitleScale = 1.3125f;
constexpr int kCoverZOrder = 1111;
// One above the cover, so the lines draw over it; both lie far above the button menu at 2 and the
// flying bonus icons at 100.
constexpr int kCheerZOrder = 1112;

struct Cheer {
    const char* text;
    float fontSize;
    float dy;
    float popDelay;
    // popDelay + stay is 5 s in each row, so with the 0.1 s pop all lines start fading at 5.1 s
    // and are gone at 6.1 s.
    float stay;
    eng::Color3B color;
};
// Three lines popping in one after another and leaving together, just after the cover.
constexpr Cheer kCheers[] = {
    {"FINAL CLEAR", 200, 200, 1.0f, 4.0f, UiStyle::lightPanel},
    {"CONGRATULATION !", 170, 0, 1.5f, 3.5f, UiStyle::lightPanel},
    {"THANKS YOU !", 140, -200, 2.0f, 3.0f, UiStyle::shurikenGreen},
};

}  // namespace

ClearLayer* ClearLayer::create() {
    auto* layer = new (std::nothrow) ClearLayer();
    return finishCreate(layer, layer && layer->init());
}

bool ClearLayer::init() {
    isBtnActive = true;
    isFirstClear = false;
    generateMenu();
    // The button builders add to the menu without checking it, so the screen is given up here.
    if (!menu) return false;
    const GameData* data = GameData::getInstance();
    // begin() wipes the whole report, so it has to run before dataInit() and setMultipleBonus()
    // fill it.
    EndScreenReport::shared().begin("clear", data->startStageNum, data->stageNum);
    dataInit();
    setMultipleBonus();
    generateScreen();
    spawnAction();
    // The last link button starts to slide in at 2.45 + 1.2 = 3.65 s, so the cover begins to fade
    // in 0.1 s after that.
    if (isFirstClear) scheduleOnce([this](float) { generateFirstClearCelebration(); }, kCelebrationDelay, "firstclear");
    return true;
}

// Whatever stage the run started at, the clear pays the final block of ten. A first clear also sets
// the best to the end of that block and counts 20 records more, paid with the rest in the same write.
void ClearLayer::dataInit() {
    GameData* run = GameData::getInstance();
    // Read before payRewards(), which raises the stored best to this same value and would make the
    // test false.
    const bool first = UserDataDirector::getInstance()->getPlayerDataManager()->maxStage.getData() < StageRules::kFinalBlockLast;
    // Raised before payRewards() takes its copy of the count: 20 records at 5 gems each add 100
    // gems.
    if (first) run->newRecordCnt += kFirstClearRecords;
    payRewards(StageRules::kFinalStage, StageRules::kFinalBlockLast, StageRules::kFinalBlockLast);
    // With a lower stored best the pay always tries to write the new one, so bestSaved tells here
    // whether the write went through.
    isFirstClear = first && EndScreenReport::shared().bestSaved;
    if (first && !isFirstClear) run->newRecordCnt -= kFirstClearRecords;   // not stored: not counted
    EndScreenReport::shared().firstClear = isFirstClear;
}

void ClearLayer::generateLabels() {
    const float w = visibleSize.width, h = visibleSize.height;
    titleLabel = makeLabel("FINAL", 400, {w / 2, h / 2 + 620});
    // spawnAction() reads this scale as the title's resting size and returns to it after the pop.
    if (titleLabel) titleLabel->setScale(kTitleScale);
    bestLabel = makeLabel("CLEAR", 120, {w / 2, h / 2 + 350});
}

// A 6 s cover with three cheering lines; the buttons wait until the cover has gone.
void ClearLayer::generateFirstClearCelebration() {
    isBtnActive = false;
    const float w = visibleSize.width, h = visibleSize.height;
    if (eng::Sprite* cover = WidgetUtils::createDimmer(visibleSize, 0)) {
        addChild(cover, kCoverZOrder);
        // The unlock step stands before RemoveSelf, while the cover that runs the sequence is
        // still in the tree.
        cover->runAction(eng::Sequence::create(eng::FadeIn::create(1.0f), eng::DelayTime::create(4.0f),
                                               eng::FadeOut::create(1.0f),
                                               eng::CallFunc::create([this] { isBtnActive = true; }),
                                               eng::RemoveSelf::create()));
    }
    for (const Cheer& cheer : kCheers) {
        eng::Label* label = eng::Label::createWithTTF(cheer.text, UiStyle::font, cheer.fontSize);
        if (!label) continue;
        label->setTextColor({cheer.color.r, cheer.color.g, cheer.color.b, 255});
        label->setPosition({w / 2, h / 2 + cheer.dy});
        label->setOpacity(0);
        label->setScale(5);
        addChild(label, kCheerZOrder);
        label->runAction(eng::Sequence::create(
            eng::DelayTime::create(cheer.popDelay),
            eng::Spawn::create(eng::ScaleTo::create(0.1f, 1.0f), eng::FadeIn::create(0.1f)),
            eng::DelayTime::create(cheer.stay), eng::FadeOut::create(1.0f), eng::RemoveSelf::create()));
    }
}
