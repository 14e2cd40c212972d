/*
 * Gives Arrow its own stick depths, picture and body through the overridden steps; create yields
 * null when allocation or init fails.
 */
#include "run/field/player/BigArrow.h"

#include <new>

BigArrow* BigArrow::create() {
    auto* arrow = new (std::nothrow) BigArrow();
    return finishCreate(arrow, arrow && arrow->init());
}

void BigArrow::typeInit() {
    minStickDepth = 80;
    maxStickDepth = 160;
}

void BigArrow::generateSpr() {
    spr = eng::Sprite::create("texture/gamescene/arrow/big.png");
    addChild(spr);
}

void BigArrow::generatePhyBody() { attachBody({72, 62}, {0, 84}); }
