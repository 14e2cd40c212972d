/*
 * Moves a ring between menu buttons by key and presses the chosen one. The list of reachable
 * buttons is not stored: choices() gathers it afresh from the node tree, and focused() checks the
 * remembered button against it, so handle() and draw() both work from the tree as it stands.
 * install() must run once before keys or drawing reach this object. Pressing a button only queues
 * a touch, which then takes the same path as a finger's.
 */
#include "engine/nodes/MenuFocus.h"

#include <algorithm>

#include "engine/nodes/Menu.h"
#include "engine/nodes/ScrollView.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace eng {

namespace {

constexpr float kRingWidth = 10;            // design units, drawn just outside the button's box
constexpr Color4B kRingColor{255, 214, 64, 255};

// Every enabled, visible item of the enabled, visible menus under `node` whose centre a scroll view
// above it does not clip away (`view`, in world units).
void collect(Node* node, std::vector<MenuItem*>& out, Rect view) {
    if (!node->isVisible()) return;
    // `view` is passed by value, so a scroll view narrows it for its own subtree and siblings keep
    // the wider one.
    if (dynamic_cast<ScrollView*>(node)) view = view.intersectionWith(node->getWorldBoundingBox());
    node->sortChildren();
    auto* menu = dynamic_cast<Menu*>(node);
    for (Node* child : node->getChildren()) {
        auto* item = menu ? dynamic_cast<MenuItem*>(child) : nullptr;
        if (item && menu->isEnabled() && item->isVisible() && item->isEnabled()) {
            const Rect box = item->getWorldBoundingBox();
            if (view.contains({box.midX(), box.midY()})) out.push_back(item);
        }
        collect(child, out, view);
    }
}

void fill(Renderer& renderer, const Rect& r) {
    Vertex corners[4] = {
        {{r.minX(), r.minY()}, kRingColor, {0, 0}},
        {{r.maxX(), r.minY()}, kRingColor, {1, 0}},
        {{r.minX(), r.maxY()}, kRingColor, {0, 1}},
        {{r.maxX(), r.maxY()}, kRingColor, {1, 1}},
    };
    renderer.drawQuad(nullptr, corners);
}

}  // namespace

MenuFocus& MenuFocus::shared() {
    static MenuFocus focus;
    return focus;
}

void MenuFocus::install() {
    Controls::shared().setFocusHandler([this](Control c) { return handle(c); });
    Director::shared().setOverlay([this](Renderer& r) { draw(r); });
}

std::vector<MenuItem*> MenuFocus::choices() const {
    std::vector<MenuItem*> items;
    Node* scope = const_cast<Node*>(Controls::shared().topmostBackOwner());
    if (!scope) scope = Director::shared().runningScene();
    if (!scope || !scope->isVisibleInTree()) return items;
    collect(scope, items, Rect(-1e9f, -1e9f, 2e9f, 2e9f));
    // World y grows upward, so the larger midY comes first. Rows match only on exactly equal midY;
    // buttons with equal centres keep their tree order.
    std::stable_sort(items.begin(), items.end(), [](MenuItem* a, MenuItem* b) {
        Rect ra = a->getWorldBoundingBox(), rb = b->getWorldBoundingBox();
        if (ra.midY() != rb.midY()) return ra.midY() > rb.midY();
        return ra.midX() < rb.midX();
    });
    return items;
}

MenuItem* MenuFocus::focused() {
    // Returns before touching focused_ or offered_, so both survive until the keys work the
    // buttons again.
    if (Controls::shared().isMoveOnly()) return nullptr;
    if (!focused_ && !offered_) return nullptr;
    std::vector<MenuItem*> items = choices();
    // Until it is found among the choices, the offer waits and any earlier focus stays.
    if (offered_ && std::find(items.begin(), items.end(), offered_) != items.end()) {
        focused_ = offered_;
        offered_ = nullptr;
    }
    if (!focused_) return nullptr;
    if (std::find(items.begin(), items.end(), focused_.get()) == items.end()) focused_.reset();
    return focused_.get();
}

bool MenuFocus::handle(Control control) {
    int direction = 0;
    switch (control) {
        case Control::Up: case Control::Left: case Control::Previous: direction = -1; break;
        case Control::Down: case Control::Right: case Control::Next: direction = 1; break;
        case Control::Activate: break;
        default: return false;
    }
    ringHidden_ = false;
    MenuItem* current = focused();
    // Must follow focused(), which has already taken an offer that is a choice; the key then moves
    // on from that button. Only an offer still waiting is dropped here.
    if (direction != 0) offered_ = nullptr;       // a key moved first: the ring goes where the key says
    std::vector<MenuItem*> items = choices();
    if (items.empty()) return false;
    if (direction == 0) {
        if (!current) return false;
        tap(current);
        return true;
    }
    if (!current) {
        focused_ = direction > 0 ? items.front() : items.back();
        return true;
    }
    long at = std::find(items.begin(), items.end(), current) - items.begin();
    long n = static_cast<long>(items.size());
    // Adding n handles the negative remainder of C++: with 3 buttons, going back from index 0
    // gives (-1 % 3 + 3) % 3 = 2, the last one.
    focused_ = items[static_cast<size_t>(((at + direction) % n + n) % n)];
    return true;
}

void MenuFocus::draw(Renderer& renderer) {
    MenuItem* item = ringHidden_ ? nullptr : focused();
    if (!item) return;
    Rect box = item->getWorldBoundingBox();
    float w = kRingWidth;
    Rect outer(box.minX() - w, box.minY() - w, box.size.width + 2 * w, box.size.height + 2 * w);
    // The sides span only the box's height, so the strips never overlap: a 100 × 40 box gets two
    // 120 × 10 strips and two 10 × 40 ones.
    fill(renderer, Rect(outer.minX(), outer.minY(), outer.size.width, w));                  // bottom
    fill(renderer, Rect(outer.minX(), outer.maxY() - w, outer.size.width, w));              // top
    fill(renderer, Rect(outer.minX(), box.minY(), w, box.size.height));                     // left
    fill(renderer, Rect(outer.maxX() - w, box.minY(), w, box.size.height));                 // right
}

void MenuFocus::tap(const Node* node) {
    if (!node) return;
    Rect box = node->getWorldBoundingBox();
    Vec2 centre{box.midX(), box.midY()};
    TouchDispatcher& touches = Director::shared().touchDispatcher();
    // Both events wait in the queue, so the button's callback does not run inside this call.
    touches.queueBegan(centre);
    touches.queueEnded(centre);
}

}  // namespace eng
