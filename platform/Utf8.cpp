#include "Utf8.h"

#include "FontFace.h"

namespace stavora {

void AppendUtf8(std::string& Out, char32_t Code) {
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
    Code -= 0x10000;
    Out += char16_t(0xD800 + (Code >> 10));
    Out += char16_t(0xDC00 + (Code & 0x3FF));
}

char16_t Folded(char16_t c) {
    if (c >= u'A' && c <= u'Z') return char16_t(c + 32);
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3AB && c != 0x3A2) ||
        (c >= 0x410 && c <= 0x42F))
        return char16_t(c + 32);
    if (c >= 0x400 && c <= 0x40F) return char16_t(c + 80);
    if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) {
        // Latin Extended-A pairs its letters capital then small, shifted by one between 0x139 and 0x148
        // and from 0x179 on.
        const bool Shifted = (c >= 0x139 && c <= 0x148) || c >= 0x179;
        const bool Capital = Shifted ? (c % 2 == 1) : (c % 2 == 0);
        return Capital ? char16_t(c + 1) : c;
    }
    return c;
}

} // namespace

std::string ToUtf8(const String& Text) {
    std::string Result;
    Result.reserve(Text.size());
    size_t Length = 1;
    for (size_t i = 0; i < Text.size(); i += Length) {
        char32_t Code = CharacterAt(Text, i, Length);
        if (Code >= 0xD800 && Code <= 0xDFFF) Code = 0xFFFD; // a lone surrogate
        Append(Result, Code);
    }
    return Result;
}

String FromUtf8(std::string_view Text, bool* Valid) {
    String Result;
    Result.reserve(Text.size());
    bool AllValid = true;
    for (size_t i = 0; i < Text.size();) {
        const auto Byte = uint8_t(Text[i]);
        size_t Length = 0;
        char32_t Code = 0, Least = 0;
        if (Byte < 0x80) {
            Length = 1;
            Code = Byte;
        } else if (Byte >= 0xC2 && Byte <= 0xDF) {
            Length = 2;
            Code = Byte & 0x1F;
            Least = 0x80;
        } else if (Byte >= 0xE0 && Byte <= 0xEF) {
            Length = 3;
            Code = Byte & 0x0F;
            Least = 0x800;
        } else if (Byte >= 0xF0 && Byte <= 0xF4) {
            Length = 4;
            Code = Byte & 0x07;
            Least = 0x10000;
        }
        bool Good = Length > 0 && i + Length <= Text.size();
        for (size_t k = 1; Good && k < Length; ++k) {
            const auto Next = uint8_t(Text[i + k]);
            Good = (Next & 0xC0) == 0x80;
            Code = Code << 6 | (Next & 0x3F);
        }
        Good = Good && Code >= Least && Code <= 0x10FFFF && !(Code >= 0xD800 && Code <= 0xDFFF);
        if (!Good) {
            AllValid = false;
            Append(Result, U'\uFFFD');
            ++i;
            continue;
        }
        Append(Result, Code);
        i += Length;
    }
    if (Valid) *Valid = AllValid;
    return Result;
}

bool SameTextIgnoringCase(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && Folded(a[i]) != Folded(b[i])) return false;
    return true;
}

} // namespace stavora
