#pragma once
#include <type_traits>
#include <vector>

#include "engine/nodes/Menu.h"

// A menu of buttons inside a scrolling list. It never swallows touches, so the scroll view beneath
// sees every drag; a touch that strays more than 30 units from where it began (in x or y) is a
// scroll and activates nothing, even if it comes back.
class ScrollMenu : public eng::Menu {
public:
    static constexpr float kTapSlop = 30;

    // Buttons in order, each at z-order equal to its index; a null ends the list. Autoreleased.
    template <typename... Items>
        requires(std::is_convertible_v<Items, eng::MenuItem*> && ...)
    static ScrollMenu* create(Items... items) { return createWithArray(untilNull({items...})); }
    static ScrollMenu* createWithItem(eng::MenuItem* item) { return createWithArray({item}); }
    template <typename... Items>
        requires(std::is_convertible_v<Items, eng::MenuItem*> && ...)
    static ScrollMenu* createWithItems(eng::MenuItem* first, Items... rest) { return create(first, rest...); }
    static ScrollMenu* createWithArray(const std::vector<eng::MenuItem*>& items);

    bool init() override { return initWithArray({}); }
    bool initWithArray(const std::vector<eng::MenuItem*>& items);

    bool onTouchBegan(eng::Touch& touch) override;
    void onTouchMoved(eng::Touch& touch) override;
    void onTouchEnded(eng::Touch& touch) override;

    const char* className() const override { return "ScrollMenu"; }

protected:
    ScrollMenu() = default;

private:
    static std::vector<eng::MenuItem*> untilNull(std::vector<eng::MenuItem*> items);
    static bool withinSlop(eng::Vec2 from, eng::Vec2 to);

    eng::Vec2 touchStartPoint;
    eng::Vec2 touchNowPoint;
    eng::Vec2 touchEndPoint;
    bool isTap = false;
};
