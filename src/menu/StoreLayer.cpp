#include "menu/StoreLayer.h"

#include "engine/nodes/Label.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuFocus.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/ScrollView.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "common/platform/SoundManager.h"
#include "menu/MenuSceneManager.h"
#include "menu/SellItemBar.h"
#include "common/style/UiStyle.h"

namespace {

constexpr float kContentScale = 1.45f;     // the content is this many screens high
constexpr float kBarStep = 214;

}  // namespace

StoreLayer::StoreLayer() : visibleSize(eng::Director::shared().visibleSize()) {}

StoreLayer* StoreLayer::create() {
    auto* layer = new (std::nothrow) StoreLayer();
    return finishCreate(layer, layer && layer->init());
}

StoreLayer::~StoreLayer() { MenuSceneManager::getInstance()->clearStoreLayer(this); }

bool StoreLayer::init() {
    backFunc = nullptr;
    bars.clear();
    generateScrollView();
    generateList();
    generateBtns();
    return true;
}

void StoreLayer::generateScrollView() {
    contentSize = {visibleSize.width, visibleSize.height * kContentScale};
    viewSize = visibleSize;
    cursor = contentSize.height;
    container = eng::Layer::create();
    container->setContentSize(contentSize);
    scrollView = eng::ScrollView::create(viewSize, container);
    scrollView->setContentOffset({0, viewSize.height - contentSize.height});   // at the top
    addChild(scrollView);
}

void StoreLayer::generateList() {
    cursor -= 150;
    generateSection(true);
    generateSection(false);
}

void StoreLayer::generateSection(bool shurikens) {
    cursor -= 100;
    eng::Sprite* ribbon = eng::Sprite::create(shurikens ? "texture/menuscene/store/ribbon_shuriken.png"
                                                        : "texture/menuscene/store/ribbon_knife.png");
    ribbon->setPosition(visibleSize.width / 2, cursor);
    container->addChild(ribbon);
    eng::Label* title = eng::Label::createWithTTF(shurikens ? "SHURIKEN" : "KNIFE", UiStyle::font, 100);
    eng::Size ribbonSize = ribbon->getContentSize();
    title->setPosition(ribbonSize.width / 2, ribbonSize.height / 2 + 8.5f);
    ribbon->addChild(title);

    cursor -= 70 + 125;
    const int first = shurikens ? 4 : 7;
    for (int type = first; type < first + 3; ++type) {
        SellItemBar* bar = SellItemBar::create(type);
        bar->setPosition(visibleSize.width / 2, cursor);
        container->addChild(bar);
        bars.push_back(bar);
        cursor -= kBarStep;
    }
    cursor = bars.back()->getPositionY() - 125;
}

void StoreLayer::generateBtns() {
    auto* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    addChild(menu);
    backBtn = eng::MenuItemImage::create("texture/menuscene/store/btn_back.png",
                                         "texture/menuscene/store/btn_back_s.png", [this] { onBackBtn(); });
    backBtn->setPosition(visibleSize.width / 2 - 380, 185);
    menu->addChild(backBtn);
    eng::MenuFocus::shared().offer(backBtn);
    eng::Sprite* shadow = eng::Sprite::create("texture/menuscene/store/btn_back_shadow.png");
    eng::Size size = backBtn->getContentSize();
    shadow->setPosition(size.width / 2, size.height / 2);
    backBtn->addChild(shadow, -1);
}

void StoreLayer::onBackBtn() {
    if (!MenuSceneManager::getInstance()->isShowStore) return;
    SoundManager::effectSound(UiStyle::clickSound);
    if (backFunc) backFunc();
}

void StoreLayer::renew() {
    removeAllChildren();
    BackFunc kept = backFunc;
    init();
    setBackFunc(kept);
}
