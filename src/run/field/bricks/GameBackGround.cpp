/*
 * Builds the stage picture and the bottom strip from the menu's theme number, and can later swap
 * both for the final boss's pictures. The screen size is read first because both positions depend
 * on it. The picture becomes a child at once, while the strip is merely held, so that its owner
 * can place it at another depth.
 */
#include "run/field/bricks/GameBackGround.h"

#include <algorithm>
#include <string>

#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "common/core/GameData.h"

namespace {

constexpr const char* kBgFolder = "texture/gamescene/bg/";
constexpr int kFirstTheme = 1, kLastTheme = 5;

}  // namespace

GameBackGround* GameBackGround::create() {
    auto* node = new (std::nothrow) GameBackGround();
    return finishCreate(node, node && node->init());
}

bool GameBackGround::init() {
    visibleSize = eng::Director::shared().visibleSize();
    generateBgSpr();
    return true;
}

void GameBackGround::generateBgSpr() {
    // A theme outside 1-5 (no menu drew one yet) shows the first.
    const int theme = std::clamp(GameData::getInstance()->bgThemeNum, kFirstTheme, kLastTheme);
    const std::string n = std::to_string(theme);

    bgSpr = eng::Sprite::create(std::string(kBgFolder) + "bg_" + n + ".png");
    bgSpr->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    bgSpr->setScale(2.0f);
    addChild(bgSpr);

    bottomSpr = eng::Sprite::create(std::string(kBgFolder) + "bottom_" + n + ".png");
    // Anchored at its bottom middle, so y = 0 rests the strip's lower edge on the screen's.
    bottomSpr->setAnchorPoint({0.5f, 0});
    bottomSpr->setPosition(visibleSize.width / 2, 0);
}

void GameBackGround::changeSolarSystem() {
    if (bgSpr) bgSpr->setTexture(std::string(kBgFolder) + "bg_solarsystem.png");
    if (bottomSpr) bottomSpr->setTexture(std::string(kBgFolder) + "bottom_solarsystem.png");
}
