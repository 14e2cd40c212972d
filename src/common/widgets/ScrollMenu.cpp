/*
 * Tells a tap from a drag before handing touches to the engine's menu. The start point is kept
 * from touch began, and moves and the end are measured against it. Once isTap is cleared it stays
 * so until the next touch, and the end is then passed on as a cancel.
 */
#include "common/widgets/ScrollMenu.h"

#include <algorithm>

ScrollMenu* ScrollMenu::createWithArray(const std::vector<eng::MenuItem*>& items) {
    auto* menu = new (std::nothrow) ScrollMenu();
    return finishCreate(menu, menu && menu->initWithArray(items));
}

bool ScrollMenu::initWithArray(const std::vector<eng::MenuItem*>& items) {
    // The engine menu's own set-up (enabled, window-sized, centred, cascading) comes from its
    // constructor; only the swallowing differs.
    setEnabled(true);
    setSwallowTouches(false);
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i]) addChild(items[i], static_cast<int>(i));
    }
    return true;
}

std::vector<eng::MenuItem*> ScrollMenu::untilNull(std::vector<eng::MenuItem*> items) {
    // With no null in the list, find returns the end and nothing is erased.
    items.erase(std::find(items.begin(), items.end(), nullptr), items.end());
    return items;
}

bool ScrollMenu::withinSlop(eng::Vec2 from, eng::Vec2 to) {
    eng::Vec2 d = to - from;
    return d.x >= -kTapSlop && d.x <= kTapSlop && d.y >= -kTapSlop && d.y <= kTapSlop;
}

bool ScrollMenu::onTouchBegan(eng::Touch& touch) {
    touchStartPoint = touch.location;
    touchNowPoint = touch.location;
    isTap = true;
    return Menu::onTouchBegan(touch);
}

void ScrollMenu::onTouchMoved(eng::Touch& touch) {
    touchNowPoint = touch.location;
    if (withinSlop(touchStartPoint, touchNowPoint)) Menu::onTouchMoved(touch);
    else isTap = false;
}

void ScrollMenu::onTouchEnded(eng::Touch& touch) {
    touchEndPoint = touch.location;
    // The end point is tested too, as it may lie outside the slop without a move having reported
    // it.
    if (isTap && withinSlop(touchStartPoint, touchEndPoint)) Menu::onTouchEnded(touch);
    else Menu::onTouchCancelled(touch);
}
