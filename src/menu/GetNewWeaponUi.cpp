/*
 * Plays the reveal of a new weapon as one timed sequence over nodes that are all built beforehand.
 * init creates the parts in their starting state, off screen or transparent, and spawnAction then
 * moves, scales and fades them in step by step, with a short shake after each pop. The OK button
 * is enabled only at the end of that sequence; pressing it runs the stored function, stops the
 * touch swallowing a frame later and starts the closing fade, after which the node removes itself.
 */
#include "menu/GetNewWeaponUi.h"

#include "content/tables/ResourceChannelUtil.h"
#include "content/tables/TextUtil.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseExponentialOut.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Random.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuFocus.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "common/platform/SoundManager.h"
#include "common/style/UiStyle.h"
#include "common/widgets/WidgetUtils.h"

namespace {

// Final scale of both the frame and the weapon picture. The frame's drawn width and height are
// worked out with it as well, so slide distance and name position follow a change here.
constexpr float kFrameScale = 1.642105f;
constexpr float kNameSize = 76;
constexpr float kFadeOutTime = 0.3f;
constexpr const char* kSound = "sound/new_weapon.wav";

// Scales to `scale` while fading in, then runs `then`.
eng::Action* popIn(float scale, std::function<void()> then) {
    // Scaling and fading run side by side, and the callback waits for both, so a shake passed as
    // the callback starts when the part lands.
    return eng::Sequence::create(eng::Spawn::create(eng::ScaleTo::create(GetNewWeaponUi::kPopTime, scale),
                                                    eng::FadeIn::create(GetNewWeaponUi::kPopTime)),
                                 eng::CallFunc::create(std::move(then)));
}

eng::Sprite* lightSprite(eng::Size visible) {
    eng::Sprite* light = eng::Sprite::create("texture/menuscene/newweapon/light.png");
    light->setColor({255, 230, 171});
    light->setScale(1.5f);
    light->setPosition(visible.width / 2, visible.height / 2);
    // Starts transparent; spawnAction fades the rays in together with the weapon picture.
    light->setOpacity(0);
    return light;
}

}  // namespace

GetNewWeaponUi::GetNewWeaponUi() : visibleSize(eng::Director::shared().visibleSize()) {}

GetNewWeaponUi* GetNewWeaponUi::create(int category, int type) {
    auto* reveal = new (std::nothrow) GetNewWeaponUi();
    return finishCreate(reveal, reveal && reveal->init(category, type));
}

// spawnAction must come last, because it starts actions on the nodes made by the calls before it.
bool GetNewWeaponUi::init(int categoryType, int weaponType) {
    okFunc = nullptr;
    category = categoryType;
    type = weaponType;
    generateBlackBg();
    generateNewBar();
    generateThumnail();
    generateLightSpr();
    generateOkBtn();
    generateTouch();
    spawnAction();
    return true;
}

void GetNewWeaponUi::generateBlackBg() {
    // Overhangs the screen by 100 on every side, so the shake never shows an edge.
    blackBg = WidgetUtils::createDimmer({visibleSize.width + 200, visibleSize.height + 200}, 0);
    blackBg->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    addChild(blackBg);
}

void GetNewWeaponUi::generateNewBar() {
    newBar = eng::Sprite::create("texture/menuscene/newweapon/newbar.png");
    newBar->setColor(UiStyle::lightPanel);
    // Waits to the right of the screen: on a screen 1000 wide its centre is at 1500, and the slide
    // ends at 500.
    newBar->setPosition(visibleSize.width * 1.5f, visibleSize.height / 2);
    addChild(newBar, 5);

    newLabel = eng::Label::createWithTTF("NEW WEAPON!", UiStyle::font, 145);
    newLabel->setColor(UiStyle::darkText);
    newLabel->setPosition(visibleSize.width / 2 + 248, visibleSize.height / 2 - 5);
    // Starts ten times too large and invisible, so that popIn to scale 1 looks like a stamp coming
    // down.
    newLabel->setScale(10);
    newLabel->setOpacity(0);
    addChild(newLabel, 10);
}

void GetNewWeaponUi::generateThumnail() {
    thumnailBg = eng::Sprite::create("texture/menuscene/listboard/bar/thumnailbg.png");
    thumnailBg->setColor(UiStyle::sandPanel);
    thumnailBg->setScale(kFrameScale);
    thumnailBgWidth = thumnailBg->getContentSize().width * kFrameScale;
    // The frame hides just beyond the left edge and later moves right by its full width. Drawn 300
    // wide, its centre goes from -150 to 150, which leaves it flush with the edge.
    thumnailBg->setPosition(-thumnailBgWidth / 2, visibleSize.height / 2);
    addChild(thumnailBg, 5);

    thumnail = eng::Sprite::create(ResourceChannelUtil::getThumnailChannel(category, type));
    // Already stands where the frame's centre will come to rest, so only its scale and opacity
    // change later.
    thumnail->setPosition(thumnailBgWidth / 2, visibleSize.height / 2);
    thumnail->setScale(7);
    thumnail->setOpacity(0);
    addChild(thumnail, 5);

    // Its name under the frame, shown with the title.
    const std::string name = category == 0 ? TextUtil::getShurikenName(type) : TextUtil::getKnifeName(type);
    nameLabel = eng::Label::createWithTTF(name, UiStyle::font, kNameSize);
    // Without a label the reveal goes on nameless; spawnAction checks the pointer before using it.
    if (!nameLabel) return;
    nameLabel->enableOutline(UiStyle::textEdge, UiStyle::noticeEdgeWidth);
    const float frameHeight = thumnailBg->getContentSize().height * kFrameScale;
    // The text's centre lies 57 units (76 * 0.75) below the frame's lower edge. With a frame drawn
    // 300 high around y 960 that gives 960 - 150 - 57 = 753.
    nameLabel->setPosition(thumnailBgWidth / 2, visibleSize.height / 2 - frameHeight / 2 - kNameSize * 0.75f);
    nameLabel->setOpacity(0);
    addChild(nameLabel, 5);
}

void GetNewWeaponUi::generateLightSpr() {
    light1 = lightSprite(visibleSize);
    addChild(light1);
    light2 = lightSprite(visibleSize);
    // Half a turn apart and later spun in opposite directions, the two copies of one picture do
    // not move as a single shape.
    light2->setRotation(180);
    addChild(light2);

    lightBar = eng::Sprite::create("texture/menuscene/newweapon/lightbar.png");
    lightBar->setScale(2);
    lightBar->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    lightBar->setOpacity(0);
    // Opacity 0 is not enough to hide it, because its endless blink starts with the timeline and
    // raises the opacity at once. It is made visible together with the weapon picture.
    lightBar->setVisible(false);
    addChild(lightBar);
}

void GetNewWeaponUi::generateOkBtn() {
    auto* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    addChild(menu, 20);
    okBtn = eng::MenuItemImage::create("texture/share/btn/okbtn.png", "texture/share/btn/okbtn_s.png",
                                       [this] { onOkBtn(); });
    okBtn->setPosition(visibleSize.width / 2, 400);
    okBtn->setScale(5);
    okBtn->setOpacity(0);
    // Stays disabled until its pop has finished, so a tap cannot close the reveal halfway through
    // the sequence.
    okBtn->setEnabled(false);
    menu->addChild(okBtn);
    eng::MenuFocus::shared().offer(okBtn);     // focused once it is enabled
}

void GetNewWeaponUi::generateTouch() {
    // The listener is kept in a member so that onOkBtn can turn its swallowing off later.
    touchListener = WidgetUtils::listenSwallowing(
        this, [this](eng::Touch& t) { return onTouchBegan(t); }, [this](eng::Touch& t) { onTouchMoved(t); },
        [this](eng::Touch& t) { onTouchEnded(t); });
}

void GetNewWeaponUi::spawnAction() {
    const eng::Vec2 centre{visibleSize.width / 2, visibleSize.height / 2};
    SoundManager::effectSound(kSound);
    blackBg->runAction(eng::FadeTo::create(0.3f, 178));
    // Turning starts while the rays are still transparent. At 360 degrees in 8 s they have turned
    // 45 degrees when they begin to fade in after 1 s.
    light1->runAction(eng::RepeatForever::create(eng::RotateBy::create(8, 360)));
    light2->runAction(eng::RepeatForever::create(eng::RotateBy::create(8, -360)));
    lightBar->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::FadeTo::create(0.5f, 255), eng::FadeTo::create(0.5f, 127))));

    // The rest of the timeline, from creation: 0.6 banner, 0.8 frame, 1.0 picture, 1.2 title, 1.6 OK.
    auto at = [](float delay, std::function<void()> step) -> std::vector<eng::Action*> {
        return {eng::DelayTime::create(delay), eng::CallFunc::create(std::move(step))};
    };
    std::vector<eng::Action*> steps;
    // Joins the pairs of delay and call into one flat list, so each delay counts from the step
    // before it: 0.6 + 0.2 + 0.2 + 0.2 + 0.4 = 1.6 s. Changing one delay shifts all the later
    // steps.
    auto add = [&](std::vector<eng::Action*> part) { steps.insert(steps.end(), part.begin(), part.end()); };
    add(at(0.6f, [this, centre] {
        SoundManager::effectSound(kSound);
        newBar->runAction(eng::EaseExponentialOut::create(eng::MoveTo::create(0.3f, centre)));
    }));
    add(at(0.2f, [this] {
        SoundManager::effectSound(kSound);
        thumnailBg->runAction(eng::EaseExponentialOut::create(eng::MoveBy::create(0.3f, {thumnailBgWidth, 0})));
    }));
    add(at(0.2f, [this] {
        thumnail->runAction(popIn(kFrameScale, [this] { runQuake(); }));
        lightBar->setVisible(true);
        light1->runAction(eng::FadeIn::create(0.5f));
        light2->runAction(eng::FadeIn::create(0.5f));
    }));
    add(at(0.2f, [this] {
        newLabel->runAction(popIn(1, [this] { runQuake(); }));
        if (nameLabel) nameLabel->runAction(eng::FadeIn::create(0.3f));
    }));
    add(at(0.4f, [this] {
        // The button becomes usable when the pop ends, 0.07 s after it started to appear.
        okBtn->runAction(popIn(1, [this] {
            okBtn->setEnabled(true);
            runQuake();
        }));
    }));
    runAction(eng::Sequence::create(steps));
}

// Shakes the whole node up and down, children included. The 0.04 s are shared among the moves, so
// more jolts make each one shorter: four offsets and the return are five moves of 0.008 s.
void GetNewWeaponUi::runQuake() {
    eng::Random& random = eng::Random::shared();
    const int n = random.intRange(4, 6);
    std::vector<eng::Vec2> targets;
    for (int i = 0; i < n; ++i) {
        // A 32-bit draw scaled into [0, 10), times 3: up to 30 units, never 30.
        const float m = static_cast<float>(random.next() * (1.0 / 4294967296.0) * 10 * 3);
        // x stays 0 and a coin toss picks the sign, so the jolts are purely vertical.
        targets.push_back({0, random.intRange(0, 1) == 1 ? -m : m});
    }
    // The moves go to absolute positions, so the list must end at the origin or the reveal would
    // stay displaced after the shake.
    targets.push_back({0, 0});
    const float stepTime = 0.04f / static_cast<float>(targets.size());
    std::vector<eng::Action*> moves;
    for (eng::Vec2 target : targets) moves.push_back(eng::MoveTo::create(stepTime, target));
    eng::Action* quake = eng::Sequence::create(moves);
    quake->setTag(kQuakeTag);
    runAction(quake);
}

void GetNewWeaponUi::onOkBtn() {
    // Keep the reveal alive while the menu may build the next one on top.
    eng::RefPtr<GetNewWeaponUi> keepAlive(this);
    // Runs before the closing fade starts; with no function set, OK simply closes the reveal.
    if (okFunc) okFunc();
    // The button stays on screen while it fades, and disabling it keeps a second tap from running
    // the function again.
    okBtn->setEnabled(false);
    // Touches pass to the menu from the next frame on, so a double tap on OK does not also press
    // whatever lies beneath it.
    scheduleOnce([this](float) { touchListener->setSwallowTouches(false); }, 0, "release");
    cleanAction();
}

void GetNewWeaponUi::cleanAction() {
    lightBar->stopAllActions();    // its blinking would undo the fade
    eng::Node* parts[] = {blackBg, newBar, thumnailBg, thumnail, lightBar, light1, light2, newLabel, okBtn};
    // The rays keep turning during the fade, since rotation leaves opacity alone.
    for (eng::Node* part : parts) part->runAction(eng::FadeOut::create(kFadeOutTime));
    // Waits as long as the fades take; removing the node earlier would cut them off.
    runAction(eng::Sequence::create(eng::DelayTime::create(kFadeOutTime), eng::RemoveSelf::create(true)));
}
