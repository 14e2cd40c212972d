#pragma once
#include <functional>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace eng {
class Sprite;
}

// What the player sees between launch and the first menu: the maker's picture, then the game's, for
// 6 s, while the achievement list is registered and game services and analytics hear of the launch.
// Then it runs the consent step on itself (its pop-ups are its children); when that calls back it
// starts cross-promotion and the advertising services, and 1 s later calls `cleanCallBack` (the menu
// builds itself underneath) and removes itself.
class SplashLayer : public eng::Node {
public:
    static constexpr const char* kPicture = "texture/splash/splash.png";
    static constexpr const char* kSecondPicture = "texture/splash/splash2.png";

    static SplashLayer* create();   // autoreleased; null if it cannot be built
    // Runs the menu's timer on the splash: getSplashTime() seconds, then the hand-over starts (on a
    // page, once the assets package the consent pop-up and the menu show has arrived).
    void startCountdown();

    bool init() override;
    void dataInit();
    void gameDataInit();
    void thirdDataInit();
    void generateSpr();
    void splashLayerClean();
    void userPrivacyCallBack();

    virtual float getSplashTime() const { return splashTime; }
    virtual void setSplashTime(float value) { splashTime = value; }
    virtual bool getSplashTimeEnd() const { return splashTimeEnd; }
    virtual void setSplashTimeEnd(bool value) { splashTimeEnd = value; }
    virtual const std::function<void()>& getCleanCallBack() const { return cleanCallBack; }
    virtual void setCleanCallBack(std::function<void()> callback) { cleanCallBack.swap(callback); }

    eng::Sprite* getSplashSprite() const { return splashSprite; }
    const char* className() const override { return "SplashLayer"; }

protected:
    SplashLayer();

private:
    void endWhenTheMenusFilesAreIn();

    eng::Size visibleSize;
    float splashTime = 0;
    bool splashTimeEnd = false;
    std::function<void()> cleanCallBack;
    eng::Sprite* splashSprite = nullptr;   // a child
};
