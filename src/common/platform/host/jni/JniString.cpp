/*
 * Converts text between UTF-8 and Java strings, with UTF-16 as the middle step both ways.
 * decodeUtf8 and appendUtf8 handle one code point at a time, the two loops add the splitting and
 * joining of surrogate pairs, and toJava and fromJava carry the units across JNI. Each decoding
 * step moves at least one byte on, so malformed input cannot stall the loop.
 */
#include "common/platform/host/jni/JniString.h"

namespace JniString {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The code point starting at utf8[i]; moves i past it. Overlong forms, surrogates and values above
// U+10FFFF are malformed and take one byte each.
char32_t decodeUtf8(const std::string& utf8, size_t& i) {
    const auto byte = [&](size_t at) { return static_cast<unsigned char>(utf8[at]); };
    unsigned char lead = byte(i);
    // The lead byte's top bits give the length: 0xE2 has 1110 on top and gives 3. A stray
    // continuation byte such as 0x82 gives 0.
    size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > utf8.size()) {
        ++i;
        return length == 1 ? lead : kReplacement;
    }
    if (length == 1) {
        ++i;
        return lead;
    }
    // Keeps the lead's payload bits: for length 3 the mask is 0x0F. E2 82 AC goes 0x2, 0x82,
    // 0x20AC.
    char32_t code = lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            // Only the lead is skipped, so the byte that broke the sequence is decoded in its own
            // right: E2 41 42 gives U+FFFD, "A", "B".
            ++i;
            return kReplacement;
        }
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    // Indexed by length. C0 80 decodes to 0, below the 0x80 that two bytes require, and is
    // rejected as overlong.
    static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kMinimum[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        ++i;
        return kReplacement;
    }
    i += length;
    return code;
}

void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace

std::u16string utf8ToUtf16(const std::string& utf8) {
    std::u16string out;
    // Enough for any input: no sequence yields more units than it has bytes.
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        char32_t code = decodeUtf8(utf8, i);
        if (code < 0x10000) {
            out += static_cast<char16_t>(code);
        } else {
            // U+1F600 becomes 0xF600, whose upper bits 0x3D and lower bits 0x200 give D83D DE00.
            code -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (code >> 10));
            out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        }
    }
    return out;
}

std::string utf16ToUtf8(const std::u16string& utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i) {
        char32_t unit = utf16[i];
        bool high = unit >= 0xD800 && unit <= 0xDBFF;
        bool low = unit >= 0xDC00 && unit <= 0xDFFF;
        if (high && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
            appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
            // The low half was consumed with the high one; without this step it would be read
            // again as a lone surrogate.
            ++i;
        } else {
            appendUtf8(out, high || low ? kReplacement : unit);   // a lone surrogate
        }
    }
    return out;
}

jstring toJava(JNIEnv* env, const std::string& utf8) {
    std::u16string utf16 = utf8ToUtf16(utf8);
    // The length is passed explicitly, so zero characters inside the text survive.
    jstring text = env->NewString(reinterpret_cast<const jchar*>(utf16.data()), static_cast<jsize>(utf16.size()));
    if (env->ExceptionCheck()) env->ExceptionClear();   // out of memory: the caller sees null
    return text;
}

std::string fromJava(JNIEnv* env, jstring text) {
    if (text == nullptr) return "";
    jsize length = env->GetStringLength(text);
    std::u16string utf16(static_cast<size_t>(length), u'\0');
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(utf16.data()));
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return "";
    }
    return utf16ToUtf8(utf16);
}

}  // namespace JniString
