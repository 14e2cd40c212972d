#pragma once
#include <map>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/nodes/SpriteFrame.h"

namespace eng {

// Named sprite frames, looked up before a picture file of the same name.
class SpriteFrameCache {
public:
    static SpriteFrameCache& shared();

    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;    // null if there is none
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFrames();

private:
    std::map<std::string, RefPtr<SpriteFrame>> frames_;
};

}  // namespace eng
