/*
 * Runs the JNI host against a real Java VM whose test classes record the calls they receive and
 * give prepared answers. The VM is started once and shared by the fixture's tests; each test
 * installs a fresh JniHost on it, sets answers, makes calls through the communicators or the
 * backend, and compares the recorded text from take(). Checked JNI is switched on and its output
 * captured, which lets the last test look for leaked references. The string conversions are also
 * tested by themselves, without a VM.
 */
#include "common/platform/host/jni/JniHost.h"

#include <gtest/gtest.h>
#include <jni.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>

#include "engine/base/Log.h"
#include "common/platform/host/AnalyticsCommunicator.h"
#include "common/platform/host/DeviceCommunicator.h"
#include "common/platform/host/GSCommunicator.h"
#include "common/platform/host/SupersonicCommunicator.h"
#include "common/platform/host/jni/JniString.h"
#include "modules/crossmarketing/CMDeviceCommunicator.h"
#include "modules/userprivacy/UPDeviceCommunicator.h"

namespace {

// What the JVM printed (checked JNI's warnings among it).
std::string& jvmOutput() {
    static std::string output;
    return output;
}

// Stands in for vfprintf inside the VM, which hands its messages here instead of to a stream. A
// message longer than 1023 characters is cut in the stored text, while the returned length is that
// of the whole message, as vfprintf's caller expects.
jint JNICALL captureJvmOutput(FILE*, const char* format, va_list args) {
    char line[1024];
    int length = std::vsnprintf(line, sizeof line, format, args);
    jvmOutput() += line;
    return length;
}

// One JVM for the whole program (a process can start only one), with the test's host classes on its
// class path and every JNI call checked.
JavaVM* startJvm() {
    // The initializer of a static local runs once, so a failed start is remembered as null too and
    // is not tried again by the next test.
    static JavaVM* vm = [] {
        std::string classPath = std::string("-Djava.class.path=") + SKIRMORA_JNI_CLASSES;
        JavaVMOption options[3] = {};
        // The option only points at the text, so classPath must stay alive until the VM has been
        // created.
        options[0].optionString = classPath.data();
        options[1].optionString = const_cast<char*>("-Xcheck:jni");
        options[2].optionString = const_cast<char*>("vfprintf");
        // For the "vfprintf" option the VM takes the function itself from extraInfo.
        options[2].extraInfo = reinterpret_cast<void*>(&captureJvmOutput);
        JavaVMInitArgs init = {};
        init.version = JNI_VERSION_1_8;
        init.nOptions = 3;
        init.options = options;
        // With this set to false, an option the VM does not know makes the start fail instead of
        // being dropped, so the tests cannot run without the checks they rely on.
        init.ignoreUnrecognized = JNI_FALSE;
        JavaVM* created = nullptr;
        // Belongs to the thread that creates the VM. It is not kept here; SetUp asks the VM for it
        // again.
        JNIEnv* env = nullptr;
        if (JNI_CreateJavaVM(&created, reinterpret_cast<void**>(&env), &init) != JNI_OK) return (JavaVM*)nullptr;
        return created;
    }();
    return vm;
}

// Gives each test the shared VM, this thread's JNI environment and a newly installed JniHost,
// along with plain JNI helpers to read the recorder and prepare its answers.
class JniHostTest : public testing::Test {
protected:
    void SetUp() override {
        vm = startJvm();
        ASSERT_NE(vm, nullptr) << "the JVM could not be started";
        // GetEnv succeeds only on an attached thread. The thread that created the VM is attached
        // to it, so the tests must run on that same thread.
        ASSERT_EQ(vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6), JNI_OK);
        HostBackend::install(std::make_unique<JniHost>(vm));
        // The recorder lives in the VM and outlasts a test, so lines left by an earlier one are
        // dropped here.
        take();
    }
    // The backend is shared by the whole program, so the JniHost must not stay installed for tests
    // of other suites.
    void TearDown() override { HostBackend::install(nullptr); }

    // The recorder's static methods, called with plain JNI so the checks do not lean on the code tested.
    jclass recorder() {
        // Returns a new local reference, which the caller has to delete.
        jclass found = env->FindClass("com/tarvolk/hosttest/Recorder");
        EXPECT_NE(found, nullptr);
        return found;
    }
    // Returns the calls recorded since the last take, in order, one per line with no line break
    // after the last. An argument list is joined with "|".
    std::string take() {
        jclass cls = recorder();
        jmethodID id = env->GetStaticMethodID(cls, "take", "()Ljava/lang/String;");
        auto text = static_cast<jstring>(env->CallStaticObjectMethod(cls, id));
        const char* chars = env->GetStringUTFChars(text, nullptr);
        std::string calls = chars;   // the test's texts here are ASCII, where modified UTF-8 is plain
        // The characters belong to the VM and may go away with the release, so the copy above has
        // to come first.
        env->ReleaseStringUTFChars(text, chars);
        // No Java method returns around this code to free local references, so each one is deleted
        // by hand; otherwise the helpers would use up the budget that the leak test measures.
        env->DeleteLocalRef(text);
        env->DeleteLocalRef(cls);
        return calls;
    }
    // Sets what `method` answers; a null value makes it answer null.
    void answer(const std::string& method, const char16_t* value) {
        // The key is a bare method name, or "Class.method" where two classes share a name, as with
        // getCountryCode. With ".throw" added, a non-null value makes the method throw.
        jclass cls = recorder();
        jmethodID id = env->GetStaticMethodID(cls, "answer", "(Ljava/lang/String;Ljava/lang/String;)V");
        jstring key = env->NewStringUTF(method.c_str());
        jstring text = nullptr;
        if (value) {
            std::u16string utf16(value);
            // NewString takes UTF-16 units with a length, so an emoji arrives as its surrogate
            // pair, which NewStringUTF with its modified UTF-8 would need in another form.
            text = env->NewString(reinterpret_cast<const jchar*>(utf16.data()), static_cast<jsize>(utf16.size()));
        }
        env->CallStaticVoidMethod(cls, id, key, text);
        env->DeleteLocalRef(key);
        if (text) env->DeleteLocalRef(text);
        env->DeleteLocalRef(cls);
    }

    JavaVM* vm = nullptr;
    // Valid only on the thread it was obtained on.
    JNIEnv* env = nullptr;
};

TEST_F(JniHostTest, EveryGameHostCallReachesItsJavaMethodWithItsArguments) {
    AnalyticsCommunicator::callAnalytics("MAINSCENE");
    AnalyticsCommunicator::callAnalyticsEvent("Google Analytics", "Start", "App Launch");
    DeviceCommunicator::goUrlLink("https://example.com/a?b=c");
    GSCommunicator::reconnect();
    GSCommunicator::openLeaderboard();
    GSCommunicator::submitScore(1234, 0);
    GSCommunicator::submitScore(5, 7);      // no such board: nothing reaches the host
    SupersonicCommunicator::loadSupersonic();
    SupersonicCommunicator::loadAdmob();
    // Comparing the whole text checks order and number as well as arguments. It also pins where
    // the Java side differs: the leaderboard call passes the identifier of board 0, the score
    // follows the board, and loadAdmob arrives as loadInterstitialAd.
    EXPECT_EQ(take(),
              "callAnalytics(MAINSCENE)\n"
              "callAnalyticsEvent(Google Analytics|Start|App Launch)\n"
              "goUrlLink(https://example.com/a?b=c)\n"
              "reconnect()\n"
              "openLeaderBoard(tarvolk.skirmora.leaderboard.best_stage)\n"
              "submitScore(tarvolk.skirmora.leaderboard.best_stage|1234)\n"
              "loadSupersonic()\n"
              "loadInterstitialAd()");
    EXPECT_FALSE(env->ExceptionCheck());
}

TEST_F(JniHostTest, TheConsentAndCrossPromotionCallsReachTheirClassesAndReadTheirAnswers) {
    // The class name is needed in the key here, since the two classes must be able to give
    // different countries.
    answer("UserPrivacy.getCountryCode", u"DE");
    answer("isAdid", u"true");
    EXPECT_EQ(UPDeviceCommunicator::getCountry(), "DE");
    EXPECT_TRUE(UPDeviceCommunicator::isADID());
    UPDeviceCommunicator::getADID();
    UPDeviceCommunicator::openSettingView();

    answer("CrossMarketing.getCountryCode", u"");
    answer("getDeviceUniqueID", u"0f0e-device");
    answer("getReferrerData", u"utm_source=play&utm_medium=organic");
    EXPECT_EQ(CMDeviceCommunicator::getCountryCode(), "ZZ") << "an empty code reads ZZ";
    EXPECT_EQ(CMDeviceCommunicator::getDeviceUniqueID(), "0f0e-device");
    EXPECT_EQ(CMDeviceCommunicator::getAndroidReferrer(), "utm_source=play&utm_medium=organic");
    // The answer changes between two calls and the new one must come back, so the first may not be
    // remembered; the two getCountryCode lines in the recording show that Java was asked twice.
    answer("CrossMarketing.getCountryCode", u"SE");
    answer("getDeviceUniqueID", nullptr);
    EXPECT_EQ(CMDeviceCommunicator::getCountryCode(), "SE");
    EXPECT_EQ(CMDeviceCommunicator::getDeviceUniqueID(), "") << "a null answer stays empty: no install report";
    EXPECT_EQ(take(),
              "UserPrivacy.getCountryCode()\nisAdid()\ngetAdid()\nopenSettingView()\n"
              "CrossMarketing.getCountryCode()\ngetDeviceUniqueID()\ngetReferrerData()\n"
              "CrossMarketing.getCountryCode()\ngetDeviceUniqueID()");
}

TEST_F(JniHostTest, StringAndBooleanAnswersComeBackAndANullStringReadsEmpty) {
    HostBackend& host = HostBackend::shared();
    answer("UserPrivacy.getCountryCode", u"FR");
    answer("isAdid", u"true");
    EXPECT_EQ(host.callString("com/tarvolk/userprivacy/UserPrivacy", "getCountryCode", "()Ljava/lang/String;", {}),
              "FR");
    EXPECT_TRUE(host.callBool("com/tarvolk/userprivacy/UserPrivacy", "isAdid", "()Z", {}));
    answer("isAdid", u"false");
    EXPECT_FALSE(host.callBool("com/tarvolk/userprivacy/UserPrivacy", "isAdid", "()Z", {}));

    answer("UserPrivacy.getCountryCode", nullptr);
    // The optional tells a missing method (no value) from a method that answered null (an empty
    // string), which callString alone cannot show.
    std::optional<std::string> none =
        host.callStringIfFound("com/tarvolk/userprivacy/UserPrivacy", "getCountryCode", "()Ljava/lang/String;", {});
    ASSERT_TRUE(none.has_value()) << "the method exists; only its answer is null";
    EXPECT_EQ(*none, "");
    EXPECT_FALSE(env->ExceptionCheck());
}

TEST_F(JniHostTest, CharactersBeyondTheBasicPlaneSurviveBothWays) {
    // A target emoji (4 bytes in UTF-8, a surrogate pair in Java), an accent, CJK and a NUL-free ASCII tail.
    const std::string text = "\xF0\x9F\x8E\xAF caf\xC3\xA9 \xE6\x9D\xB1 end";
    answer("getReferrerData", u"\U0001F3AF caf\u00E9 \u6771 end");
    EXPECT_EQ(HostBackend::shared().callString("com/tarvolk/crossmarketing/CrossMarketing", "getReferrerData",
                                               "()Ljava/lang/String;", {}),
              text);

    // And into Java: the recorder's line read back as UTF-16 must hold the same pair.
    jstring java = JniString::toJava(env, text);
    ASSERT_NE(java, nullptr);
    // 2 for the emoji, 4 for the accented word, 1 for the CJK character, 3 for "end" and 3 spaces
    // make 13; in UTF-8 the same text takes 18 bytes.
    EXPECT_EQ(env->GetStringLength(java), 13);   // the emoji is 2 units, everything else 1
    EXPECT_EQ(JniString::fromJava(env, java), text);
    env->DeleteLocalRef(java);
}

TEST(JniStringTest, MalformedTextBecomesReplacementCharactersNotACrash) {
    // In these cases each bad byte gives its own U+FFFD, not one per broken sequence: three bytes
    // of a cut emoji give three. The literal "a\xFF" "b" is split because a hexadecimal escape
    // takes every hex digit that follows, and b is one.
    struct Case {
        std::string utf8;
        std::u16string utf16;
    } cases[] = {
        {"\xF0\x9F\x8E", u"\uFFFD\uFFFD\uFFFD"},     // cut short
        {"\xC0\xAF", u"\uFFFD\uFFFD"},              // overlong "/"
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},     // a surrogate written as UTF-8
        {"a\xFF" "b", u"a\uFFFD" "b"},
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},   // above U+10FFFF
    };
    for (const Case& c : cases) EXPECT_EQ(JniString::utf8ToUtf16(c.utf8), c.utf16) << c.utf8;
    // Going back to UTF-8, a surrogate without its partner becomes U+FFFD, the bytes EF BF BD, and
    // the characters around it stay.
    EXPECT_EQ(JniString::utf16ToUtf8(u"x\xD800y"), "x\xEF\xBF\xBDy");          // a lone high surrogate
    EXPECT_EQ(JniString::utf16ToUtf8(u"\xDC00"), "\xEF\xBF\xBD");             // a lone low one
}

TEST_F(JniHostTest, AMissingClassOrMethodIsLoggedHarmlessAndTheNextCallWorks) {
    HostBackend& host = HostBackend::shared();
    // A failed lookup leaves a Java exception pending, and most JNI functions may not be called
    // until it is cleared. A host that left it there would spoil the next call, so the state is
    // checked after each failure.
    host.callVoid("com/tarvolk/nowhere/Nothing", "reconnect", "()V", {});
    EXPECT_FALSE(env->ExceptionCheck()) << "a failed class lookup must leave no exception pending";
    host.callVoid("com/tarvolk/skirmora/GSCommunicator", "noSuchMethod", "()V", {});
    EXPECT_FALSE(env->ExceptionCheck()) << "a failed method lookup must leave no exception pending";
    // The right name with the wrong signature is missing too.
    EXPECT_FALSE(host.callStringIfFound("com/tarvolk/skirmora/GSCommunicator", "reconnect", "()Ljava/lang/String;", {})
                     .has_value());
    EXPECT_FALSE(host.callBool("com/tarvolk/nowhere/Nothing", "isAdid", "()Z", {}));
    EXPECT_FALSE(env->ExceptionCheck());

    // The lookup reports failure with both fields null, so a caller can test the result before
    // using it.
    JniHost::StaticMethod missing = JniHost::findStaticMethod(env, "com/tarvolk/nowhere/Nothing", "x", "()V");
    EXPECT_EQ(missing.classRef, nullptr);
    EXPECT_EQ(missing.method, nullptr);

    GSCommunicator::reconnect();
    // None of the failed calls reached Java, so the recorder holds this one alone.
    EXPECT_EQ(take(), "reconnect()");
}

TEST_F(JniHostTest, AnExceptionInsideTheJavaMethodIsClearedAndTheNextCallWorks) {
    answer("goUrlLink.throw", u"throw");
    DeviceCommunicator::goUrlLink("https://example.com/1");
    EXPECT_FALSE(env->ExceptionCheck());
    answer("UserPrivacy.getCountryCode.throw", u"throw");
    // A real answer is prepared as well, so the empty string below comes from the exception and
    // not from an unset answer.
    answer("UserPrivacy.getCountryCode", u"FR");
    EXPECT_EQ(HostBackend::shared().callString("com/tarvolk/userprivacy/UserPrivacy", "getCountryCode",
                                               "()Ljava/lang/String;", {}),
              "");
    EXPECT_FALSE(env->ExceptionCheck());
    // Answers stay in the recorder until replaced, so the throwing is switched off before the next
    // call and for later tests.
    answer("goUrlLink.throw", nullptr);
    answer("UserPrivacy.getCountryCode.throw", nullptr);
    DeviceCommunicator::goUrlLink("https://example.com/2");
    // The recorder notes a call before it throws, which is why both failing calls are listed.
    EXPECT_EQ(take(), "goUrlLink(https://example.com/1)\nUserPrivacy.getCountryCode()\ngoUrlLink(https://example.com/2)");
}

TEST_F(JniHostTest, ManyCallsOnOneThreadLeaveNoLocalReferencesBehind) {
    // Checked JNI warns as soon as a thread holds more local references than it planned for; a call
    // that kept its class, its argument strings or its answer would cross that line within a few calls.
    answer("getReferrerData", u"utm_source=test");
    // Only warnings from the loop below may count, not what the VM printed earlier.
    jvmOutput().clear();
    eng::setLogThreshold(eng::LogLevel::Error);   // 2000 missing-class lines say nothing new
    // Each round takes three paths that create local references: string arguments, a string answer
    // and a failed class lookup. One reference kept per round would add up to 2000.
    for (int i = 0; i < 2000; ++i) {
        AnalyticsCommunicator::callAnalyticsEvent("a", "b", std::to_string(i));
        HostBackend::shared().callString("com/tarvolk/crossmarketing/CrossMarketing", "getReferrerData",
                                         "()Ljava/lang/String;", {});
        HostBackend::shared().callVoid("com/tarvolk/nowhere/Nothing", "x", "()V", {});
    }
    eng::setLogThreshold(eng::LogLevel::Info);
    // Empties the recorder of the loop's 4000 lines; the calls to the missing class left none.
    take();
    EXPECT_EQ(jvmOutput().find("local refs"), std::string::npos) << jvmOutput();
    // The check itself works: a thread that keeps references is reported.
    ASSERT_EQ(env->PushLocalFrame(16), JNI_OK);
    // The frame reserved room for 16 references, and 64 strings that are not deleted go well past
    // that.
    for (int i = 0; i < 64; ++i) env->NewStringUTF("kept");
    // Makes further JNI calls while the strings are still held, giving the checker occasion to
    // report them.
    take();
    // Frees all 64 strings at once; null means that no reference is carried over to the outer
    // frame.
    env->PopLocalFrame(nullptr);
    EXPECT_NE(jvmOutput().find("local refs"), std::string::npos) << "checked JNI did not report a leak";
}

}  // namespace
