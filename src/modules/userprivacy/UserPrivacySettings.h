#pragma once
#include "common/platform/PrivacySettings.h"

// The settings screen's privacy button, answered by the consent module: the button shows where the
// policy must be offered, and opens the agreement pop-up again on the screen that asks.
class UserPrivacySettings : public PrivacySettings {
public:
    bool isCountryState() override;
    void openPrivacyGuide(eng::Node* target, std::function<void()> ended) override;
};
