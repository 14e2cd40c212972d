/*
 * Stateless helpers for compass geometry, number formatting, quieting a node tree, floating
 * notices and day or hour counts. The two angle functions share one convention, so the rotation
 * from a to b, fed to getAngleVector, gives the direction from a to b. The day and hour counts
 * both rest on floorDiv, which keeps times before 1970 in their own negative periods.
 */
#include "common/platform/StaticUtils.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Log.h"
#include "engine/base/PortableMath.h"
#include "engine/base/WallClock.h"
#include "engine/nodes/Label.h"
#include "engine/scene/Node.h"
#include "common/style/UiStyle.h"

namespace {

// C++ division truncates toward zero, so a negative value with a remainder needs one less: -1 /
// 86400 gives 0 and becomes -1, while -86400 divides evenly and stays -1. The divisor must be
// positive.
long long floorDiv(long long value, long long divisor) {
    long long quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

}  // namespace

// Angle 0 gives r = 90 degrees and the vector (0, 1); angle 90 gives r = 0 and (1, 0), up to
// rounding.
eng::Vec2 StaticUtils::getAngleVector(float angle) {
    constexpr float kDegToRad = static_cast<float>(std::numbers::pi / 180.0);
    float r = (90.0f - angle) * kDegToRad;
    return {eng::portableCos(r), eng::portableSin(r)};
}

float StaticUtils::GetRotation(eng::Vec2 a, eng::Vec2 b) {
    // The y difference is reversed to turn counterclockwise angles into clockwise ones. With b
    // straight above a, atan2 gives -90 and the result is 0; with b to the right it is 0 + 90 =
    // 90. Results run from -90 to 270, and equal points give 90.
    double radians = std::atan2(static_cast<double>(a.y - b.y), static_cast<double>(b.x - a.x));
    return static_cast<float>(radians * 180.0 / std::numbers::pi + 90.0);
}

std::string StaticUtils::numCovertDotString(long long number) {
    // The magnitude in unsigned arithmetic, so even the most negative value keeps its digits.
    unsigned long long magnitude = number < 0 ? 0ull - static_cast<unsigned long long>(number)
                                              : static_cast<unsigned long long>(number);
    std::string digits = std::to_string(magnitude);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    if (number < 0) out += '-';
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits still to come form whole groups of three: for "1234567"
        // at i = 1 (6 left) and i = 4 (3 left). The i > 0 test keeps "123456" from starting with
        // one.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

void StaticUtils::stopSchesuleAllChild(eng::Node* node) {
    if (!node) return;
    node->unscheduleAllCallbacks();
    node->stopAllActions();
    for (eng::Node* child : node->getChildren()) stopSchesuleAllChild(child);
}

eng::Label* StaticUtils::showMessage(const std::string& text, eng::Node* parent, eng::Vec2 position,
                                     eng::Vec2 movement, int fontSize, int zOrder) {
    if (!parent) {
        eng::log(eng::LogLevel::Warning, "showMessage \"%s\": no parent to show it on", text.c_str());
        return nullptr;
    }
    // Notices float over light and dark screens in any tint: never small, always edged dark like the
    // other numbers, so they read everywhere for the second they show.
    eng::Label* label = eng::Label::createWithTTF(text, UiStyle::font,
                                                  static_cast<float>(std::max(fontSize, UiStyle::noticeMinSize)), 0,
                                                  eng::TextAlignment::Left);
    // Null is thus possible even with a parent, so callers must check before tinting.
    if (!label) return nullptr;
    label->enableOutline(UiStyle::textEdge, UiStyle::noticeEdgeWidth);
    label->setPosition(position);
    parent->addChild(label, zOrder);
    // Fade and move run together for one second, and the removal follows them. The returned
    // pointer is for immediate use, not for keeping.
    label->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::FadeTo::create(1.0f, 0), eng::MoveBy::create(1.0f, movement)),
        eng::RemoveSelf::create(true)));
    return label;
}

long long StaticUtils::getDayCnt(long long epochSeconds) { return floorDiv(epochSeconds, 24 * 60 * 60); }

long long StaticUtils::getHourCnt(long long epochSeconds) { return floorDiv(epochSeconds, 60 * 60); }

long long StaticUtils::getNowEpochSeconds() { return eng::WallClock::nowEpochSeconds(); }
