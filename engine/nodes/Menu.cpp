/*
 * Turns one touch at a time into selecting and activating a menu's items. Entering the scene
 * registers a touch listener whose four callbacks lead back to the handlers here. A began touch
 * that hits an item starts tracking, and the other handlers act on the item it left in selected_.
 * Began, moved and ended all ask itemForTouch again, so an item that is hidden or disabled during
 * a press stops counting.
 */
#include "engine/nodes/Menu.h"

#include "engine/nodes/ScrollView.h"
#include "engine/scene/Director.h"

namespace eng {

Menu::Menu() {
    setContentSize(Director::kDesignSize);
    setPosition(Director::kDesignSize.width / 2, Director::kDesignSize.height / 2);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

Menu* Menu::create() { return createWithArray({}); }

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    auto* menu = new (std::nothrow) Menu();
    if (!finishCreate(menu, menu && menu->init())) return nullptr;
    // Later items get a higher z-order, so where two overlap the later one is on top and
    // itemForTouch finds it first.
    for (size_t i = 0; i < items.size(); ++i) menu->addChild(items[i], int(i));
    return menu;
}

void Menu::setSwallowTouches(bool swallow) {
    swallow_ = swallow;
    if (listener_) listener_->setSwallowTouches(swallow);
}

void Menu::onEnter() {
    Node::onEnter();
    // Cleanup removes listeners, so a menu that comes back registers a fresh one; only its own old
    // one goes, listeners others put on the menu stay.
    TouchDispatcher& dispatcher = Director::shared().touchDispatcher();
    if (listener_) dispatcher.removeListener(listener_.get());
    listener_ = TouchListener::create();
    listener_->setSwallowTouches(swallow_);
    listener_->onTouchBegan = [this](Touch& t) { return onTouchBegan(t); };
    listener_->onTouchMoved = [this](Touch& t) { onTouchMoved(t); };
    listener_->onTouchEnded = [this](Touch& t) { onTouchEnded(t); };
    listener_->onTouchCancelled = [this](Touch& t) { onTouchCancelled(t); };
    dispatcher.addListener(listener_.get(), this);
}

void Menu::onExit() {
    dropSelection();
    Node::onExit();
}

MenuItem* Menu::itemForTouch(const Touch& touch) {
    if (!isInsideClipsAbove(this, touch.location)) return nullptr;
    // The backward walk below meets the topmost child first only if the children are in z-order.
    sortChildren();
    const auto& children = getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        Affine toWorld = item->nodeToWorldTransform();
        // A zero determinant, as with a scale of 0 on one axis, has no inverse to bring the touch
        // into the item's space.
        if (toWorld.a * toWorld.d - toWorld.b * toWorld.c == 0) continue;     // scaled to nothing
        Vec2 local = toWorld.inverse().apply(touch.location);
        Size size = item->getContentSize();
        if (Rect(0, 0, size.width, size.height).contains(local)) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch& touch) {
    // While one finger is tracked a second one is refused, so it cannot replace selected_.
    if (tracking_ || !enabled_ || !isVisibleInTree()) return false;
    selected_ = itemForTouch(touch);
    if (!selected_) return false;
    selected_->selected();
    tracking_ = true;
    return true;
}

void Menu::onTouchMoved(Touch& touch) {
    if (!tracking_) return;
    MenuItem* current = itemForTouch(touch);
    if (selected_ == current) return;
    if (selected_) selected_->unselected();
    // May become null when the finger slides off; tracking_ stays set, so sliding back onto an
    // item selects it.
    selected_ = current;
    if (selected_) selected_->selected();
}

void Menu::onTouchEnded(Touch& touch) {
    if (!tracking_) return;
    tracking_ = false;
    // The press is cleared from the menu before the callback runs, and the local reference keeps
    // the item alive until activate() returns.
    RefPtr<MenuItem> item = std::move(selected_);
    selected_.reset();
    if (!item) return;
    item->unselected();
    // Released where it was pressed: a finger that slid off between two moves does not count.
    if (itemForTouch(touch) == item.get()) item->activate();
}

void Menu::onTouchCancelled(Touch&) { dropSelection(); }

void Menu::dropSelection() {
    tracking_ = false;
    if (selected_) selected_->unselected();
    selected_.reset();
}

}  // namespace eng
