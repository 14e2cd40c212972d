#pragma once
#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace eng {
class Label;
class MenuItemImage;
class Sprite;
}
class SortIconLabel;

// The reset board: every weapon back to level 0 for the fragments its upgrades cost, 90 per cent of
// them for free (normal) or all of them for 30 gems (premium). Opens at stage 30. Each button asks
// first; YES checks again that the reset can be paid and has something to return, then stores the
// refund and the levels in one save.
class ResetWeaponUpgradeBoard : public eng::Node {
public:
    static constexpr int kOpenStage = 30;
    static constexpr int kPremiumPrice = 30;
    static constexpr int kDialogZ = 11111;

    static ResetWeaponUpgradeBoard* create();   // autoreleased

    ~ResetWeaponUpgradeBoard() override = default;
    bool init() override;
    void renewLabels();
    void renewBtn();
    void onNormalBtn();
    void onPremiumBtn();
    void reset(bool premium);
    void resetEffect();

    // The refund of a total: single-precision total × 0.9, truncated (10 gives 9, 1 gives 0).
    static long long refundOf(long long total, float share);

    long long getShurikenTotal() const { return shurikenTotal; }
    long long getKnifeTotal() const { return knifeTotal; }
    long long getShurikenRefund() const { return shurikenRefund; }
    long long getKnifeRefund() const { return knifeRefund; }
    eng::MenuItemImage* getNormalBtn() const { return normalBtn; }
    eng::MenuItemImage* getPremiumBtn() const { return premiumBtn; }
    eng::Label* getWarningLabel() const { return warningLabel; }
    eng::Sprite* getWarningPanel() const { return warningPanel; }
    SortIconLabel* getAmountLabel(int i) const { return amountLabels[i]; }   // normal S, K; premium S, K
    const char* className() const override { return "ResetWeaponUpgradeBoard"; }

protected:
    ResetWeaponUpgradeBoard();

private:
    void computeTotals();
    void generateBg();
    void generateResetIcons();
    void generatePerecent();
    void generateIconLabels();
    void generateBtns();
    void generateWarningTextLabel();
    void ask(bool premium);
    bool canReset(bool premium) const;
    eng::Node* popUp() const { return getParent() ? getParent()->getParent() : nullptr; }

    eng::Size visibleSize;
    float refundShare = 0.9f;
    long long shurikenTotal = 0;
    long long knifeTotal = 0;
    long long shurikenRefund = 0;
    long long knifeRefund = 0;
    // Children, owned by the node tree.
    eng::Sprite* baseBg = nullptr;
    eng::Sprite* leftBg = nullptr;
    eng::Sprite* premiumIcon = nullptr;
    eng::Sprite* normalIcon = nullptr;
    eng::Sprite* leftBadge = nullptr;
    eng::Sprite* rightBadge = nullptr;
    SortIconLabel* amountLabels[4] = {};
    eng::MenuItemImage* premiumBtn = nullptr;
    eng::MenuItemImage* normalBtn = nullptr;
    eng::Label* premiumLabel = nullptr;
    eng::Label* normalLabel = nullptr;
    SortIconLabel* priceLabel = nullptr;
    eng::Label* warningLabel = nullptr;
    eng::Sprite* warningCover = nullptr;
    eng::Sprite* warningPanel = nullptr;
};
