#pragma once
#include "run/field/player/Arrow.h"

// The big-arrow passive's middle arrow: a larger picture and body, buried deeper.
class BigArrow : public Arrow {
public:
    static BigArrow* create();  // autoreleased; nullptr on failure

    const char* className() const override { return "BigArrow"; }

protected:
    BigArrow() = default;
    void typeInit() override;
    void generateSpr() override;
    void generatePhyBody() override;
};
