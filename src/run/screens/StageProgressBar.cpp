/*
 * Builds a background, a fill and two flags, and moves the fill and one flag to a given
 * percentage. The background must be made first, since its size places the flags. renewRate() uses
 * the parts unchecked, so init() calls it only after testing them.
 */
#include "run/screens/StageProgressBar.h"

#include <new>

#include "engine/actions/EaseExponentialOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/ProgressBar.h"
#include "engine/nodes/ProgressTo.h"
#include "engine/nodes/Sprite.h"

namespace {

// Ends at full opacity after 0.4 seconds. Each call builds a new action, as the fill and the flag
// each run their own.
eng::Action* blink() { return eng::Sequence::create(eng::FadeTo::create(0.2f, 51), eng::FadeTo::create(0.2f, 255)); }

}  // namespace

StageProgressBar* StageProgressBar::create() {
    auto* bar = new (std::nothrow) StageProgressBar();
    return finishCreate(bar, bar && bar->init());
}

bool StageProgressBar::init() {
    generateBg();
    generateProgressTimer();
    generateFlags();
    if (!bg || !progress || !moveFlag || !endFlag) return false;
    renewRate(0);
    return true;
}

void StageProgressBar::generateBg() {
    bg = eng::Sprite::create("texture/gamescene/ui/progress_bg.png");
    if (bg) addChild(bg);
}

void StageProgressBar::generateProgressTimer() {
    progress = eng::ProgressBar::create(eng::Sprite::create("texture/gamescene/ui/progress_full.png"));
    if (!progress) return;
    progress->setMidpoint({0, 0});
    progress->setBarChangeRate({1, 0});
    progress->setPercentage(0);
    addChild(progress);
}

void StageProgressBar::generateFlags() {
    if (!bg) return;
    eng::Size size = bg->getContentSize();
    moveFlag = eng::Sprite::create("texture/gamescene/ui/moveflag.png");
    endFlag = eng::Sprite::create("texture/gamescene/ui/endflag.png");
    if (!moveFlag || !endFlag) return;
    moveFlag->setAnchorPoint({0, 0});
    moveFlag->setPosition({-size.width / 2, -size.height / 2});
    addChild(moveFlag, 2);
    endFlag->setAnchorPoint({0, 0});
    endFlag->setPosition({size.width / 2, -size.height / 2});
    addChild(endFlag);
}

void StageProgressBar::renewRate(float percentage) {
    float width = bg->getContentSize().width;
    // On a bar 300 wide, 0 gives -150, 50 gives 0 and 100 gives 150, where the end flag stands.
    // The flag jumps there at once, while the fill takes 0.1 seconds.
    moveFlag->setPositionX(percentage * width / 100 - width / 2);
    progress->runAction(eng::EaseExponentialOut::create(eng::ProgressTo::create(0.1f, percentage)));
    progress->runAction(blink());
    moveFlag->runAction(blink());
}
