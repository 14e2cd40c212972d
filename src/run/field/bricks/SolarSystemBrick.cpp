/*
 * Runs the final boss as a countdown of pages on top of the ordinary brick. The page number picks
 * the picture and the hit points, so typeInit must set it before the picture is made. checkDie
 * drives the countdown: it either turns to the next page and reports the boss alive, or reports it
 * dead. die then plays the end with timers on the brick itself, so the node has to outlive them.
 */
#include "run/field/bricks/SolarSystemBrick.h"

#include <string>

#include "content/tables/LevelDataUtil.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Random.h"
#include "engine/nodes/Animate.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/physics/PhysicsBody.h"
#include "run/field/weapons/effects/EffectManager.h"

namespace {

std::string pagePicture(int page) {
    return "texture/gamescene/brick/texture/solarsystem/solarsystemboss_" + std::to_string(page) + ".png";
}

constexpr float kBodyRadius = 270;
constexpr float kBurstInset = 120;   // bursts stay this far inside the picture's edges
constexpr int kBurstsPerVolley = 5;
// Makes 26 volleys of 5, or 130 bursts, over about 2.5 s.
constexpr int kVolleyRepeats = 25;   // after the first volley, one every 0.1 s
// The hit points read under the planet, over the dark sky, in place of across its eyes.
constexpr float kLabelFontSize = 72;
constexpr float kLabelGap = 50;

}  // namespace

void SolarSystemBrick::typeInit() { transCnt = kPageCnt; }

void SolarSystemBrick::generateSpr() {
    spr = eng::Sprite::create(pagePicture(transCnt));
    addChild(spr);
    bodySize = spr->getContentSize();
}

void SolarSystemBrick::generatePhyBody() {
    attachBody(eng::PhysicsBody::createCircle(kBodyRadius, {1, 1, 0}));
}

void SolarSystemBrick::generateLabel() {
    createLabel(kLabelFontSize);
    // Needs the bodySize that generateSpr sets: a picture 600 high puts the number at y = -350.
    if (label) label->setPosition(0, -bodySize.height / 2 - kLabelGap);
}

// Asking has a side effect: with no hit points left, page 9 becomes 8 and the answer is false,
// while page 1 becomes 0 and the answer is true.
bool SolarSystemBrick::checkDie() {
    // Once the last page is empty the boss is dead for good: further askers turn no page.
    if (transCnt <= 0) return true;
    if (hp > 0) return false;
    --transCnt;
    if (transCnt <= 0) {
        if (label) label->setVisible(false);
        return true;
    }
    changePage();
    return false;
}

void SolarSystemBrick::changePage() {
    // Refilled right away, or the next checkDie would find the hit points still gone and turn
    // another page.
    setHp(LevelDataUtil::getSolarHp(transCnt));
    if (spr) {
        spr->setTexture(pagePicture(transCnt));
        spr->runAction(eng::Sequence::create(eng::ScaleTo::create(0.05f, 1.25f), eng::ScaleTo::create(0.05f, 1.0f)));
    }
    unStickedAllWeapon();
    unStickedAllArrow();
}

void SolarSystemBrick::die() {
    // Disabled first, so the dying boss takes no more contacts while its node stays in the scene.
    setBodyEnabled(false);
    if (label) label->setVisible(false);
    schedule(
        [this](float) {
            if (!spr) return;
            std::vector<eng::Action*> volley;
            for (int i = 0; i < kBurstsPerVolley; ++i) {
                // Four gaps of 0.02 s spread a volley over 0.08 s, which ends before the next one
                // starts at 0.1 s.
                if (i > 0) volley.push_back(eng::DelayTime::create(0.02f));
                volley.push_back(eng::CallFunc::create([this] { burst(); }));
            }
            spr->runAction(eng::Sequence::create(volley));
        },
        0.1f, kVolleyRepeats, 0, "QQQWWR");
    // A separate key keeps the shake from sharing the burst timer.
    schedule(
        [this](float) {
            if (effectMng) effectMng->quakeEffect(0.1f, 10);
        },
        0.1f, kVolleyRepeats, 0, "QQQWWR2");
    if (spr) {
        // The picture holds for 2 s and is gone at 2.5 s, about when the volleys stop.
        spr->runAction(eng::Sequence::create(
            eng::DelayTime::create(2), eng::Spawn::create(eng::ScaleTo::create(0.5f, 0), eng::FadeOut::create(0.5f))));
    }
    unStickedAllWeapon();
    unStickedAllArrow();
}

void SolarSystemBrick::burst() {
    const eng::Size size = spr->getContentSize();
    eng::Random& random = eng::Random::shared();
    // Measured from the picture's middle: a width of 600 gives x from -180 to 180. The picture
    // must be wider and higher than 240, or the range would turn round.
    const float x = random.floatRange(kBurstInset - size.width / 2, size.width / 2 - kBurstInset);
    const float y = random.floatRange(kBurstInset - size.height / 2, size.height / 2 - kBurstInset);
    eng::Sprite* flash = eng::Sprite::create("texture/gamescene/effect/solarsystem/die_0.png");
    flash->setPosition(x, y);
    // A child of the brick and not of the picture, so a flash does not shrink or fade with it.
    addChild(flash);
    std::vector<std::string> frames;
    for (int i = 0; i < 5; ++i) frames.push_back("texture/gamescene/effect/solarsystem/die_" + std::to_string(i) + ".png");
    // Removes itself when the frames are through; otherwise the flashes would pile up on the
    // brick.
    flash->runAction(eng::Sequence::create(eng::Animate::create(frames, 0.07f), eng::RemoveSelf::create()));
}
