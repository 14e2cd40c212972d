/*
 * Builds a scrolling column of bars inside a container node. The order in init matters: dataInit
 * sets the default measures, typeInit runs before they are used, generateScrollView sizes the
 * container from them, and only then can bars be placed in it. The "new" flag is gathered last,
 * from the finished bars.
 */
#include "menu/BaseList.h"

#include "engine/nodes/ScrollView.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "menu/InfoBar.h"

namespace {

constexpr float kListWidth = 1158;
constexpr float kFirstBarDrop = 110;      // the first bar's centre below the container's top

}  // namespace

BaseList::BaseList() : visibleSize(eng::Director::shared().visibleSize()) {}

bool BaseList::init(int listType) {
    setType(listType);
    dataInit();
    typeInit();
    generateScrollView();
    generateInfoBars();
    renewHaveNew();
    return true;
}

void BaseList::dataInit() {
    barSize = {1041, 190};
    barCnt = 10;
    topMargin = 0;
    spacing = 190 + 15;
    bars.clear();
    haveNew = false;
}

void BaseList::generateScrollView() {
    // With the defaults the height is 0 + 10 * 205 = 2050.
    contentSize = {kListWidth, topMargin + static_cast<float>(barCnt) * spacing};
    viewSize = {kListWidth, kViewHeight};
    container = eng::Node::create();
    container->setContentSize(contentSize);
    scrollView = eng::ScrollView::create(viewSize, container);
    scrollView->setPosition(-kListWidth / 2, 296 - 759);
    scrollView->setContentOffset({0, viewSize.height - contentSize.height});   // scrolled to the top
    addChild(scrollView, 2);
}

void BaseList::addBar(InfoBar* bar) {
    // The size is read before the push, so with spacing 205 the first bar sits 110 below the top
    // and the second 315.
    const float y = contentSize.height - kFirstBarDrop - spacing * static_cast<float>(bars.size());
    bar->setPosition(kListWidth / 2, y);
    container->addChild(bar);
    bars.push_back(bar);
}

void BaseList::addComingSoon() {
    eng::Sprite* soon = eng::Sprite::create("texture/menuscene/listboard/comingsoon.png");
    // Takes the next free slot without joining bars, so it belongs after the last addBar; a bar
    // added later would land on it.
    soon->setPosition(kListWidth / 2, contentSize.height - kFirstBarDrop - spacing * static_cast<float>(bars.size()));
    soon->setOpacity(178);
    container->addChild(soon);
}

void BaseList::renewAllBars() {
    for (InfoBar* bar : bars) bar->renewAll();
}

void BaseList::renewAllBarsUpgradeBtn() {
    for (InfoBar* bar : bars) bar->renewUpgradeBtn();
}

void BaseList::renewHaveNew() {
    // Starting from false lets the flag drop once no bar is new.
    haveNew = false;
    for (const InfoBar* bar : bars) haveNew = haveNew || bar->getIsNew();
}
