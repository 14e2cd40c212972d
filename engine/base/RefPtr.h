/*
 * An owning pointer: copies add a reference, moves hand one over, and destruction, reset or
 * reassignment drops the one held.
 */
#pragma once
#include <utility>

namespace eng {

// Holds one reference to an engine object for as long as it lives.
template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    // Adds a reference of its own and leaves the creator's in place, so a fresh object's count
    // goes from 1 to 2.
    RefPtr(T* object) : ptr_(object) { if (ptr_) ptr_->retain(); }
    RefPtr(const RefPtr& other) : RefPtr(other.ptr_) {}
    // The count stays the same, as the reference changes hands and `other` is left null.
    RefPtr(RefPtr&& other) noexcept : ptr_(std::exchange(other.ptr_, nullptr)) {}
    template <typename U>
    RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr() { reset(); }

    RefPtr& operator=(const RefPtr& other) { assign(other.ptr_); return *this; }
    RefPtr& operator=(RefPtr&& other) noexcept {
        // Without the self check, a self-move would release the object and end up null.
        if (this != &other) { reset(); ptr_ = std::exchange(other.ptr_, nullptr); }
        return *this;
    }
    RefPtr& operator=(T* object) { assign(object); return *this; }

    // Emptied before the release, whose destructor may lead back to this pointer.
    void reset() { if (ptr_) { T* old = std::exchange(ptr_, nullptr); old->release(); } }
    T* get() const { return ptr_; }
    T* operator->() const { return ptr_; }
    T& operator*() const { return *ptr_; }
    explicit operator bool() const { return ptr_ != nullptr; }
    bool operator==(const RefPtr& other) const { return ptr_ == other.ptr_; }
    bool operator==(const T* other) const { return ptr_ == other; }

private:
    void assign(T* object) {
        if (object) object->retain();     // before releasing, in case both are the same object
        T* old = std::exchange(ptr_, object);
        if (old) old->release();
    }

    T* ptr_ = nullptr;
};

}  // namespace eng
