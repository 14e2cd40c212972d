#pragma once
#include <memory>
#include <vector>

namespace eng {

namespace detail {
// One connected function of a signal; the signal's Slot<Args...> adds the function itself.
struct SlotBase {
    virtual ~SlotBase() = default;
    bool connected = true;
};
// What a signal and its connections share: the slots in the order connected.
struct SlotList {
    std::vector<std::shared_ptr<SlotBase>> slots;
    void remove(const SlotBase* slot);
};
}  // namespace detail

// Owns one slot's place in a signal: destroying it, or disconnect(), takes the slot out. Move-only.
// It may outlive its signal; disconnecting then does nothing.
class Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<detail::SlotList> list, std::weak_ptr<detail::SlotBase> slot)
        : list_(std::move(list)), slot_(std::move(slot)) {}
    Connection(Connection&& other) noexcept = default;
    Connection& operator=(Connection&& other) noexcept;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { disconnect(); }

    void disconnect();
    bool connected() const;

private:
    std::weak_ptr<detail::SlotList> list_;
    std::weak_ptr<detail::SlotBase> slot_;
};

}  // namespace eng
