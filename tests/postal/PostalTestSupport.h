#pragma once
// Helpers shared by the tests of the postal symbologies.

#include "barcode/component/pBarcode1D.h"
#include "tests/support/Utf8.h"
#include "tests/support/Validate.h"

#include <cstdint>
#include <string>
#include <vector>

namespace stavora::test {

// What the component reports for a rejected Text: OnInvalidChar's position and character,
// and the FullEncoded it is left with.
struct TReportedInvalid {
    int32_t Index = 0;
    char16_t Char = 0;
    String FullEncoded;
};

inline TReportedInvalid ReportedInvalid(TBarcode1D& b, const String& Text) {
    TReportedInvalid r;
    b.OnInvalidChar = [&r](TComponent*, int32_t i, char16_t c) {
        r.Index = i;
        r.Char = c;
    };
    b.SetBarcode(Text);
    r.FullEncoded = b.FullEncoded();
    b.OnInvalidChar = nullptr; // the handler refers to this frame
    return r;
}

// The bar codes of a pattern, without the one-module gap after every bar.
inline String BarsOf(const String& Pattern) {
    String bars;
    for (size_t i = 0; i < Pattern.size(); i += 2)
        bars += Pattern[i];
    return bars;
}

// Bar values 0..3 of a 4-state pattern: element, gap, element, ... ("?" for a stray code,
// "!" after a gap that is not one module).
inline String BarValues(const String& Pattern) {
    String bars;
    for (size_t i = 0; i < Pattern.size(); i += 2) {
        switch (Pattern[i]) {
        case u'I':
            bars += u'0';
            break;
        case u'T':
            bars += u'1';
            break;
        case u'L':
            bars += u'2';
            break;
        case u'H':
            bars += u'3';
            break;
        default:
            bars += u'?';
        }
        if (i + 1 < Pattern.size() && Pattern[i + 1] != u'0') bars += u'!';
    }
    return bars;
}

// GF(64) with x^6 + x + 1, written out independently of the library's coder.
inline uint8_t GfMul(uint8_t a, uint8_t b) {
    uint8_t r = 0;
    for (int i = 0; i < 6; ++i) {
        if (b & (1 << i)) r ^= a;
        a = uint8_t(a << 1);
        if (a & 64) a ^= 0x43;
    }
    return r;
}

// A codeword (highest power first) of a code with generator roots 2^1..2^k vanishes at each
// root; every three bars b1 b2 b3 are the symbol 16*b1 + 4*b2 + b3.
inline bool IsCodeword(const String& Bars, int k) {
    std::vector<uint8_t> symbols;
    for (size_t i = 0; i + 2 < Bars.size(); i += 3)
        symbols.push_back(uint8_t(16 * (Bars[i] - u'0') + 4 * (Bars[i + 1] - u'0') + (Bars[i + 2] - u'0')));
    uint8_t root = 1;
    for (int i = 1; i <= k; ++i) {
        root = GfMul(root, 2);
        uint8_t value = 0;
        for (uint8_t s : symbols)
            value = uint8_t(GfMul(value, root) ^ s);
        if (value != 0) return false;
    }
    return true;
}

} // namespace stavora::test
