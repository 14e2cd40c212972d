// The key-value store's file, "usersettings.conf": loaded, read, changed and written back.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "engine/platform/SettingsStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::writeInput(eng::SettingsStore::kFileName, data, size);
    eng::SettingsStore& store = eng::SettingsStore::shared();
    store.reload();
    store.getBool("isbgmmute", false);
    store.getInt("isbgmmute", 3);
    store.getBool("weaponisshownew0", true);
    store.setInt("fuzzed", 1);
    store.flush();
    store.reload();   // what was written reads back
    return 0;
}
