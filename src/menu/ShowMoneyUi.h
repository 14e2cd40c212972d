#pragma once
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace eng {
class Label;
class Sprite;
}

// The three currencies at the top of the menu: shuriken fragments, knife fragments and gems, each an
// icon on a coloured bar with its amount. Only renewLabels changes the amounts; while shown, the
// display renews them after every stored wallet operation.
class ShowMoneyUi : public eng::Node {
public:
    static constexpr float kMaxLabelWidth = 160;

    static ShowMoneyUi* create();   // autoreleased

    bool init() override;
    void generateIcons();
    void generateBars();
    void generateLabels();
    void renewLabels();             // re-reads the player's currencies
    void onEnter() override;

    std::vector<std::string> shownTexts() const;    // the three amounts as shown
    const std::vector<eng::Label*>& getLabels() const { return labels; }
    const char* className() const override { return "ShowMoneyUi"; }

protected:
    ShowMoneyUi() = default;

private:
    // Children, owned by the node tree.
    std::vector<eng::Sprite*> icons;
    std::vector<eng::Sprite*> bars;
    std::vector<eng::Label*> labels;
    float spacing = 290;
};
