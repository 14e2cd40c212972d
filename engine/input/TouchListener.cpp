/*
 * Hands out listeners already in the autorelease pool, or null when allocation fails.
 */
#include "engine/input/TouchListener.h"

#include <new>

namespace eng {

TouchListener* TouchListener::create() {
    auto* listener = new (std::nothrow) TouchListener();
    if (listener) listener->autorelease();
    return listener;
}

}  // namespace eng
