#pragma once
#include <string>

#include "content/userdata/LoadedValue.h"
#include "content/userdata/SaturatingSum.h"
#include "content/userdata/UserData.h"
#include "content/userdata/UserDataRows.h"
#include "content/userdata/ruvex_int.h"

// One ruvex_int field of a data manager and the named row that keeps it. A loaded value below the
// row's seed is out of range and replaced by the seed.
template <typename Owner>
struct CounterRow {
    ruvex_int Owner::*field;
    const UserDataRow& row;
};

// The named-value table behind a data manager: how its rows are read and written, and the
// load/set/sum/save steps every counter of the managers shares.
struct CounterTable {
    const UserDataTable& table;
    long long (UserData::*read)(const std::string&);
    void (UserData::*write)(const std::string&, long long);

    template <typename Owner>
    void load(Owner& owner, const CounterRow<Owner>& row) const {
        const long long value = (UserData::getInstance()->*read)(row.row.name);
        owner.*row.field = LoadedValue::atLeast(std::string(table.name) + " " + row.row.name, value, row.row.seed);
    }
    template <typename Owner>
    void save(Owner& owner, const CounterRow<Owner>& row) const {
        (UserData::getInstance()->*write)(row.row.name, (owner.*row.field).getData());
    }
    template <typename Owner>
    void set(Owner& owner, const CounterRow<Owner>& row, long long value, bool saveNow) const {
        owner.*row.field = value;
        if (saveNow) save(owner, row);
    }
    template <typename Owner>
    void sum(Owner& owner, const CounterRow<Owner>& row, long long delta, bool saveNow) const {
        set(owner, row, saturatingSum((owner.*row.field).getData(), delta), saveNow);
    }
};
