#pragma once
#include <string>

#include "engine/base/Geometry.h"

namespace eng {
class Label;
class Node;
}

// Small geometry, formatting and node helpers shared by every subsystem. Angles follow the engine's
// compass convention: degrees, 0 straight up, positive to the right (clockwise).
class StaticUtils {
public:
    // Unit vector of a compass angle: (cos r, sin r) with r = (90 - angle) in radians.
    static eng::Vec2 getAngleVector(float angle);
    // Rotation of an upward-drawn sprite at `a` that must point at `b`.
    static float GetRotation(eng::Vec2 a, eng::Vec2 b);
    // Decimal digits with "," between groups of three from the right: 1234567 -> "1,234,567".
    static std::string numCovertDotString(long long number);

    // Removes every scheduled callback and stops every action of the node and its whole subtree.
    static void stopSchesuleAllChild(eng::Node* node);
    // A floating notice: a label added to `parent` that fades out while moving by `movement` over 1 s,
    // then removes itself. Returned so the caller can tint it; null without a parent.
    static eng::Label* showMessage(const std::string& text, eng::Node* parent, eng::Vec2 position,
                            eng::Vec2 movement, int fontSize, int zOrder);

    // Whole days and whole hours since 1970-01-01 00:00 UTC of a time in seconds since then; times
    // before it count negative (floor), so a counter never repeats across the epoch.
    static long long getDayCnt(long long epochSeconds);
    static long long getHourCnt(long long epochSeconds);
    static long long getNowEpochSeconds();     // the system clock
};
