#pragma once
#include "menu/BaseList.h"

// The shuriken tab: one bar per shuriken type, 0 to 10.
class ShurikenList : public BaseList {
public:
    static ShurikenList* create() { return createList<ShurikenList>(0); }

    void typeInit() override;
    void generateInfoBars() override;

    const char* className() const override { return "ShurikenList"; }

private:
    friend class BaseList;
    ShurikenList() = default;
};
