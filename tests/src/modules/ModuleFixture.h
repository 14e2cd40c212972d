#pragma once
#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "engine/platform/FileUtils.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/SettingsStore.h"
#include "modules/crossmarketing/CrossMarketing.h"
#include "modules/userprivacy/UserPrivacy.h"
#include "common/platform/GameSettings.h"
#include "src/common/widgets/WidgetFixture.h"
#include "support/LoopbackHttpServer.h"
#include "support/TempDir.h"

// A running scene over a fresh writable directory, with the maker's servers on a loopback server the
// test answers for, and the desktop host answering from `hostSettings`.
class ModuleFixture : public WidgetFixture {
protected:
    void SetUp() override {
        eng::FileUtils::shared().setWritablePath(dir.path());
        eng::SettingsStore::shared().reload();
        WidgetFixture::SetUp();
        UserPrivacy::getInstance()->reset();
        CrossMarketing::getInstance()->reset();
    }
    void TearDown() override {
        UserPrivacy::getInstance()->reset();
        CrossMarketing::getInstance()->reset();
        settle();
        WidgetFixture::TearDown();
        GameSettings::load();
    }

    // Points both services at `base` (a loopback server, or a port that refuses) and sets the host's answers.
    void configure(const std::string& base, const std::string& country, bool adidAllowed = true,
                   const std::string& referrer = "") {
        std::ofstream(dir.file("test.conf")) << "policy_url = " << base << "/v3/privacyPolicy/\n"
                                             << "policy_url_dev = " << base << "/dev/v3/privacyPolicy/\n"
                                             << "log_server_url = " << base << "\n"
                                             << "host_country_code = " << country << "\n"
                                             << "host_adid_allowed = " << (adidAllowed ? "true" : "false") << "\n"
                                             << "host_install_referrer = " << referrer << "\n";
        ASSERT_TRUE(GameSettings::load(dir.file("test.conf")));
    }
    static std::string refusingBase() {
        return "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::closedPort());
    }

    // Frames of `dt` until every request has been answered and delivered (at most 5 s of real time).
    void settle(float dt = 0.0f) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        eng::HttpClient& http = eng::HttpClient::shared();
        while (http.pendingCount() > 0 && std::chrono::steady_clock::now() < deadline) {
            http.wait(20);
            http.poll();
            step(dt);
        }
    }
    // Game time passes with the network delivered every frame but without waiting for it.
    void run(float seconds, float dt = 0.05f) {
        for (float t = 0; t < seconds - 1e-4f; t += dt) {
            eng::HttpClient::shared().poll();
            step(dt);
        }
    }
    std::string fileText(const std::string& name) const {
        std::ifstream in(dir.file(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    bool fileExists(const std::string& name) const { return std::ifstream(dir.file(name)).good(); }

    TempDir dir;
};
