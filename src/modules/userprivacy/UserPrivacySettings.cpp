/*
 * Passes the settings screen's requests to the consent flow; target and callback are set first,
 * because the flow may end within the opening call.
 */
#include "modules/userprivacy/UserPrivacySettings.h"

#include "modules/userprivacy/UserPrivacy.h"

bool UserPrivacySettings::isCountryState() { return UserPrivacy::isCountryState(); }

void UserPrivacySettings::openPrivacyGuide(eng::Node* target, std::function<void()> ended) {
    UserPrivacy::setTarget(target);
    UserPrivacy::setPopupEndedCallback([ended = std::move(ended)](UPResultType) {
        if (ended) ended();
    });
    UserPrivacy::createPrivacyGuidePopup();
}
