#pragma once

namespace eng {

// Base of every engine object. Starts with one reference owned by its creator; create() functions hand
// that reference to the autorelease pool, which drops it at the end of the frame.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain() { ++refCount_; }
    void release();                 // deletes the object when the last reference goes
    Ref* autorelease();             // the pool releases this reference at the end of the frame
    int refCount() const { return refCount_; }

    static int liveCount();         // objects alive now, for leak checks in tests

protected:
    Ref();
    virtual ~Ref();

private:
    int refCount_ = 1;
};

}  // namespace eng
