#pragma once
#include <functional>
#include <initializer_list>

#include "content/SingleTon.h"
#include "content/userdata/DataTransaction.h"
#include "content/userdata/UserData.h"
#include "engine/base/Signal.h"

// What a stored wallet operation changed beyond the currencies (which any of them may move), for the
// displays that show it.
struct WalletNews {
    int listCategory = -1;      // the goods of one list: a weapon of category 0 or 1, or an etc item (2)
    bool everyWeapon = false;   // every weapon's level at once (the upgrade reset)
};

// Every payment, refund and reward goes through here, whole or not at all: upgrades and purchases in
// the lists, the store's offers, the upgrade reset, the end screens' pay and best stage, the first
// launch's gift. An operation's changes are applied to the data managers' memory (their setters with
// the save-now flag false) and stored in one transaction (DataTransaction), so several changes commit
// together. If the database refuses, memory goes back to what it was before the operation, nothing is
// announced and the operation answers false: its screen then says kNotSaved. If it is stored,
// `changed` announces it, and the money display, the power display and the lists refresh themselves.
class Wallet : public SingleTon<Wallet> {
public:
    using Change = std::function<void()>;
    static constexpr const char* kNotSaved = "NOT SAVED";

    // One operation: memory as it is now is what a refusal returns to. Changes apply at once; commit
    // stores them all (`alongside` holds rows the wallet does not own, such as the launch count, that
    // must go in the same transaction). Only the values an operation changed are stored, so that odd
    // values stored elsewhere stay as they are.
    class Operation {
    public:
        explicit Operation(const char* what, WalletNews news = {}) : what(what), news(news) {}
        void apply(const Change& change) { change(); }
        bool commit(const UserDataBatch& alongside = {});

    private:
        const char* what;
        WalletNews news;
        DataTransaction transaction;
    };

    // An operation of the changes in order, committed at once. `what` names it in the log.
    bool commit(const char* what, std::initializer_list<Change> changes, WalletNews news = {});

    eng::Signal<const WalletNews&> changed;
};
