#pragma once
#include <functional>

namespace eng {
class Node;
}

// What the settings screen asks of the consent module: whether the player lives where the privacy
// policy must be offered, and the policy's guide pop-up. The consent module binds its answer at
// start-up; until something is bound the button stays hidden and a request to open it is only logged.
class PrivacySettings {
public:
    virtual ~PrivacySettings() = default;
    virtual bool isCountryState() = 0;
    // Shows the guide on `target`; `ended` runs when the guide closes.
    virtual void openPrivacyGuide(eng::Node* target, std::function<void()> ended) = 0;

    // The bound implementation, or one that answers false and logs every request.
    static PrivacySettings& shared();
    static void bind(PrivacySettings* settings);   // null unbinds
};
