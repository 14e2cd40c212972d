/*
 * Makes autoreleased listeners with no callback set, or returns null when allocation fails.
 */
#include "engine/physics/ContactListener.h"

#include <new>

namespace eng {

ContactListener* ContactListener::create() {
    auto* listener = new (std::nothrow) ContactListener();
    if (listener) listener->autorelease();
    return listener;
}

}  // namespace eng
