#include "menu/WhiteFlash.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/Sprite.h"

eng::Sprite* WhiteFlash::create(eng::Size visibleSize, bool removeWhenDone) {
    eng::Sprite* flash = eng::Sprite::create("texture/share/pixel.png");
    // The picture is 4 x 4: a quarter of the visible size in scale covers the screen.
    flash->setScale(visibleSize.width * 0.25f, visibleSize.height * 0.25f);
    flash->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    flash->setOpacity(0);
    std::vector<eng::Action*> steps{eng::FadeIn::create(0.2f), eng::DelayTime::create(0.2f), eng::FadeOut::create(0.5f)};
    if (removeWhenDone) steps.push_back(eng::RemoveSelf::create(true));
    flash->runAction(eng::Sequence::create(steps));
    return flash;
}
