/*
 * Sends an address to the host's link opener; the store page takes the same route, its address
 * read from GameSettings.
 */
#include "platform/host/DeviceCommunicator.h"

#include "platform/GameSettings.h"
#include "platform/host/Communicator.h"

void DeviceCommunicator::goUrlLink(const std::string& link) {
    Communicator::callAndroidStaticFunc("/DeviceCommunicator", "goUrlLink", "(Ljava/lang/String;)V", {link});
}

void DeviceCommunicator::goMarket() { goUrlLink(GameSettings::storePageUrl()); }
