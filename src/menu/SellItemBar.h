#pragma once
#include <functional>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace eng {
class MenuItemImage;
class Sprite;
}
class ScrollMenu;
class SortIconLabel;

// One offer of the store: fragments for gems. The amount grows with the highest stage reached and
// is fixed when the bar is built. Buying asks first; YES checks the price again, then takes it and
// credits the fragments in one save, refreshes the money display and flashes.
class SellItemBar : public eng::Node {
public:
    enum PayType { kPayShuriken = 0, kPayKnife = 1, kPayGem = 2 };
    static constexpr int kFirstOffer = 4;
    static constexpr int kLastOffer = 9;

    static SellItemBar* create(int type);     // offers 4-9; autoreleased, null for another type

    bool init(int type);
    bool typeInit();
    bool checkCanPayment() const;
    void onBuyBtn();
    void buyEffect();

    // The offer's fragments: 50 plus the per-stage clear reward of every stage up to `maxStage`.
    static long long stageSum(bool shurikens, long long maxStage);
    // What an offer (4-9) gives and costs for a player whose best is `maxStage`: its currency, its
    // amount and its price in gems. False for another type.
    struct Terms {
        bool shurikens;
        long long amount;
        int price;
    };
    static bool terms(int type, long long maxStage, Terms& out);

    virtual ~SellItemBar() = default;
    virtual int getType() const { return type; }
    virtual void setType(int value) { type = value; }

    int getPayType() const { return payType; }
    long long getAmount() const { return amount; }
    float getPrice() const { return price; }
    const std::string& getOfferName() const { return offerName; }
    const std::string& getLogName() const { return logName; }
    eng::MenuItemImage* getBuyBtn() const { return buyBtn; }
    const char* className() const override { return "SellItemBar"; }

protected:
    SellItemBar();

private:
    void generateBg();
    void generateIconNameNode();
    void generateIcon();
    void generateName();
    void generateBtn();
    void generatePriceLabel();
    void paymentCost();
    void pay();             // YES: price and goods together, or nothing
    void showNotice(const std::string& text);   // a floating refusal above the buy button

    eng::Size visibleSize;
    int type = 0;
    int payType = kPayGem;
    long long amount = 0;
    float price = 0;
    std::string amountText;
    std::string offerName;
    std::string logName;
    std::function<void()> reward;
    // Children, owned by the node tree.
    eng::Sprite* bg = nullptr;
    eng::Sprite* shadow = nullptr;
    eng::Sprite* thumnailBg = nullptr;
    eng::Node* iconNode = nullptr;
    eng::Node* nameNode = nullptr;
    ScrollMenu* buyMenu = nullptr;
    eng::MenuItemImage* buyBtn = nullptr;
    SortIconLabel* priceLabel = nullptr;
};
