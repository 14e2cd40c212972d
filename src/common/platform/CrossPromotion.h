#pragma once
#include <functional>

// The cross-promotion login the menu makes at every build. The module binds its login here; until it
// does, the call does nothing.
class CrossPromotion {
public:
    static void loginCrossmarketing() {
        if (login()) login()();
    }
    static void bindLogin(std::function<void()> call) { login() = std::move(call); }

private:
    static std::function<void()>& login() {
        static std::function<void()> call;
        return call;
    }
};
