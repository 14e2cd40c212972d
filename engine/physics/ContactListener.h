#pragma once
#include <functional>

#include "engine/base/Ref.h"
#include "engine/physics/PhysicsContact.h"

namespace eng {

// Callbacks for the reported contacts of a physics scene (register through ContactDispatcher).
// begin: false ignores the physical response until the pair separates. preSolve: false ignores it
// for this step. Unset callbacks answer true.
class ContactListener : public Ref {
public:
    static ContactListener* create();   // autoreleased

    std::function<bool(PhysicsContact&)> onContactBegin;
    std::function<bool(PhysicsContact&)> onContactPreSolve;
    std::function<void(PhysicsContact&)> onContactPostSolve;
    std::function<void(PhysicsContact&)> onContactSeparate;

private:
    ContactListener() = default;
};

}  // namespace eng
