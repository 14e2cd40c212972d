/*
 * Stores an operation's already applied changes in one transaction and announces them only once
 * they are stored.
 */
#include "content/userdata/Wallet.h"

#include "engine/base/Log.h"

bool Wallet::Operation::commit(const UserDataBatch& alongside) {
    if (!transaction.commit(alongside)) {
        eng::log(eng::LogLevel::Error, "wallet: could not save %s; taken back", what);
        return false;
    }
    Wallet::getInstance()->changed.emit(news);
    return true;
}

bool Wallet::commit(const char* what, std::initializer_list<Change> changes, WalletNews news) {
    Operation operation(what, news);
    // Changes run in list order, so a later one sees what the earlier ones left in memory.
    for (const Change& change : changes) operation.apply(change);
    return operation.commit();
}
