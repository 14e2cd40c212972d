#pragma once
#include <functional>
#include <memory>
#include <utility>

#include "engine/base/Connection.h"

namespace eng {

// Tells whoever listens that something happened, so the teller never names its listeners.
//
// connect(fn) adds a slot and returns the Connection that owns it: the slot stays until that
// connection is destroyed or disconnected. Slots are called synchronously, in the order connected.
//
// emit() calls the slots connected when it begins. A slot may disconnect itself or any other, connect
// more, emit again, or destroy the signal: a slot disconnected meanwhile is not called, a slot
// connected meanwhile waits for the next emit.
template <typename... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] Connection connect(std::function<void(Args...)> fn) {
        auto slot = std::make_shared<Slot>(std::move(fn));
        list_->slots.push_back(slot);
        return Connection(list_, slot);
    }

    void emit(Args... args) const {
        auto slots = list_->slots;     // a copy: slots may change the list, or destroy this signal
        for (const auto& slot : slots)
            if (slot->connected) static_cast<const Slot&>(*slot).fn(args...);
    }

    size_t slotCount() const { return list_->slots.size(); }

private:
    struct Slot : detail::SlotBase {
        explicit Slot(std::function<void(Args...)> f) : fn(std::move(f)) {}
        std::function<void(Args...)> fn;
    };

    std::shared_ptr<detail::SlotList> list_ = std::make_shared<detail::SlotList>();
};

}  // namespace eng
