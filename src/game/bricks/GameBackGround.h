#pragma once
#include "engine/scene/Node.h"

namespace eng {
class Sprite;
}

// The picture behind the play field, in the theme the menu drew (GameData::bgThemeNum), and the
// bottom strip drawn over the field's lower edge, in front of the bricks. The strip is a child of
// `stripParent` (the game layer), not of this node, so that it can cover the bricks.
class GameBackGround : public eng::Node {
public:
    static GameBackGround* create(eng::Node* stripParent);

    // Both pictures become the solar system's; position, scale and anchor stay.
    void changeSolarSystem();

    const char* className() const override { return "GameBackGround"; }

    virtual eng::Sprite* getBgSpr() const { return bgSpr; }
    virtual void setBgSpr(eng::Sprite* value) { bgSpr = value; }
    virtual eng::Sprite* getBottomSpr() const { return bottomSpr; }
    virtual void setBottomSpr(eng::Sprite* value) { bottomSpr = value; }

protected:
    GameBackGround() = default;
    bool init(eng::Node* stripParent);

private:
    void generateBgSpr(eng::Node* stripParent);

    eng::Size visibleSize;
    eng::Sprite* bgSpr = nullptr;
    eng::Sprite* bottomSpr = nullptr;
};
