#pragma once
#include <string>

#include "PlayerState.h"

// Tells whether the change between two states of the player is one whole thing a player can do: an
// upgrade paid in full, a passive, the arrow level, a store offer, an upgrade reset with its refund,
// the pay of a run (with its bonus), a weapon unlocked. Half of one of these, money from nowhere or a
// falling best stage is no transaction.
class Ledger {
public:
    // The transaction's name ("none", "upgrade", "arrow", "passive", "store", "reset", "run pay",
    // "unlock"), or "" with `error` saying what is wrong with the change.
    static std::string explain(const PlayerState& before, const PlayerState& after, std::string& error);
};
