#pragma once
#include <string>

#include "userdata/LoadedValue.h"
#include "userdata/UserData.h"
#include "userdata/ruvex_int.h"

// One ruvex_int field of a data manager and the named row that keeps it.
template <typename Owner>
struct CounterRow {
    ruvex_int Owner::*field;
    const char* name;
    long long lowest;   // a smaller loaded value is out of range and replaced by this one
};

// The named-value table behind a data manager: how its rows are read and written, and the
// load/set/sum/save steps every counter of the managers shares.
struct CounterTable {
    const char* name;
    long long (UserData::*read)(const std::string&);
    void (UserData::*write)(const std::string&, long long);

    template <typename Owner>
    void load(Owner& owner, const CounterRow<Owner>& row) const {
        const long long value = (UserData::getInstance()->*read)(row.name);
        owner.*row.field = LoadedValue::atLeast(std::string(name) + " " + row.name, value, row.lowest);
    }
    template <typename Owner>
    void save(Owner& owner, const CounterRow<Owner>& row) const {
        (UserData::getInstance()->*write)(row.name, (owner.*row.field).getData());
    }
    template <typename Owner>
    void set(Owner& owner, const CounterRow<Owner>& row, long long value, bool saveNow) const {
        owner.*row.field = value;
        if (saveNow) save(owner, row);
    }
    template <typename Owner>
    void sum(Owner& owner, const CounterRow<Owner>& row, long long delta, bool saveNow) const {
        set(owner, row, (owner.*row.field) + delta, saveNow);
    }
};
