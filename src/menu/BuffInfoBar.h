#pragma once
#include "menu/InfoBar.h"

// A passive item (etc items 1-6): bought once with gems after a confirmation, then "EQUIPPED" for
// good. Both the tap and the confirmation check that it is not owned yet and that the gems suffice.
class BuffInfoBar : public InfoBar {
public:
    static BuffInfoBar* create(int category, int element) { return createBar<BuffInfoBar>(category, element); }

    void dataInit() override;
    void onBarBgBtn() override;
    void onUpgradeBtn() override;
    void showDetailInfo() override {}
    void upgrade() override;
    bool checkCanUpgrade() override;
    void costPayment() override;
    void renewAll() override;
    void renewLevelLabel() override {}
    void renewNameLabel() override;
    void renewPowerAndCntLabel() override {}
    void renewUpgradeBtn() override;
    void renewPriceIconLabel() override;
    void renewLock() override {}
    void renewNew() override {}
    void generateBg() override;
    void generateIcons() override {}
    void generateLabels() override;
    void generateLockObjs() override {}
    void generateNewObjs() override {}
    void renewAfterPayment() override;

    void renewIsHave();
    void buyConfirmed();            // the YES of the confirmation

    bool getIsHave() const { return isHave; }
    const char* className() const override { return "BuffInfoBar"; }

private:
    friend class InfoBar;
    BuffInfoBar() = default;
    long long itemLevel() const;
    long long cost() const;

    bool isHave = false;
    eng::Label* itemNameLabel = nullptr;    // children, owned by the node tree
    eng::Label* itemInfoLabel = nullptr;
};
