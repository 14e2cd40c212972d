#pragma once
#include "engine/base/RefPtr.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Node.h"

// The picture behind the play field, in the theme the menu drew (GameData::bgThemeNum), and the
// bottom strip drawn over the field's lower edge. The strip is not a child of this node: its owner
// adds it to the game layer in front of the bricks.
class GameBackGround : public eng::Node {
public:
    static GameBackGround* create();

    // Both pictures become the solar system's; position, scale and anchor stay.
    void changeSolarSystem();

    const char* className() const override { return "GameBackGround"; }

    virtual eng::Sprite* getBgSpr() const { return bgSpr; }
    virtual void setBgSpr(eng::Sprite* value) { bgSpr = value; }
    virtual eng::Sprite* getBottomSpr() const { return bottomSpr.get(); }
    virtual void setBottomSpr(eng::Sprite* value) { bottomSpr = value; }

protected:
    GameBackGround() = default;
    bool init() override;

private:
    void generateBgSpr();

    eng::Size visibleSize;
    eng::Sprite* bgSpr = nullptr;
    eng::RefPtr<eng::Sprite> bottomSpr;   // held until its owner adds it
};
