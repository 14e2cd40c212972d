/*
 * Forwards two load requests to static Java methods through Communicator; loadAdmob calls the Java
 * method named loadInterstitialAd.
 */
#include "platform/host/SupersonicCommunicator.h"

#include "platform/host/Communicator.h"

void SupersonicCommunicator::loadSupersonic() {
    Communicator::callAndroidStaticFunc("/SupersonicCommunicator", "loadSupersonic", "()V");
}

void SupersonicCommunicator::loadAdmob() {
    Communicator::callAndroidStaticFunc("/SupersonicCommunicator", "loadInterstitialAd", "()V");
}
