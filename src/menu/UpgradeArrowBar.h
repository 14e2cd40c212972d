#pragma once
#include "menu/InfoBar.h"

// The arrow upgrade (etc item 0): bought again and again with gems, at 30 gems per level, with no
// highest level. Shows the arrow damage and shot speed of the current level.
class UpgradeArrowBar : public InfoBar {
public:
    static UpgradeArrowBar* create(int category, int element) { return createBar<UpgradeArrowBar>(category, element); }

    void dataInit() override;
    void onBarBgBtn() override;
    void onUpgradeBtn() override;
    void upgrade() override;
    bool checkCanUpgrade() override;
    void costPayment() override;
    void renewLevelLabel() override;
    void renewNameLabel() override;
    void renewPowerAndCntLabel() override;
    void renewPriceIconLabel() override;
    void generateIcons() override;

    const char* className() const override { return "UpgradeArrowBar"; }

private:
    friend class InfoBar;
    UpgradeArrowBar() = default;
    long long arrowLevel() const;
    long long cost() const;
};
