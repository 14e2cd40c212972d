#pragma once
#include <cstdint>
#include <functional>

#include "engine/base/Geometry.h"
#include "engine/input/TouchListener.h"

namespace eng {
class Node;
class Sprite;
}

// What the modal widgets share: the full-screen dimmer and their swallowing touch listener.
class WidgetUtils {
public:
    // "texture/share/pixel.png" (4 x 4, white) blackened and scaled over the visible area, centred.
    static eng::Sprite* createDimmer(eng::Size visibleSize, uint8_t opacity);
    // A swallowing one-touch listener on `owner`'s scene-graph priority, calling the three handlers.
    static eng::TouchListener* listenSwallowing(eng::Node* owner, std::function<bool(eng::Touch&)> began,
                                                std::function<void(eng::Touch&)> moved,
                                                std::function<void(eng::Touch&)> ended);
};
