/*
 * Builds, animates and pays out the parts common to the end screens. A subclass calls
 * generateMenu(), payRewards() and setMultipleBonus() before generateScreen(), because the
 * builders add to the menu and print the rewards and multipliers as they are at that moment.
 * spawnAction() comes last: it moves the finished nodes off to the right and slides them back in.
 * From then on the buttons drive the screen, guarded by isBtnActive and, for the bonus, by
 * isBonusTaken. Each payment goes through saveTogether() and leaves its figures in
 * EndScreenReport.
 */
#include "run/screens/EndScreenLayer.h"

#include <algorithm>
#include <array>

#include "content/tables/LevelDataUtil.h"
#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/input/Controls.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseExponentialInOut.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuFocus.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "common/core/GameData.h"
#include "common/core/SceneFlow.h"
#include "run/field/scene/GameDirector.h"
#include "run/field/scene/GameLayer.h"
#include "run/field/scene/GameScene.h"
#include "common/platform/GameSettings.h"
#include "common/platform/SoundManager.h"
#include "common/platform/StaticUtils.h"
#include "run/screens/EndScreenReport.h"
#include "run/screens/GetItemPlusLabel.h"
#include "common/style/UiStyle.h"
#include "common/widgets/WidgetUtils.h"
#include "content/userdata/Wallet.h"
#include "content/userdata/UserDataDirector.h"

namespace {

constexpr const char* kResultFolder = "texture/gamescene/ui/result/";
// The order is shared: 0 shuriken, 1 knife, 2 gems. It matches the rewards array in
// generateGetItemPlusLabels(), and the first two match the bonus `kind`.
constexpr std::array<const char*, 3> kCounterIcons = {"texture/share/icon/shuricanfragment.png",
                                                      "texture/share/icon/knifefragment.png",
                                                      "texture/share/icon/diafragment.png"};
// getBonusItem() picks an index from 0 to 3, so that range has to change together with this list.
constexpr std::array<const char*, 4> kBonusMessages = {"GOOD CHOICE!", "GOOD !", "THANKS !", "SEE YOU NEXT"};
constexpr uint8_t kDimmed = 127;
// The opacity the dim settles at after the entrance; kDimmed is only what it is created with, and
// marks the spent bonus parts.
constexpr uint8_t kEntranceDim = 51;
constexpr float kBtnMove = 0.3f;
// The bonus button's face as its picture lays it out: the icon and amount on the strip in the upper
// half, the multiplier on the pill below, far enough apart that a large "x5" clears the amount.
constexpr float kBonusIconRise = 48;     // above half the button's height
constexpr float kBonusAmountRise = 45;
constexpr float kBonusMultipleY = 74;
constexpr float kMultipleScale = 0.8f;
constexpr float kHighMultipleScale = 0.9f;
constexpr float kHighMultipleOutline = 6;

std::string resultPicture(const char* name, bool pressed) {
    return std::string(kResultFolder) + name + (pressed ? "_s.png" : ".png");
}

eng::Color4B opaque(eng::Color3B c) { return {c.r, c.g, c.b, 255}; }

eng::Action* afterDelay(float delay, eng::Action* step) {
    return eng::Sequence::create(eng::DelayTime::create(delay), step);
}

// Moves left by `width`, so the node must already stand that far to the right of its resting
// place.
eng::Action* slideIn(float width) { return eng::EaseExponentialInOut::create(eng::MoveBy::create(kBtnMove, {-width, 0})); }

PlayerDataManager* playerData() { return UserDataDirector::getInstance()->getPlayerDataManager(); }

}  // namespace

EndScreenLayer::EndScreenLayer() : visibleSize(eng::Director::shared().visibleSize()) {}

// Returns null when the label can't be created, so callers check before they style it. The layer
// is the parent, and the position is in its coordinates.
eng::Label* EndScreenLayer::makeLabel(const std::string& text, float fontSize, eng::Vec2 position) {
    eng::Label* label = eng::Label::createWithTTF(text, UiStyle::font, fontSize);
    if (!label) return nullptr;
    label->setPosition(position);
    addChild(label);
    return label;
}

// ---- Pay ----

void EndScreenLayer::payRewards(int firstStage, int lastStage, long long best) {
    EndScreenReport& report = EndScreenReport::shared();
    PlayerDataManager* stored = playerData();
    // The gems are counted from this copy, so a caller that wants extra records paid must raise
    // the run's count before calling.
    report.newRecordCnt = GameData::getInstance()->newRecordCnt;
    // Taken before the write, since it decides below whether `best` is new.
    report.bestBefore = stored ? stored->maxStage.getData() : 0;
    shurikenReward = 0;
    knifeReward = 0;
    // Five gems for each record: 7 new records pay 35.
    gemReward = static_cast<long long>(kRecordGems) * report.newRecordCnt;
    iconMultiple = 0;
    // Both ends are included, so stages 11 to 20 pay ten times. With `firstStage` above
    // `lastStage` the loop doesn't run and the fragments stay 0.
    for (int stage = firstStage; stage <= lastStage; ++stage) {
        shurikenReward = shurikenReward + LevelDataUtil::getShurikenFlagClearReward(stage);
        knifeReward = knifeReward + LevelDataUtil::getKnifeFlagClearReward(stage);
    }
    // Plain copies, so the wallet change and the report use the very same figures.
    const long long shuriken = shurikenReward.getData(), knife = knifeReward.getData(), gem = gemReward.getData();
    // The records paid are counted from the best: stored apart, a kill between the two would leave
    // the reward without the best, and the next run would pay the same records again.
    const bool newBest = report.bestBefore < best;
    // The save flags are false because the commit stores everything at once; a setter saving by
    // itself would split the write.
    const bool saved = saveTogether(
        [&](PlayerDataManager& player) {
            player.sumShurikenFragCnt(shuriken, false);
            player.sumKnifeFragCnt(knife, false);
            player.sumGemFragCnt(gem, false);
            if (newBest) player.setMaxStage(best, false);
        },
        "the run's rewards and best stage");
    report.reward = {shuriken, knife, gem, saved};
    // True only when a higher best was really stored; a best equal to the old one counts as no
    // change.
    report.bestSaved = newBest && saved;
    // Read back after the commit, so the report shows what the player data holds and not what was
    // asked for.
    report.bestAfter = stored ? stored->maxStage.getData() : 0;
    // Sets how many icons fly when a bonus is taken; it doesn't multiply the amount paid.
    iconMultiple = eng::Random::shared().intRange(3, 5);
}

bool EndScreenLayer::saveTogether(const std::function<void(PlayerDataManager&)>& change, const char* what) {
    PlayerDataManager* player = playerData();
    // Without player data there is nothing to change, and false is returned with no notice shown.
    if (!player) return false;
    // The change is handed over as a step for the wallet to run, so it must not be applied here as
    // well.
    if (Wallet::getInstance()->commit(what, {[&] { change(*player); }})) return true;
    if (eng::Label* notice = StaticUtils::showMessage(Wallet::kNotSaved, this, {visibleSize.width / 2, visibleSize.height / 2},
                                                      {0, 100}, 100, 1000))
        notice->setTextColor(opaque(UiStyle::gemRed));
    return false;
}

// Rolls 1 to 100 against the screen's threshold. With 82, rolls 83 to 100 offer 3 or 4 on both
// kinds; the other 82 are split by a coin toss, which gives one kind 5 and the other 2 to 4. So a
// 5 is never offered on both. Must run before the bonus buttons are built, as they print these
// values.
void EndScreenLayer::setMultipleBonus() {
    eng::Random& random = eng::Random::shared();
    if (random.intRange(1, 100) > evenBonusThreshold()) {
        shurikenMultiple = random.intRange(3, 4);
        knifeMultiple = random.intRange(3, 4);
    } else if (random.intRange(0, 1) == 1) {
        shurikenMultiple = 5;
        knifeMultiple = random.intRange(2, 4);
    } else {
        knifeMultiple = 5;
        shurikenMultiple = random.intRange(2, 4);
    }
    EndScreenReport::shared().shurikenMultiple = getShurikenMultiple();
    EndScreenReport::shared().knifeMultiple = getKnifeMultiple();
}

// ---- Builders ----

// Holds every button of the screen, above the counters.
void EndScreenLayer::generateMenu() {
    // Standing at 0, 0, the menu lets its buttons be placed in the layer's own coordinates.
    // Callers test `menu` afterwards, since the button builders use it unchecked.
    menu = eng::Menu::create();
    if (!menu) return;
    menu->setPosition({0, 0});
    addChild(menu, 2);
}

// The menu, the rewards and the multipliers must be ready by now. The nodes are put at their
// resting places, which spawnAction() relies on later.
void EndScreenLayer::generateScreen() {
    generateBg();
    generateLabels();
    generateGetItemPlusLabels();
    generateAdsIconAndBtns();
    generateReplayBtn();
    generateLinkBtn();
    generateTouch();
}

void EndScreenLayer::generateBg() {
    dim = WidgetUtils::createDimmer(visibleSize, kDimmed);
    if (dim) addChild(dim);
}

void EndScreenLayer::generateGetItemPlusLabels() {
    const long long rewards[] = {shurikenReward.getData(), knifeReward.getData(), gemReward.getData()};
    for (size_t i = 0; i < kCounterIcons.size(); ++i) {
        GetItemPlusLabel* counter = GetItemPlusLabel::create(kCounterIcons[i]);
        if (!counter) continue;
        // The counter takes an int, so a larger reward is shown as 2147483647; the amount paid is
        // not affected.
        counter->setMaxNum(static_cast<int>(std::min<long long>(rewards[i], 2147483647LL)));
        // Rows are 112 apart, at 120, 8 and -104 from the middle of the screen.
        counter->setPosition({visibleSize.width / 2, visibleSize.height / 2 + 120 - 112 * static_cast<float>(i)});
        addChild(counter);
        // spawnAction() staggers the counters by their place in this list.
        getItemPlusLabels.push_back(counter);
    }
}

void EndScreenLayer::generateAdsIconAndBtns() {
    adsIcon = eng::Sprite::create(resultPicture("adsicon", false));
    // The bonus buttons take their height from this icon, so without it neither is built and their
    // pointers stay null.
    if (!adsIcon) return;
    adsIcon->setPosition({370, visibleSize.height / 2 - 370});
    // Hidden, and its multiplier label with it as a child; it still serves to place the two bonus
    // buttons.
    adsIcon->setVisible(false);
    addChild(adsIcon);
    iconMultipleLabel = eng::Label::createWithTTF("x" + std::to_string(iconMultiple.getData()), UiStyle::font, 110);
    if (iconMultipleLabel) {
        iconMultipleLabel->setTextColor(opaque(UiStyle::knifeYellow));
        iconMultipleLabel->enableOutline(opaque(UiStyle::gemRed), 8);
        const eng::Size icon = adsIcon->getContentSize();
        iconMultipleLabel->setPosition({icon.width / 2, icon.height});
        adsIcon->addChild(iconMultipleLabel);
    }
    shurikenAdsBtn = makeBonusBtn(0, visibleSize.width / 2 - 180);
    knifeAdsBtn = makeBonusBtn(1, visibleSize.width / 2 + 180);
}

// A bonus button: the fragment icon, the run's amount of that kind and the offered multiplier.
eng::MenuItemImage* EndScreenLayer::makeBonusBtn(int kind, float x) {
    // `kind` picks the picture, the amount, the multiplier and the fields the parts are stored in.
    // Needs `menu` and `adsIcon` to exist. The parts are children of the button, so they slide in
    // with it and their positions count from its lower left corner.
    const char* name = kind == 0 ? "btn_shuriken" : "btn_knife";
    eng::MenuItemImage* btn = eng::MenuItemImage::create(resultPicture(name, false), resultPicture(name, true),
                                                         [this, kind] { onAdsBtn(kind); });
    if (!btn) return nullptr;
    const eng::Size size = btn->getContentSize();
    // Lines up the lower edges of button and icon: an icon centred at 590 and 100 high ends at
    // 540, so a button 300 high is centred at 690.
    const float iconBottom = adsIcon->getPosition().y - adsIcon->getContentSize().height / 2;
    btn->setPosition({x, iconBottom + size.height / 2});
    menu->addChild(btn);

    eng::Sprite* icon = eng::Sprite::create(kCounterIcons[kind]);
    if (icon) {
        icon->setPosition({65, kBonusIconRise + size.height / 2});
        btn->addChild(icon);
    }
    // The amount before multiplying; getBonusItem() works out the product when the button is
    // pressed.
    const long long amount = kind == 0 ? shurikenReward.getData() : knifeReward.getData();
    eng::Label* amountLabel = eng::Label::createWithTTF(StaticUtils::numCovertDotString(amount), UiStyle::font, 80);
    if (amountLabel) {
        amountLabel->enableOutline(UiStyle::textEdge, UiStyle::textEdgeWidth);   // white reads on yellow too
        amountLabel->setAnchorPoint({0, 0.5f});
        amountLabel->setPosition({110, kBonusAmountRise + size.height / 2});
        btn->addChild(amountLabel);
    }
    const long long multiple = kind == 0 ? shurikenMultiple.getData() : knifeMultiple.getData();
    eng::Label* multipleLabel = eng::Label::createWithTTF("x" + std::to_string(multiple), UiStyle::font, 115);
    if (multipleLabel) {
        // 5 is the highest multiplier setMultipleBonus() rolls, so just that offer gets the
        // larger, coloured look.
        const bool high = multiple >= 5;
        multipleLabel->setTextColor(opaque(high ? UiStyle::knifeYellow : UiStyle::darkText));
        // Yellow on the yellow knife button needs an edge to read: the red one of the bonus icon's label.
        if (high) multipleLabel->enableOutline(opaque(UiStyle::gemRed), kHighMultipleOutline);
        multipleLabel->setScale(high ? kHighMultipleScale : kMultipleScale);
        multipleLabel->setPosition({size.width / 2, kBonusMultipleY});
        btn->addChild(multipleLabel);
    }
    (kind == 0 ? shurikenIcon : knifeIcon) = icon;
    (kind == 0 ? shurikenAmountLabel : knifeAmountLabel) = amountLabel;
    (kind == 0 ? shurikenMultipleLabel : knifeMultipleLabel) = multipleLabel;
    return btn;
}

void EndScreenLayer::generateReplayBtn() {
    replayBtn = eng::MenuItemImage::create(resultPicture("upgradebtn", false), resultPicture("upgradebtn", true),
                                           [this] { onReplayBtn(); });
    if (!replayBtn) return;
    replayBtn->setPosition({visibleSize.width / 2, 475});
    menu->addChild(replayBtn);
    eng::MenuFocus::shared().offer(replayBtn);
}

// Each row pairs a picture with its handler and the field that keeps the button, through pointers
// to members. A new link needs a row here, a field, and a bringIn() call in spawnAction().
void EndScreenLayer::generateLinkBtn() {
    struct Link {
        const char* name;
        float dx;
        void (EndScreenLayer::*handler)();
        eng::MenuItemImage* EndScreenLayer::*field;
    };
    static constexpr Link kLinks[] = {
        {"moregamesbtn", -170, &EndScreenLayer::onMoreGamesBtn, &EndScreenLayer::moreGamesBtn},
        {"youtubebtn", 0, &EndScreenLayer::onYouTubeBtn, &EndScreenLayer::youtubeBtn},
        {"facebookbtn", 170, &EndScreenLayer::onFaceBookBtn, &EndScreenLayer::facebookBtn},
    };
    for (const Link& link : kLinks) {
        eng::MenuItemImage* btn = eng::MenuItemImage::create(resultPicture(link.name, false), resultPicture(link.name, true),
                                                             [this, handler = link.handler] { (this->*handler)(); });
        if (!btn) continue;
        btn->setPosition({visibleSize.width / 2 + link.dx, 260});
        menu->addChild(btn);
        // Kept so the entrance can move the button; one that wasn't created leaves its field null,
        // and bringIn() skips it.
        this->*link.field = btn;
    }
}

void EndScreenLayer::onEnter() {
    eng::Node::onEnter();
    // The handler captures nothing, so it holds no pointer to this layer. An empty result from
    // saveReplay() means failure, with the reason in `error`.
    eng::Controls::shared().setSaveReplayHandler([] {
        std::string error;
        if (eng::Application::shared().saveReplay(error).empty())
            eng::log(eng::LogLevel::Warning, "the replay was not saved: %s", error.c_str());
    });
}

void EndScreenLayer::onExit() {
    // Undoes onEnter(), so the key stops saving replays once this screen leaves.
    eng::Controls::shared().setSaveReplayHandler(nullptr);
    eng::Node::onExit();
}

// onTouchBegan() accepts every touch, which keeps touches on the end screen from reaching what
// lies beneath.
void EndScreenLayer::generateTouch() {
    WidgetUtils::listenSwallowing(
        this, [this](eng::Touch& t) { return onTouchBegan(t); }, [this](eng::Touch& t) { onTouchMoved(t); },
        [this](eng::Touch& t) { onTouchEnded(t); });
}

// ---- Entrance ----

void EndScreenLayer::spawnAction() {
    // Each start time below is shifted by the screen's own delay: with 1.2 s the dim starts at 2.5
    // s and the title at 2.7 s.
    const float w = visibleSize.width, late = entranceDelay();
    if (dim) {
        dim->setOpacity(0);
        dim->runAction(afterDelay(1.3f + late, eng::FadeTo::create(0.2f, kEntranceDim)));
    }
    if (titleLabel) {
        // Kept before the label is blown up to five times its size, because the pop has to end at
        // the scale set by generateLabels().
        const float scale = titleLabel->getScaleX();
        titleLabel->setOpacity(0);
        titleLabel->setScale(scale * 5);
        // onTitleShown() fires as the title starts to pop, not after it has settled.
        titleLabel->runAction(eng::Sequence::create(
            eng::DelayTime::create(1.5f + late), eng::CallFunc::create([this] { onTitleShown(); }),
            eng::Spawn::create(eng::ScaleTo::create(0.1f, scale), eng::FadeIn::create(0.1f))));
        if (bestLabel) {
            bestLabel->setOpacity(0);
            bestLabel->setScale(titleLabel->getScaleX() * 5);
            bestLabel->runAction(
                afterDelay(1.7f + late, eng::Spawn::create(eng::ScaleTo::create(0.1f, 1.0f), eng::FadeIn::create(0.1f))));
        }
    }
    // Shifts the node one screen width to the right and slides it back by the same width, so it
    // ends where its builder put it: from x 540 on a 1080 wide screen to 1620 and back to 540.
    // `then` may be null; otherwise it runs when the slide is over.
    auto bringIn = [w](eng::Node* node, float delay, eng::Action* then) {
        if (!node) return;
        node->setPosition({node->getPosition().x + w, node->getPosition().y});
        if (then) node->runAction(eng::Sequence::create(eng::DelayTime::create(delay), slideIn(w), then));
        else node->runAction(afterDelay(delay, slideIn(w)));
    };
    for (size_t i = 0; i < getItemPlusLabels.size(); ++i) {
        GetItemPlusLabel* counter = getItemPlusLabels[i];
        // The counters start 0.1 s apart, and each counts up only after its 0.3 s slide. With a
        // delay of 1.2 s the first slides at 3.0 s and counts from 3.3 to 3.78 s. The captured
        // pointer is the node that runs the action.
        bringIn(counter, 1.8f + 0.1f * static_cast<float>(i) + late,
                eng::CallFunc::create([counter] { counter->runCountAction(kCountTime); }));
    }
    bringIn(adsIcon, 2.1f + late, nullptr);
    bringIn(shurikenAdsBtn, 2.15f + late, nullptr);
    bringIn(knifeAdsBtn, 2.2f + late, nullptr);
    bringIn(replayBtn, 2.3f + late, nullptr);
    bringIn(moreGamesBtn, 2.35f + late, nullptr);
    bringIn(youtubeBtn, 2.4f + late, nullptr);
    // The last to arrive: it is in place at 2.75 s plus the screen's delay.
    bringIn(facebookBtn, 2.45f + late, nullptr);
}

// ---- Bonus ----

void EndScreenLayer::onAdsBtn(int kind) {
    // One flag serves both buttons, so taking either bonus closes the other too.
    if (!isBtnActive || isBonusTaken) return;
    SoundManager::effectSound(UiStyle::clickSound);
    getBonusItem(kind);
}

void EndScreenLayer::getBonusItem(int kind) {
    // Set before any other work, so a second press can't pay again.
    isBonusTaken = true;
    for (eng::MenuItemImage* btn : {shurikenAdsBtn, knifeAdsBtn})
        if (btn) btn->setEnabled(false);
    for (eng::Node* node : std::initializer_list<eng::Node*>{shurikenIcon, knifeIcon, shurikenAmountLabel, knifeAmountLabel}) {
        if (!node) continue;
        // Raises these parts above their siblings in the button, and the dimming marks both offers
        // as spent.
        node->setLocalZOrder(1);
        node->setOpacity(kDimmed);
    }
    if (adsIcon) adsIcon->setOpacity(kDimmed);
    if (iconMultipleLabel) iconMultipleLabel->setOpacity(kDimmed);

    eng::Random& random = eng::Random::shared();
    // Between 10 x 3 = 30 and 15 x 5 = 75 icons fly. The number is for show and has no link to the
    // amount paid.
    const long long count = random.intRange(10, 15) * iconMultiple.getData();
    const std::string message = kBonusMessages[static_cast<size_t>(random.intRange(0, 3))];

    const bool shuriken = kind == 0;
    // Comes on top of the reward payRewards() has already stored: 200 fragments with x5 add 1000,
    // which makes 1200 in all.
    const long long amount = shuriken ? shurikenReward * shurikenMultiple.getData() : knifeReward * knifeMultiple.getData();
    const bool saved = saveTogether(
        [&](PlayerDataManager& player) {
            if (shuriken) player.sumShurikenFragCnt(amount, false);
            else player.sumKnifeFragCnt(amount, false);
        },
        "the bonus");
    EndScreenReport& report = EndScreenReport::shared();
    report.bonusKind = kind;
    // The kind not chosen and the gems are reported as 0, and `saved` tells whether the amount was
    // stored.
    report.bonus = {shuriken ? amount : 0, shuriken ? 0 : amount, 0, saved};

    eng::Sprite* icon = shuriken ? shurikenIcon : knifeIcon;
    // The icon is a child of its button while the flying icons are children of the layer, so its
    // centre goes through world space into the layer's coordinates. Without an icon they fly to
    // the middle of the screen.
    const eng::Vec2 target = icon ? convertToNodeSpace(icon->convertToWorldSpace(
                                        {icon->getContentSize().width / 2, icon->getContentSize().height / 2}))
                                  : eng::Vec2{visibleSize.width / 2, visibleSize.height / 2};
    // The thanks replace the amount on the chosen button, and the other amount is struck out with
    // tildes.
    if (eng::Label* chosen = shuriken ? shurikenAmountLabel : knifeAmountLabel) chosen->setString(message);
    if (eng::Label* other = shuriken ? knifeAmountLabel : shurikenAmountLabel)
        other->setString(shuriken ? "~~~~~~" : "~~~~~~~~~~");

    for (long long i = 0; i < count; ++i) {
        eng::Sprite* flying = eng::Sprite::create(kCounterIcons[static_cast<size_t>(kind)]);
        // All the icons use the same picture, so when one can't be made the rest are not tried.
        if (!flying) break;
        const float x = random.float01() * visibleSize.width, y = random.float01() * visibleSize.height;
        flying->setPosition({x, y});
        flying->setOpacity(0);
        addChild(flying, 100);
        // Appears faintly at a random spot within 0.5 to 1 s, flies for 0.6 s and fades in 0.2 s,
        // so each icon removes itself after 1.3 to 1.8 s. The random fade spreads out the
        // arrivals.
        flying->runAction(eng::Sequence::create(
            eng::FadeTo::create(0.5f + 0.5f * random.float01(), 76),
            eng::Spawn::create(eng::EaseExponentialInOut::create(eng::MoveTo::create(0.6f, target)), eng::FadeIn::create(0.6f)),
            eng::FadeOut::create(0.2f), eng::RemoveSelf::create()));
    }
    // The hook runs last, when the bonus is already paid and reported.
    bonusExtras(kind);
}

// ---- Buttons ----

// Back to the menu, once. The field's timers and actions still point at the managers, so they stop
// before the managers end.
void EndScreenLayer::onReplayBtn() {
    if (!isBtnActive) return;
    SoundManager::effectSound(UiStyle::clickSound);
    // Never set back here, so a second press can't end the managers twice; it shuts the bonus and
    // link buttons as well.
    isBtnActive = false;
    // There may be no running game scene, or one without a field; then there are no timers to
    // stop.
    if (GameScene* run = GameScene::running()) {
        if (run->getGameLayer()) StaticUtils::stopSchesuleAllChild(run->getGameLayer());
    }
    GameDirector::getInstance()->endManagers();
    if (SceneFlow* flow = SceneFlow::shared()) flow->showMenu();
}

// The link handlers leave isBtnActive alone, so the buttons can be pressed again. openLink() is a
// hook that does nothing unless the screen overrides it.
void EndScreenLayer::onMoreGamesBtn() {
    if (!isBtnActive) return;
    SoundManager::effectSound(UiStyle::clickSound);
    openLink(GameSettings::moreGamesUrl());
}

void EndScreenLayer::onYouTubeBtn() {
    if (!isBtnActive) return;
    SoundManager::effectSound(UiStyle::clickSound);
    openLink(GameSettings::videoUrl());
}

void EndScreenLayer::onFaceBookBtn() {
    if (!isBtnActive) return;
    SoundManager::effectSound(UiStyle::clickSound);
    openLink(GameSettings::socialUrl());
}
