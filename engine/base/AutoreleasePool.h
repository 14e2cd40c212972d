#pragma once
#include <cstddef>
#include <vector>

namespace eng {

class Ref;

// Holds one reference to each object autoreleased this frame; the director drains it after drawing.
class AutoreleasePool {
public:
    static AutoreleasePool& shared();

    void add(Ref* object) { objects_.push_back(object); }
    void drain();                   // releases in the order added; objects autoreleased meanwhile too
    bool contains(const Ref* object) const;
    size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

}  // namespace eng
