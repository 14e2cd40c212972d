#pragma once
#include "menu/BaseList.h"

// The etc tab: the arrow upgrade, then the six passive items.
class EtcList : public BaseList {
public:
    static EtcList* create() { return createList<EtcList>(2); }

    void typeInit() override;
    void generateInfoBars() override;

    const char* className() const override { return "EtcList"; }

private:
    friend class BaseList;
    EtcList() = default;
};
