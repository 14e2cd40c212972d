/*
 * Sends links to the Java side through Communicator; goMarket takes the same path with the store
 * page address from GameSettings.
 */
#include "common/platform/host/DeviceCommunicator.h"

#include "common/platform/GameSettings.h"
#include "common/platform/host/Communicator.h"

void DeviceCommunicator::goUrlLink(const std::string& link) {
    Communicator::callAndroidStaticFunc("/DeviceCommunicator", "goUrlLink", "(Ljava/lang/String;)V", {link});
}

void DeviceCommunicator::goMarket() { goUrlLink(GameSettings::storePageUrl()); }
