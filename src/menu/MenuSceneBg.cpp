/*
 * Draws the menu's backdrop as one sprite, its file picked by the theme number in GameData, which
 * is read once, at init.
 */
#include "menu/MenuSceneBg.h"

#include <string>

#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "common/core/GameData.h"

MenuSceneBg::MenuSceneBg() : visibleSize(eng::Director::shared().visibleSize()) {}

MenuSceneBg* MenuSceneBg::create() {
    auto* bg = new (std::nothrow) MenuSceneBg();
    return finishCreate(bg, bg && bg->init());
}

bool MenuSceneBg::init() {
    generateBgSpr();
    return true;
}

void MenuSceneBg::generateBgSpr() {
    const int theme = GameData::getInstance()->bgThemeNum;
    bgSpr = eng::Sprite::create("texture/gamescene/bg/bg_" + std::to_string(theme) + ".png");
    bgSpr->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    // Each axis scales on its own, so proportions may change; the size check keeps an empty image
    // from dividing by zero.
    eng::Size image = bgSpr->getContentSize();
    if (image.width > 0 && image.height > 0)
        bgSpr->setScale(visibleSize.width / image.width, visibleSize.height / image.height);
    addChild(bgSpr);
}
