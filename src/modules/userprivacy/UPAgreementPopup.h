#pragma once
#include "modules/userprivacy/UPBasePopup.h"

namespace eng {
class ScrollView;
}
class UPScrollBar;

// The policy text in a scroll box with its own scroll bar; the left button declines, the right agrees.
class UPAgreementPopup : public UPBasePopup {
public:
    static constexpr float kBoxWidth = 943;
    static constexpr float kBoxHeight = 630;

    static UPAgreementPopup* create(const std::string& policyText, Callback onDisagree, Callback onAgree,
                                    float delay);   // autoreleased; null if it cannot be built

    eng::ScrollView* getScrollView() const { return scrollView; }
    UPScrollBar* getScrollBar() const { return scrollBar; }
    const char* className() const override { return "UPAgreementPopup"; }

protected:
    std::string titleText() const override { return "Yes, it's GDPR."; }
    float initMiddle(float textBottom) override;
    // The pictures are named the other way round; each shows the action of the button carrying it.
    const char* leftPicture() const override { return "UserPrivacy/pop_btn_agree.png"; }
    const char* rightPicture() const override { return "UserPrivacy/pop_btn_disagree.png"; }
    bool isMainLeft() const override { return true; }
    void onLeft() override { if (onDisagree) onDisagree(); }
    void onRight() override { if (onAgree) onAgree(); }

private:
    UPAgreementPopup(std::string text, Callback disagree, Callback agree)
        : policyText(std::move(text)), onDisagree(std::move(disagree)), onAgree(std::move(agree)) {}

    std::string policyText;
    Callback onDisagree;
    Callback onAgree;
    eng::ScrollView* scrollView = nullptr;   // a child
    UPScrollBar* scrollBar = nullptr;        // a child
};
