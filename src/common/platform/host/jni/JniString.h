#pragma once
#include <jni.h>

#include <string>

// Text between the game (UTF-8) and Java. JNI's own "UTF" calls speak modified UTF-8, in which a
// character beyond U+FFFF is two 3-byte surrogates, so the game's 4-byte characters would not survive
// them; the conversion goes through UTF-16 instead. Malformed input becomes U+FFFD, never a crash.
namespace JniString {

std::u16string utf8ToUtf16(const std::string& utf8);
std::string utf16ToUtf8(const std::u16string& utf16);

// A new local reference to a Java string, or null when the JVM cannot make one (nothing stays pending).
jstring toJava(JNIEnv* env, const std::string& utf8);
// The string's text; "" for a null reference.
std::string fromJava(JNIEnv* env, jstring text);

}  // namespace JniString
