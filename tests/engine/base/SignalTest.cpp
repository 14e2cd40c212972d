/*
 * Pins down how a Signal calls its slots and how a Connection controls a slot's life. A slot lasts
 * as long as the Connection that holds it, so the tests keep connections in variables and emit
 * around each change. The later cases change the signal from inside a running slot.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Signal.h"

using namespace eng;

TEST(SignalTest, SlotsRunInTheOrderConnectedWithTheValuesEmitted) {
    Signal<int, const std::string&> signal;
    std::vector<std::string> heard;
    Connection a = signal.connect([&](int n, const std::string& s) { heard.push_back("a" + std::to_string(n) + s); });
    Connection b = signal.connect([&](int n, const std::string& s) { heard.push_back("b" + std::to_string(n) + s); });
    signal.emit(7, "x");
    signal.emit(8, "y");
    EXPECT_EQ(heard, (std::vector<std::string>{"a7x", "b7x", "a8y", "b8y"}));
}

TEST(SignalTest, AConnectionEndsItsSlotWhenDisconnectedDestroyedOrReplaced) {
    Signal<> signal;
    int first = 0, second = 0, third = 0;
    Connection kept = signal.connect([&] { ++first; });
    {
        Connection scoped = signal.connect([&] { ++second; });
        signal.emit();
    }
    kept.disconnect();
    EXPECT_FALSE(kept.connected());
    kept.disconnect();              // twice is harmless
    Connection moved = signal.connect([&] { ++third; });
    // Moving hands the slot over, so it stays connected through target alone and is still called
    // once by the next emit.
    Connection target = std::move(moved);
    signal.emit();
    target = signal.connect([&] { ++second; });   // the slot it held before goes
    signal.emit();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(third, 1);
    // Only the slot assigned to target last is left. It also explains the 2 in second: one call
    // through scoped, one through target.
    EXPECT_EQ(signal.slotCount(), 1u);
}

TEST(SignalTest, DisconnectingDuringAnEmitIsSafeAndTakesEffectAtOnce) {
    Signal<> signal;
    std::vector<std::string> heard;
    // Declared ahead of the slots so that the middle one can capture all three by reference,
    // including the one connected after it.
    Connection self, earlier, later;
    earlier = signal.connect([&] { heard.push_back("earlier"); });
    self = signal.connect([&] {
        heard.push_back("self");
        self.disconnect();          // its own function keeps running to the end
        earlier.disconnect();       // already called in this emit
        later.disconnect();         // not yet called: it is not called now
        heard.push_back("self done");
    });
    later = signal.connect([&] { heard.push_back("later"); });
    signal.emit();
    signal.emit();
    EXPECT_EQ(heard, (std::vector<std::string>{"earlier", "self", "self done"}));
    EXPECT_EQ(signal.slotCount(), 0u);
}

TEST(SignalTest, ASlotConnectedDuringAnEmitWaitsForTheNextAndEmitsMayNest) {
    Signal<int> signal;
    std::vector<int> heard;
    // Keeps the new connection beyond the callback; as a temporary it would end its slot
    // immediately.
    std::vector<Connection> added;
    Connection first = signal.connect([&](int n) {
        heard.push_back(n);
        if (n == 1) {
            added.push_back(signal.connect([&](int m) { heard.push_back(100 + m); }));
            signal.emit(2);         // the new slot hears the nested emit, which began after it joined
        }
    });
    signal.emit(1);
    // There is no 101: the outer emit of 1 was already under way when the slot joined.
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 102}));
    heard.clear();
    signal.emit(3);
    EXPECT_EQ(heard, (std::vector<int>{3, 103}));
}

TEST(SignalTest, ASlotMayDestroyTheSignalAndConnectionsMayOutliveIt) {
    auto signal = std::make_unique<Signal<>>();
    int after = 0;
    Connection killer = signal->connect([&] { signal.reset(); });
    Connection next = signal->connect([&] { ++after; });
    signal->emit();                 // the copy of the slots taken at the start finishes the emit
    EXPECT_EQ(after, 1);
    EXPECT_FALSE(killer.connected());
    EXPECT_FALSE(next.connected());
    // Disconnecting must also work once the signal itself is gone.
    next.disconnect();
}
