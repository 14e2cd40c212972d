#pragma once
#include <string>

#include "engine/scene/Node.h"

namespace eng {
class Label;
}
class SortIconLabel;

// A "+", an icon and a number that counts up to its maximum over a given time: the rewards of the
// result and clear screens. A maximum of 0 shows "0" and stops at once.
class GetItemPlusLabel : public eng::Node {
public:
    static GetItemPlusLabel* create(const std::string& iconPath);

    void runCountAction(float duration);
    void updateCountAction(float dt);
    void update(float dt) override { updateCountAction(dt); }
    int getCurrentNum() const { return currentNum; }
    bool getIsCounting() const { return isCounting; }

    virtual int getMaxNum() const { return maxNum; }
    virtual void setMaxNum(int value) { maxNum = value; }
    virtual eng::Label* getPlusLabel() const { return plusLabel; }
    virtual void setPlusLabel(eng::Label* label) { plusLabel = label; }
    virtual SortIconLabel* getIconLabel() const { return iconLabel; }
    virtual void setIconLabel(SortIconLabel* label) { iconLabel = label; }

    const char* className() const override { return "GetItemPlusLabel"; }

protected:
    GetItemPlusLabel() = default;
    bool init(const std::string& iconPath, int startNum);

private:
    void generateIconLabel();
    void generateLabel();
    void renewPos();
    void showCurrent();

    bool isCounting = false;
    std::string iconPath;
    int currentNum = 0;
    int maxNum = 0;
    eng::Label* plusLabel = nullptr;
    SortIconLabel* iconLabel = nullptr;
    float elapsed = 0;
    float stepInterval = 0;
};
