/*
 * Runs static Java methods on behalf of the host interface. The typed entry points all go through
 * call, which gets the thread's environment, opens a local frame, looks the method up, converts
 * the arguments and hands them to a lambda that makes the JNI call for its return type. callString
 * is callStringIfFound with a missing answer turned into "". Nothing is cached, so each call
 * repeats the class and method lookup.
 */
#include "common/platform/host/jni/JniHost.h"

#include "engine/base/Log.h"
#include "common/platform/host/jni/JniString.h"

namespace {

// Clears a pending exception; true when there was one, which is logged when `what` names the call.
bool clearException(JNIEnv* env, const std::string& what = "") {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    if (!what.empty()) eng::log(eng::LogLevel::Warning, "host: %s raised a Java exception", what.c_str());
    return true;
}

}  // namespace

JniHost::StaticMethod JniHost::findStaticMethod(JNIEnv* env, const std::string& classPath,
                                                const std::string& method, const std::string& signature) {
    StaticMethod found;
    // FindClass and GetStaticMethodID raise NoClassDefFoundError and NoSuchMethodError when they fail;
    // left pending, the exception would make the next JNI call undefined.
    jclass classRef = env->FindClass(classPath.c_str());
    // clearException stands first in the condition so that it runs even when classRef is null; the
    // other order would skip it and leave the exception pending.
    if (clearException(env) || classRef == nullptr) {
        eng::log(eng::LogLevel::Warning, "host: class %s not found", classPath.c_str());
        return found;
    }
    jmethodID id = env->GetStaticMethodID(classRef, method.c_str(), signature.c_str());
    if (clearException(env) || id == nullptr) {
        eng::log(eng::LogLevel::Warning, "host: static method %s.%s%s not found", classPath.c_str(),
                 method.c_str(), signature.c_str());
        // The caller gets an empty result and so has no reference to release; the class reference
        // is dropped here.
        env->DeleteLocalRef(classRef);
        return found;
    }
    found.classRef = classRef;
    found.method = id;
    return found;
}

JNIEnv* JniHost::env() {
    void* env = nullptr;
    jint state = vm->GetEnv(&env, JNI_VERSION_1_6);
    // Attaching fills env but leaves state at JNI_EDETACHED, which is why the next line lets that
    // value through as well as JNI_OK.
    if (state == JNI_EDETACHED && vm->AttachCurrentThread(&env, nullptr) != JNI_OK) return nullptr;
    if (state != JNI_OK && state != JNI_EDETACHED) return nullptr;
    return static_cast<JNIEnv*>(env);
}

// The template can be defined in this source file because it is private and its uses are the
// lambdas below.
template <class Invoke>
bool JniHost::call(const std::string& classPath, const std::string& method, const std::string& signature,
                   const std::vector<HostArg>& args, Invoke invoke) {
    JNIEnv* jni = env();
    if (jni == nullptr) {
        eng::logOnce(eng::LogLevel::Warning, "host-jni-env", "host: this thread cannot reach the JVM");
        return false;
    }
    // The class, each string argument and the answer: one local reference each.
    if (jni->PushLocalFrame(static_cast<jint>(args.size()) + 4) != JNI_OK) {
        // A failed PushLocalFrame leaves an OutOfMemoryError pending and no frame to pop, so this
        // path clears the error and returns without reaching PopLocalFrame.
        clearException(jni, "reserving local references for " + method);
        return false;
    }
    bool ran = false;
    StaticMethod found = findStaticMethod(jni, classPath, method, signature);
    if (found.method != nullptr) {
        // jvalue is a union without a type tag: the member filled for each argument must agree
        // with the JNI signature, which is not compared with the arguments here.
        std::vector<jvalue> values(args.size());
        bool converted = true;
        for (size_t i = 0; i < args.size() && converted; ++i) {
            if (const std::string* text = std::get_if<std::string>(&args[i])) {
                values[i].l = JniString::toJava(jni, *text);
                // Only a string can fail to convert. A null ends the loop, and the method is then
                // not invoked with a partly filled array.
                converted = values[i].l != nullptr;
            } else if (const int* number = std::get_if<int>(&args[i])) {
                values[i].i = *number;
            } else {
                values[i].z = std::get<bool>(args[i]) ? JNI_TRUE : JNI_FALSE;
            }
        }
        if (converted) {
            invoke(jni, found, values.data());
            clearException(jni, classPath + "." + method);
            // A method that threw still counts as run; false is kept for calls that never reached
            // Java.
            ran = true;
        } else {
            eng::log(eng::LogLevel::Warning, "host: the arguments of %s.%s could not be made", classPath.c_str(),
                     method.c_str());
        }
    }
    // Frees the class, the argument strings and any object answer together, so a lambda has to
    // copy what it needs into C++ values before it returns.
    jni->PopLocalFrame(nullptr);
    return ran;
}

void JniHost::callVoid(const std::string& classPath, const std::string& method, const std::string& signature,
                       const std::vector<HostArg>& args) {
    call(classPath, method, signature, args, [](JNIEnv* jni, const StaticMethod& found, const jvalue* values) {
        jni->CallStaticVoidMethodA(found.classRef, found.method, values);
    });
}

std::string JniHost::callString(const std::string& classPath, const std::string& method,
                                const std::string& signature, const std::vector<HostArg>& args) {
    return callStringIfFound(classPath, method, signature, args).value_or("");
}

std::optional<std::string> JniHost::callStringIfFound(const std::string& classPath, const std::string& method,
                                                      const std::string& signature,
                                                      const std::vector<HostArg>& args) {
    std::string answer;
    bool found = call(classPath, method, signature, args,
                      [&](JNIEnv* jni, const StaticMethod& method, const jvalue* values) {
        auto text = static_cast<jstring>(jni->CallStaticObjectMethodA(method.classRef, method.method, values));
        // Read before the frame pops; a method that threw answers null, which reads as "".
        if (!jni->ExceptionCheck()) answer = JniString::fromJava(jni, text);
    });
    // Covers every case in which nothing ran, including an unreachable JVM or a failed argument,
    // not just a missing method. A method that threw gives "" instead.
    if (!found) return std::nullopt;
    return answer;
}

bool JniHost::callBool(const std::string& classPath, const std::string& method, const std::string& signature,
                       const std::vector<HostArg>& args) {
    // Stays false when call returns without invoking the lambda.
    jboolean answer = JNI_FALSE;
    call(classPath, method, signature, args, [&](JNIEnv* jni, const StaticMethod& found, const jvalue* values) {
        answer = jni->CallStaticBooleanMethodA(found.classRef, found.method, values);
        // The returned value means nothing after an exception, so it is reset; call clears the
        // exception itself afterwards.
        if (jni->ExceptionCheck()) answer = JNI_FALSE;
    });
    return answer == JNI_TRUE;
}
