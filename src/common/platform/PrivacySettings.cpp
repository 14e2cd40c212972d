/*
 * Keeps one pointer to the bound consent module and falls back to a built-in answer while it is
 * null.
 */
#include "common/platform/PrivacySettings.h"

#include "engine/base/Log.h"

namespace {

class Unbound : public PrivacySettings {
public:
    bool isCountryState() override { return false; }
    // `ended` is dropped without being run, since no guide opens that could close.
    void openPrivacyGuide(eng::Node*, std::function<void()>) override {
        eng::log(eng::LogLevel::Info, "privacy settings: no consent module is bound; nothing to show");
    }
};

PrivacySettings*& bound() {
    static PrivacySettings* settings = nullptr;
    return settings;
}

}  // namespace

PrivacySettings& PrivacySettings::shared() {
    static Unbound unbound;
    return bound() ? *bound() : unbound;
}

// The pointer is not owned: the module must outlive its binding or unbind with null.
void PrivacySettings::bind(PrivacySettings* settings) { bound() = settings; }
