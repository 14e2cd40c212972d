#pragma once
#include "engine/scene/Node.h"

// The credits: one picture over the whole screen, as a button that closes it. The layer takes no
// touches of its own, so a tap beside the picture reaches what lies beneath.
class CreditLayer : public eng::Node {
public:
    static CreditLayer* create();   // autoreleased

    bool init() override;
    void generateBtn();
    void clean();                   // removes the layer
    const char* className() const override { return "CreditLayer"; }

protected:
    CreditLayer() = default;
};
