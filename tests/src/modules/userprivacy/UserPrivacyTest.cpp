/*
 * Drives the consent flow through its real pop-ups against a loopback HTTP server or a refusing
 * port, and checks what the callback receives, what is stored and what is cached. A test first
 * configures the service address, country and ad id permission, then starts the flow, lets the
 * answer come in and runs frames until a pop-up has grown in, since its buttons are looked up only
 * then. The parameterised suite takes one answer per case, while further tests follow declining,
 * the setting guide, the time-out and showing the policy again. The last tests check answer
 * parsing and the request address without any pop-up.
 */
#include "modules/userprivacy/UserPrivacy.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>

#include "engine/nodes/Label.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/ScrollView.h"
#include "engine/nodes/Sprite.h"
#include "modules/userprivacy/UPAgreementPopup.h"
#include "modules/userprivacy/UPHttpConnection.h"
#include "modules/userprivacy/UPNoticePopup.h"
#include "modules/userprivacy/UPSettingPopup.h"
#include "src/modules/ModuleFixture.h"

namespace {

using Reply = LoopbackHttpServer::Reply;

// `members` brings its own leading comma, so an empty string gives the bare {"success":true}.
std::string policyJson(const std::string& members) { return "{\"success\":true" + members + "}"; }

// Holds the node that receives the pop-ups and records how the flow ended. Calls are counted apart
// from the result, because a flow that ended twice with the same value would otherwise go
// unnoticed.
class UserPrivacyTest : public ModuleFixture {
protected:
    void SetUp() override {
        ModuleFixture::SetUp();
        target = eng::Node::create();
        scene->addChild(target);
    }

    // Tests call configure(), and store() where they need it, before this, so that the flow starts
    // with their address, country and earlier consent.
    void start() {
        UserPrivacy::initUserPrivacy("20170412", target, [this](UPResultType r) {
            ++callbacks;
            result = r;
        }, {0, 0});
    }
    // The pop-up of this kind on the target, fully grown in.
    template <class Popup>
    Popup* popup() {
        for (eng::Node* child : target->getChildren()) {
            // A pop-up that is still growing or already shrinking has a smaller scale and is
            // passed over, so callers must run enough frames before they ask for one.
            if (auto* found = dynamic_cast<Popup*>(child); found && found->getScaleX() > 0.99f) return found;
        }
        return nullptr;
    }
    // A null button fails the test, but the assertion returns from this helper only and the caller
    // carries on.
    void press(eng::MenuItemImage* button) {
        ASSERT_NE(button, nullptr);
        tap(centreInWorld(button));
    }
    // Relies on the text label being the first child of the scroll view's container. Without a
    // grown pop-up, or with another type of node in that place, the result is empty.
    std::string shownPolicy() {
        UPAgreementPopup* agreement = popup<UPAgreementPopup>();
        if (!agreement) return "";
        auto* text = dynamic_cast<eng::Label*>(agreement->getScrollView()->getContainer()->getChildren().at(0));
        return text ? text->getString() : "";
    }
    // Leaves the settings as an earlier run with this consent would have.
    void store(bool checked, int version) {
        eng::SettingsStore::shared().setBool(UserPrivacy::kCheckKey, checked);
        eng::SettingsStore::shared().setInt(UserPrivacy::kVersionKey, version);
    }
    bool storedCheck() { return eng::SettingsStore::shared().getBool(UserPrivacy::kCheckKey, false); }
    // The default of -1 keeps "nothing stored" apart from version 0, which the flow does store
    // when the shipped text is agreed to.
    int storedVersion() { return eng::SettingsStore::shared().getInt(UserPrivacy::kVersionKey, -1); }
    // An unreadable asset gives "?", which cannot be mistaken for the empty string shownPolicy()
    // returns when there is no pop-up.
    std::string shippedText() {
        return eng::FileUtils::shared().readText(eng::FileUtils::shared().fullPathForAsset(UserPrivacy::kDefaultText))
            .value_or("?");
    }

    eng::Node* target = nullptr;
    int callbacks = 0;
    std::optional<UPResultType> result;
};

// One answer of the policy service (or none), what the flow does with it and what stays behind.
struct AnswerCase {
    // Becomes the last part of the test's name, so it must be unique and made of characters gtest
    // accepts there.
    const char* name;
    const char* country;
    bool checkedBefore;         // "user_privacy_check" true and version 3 stored before
    std::function<Reply()> reply;   // null: a port that refuses
    bool showsPopup;            // else the flow ends at once with `result`
    // Compared only where no pop-up shows; after a pop-up the test presses agree and expects 2
    // whatever stands here.
    int result;
    const char* shownText;      // "" for the shipped text
    const char* cached;         // the cache file afterwards; nullptr: no file
    int storedVersion;          // after the end (pressing agree where a pop-up shows)
};

class UserPrivacyAnswerTest : public UserPrivacyTest, public testing::WithParamInterface<AnswerCase> {};

TEST_P(UserPrivacyAnswerTest, TheAnswerDecidesWhatIsShownStoredAndCached) {
    const AnswerCase& c = GetParam();
    std::unique_ptr<LoopbackHttpServer> server;
    if (c.reply) {
        // The handler refers to the test parameter, which outlives both the server and this test
        // body.
        server = std::make_unique<LoopbackHttpServer>([&c](const LoopbackHttpServer::Request&) { return c.reply(); });
        configure(server->url(""), c.country);
    } else {
        configure(refusingBase(), c.country);
    }
    if (c.checkedBefore) store(true, 3);
    start();
    settle(0.02f);
    // A second of frames lets a pop-up reach full scale; before that popup() would return null.
    run(1.0f);

    if (c.showsPopup) {
        ASSERT_NE(popup<UPAgreementPopup>(), nullptr);
        EXPECT_EQ(callbacks, 0) << "the flow waits for the player";
        EXPECT_EQ(shownPolicy(), std::string(c.shownText).empty() ? shippedText() : c.shownText);
        press(popup<UPAgreementPopup>()->getRightButton());   // agree; the host allows the ad id
    } else {
        EXPECT_EQ(popup<UPAgreementPopup>(), nullptr);
    }
    run(1.0f);
    EXPECT_EQ(callbacks, 1);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(static_cast<int>(*result), c.showsPopup ? 2 : c.result);
    // Holds for all the cases: consent is stored after agreeing, and also when the service or the
    // country makes asking unnecessary.
    EXPECT_TRUE(storedCheck());
    EXPECT_EQ(storedVersion(), c.storedVersion);
    if (c.cached) {
        EXPECT_EQ(fileText(UserPrivacy::kCacheName), c.cached);
    } else {
        EXPECT_FALSE(fileExists(UserPrivacy::kCacheName));
    }
    if (server) {
        // One flow makes one request, which reports the version agreed to before, 3 here, or 0
        // when nothing was stored.
        ASSERT_EQ(server->requests().size(), 1u);
        EXPECT_EQ(server->requests()[0].target, "/v3/privacyPolicy/?gameId=20170412&cc=" + std::string(c.country) +
                                                    "&version=" + (c.checkedBefore ? "3" : "0"));
    }
}

Reply ok(const std::string& json) { return Reply::status(200, json); }

// A usable "accepted" decides first: false ends the flow with 1, true asks unless the same version
// was agreed to before. So a stored 3 answered by 3 ends with 0, while 5 asks again. Without a
// usable "accepted" the country decides: FR and DE get the pop-up, US ends with 1. A text is shown
// and cached only if it came as a non-empty string in a usable answer; otherwise the shipped text
// is shown and version 0 stored.
INSTANTIATE_TEST_SUITE_P(
    Answers, UserPrivacyAnswerTest,
    testing::Values(
        AnswerCase{"AgreeToANewText", "FR", false,
                   [] { return ok(policyJson(R"(,"accepted":true,"version":4,"privacyPolicy":"Policy four")")); }, true,
                   2, "Policy four", "Policy four", 4},
        AnswerCase{"ServerSaysNotNeeded", "FR", false,
                   [] { return ok(policyJson(R"(,"accepted":false,"version":4,"privacyPolicy":"Policy four")")); },
                   false, 1, "", "Policy four", 4},
        AnswerCase{"SameVersionAgreedBefore", "FR", true,
                   [] { return ok(policyJson(R"(,"accepted":true,"version":3)")); }, false, 0, "", nullptr, 3},
        AnswerCase{"NewerVersionAgreedBefore", "FR", true,
                   [] { return ok(policyJson(R"(,"accepted":true,"version":5,"privacyPolicy":"Five")")); }, true, 2,
                   "Five", "Five", 5},
        AnswerCase{"UnlistedCountryWithoutAccepted", "US", false, [] { return ok(policyJson(R"(,"version":0)")); },
                   false, 1, "", nullptr, 0},
        AnswerCase{"ListedCountryWithoutAccepted", "FR", false, [] { return ok(policyJson("")); }, true, 2, "",
                   nullptr, 0},
        AnswerCase{"AcceptedOfTheWrongType", "DE", false, [] { return ok(policyJson(R"(,"accepted":"no")")); },
                   true, 2, "", nullptr, 0},
        AnswerCase{"MembersOfTheWrongTypes", "FR", false,
                   [] { return ok(policyJson(R"(,"accepted":true,"version":"9","privacyPolicy":9)")); }, true, 2, "",
                   nullptr, 0},
        AnswerCase{"SuccessAsText", "FR", false, [] { return ok(R"({"success":"true","accepted":false})"); }, true,
                   2, "", nullptr, 0},
        AnswerCase{"Http500", "FR", false, [] { return Reply::status(500, policyJson(R"(,"accepted":false)")); },
                   true, 2, "", nullptr, 0},
        AnswerCase{"Garbage", "FR", false, [] { return ok("<html>not json"); }, true, 2, "", nullptr, 0},
        AnswerCase{"AnArray", "FR", false, [] { return ok("[true]"); }, true, 2, "", nullptr, 0},
        AnswerCase{"EmptyNewerText", "FR", false,
                   [] { return ok(policyJson(R"(,"accepted":true,"version":7,"privacyPolicy":"")")); }, true, 2, "",
                   nullptr, 0},
        AnswerCase{"OversizedText", "FR", false,
                   [] {
                       // The text alone already fills kMaxAnswerSize, so the members around it
                       // push the answer over the bound. The answer is then dropped whole: version
                       // 8 is not stored either.
                       return ok(policyJson(R"(,"accepted":true,"version":8,"privacyPolicy":")" +
                                            std::string(UPHttpConnection::kMaxAnswerSize, 'x') + "\""));
                   },
                   true, 2, "", nullptr, 0},
        AnswerCase{"RefusedConnectionListed", "FR", false, nullptr, true, 2, "", nullptr, 0},
        AnswerCase{"RefusedConnectionUnlisted", "US", false, nullptr, false, 1, "", nullptr, 0}),
    [](const testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

// Goes round the loop once: policy, notice, back to the policy, notice again, end. The callback
// may fire only at that last step.
TEST_F(UserPrivacyTest, DecliningWalksThroughTheNoticeAndEndsWithThree) {
    configure(refusingBase(), "FR", /*adidAllowed=*/false);
    start();
    settle(0.02f);
    run(1.0f);
    press(popup<UPAgreementPopup>()->getLeftButton());
    // press() fails on null, so this also requires the pop-up to be found right after the first
    // press. The second press must not set off the decline again.
    press(popup<UPAgreementPopup>() ? popup<UPAgreementPopup>()->getLeftButton() : nullptr);   // already leaving
    // Time for one pop-up to leave and the next to grow to full scale.
    run(1.2f);
    ASSERT_NE(popup<UPNoticePopup>(), nullptr);
    press(popup<UPNoticePopup>()->getRightButton());   // back to the policy
    run(1.2f);
    press(popup<UPAgreementPopup>()->getLeftButton());
    run(1.2f);
    press(popup<UPNoticePopup>()->getLeftButton());    // got it: the device already refuses the ad id
    run(1.0f);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(result, UPResultType::Declined);
    EXPECT_EQ(popup<UPNoticePopup>(), nullptr);
}

TEST_F(UserPrivacyTest, TheSettingGuideWaitsForTheDeviceAndItsTimersStopWhenItCloses) {
    configure(refusingBase(), "FR", /*adidAllowed=*/false);
    start();
    settle(0.02f);
    run(1.0f);
    press(popup<UPAgreementPopup>()->getRightButton());   // agree, but the device refuses the ad id
    run(1.2f);
    UPSettingPopup* guide = popup<UPSettingPopup>();
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->getIsTurnOn());
    // Long enough for the guide to look at the device again, so the disabled button reflects a
    // repeated refusal and not just the starting state.
    run(2.0f);
    EXPECT_FALSE(guide->getRightButton()->isEnabled()) << "the device still refuses";
    EXPECT_TRUE(guide->getLoadingSprite()->isVisible());

    configure(refusingBase(), "FR", /*adidAllowed=*/true);   // the player changed the setting
    // The guide has to notice the new setting by itself within this time, as nothing tells it of
    // the change.
    run(1.1f);
    EXPECT_TRUE(guide->getRightButton()->isEnabled());
    EXPECT_FALSE(guide->getLoadingSprite()->isVisible());
    // Keeps the guide alive after it leaves the target, because the checks below still read it and
    // its button.
    eng::RefPtr<UPSettingPopup> held(guide);
    press(guide->getRightButton());
    EXPECT_FALSE(guide->isScheduled(UPSettingPopup::kCheckKey)) << "a closing guide must not re-enable its button";
    run(0.2f);
    EXPECT_FALSE(guide->getRightButton()->isEnabled());
    // A second press while the guide is closing; the callback count below must still be one.
    press(guide->getRightButton());
    run(1.0f);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(result, UPResultType::Agreed);
}

TEST_F(UserPrivacyTest, ASilentServerFallsBackAtFiveSecondsAndALateAnswerOnlyUpdatesMemory) {
    // Written by the test and read by the server's handler on another thread, hence atomic.
    std::atomic<bool> answer{false};
    LoopbackHttpServer server([&](const LoopbackHttpServer::Request&) {
        while (!answer) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return ok(policyJson(R"(,"accepted":false,"version":9,"privacyPolicy":"Late text")"));
    });
    configure(server.url(""), "FR");
    start();
    // Stops just short of the five seconds. The further second takes the clock to 5.9 s, past the
    // time-out and the time the pop-up needs to grow.
    run(4.9f);
    EXPECT_EQ(popup<UPAgreementPopup>(), nullptr);
    run(1.0f);
    ASSERT_NE(popup<UPAgreementPopup>(), nullptr) << "the time-out shows the shipped text";
    EXPECT_EQ(shownPolicy(), shippedText());

    // Releases the waiting handler, so its answer arrives while the pop-up is already up. It says
    // "accepted":false, which would have ended the flow with 1 had it come in time.
    answer = true;
    settle(0.02f);
    EXPECT_EQ(callbacks, 0) << "a late answer must not end a flow whose pop-up is showing";
    EXPECT_EQ(UserPrivacy::getInstance()->getPolicyText(), "Late text");
    EXPECT_EQ(UserPrivacy::getInstance()->getPolicyVersion(), 9);
    EXPECT_EQ(fileText(UserPrivacy::kCacheName), "Late text");
    // The late answer reaches the instance and the cache file, but consent waits for the player's
    // press.
    EXPECT_FALSE(storedCheck());

    press(popup<UPAgreementPopup>()->getRightButton());
    run(0.5f);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(result, UPResultType::Agreed);
    // 0 belongs to the shipped text. Storing 9 would record consent to "Late text", which was not
    // on screen when the time-out opened the pop-up.
    EXPECT_EQ(storedVersion(), 0) << "the version stored is the one of the text the player saw";
}

TEST_F(UserPrivacyTest, TheSettingsScreenCanShowThePolicyAgainAndEndsItOnce) {
    configure(refusingBase(), "FR");
    // Consent is already stored, so the flow below ends with Checked even though the port refuses
    // and FR is a listed country.
    store(true, 0);
    start();
    settle(0.02f);
    EXPECT_EQ(result, UPResultType::Checked);
    int again = 0;
    // Packs count and result into one number: one call with the value 2 adds 1 + 20 = 21, and a
    // second such call would make it 42.
    UserPrivacy::setPopupEndedCallback([&](UPResultType r) { again += 1 + static_cast<int>(r) * 10; });
    UserPrivacy::createPrivacyGuidePopup();
    run(1.0f);
    press(popup<UPAgreementPopup>()->getRightButton());
    run(1.0f);
    EXPECT_EQ(again, 21);
    // The first callback stays at the one call from start(): the ending of the reopened pop-up
    // goes to the new callback alone.
    EXPECT_EQ(callbacks, 1);
}

// Success must be the JSON value true, and the request itself must have succeeded, or the whole
// answer is unusable. The other members are judged one by one.
TEST(UPHttpConnectionTest, AnswersAreReadWithTypeChecksAndABound) {
    auto parse = [](const std::string& text, bool success = true) {
        return UPHttpConnection::parsePolicyAnswer(success, std::vector<uint8_t>(text.begin(), text.end()));
    };
    UPPolicyAnswer full = parse(R"({"success":true,"accepted":true,"version":12,"privacyPolicy":"P"})");
    EXPECT_TRUE(full.usable);
    EXPECT_EQ(full.accepted, true);
    EXPECT_EQ(full.version, 12);
    EXPECT_EQ(full.privacyPolicy, "P");
    EXPECT_FALSE(parse(R"({"success":true})", false).usable);
    EXPECT_FALSE(parse(R"({"success":1})").usable);
    EXPECT_FALSE(parse(R"({"accepted":true})").usable);
    EXPECT_FALSE(parse("").usable);
    // A wrong type makes a member count as absent without spoiling the answer, so the flow can
    // fall back for that member only.
    UPPolicyAnswer odd = parse(R"({"success":true,"accepted":null,"version":1.5,"privacyPolicy":["x"]})");
    EXPECT_TRUE(odd.usable);
    // These are optionals, so this asks whether any of them holds a value; an "accepted" that held
    // false would fail here too.
    EXPECT_FALSE(odd.accepted || odd.version || odd.privacyPolicy);
    // 99999999999 is above 2147483647, the largest 32-bit int; it must be dropped, not cut down to
    // some other version.
    EXPECT_FALSE(parse(R"({"success":true,"version":99999999999})").version) << "beyond an int";
    std::string big = R"({"success":true,"privacyPolicy":")" + std::string(UPHttpConnection::kMaxAnswerSize, 'a') + "\"}";
    EXPECT_FALSE(parse(big).usable);
}

TEST(UPHttpConnectionTest, TheRequestCarriesEncodedValuesAndTheVersionInDecimal) {
    // Both sides of the comparisons take the base address from the settings, so these must be
    // loaded first.
    GameSettings::load();
    EXPECT_EQ(UPHttpConnection::policyRequestUrl(false, "20170412", "FR", 0),
              GameSettings::policyUrl(false) + "?gameId=20170412&cc=FR&version=0");
    // Left as they are, the & and = in the game id would add a parameter x to the query. They
    // become %26 and %3D, and the space in the country becomes %20.
    EXPECT_EQ(UPHttpConnection::policyRequestUrl(true, "1&x=2", "F R", 12),
              GameSettings::policyUrl(true) + "?gameId=1%26x%3D2&cc=F%20R&version=12");
}

}  // namespace
