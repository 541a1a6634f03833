/*
 * Converts between the library's UTF-16 String and UTF-8, and compares UTF-16 text without regard
 * to letter case. ToUtf8 turns whole code points from CharacterAt into bytes, replacing unpaired
 * surrogates with U+FFFD. FromUtf8 decodes one sequence at a time, accepting only shortest forms
 * up to U+10FFFF outside the surrogate range, and puts U+FFFD for each rejected lead byte.
 * SameTextIgnoringCase folds single UTF-16 units through Folded, so only the letter ranges Folded
 * lists match across case.
 */
#include "Utf8.h"

#include "FontFace.h"

namespace stavora {

void AppendUtf8(std::string& Out, char32_t Code) {
    // The shortest form is chosen by value: U+00E9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9;
    // Code is not range-checked.
    if (Code < 0x80) {
        Out += char(Code);
    } else if (Code < 0x800) {
        Out += char(0xC0 | Code >> 6);
        Out += char(0x80 | (Code & 0x3F));
    } else if (Code < 0x10000) {
        Out += char(0xE0 | Code >> 12);
        Out += char(0x80 | (Code >> 6 & 0x3F));
        Out += char(0x80 | (Code & 0x3F));
    } else {
        Out += char(0xF0 | Code >> 18);
        Out += char(0x80 | (Code >> 12 & 0x3F));
        Out += char(0x80 | (Code >> 6 & 0x3F));
        Out += char(0x80 | (Code & 0x3F));
    }
}

namespace {

void Append(std::string& Out, char32_t Code) {
    AppendUtf8(Out, Code);
}

void Append(String& Out, char32_t Code) {
    if (Code < 0x10000) {
        Out += char16_t(Code);
        return;
    }
    // Above U+FFFF the value is split into a surrogate pair: U+1F600 less 0x10000 is 0xF600,
    // giving 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 = 0xDE00.
    Code -= 0x10000;
    Out += char16_t(0xD800 + (Code >> 10));
    Out += char16_t(0xDC00 + (Code & 0x3FF));
}

char16_t Folded(char16_t c) {
    if (c >= u'A' && c <= u'Z') return char16_t(c + 32);
    // Capitals sit 32 below their small forms in Latin-1 (except 0xD7), Greek (skipping 0x3A2) and
    // basic Cyrillic; 0x400 to 0x40F sit 80 below theirs.
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3AB && c != 0x3A2) ||
        (c >= 0x410 && c <= 0x42F))
        return char16_t(c + 32);
    if (c >= 0x400 && c <= 0x40F) return char16_t(c + 80);
    if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) {
        // Latin Extended-A pairs its letters capital then small, shifted by one between 0x139 and 0x148
        // and from 0x179 on.
        const bool shifted = (c >= 0x139 && c <= 0x148) || c >= 0x179;
        // 0x100 is even and unshifted, so it is a capital and folds to 0x101; 0x139 is odd and
        // shifted, so it folds to 0x13A; small letters come back unchanged.
        const bool capital = shifted ? (c % 2 == 1) : (c % 2 == 0);
        return capital ? char16_t(c + 1) : c;
    }
    return c;
}

} // namespace

std::string ToUtf8(const String& Text) {
    std::string result;
    result.reserve(Text.size());
    size_t length = 1;
    // i advances by the length CharacterAt leaves, so a pair of surrogates is read as one code
    // point.
    for (size_t i = 0; i < Text.size(); i += length) {
        char32_t code = CharacterAt(Text, i, length);
        if (code >= 0xD800 && code <= 0xDFFF) code = 0xFFFD; // a lone surrogate
        Append(result, code);
    }
    return result;
}

String FromUtf8(std::string_view Text, bool* Valid) {
    String result;
    result.reserve(Text.size());
    bool allValid = true;
    for (size_t i = 0; i < Text.size();) {
        const auto byte = uint8_t(Text[i]);
        size_t length = 0;
        char32_t code = 0, least = 0;
        // The lead byte sets the length and the smallest value that length may encode; 0xC0, 0xC1
        // and leads above 0xF4 match no branch and fail.
        if (byte < 0x80) {
            length = 1;
            code = byte;
        } else if (byte >= 0xC2 && byte <= 0xDF) {
            length = 2;
            code = byte & 0x1F;
            least = 0x80;
        } else if (byte >= 0xE0 && byte <= 0xEF) {
            length = 3;
            code = byte & 0x0F;
            least = 0x800;
        } else if (byte >= 0xF0 && byte <= 0xF4) {
            length = 4;
            code = byte & 0x07;
            least = 0x10000;
        }
        // A sequence cut short by the end of Text fails here.
        bool good = length > 0 && i + length <= Text.size();
        for (size_t k = 1; good && k < length; ++k) {
            const auto next = uint8_t(Text[i + k]);
            good = (next & 0xC0) == 0x80;
            code = code << 6 | (next & 0x3F);
        }
        // Rejects overlong forms (E0 80 80 decodes to 0, below 0x800), values above U+10FFFF and
        // encoded surrogates.
        good = good && code >= least && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
        if (!good) {
            allValid = false;
            Append(result, U'\uFFFD');
            // Only one byte is skipped, so each following continuation byte is examined anew and
            // becomes its own U+FFFD.
            ++i;
            continue;
        }
        Append(result, code);
        i += length;
    }
    if (Valid) *Valid = allValid;
    return result;
}

bool SameTextIgnoringCase(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && Folded(a[i]) != Folded(b[i])) return false;
    return true;
}

} // namespace stavora
