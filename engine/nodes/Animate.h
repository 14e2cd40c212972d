#pragma once
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/SpriteFrame.h"

namespace eng {

// Frame animation: shows each picture in turn on a Sprite for `delayPerFrame` seconds (the whole
// takes frames × delay). With `restoreOriginal` the sprite gets its first picture back at the end.
// Pictures are loaded when the action is made, so the first run does not stall.
class Animate : public ActionInterval {
public:
    static Animate* create(std::vector<std::string> framePaths, float delayPerFrame, bool restoreOriginal = false);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    const std::vector<std::string>& frames() const { return frames_; }

private:
    Animate(std::vector<std::string> frames, float delay, bool restore);

    std::vector<std::string> frames_;
    bool restore_;
    int shown_ = -1;
    RefPtr<SpriteFrame> original_;      // the part of its picture the sprite showed; null: none
    std::string originalPath_;
};

}  // namespace eng
