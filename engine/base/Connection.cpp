#include "engine/base/Connection.h"

#include <algorithm>

namespace eng {

void detail::SlotList::remove(const SlotBase* slot) {
    auto it = std::find_if(slots.begin(), slots.end(), [slot](const auto& s) { return s.get() == slot; });
    if (it != slots.end()) slots.erase(it);
}

Connection& Connection::operator=(Connection&& other) noexcept {
    if (this != &other) {
        disconnect();
        list_ = std::move(other.list_);
        slot_ = std::move(other.slot_);
    }
    return *this;
}

void Connection::disconnect() {
    // The flag stops an emit in progress, which holds its own copy of the slots, from calling it.
    if (auto slot = slot_.lock()) {
        slot->connected = false;
        if (auto list = list_.lock()) list->remove(slot.get());
    }
    list_.reset();
    slot_.reset();
}

bool Connection::connected() const {
    auto slot = slot_.lock();
    return slot && slot->connected && !list_.expired();
}

}  // namespace eng
