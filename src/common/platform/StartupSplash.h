#pragma once
#include <functional>

namespace eng {
class Node;
}

// The splash over the first menu of a launch. The app binds the factory; the menu asks for a splash,
// adds it as its child and builds itself only when the splash calls `handOver` (after the consent
// step, cross-promotion and the advertising start-up). Without a bound factory there is no splash.
class StartupSplash {
public:
    using Factory = std::function<eng::Node*(std::function<void()> handOver)>;

    // A running splash node (autoreleased), or null when none is bound.
    static eng::Node* create(std::function<void()> handOver) { return factory() ? factory()(std::move(handOver)) : nullptr; }
    static void bind(Factory make) { factory() = std::move(make); }

private:
    static Factory& factory() {
        static Factory make;
        return make;
    }
};
