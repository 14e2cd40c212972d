#pragma once
#include "modules/userprivacy/UPBasePopup.h"

namespace eng {
class Sprite;
}

// Asks a declining player to think again: got it (decline) on the left, back to the policy on the right.
class UPNoticePopup : public UPBasePopup {
public:
    static UPNoticePopup* create(Callback onGotit, Callback onBack, float delay);   // autoreleased

    const char* className() const override { return "UPNoticePopup"; }

protected:
    std::string titleText() const override { return "BUT WAIT!"; }
    float initMiddle(float textBottom) override;
    const char* leftPicture() const override { return "UserPrivacy/pop_btn_gotit.png"; }
    const char* rightPicture() const override { return "UserPrivacy/pop_btn_okay.png"; }
    void onLeft() override { if (onGotit) onGotit(); }
    void onRight() override { if (onBack) onBack(); }

private:
    UPNoticePopup(Callback gotit, Callback back) : onGotit(std::move(gotit)), onBack(std::move(back)) {}

    Callback onGotit;
    Callback onBack;
    eng::Sprite* picture = nullptr;   // a child
};
