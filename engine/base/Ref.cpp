/*
 * Keeps a count of live objects through the constructor and destructor, and deletes an object at
 * its last release.
 */
#include "engine/base/Ref.h"

#include <cassert>

#include "engine/base/AutoreleasePool.h"

namespace eng {

namespace {
int liveObjects = 0;
}

Ref::Ref() { ++liveObjects; }

Ref::~Ref() { --liveObjects; }

void Ref::release() {
    assert(refCount_ > 0);
    if (--refCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
    // No retain here: the caller's reference passes to the pool.
    AutoreleasePool::shared().add(this);
    return this;
}

int Ref::liveCount() { return liveObjects; }

}  // namespace eng
