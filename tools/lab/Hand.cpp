#include "Hand.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "run/field/weapons/Weapon.h"

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kPathStep = 40;        // units of a weapon's path between two looks for a brick in its way
constexpr float kCatchReach = 0.8f;    // of the bar's half width: how far off-centre a catch may land
constexpr float kMaxAim = 60;          // degrees from straight up a bounce is aimed at, at most
constexpr float kMargin = 0.12f;       // seconds early the bar is in place for a catch
constexpr float kPlanPace = 0.8f;      // of the finger's speed, between two planned catches: room to spare
constexpr int kPlannedCatches = 5;     // catches looked ahead at once
constexpr float kHorizon = 4;          // seconds ahead a catch is planned: nearly level flights come later

// A path between the side walls, each bounce a mirror: x as the weapon's centre meets it.
float betweenWalls(float x, float radius, float width) {
    const float span = width - 2 * radius;
    if (span <= 0) return width / 2;
    float u = std::fmod(x - radius, 2 * span);
    if (u < 0) u += 2 * span;
    return radius + (u > span ? 2 * span - u : u);
}

bool inside(const eng::Rect& box, eng::Vec2 p, float margin) {
    return p.x > box.minX() - margin && p.x < box.maxX() + margin && p.y > box.minY() - margin &&
           p.y < box.maxY() + margin;
}

}  // namespace

bool Hand::crossing(const FieldView& view, const FieldView::Weapon& w, Catch& c) {
    const float line = view.barTop + w.radius;
    if (w.velocity.y >= 0 || w.at.y < line) return false;
    c.time = (w.at.y - line) / -w.velocity.y;
    if (c.time > kHorizon) return false;
    c.x = betweenWalls(w.at.x + w.velocity.x * c.time, w.radius, view.width);
    if (w.throughBricks) return true;
    const float speed = std::hypot(w.velocity.x, w.velocity.y);
    const int steps = static_cast<int>(speed * c.time / kPathStep);
    for (int i = 1; i <= steps; ++i) {
        const float t = c.time * static_cast<float>(i) / static_cast<float>(steps + 1);
        const eng::Vec2 p{betweenWalls(w.at.x + w.velocity.x * t, w.radius, view.width), w.at.y + w.velocity.y * t};
        for (const FieldView::Brick& b : view.bricks)
            if (inside(b.box, p, w.radius)) return false;
    }
    return true;
}

std::vector<double> Hand::unclaimed(const FieldView& view) {
    std::vector<double> left;
    for (const FieldView::Brick& b : view.bricks) left.push_back(b.hp);
    // The highest arrows arrive first: each takes its damage off the lowest brick in its way that the
    // arrows before it have not already used up.
    std::vector<size_t> order(view.arrows.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return view.arrows[a].at.y > view.arrows[b].at.y; });
    for (size_t a : order) {
        const FieldView::Arrow& arrow = view.arrows[a];
        int hit = -1;
        for (size_t i = 0; i < view.bricks.size(); ++i) {
            const eng::Rect& box = view.bricks[i].box;
            if (left[i] <= 0 || box.maxY() < arrow.at.y) continue;
            const float rise = std::max(box.minY() - arrow.at.y, 0.0f);
            const float x = arrow.velocity.y > 0 ? arrow.at.x + arrow.velocity.x / arrow.velocity.y * rise : arrow.at.x;
            if (x < box.minX() || x > box.maxX()) continue;
            if (hit < 0 || box.minY() < view.bricks[hit].box.minY()) hit = static_cast<int>(i);
        }
        if (hit >= 0) left[hit] -= arrow.damage;
    }
    return left;
}

float Hand::aimedCatch(const FieldView& view, const std::vector<double>& left, float x) const {
    // The nearest brick within reach of a bounce, one still standing for the arrows first.
    int best = -1;
    float bestDistance = 0, bestAngle = 0;
    for (int pass = 0; pass < 2 && best < 0; ++pass) {
        for (size_t i = 0; i < view.bricks.size(); ++i) {
            if (pass == 0 && left[i] <= 0) continue;
            const eng::Rect& box = view.bricks[i].box;
            const float dx = box.midX() - x, dy = box.midY() - view.barTop;
            const float angle = std::atan2(dx, std::max(dy, 1.0f)) * 180 / kPi;
            const float distance = std::hypot(dx, dy);
            if (std::fabs(angle) > kMaxAim || (best >= 0 && distance >= bestDistance)) continue;
            best = static_cast<int>(i);
            bestDistance = distance;
            bestAngle = angle;
        }
    }
    // The bar sends a weapon off at an angle that grows with its distance from the bar's centre.
    return x - bestAngle / Weapon::kBarBoundAngle * view.barHalfWidth;
}

bool Hand::arrowColumn(const FieldView& view, const std::vector<double>& left, float& x) const {
    // The brick an arrow shot at x would meet first: the lowest still standing above it.
    const auto struck = [&](float at) {
        int hit = -1;
        for (size_t j = 0; j < view.bricks.size(); ++j) {
            const eng::Rect& box = view.bricks[j].box;
            if (left[j] <= 0 || at < box.minX() || at > box.maxX()) continue;
            if (hit < 0 || box.minY() < view.bricks[static_cast<size_t>(hit)].box.minY()) hit = static_cast<int>(j);
        }
        return hit;
    };
    // The column whose first brick stands highest: its arrows fly longest, so they leave first and the
    // wave's last brick falls soonest.
    int best = -1;
    float bestY = 0;
    for (size_t i = 0; i < view.bricks.size(); ++i) {
        if (left[i] <= 0) continue;
        const int hit = struck(view.bricks[i].box.midX());
        if (hit < 0) continue;
        const float y = view.bricks[static_cast<size_t>(hit)].box.minY();
        const float dx = std::fabs(view.bricks[i].box.midX() - view.barX);
        if (best < 0 || y > bestY + 1 || (y > bestY - 1 && dx < std::fabs(x - view.barX))) {
            best = static_cast<int>(i);
            bestY = y;
            x = view.bricks[i].box.midX();
        }
    }
    if (best >= 0) return true;
    // Every brick standing has its arrows coming: the next shots go where the next wave will stand.
    for (const eng::Rect& box : view.nextBricks)
        if (best < 0 || std::fabs(box.midX() - view.barX) < std::fabs(x - view.barX)) {
            x = box.midX();
            best = 0;
        }
    return best >= 0;
}

float Hand::target(const FieldView& view) const {
    const std::vector<double> left = unclaimed(view);
    const float speed = options_.fingerSpeed;
    const float reach = view.barHalfWidth * kCatchReach;
    std::vector<Catch> catches;
    for (const FieldView::Weapon& w : view.weapons) {
        Catch c;
        // One the finger can no longer reach is lost already: no use chasing it.
        if (crossing(view, w, c) && std::fabs(c.x - view.barX) - reach <= speed * c.time) catches.push_back(c);
    }
    std::sort(catches.begin(), catches.end(), [](const Catch& a, const Catch& b) { return a.time < b.time; });
    if (catches.size() > kPlannedCatches) catches.resize(kPlannedCatches);

    float free = view.barX;
    const bool arrows = arrowColumn(view, left, free);
    if (catches.empty()) return arrows ? free : view.barX;

    // Backwards from the last planned catch: where the bar may stand at each one and still make the
    // ones after it (a catch that cannot be made along with the earlier ones is given up).
    float lo = catches.back().x - reach, hi = catches.back().x + reach;
    for (size_t i = catches.size() - 1; i-- > 0;) {
        const float gap = kPlanPace * speed * (catches[i + 1].time - catches[i].time);
        const float ownLo = catches[i].x - reach, ownHi = catches[i].x + reach;
        const float nextLo = std::max(ownLo, lo - gap), nextHi = std::min(ownHi, hi + gap);
        if (nextLo <= nextHi) {
            lo = nextLo;
            hi = nextHi;
        } else {
            lo = ownLo;
            hi = ownHi;
        }
    }
    const Catch& next = catches.front();
    const float place = std::clamp(aimedCatch(view, left, next.x), lo, hi);
    // Time to spare goes to the arrows, never further than the finger can come back from.
    const float spare = speed * std::max(0.0f, next.time - kMargin);
    return std::clamp(arrows ? free : place, place - spare, place + spare);
}
