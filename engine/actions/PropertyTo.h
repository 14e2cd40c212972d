#pragma once
#include <utility>

#include "engine/actions/Action.h"
#include "engine/actions/Interpolate.h"
#include "engine/scene/Node.h"

namespace eng {

// Takes one property of the node from its value at the start to an end value, landing on the end
// exactly at t == 1. `Property` reads and writes it: static get(const Node&) and set(Node&, value).
// A *By action overrides endFrom to work its end out from the start.
template <typename Property>
class PropertyTo : public ActionInterval {
public:
    using Value = decltype(Property::get(std::declval<const Node&>()));

    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        start_ = Property::get(*target);
        end_ = endFrom(start_);
    }
    void update(float t) override {
        if (target_) Property::set(*target_, lerpTo(start_, end_, t));
    }

protected:
    PropertyTo(float duration, Value end) : ActionInterval(duration), end_(end) {}
    virtual Value endFrom(Value start) const { return end_; }

private:
    Value start_{}, end_;
};

// The node properties the actions change.
struct PositionProperty {
    static Vec2 get(const Node& node) { return node.getPosition(); }
    static void set(Node& node, Vec2 position) { node.setPosition(position); }
};
struct DrawOffsetProperty {
    static Vec2 get(const Node& node) { return node.getDrawOffset(); }
    static void set(Node& node, Vec2 offset) { node.setDrawOffset(offset); }
};
struct ScaleProperty {
    static Vec2 get(const Node& node) { return {node.getScaleX(), node.getScaleY()}; }
    static void set(Node& node, Vec2 scale) { node.setScale(scale.x, scale.y); }
};
struct RotationProperty {
    static float get(const Node& node) { return node.getRotation(); }
    static void set(Node& node, float degrees) { node.setRotation(degrees); }
};
struct OpacityProperty {
    static uint8_t get(const Node& node) { return node.getOpacity(); }
    static void set(Node& node, uint8_t opacity) { node.setOpacity(opacity); }
};
struct ColorProperty {
    static Color3B get(const Node& node) { return node.getColor(); }
    static void set(Node& node, Color3B color) { node.setColor(color); }
};

}  // namespace eng
