#pragma once
#include "menu/BaseList.h"

// The knife tab: one bar per knife type, 11 to 21.
class KnifeList : public BaseList {
public:
    static KnifeList* create() { return createList<KnifeList>(1); }

    void typeInit() override;
    void generateInfoBars() override;

    const char* className() const override { return "KnifeList"; }

private:
    friend class BaseList;
    KnifeList() = default;
};
