/*
 * Forwards both requests to one Java class; loadAdmob calls the Java method loadInterstitialAd,
 * not one of its own name.
 */
#include "common/platform/host/SupersonicCommunicator.h"

#include "common/platform/host/Communicator.h"

void SupersonicCommunicator::loadSupersonic() {
    Communicator::callAndroidStaticFunc("/SupersonicCommunicator", "loadSupersonic", "()V");
}

void SupersonicCommunicator::loadAdmob() {
    Communicator::callAndroidStaticFunc("/SupersonicCommunicator", "loadInterstitialAd", "()V");
}
