#pragma once
#include "engine/scene/Node.h"

namespace eng {

// A plain node covering the design area: content size 1242 × 2208, anchor (0, 0).
class Layer : public Node {
public:
    static Layer* create();     // autoreleased
    const char* className() const override { return "Layer"; }

protected:
    Layer();
};

}  // namespace eng
