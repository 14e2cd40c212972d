/*
 * Shows the credits picture as a single menu button whose press removes the layer.
 */
#include "menu/CreditLayer.h"

#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuFocus.h"
#include "engine/nodes/MenuItemImage.h"

CreditLayer* CreditLayer::create() {
    auto* layer = new (std::nothrow) CreditLayer();
    // If the allocation fails, init is skipped and finishCreate receives null and false.
    return finishCreate(layer, layer && layer->init());
}

bool CreditLayer::init() {
    generateBtn();
    return true;
}

void CreditLayer::generateBtn() {
    auto* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    addChild(menu);
    // The picture is half the screen's size: drawn at scale 2 from the lower-left corner.
    auto* picture = eng::MenuItemImage::create("texture/credit.png", "texture/credit.png", [this] { clean(); });
    picture->setAnchorPoint({0, 0});
    picture->setScale(2.0f);
    picture->setPosition(0, 0);
    menu->addChild(picture);
    eng::MenuFocus::shared().offer(picture);
}

// The menu and its picture are children, so they leave the scene with the layer.
void CreditLayer::clean() { removeFromParent(); }
