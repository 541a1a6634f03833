// Strict UTF-8: whole texts or a refusal naming the first faulty byte, never a shortened or
// patched text.
#include "catalogue/pUtf8.h"

#include <gtest/gtest.h>

using namespace stavora;

TEST(Utf8, DecodesWellFormedTextsWhole) {
    struct Case {
        std::string_view Bytes;
        String Text;
    };
    // The cases run from the empty text through one-, two-, three- and four-byte sequences, up to
    // U+FFFF and the last code point U+10FFFF. The last case gives both lengths explicitly, so the
    // NUL byte stays inside the text instead of ending it.
    const Case cases[] = {
        {"", u""},
        {"AB-42", u"AB-42"},
        {"\xC3\xA9t\xC3\xA9", u"\u00E9t\u00E9"},
        {"\xE2\x82\xAC", u"\u20AC"},
        {"\xEF\xBF\xBF", u"\uFFFF"},
        {"\xF0\x9F\x98\x80", u"\U0001F600"},
        {"\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
        {std::string_view("A\0B", 3), String(u"A\0B", 3)},
    };
    for (const Case& c : cases) {
        const TUtf8Decoded decoded = DecodeUtf8(c.Bytes);
        // Fault is printed only when a case is refused, so a failing run shows the decoder's own
        // reason.
        EXPECT_TRUE(decoded.Valid) << decoded.Fault;
        EXPECT_EQ(decoded.Text, c.Text);
    }
}

TEST(Utf8, RefusesEveryMalformedSequenceAtItsFirstByte) {
    struct Case {
        std::string_view Bytes;
        size_t BadByte;
        const char* Fault;
    };
    // BadByte counts from 1 and names the byte that begins the faulty sequence, not the byte that
    // breaks it. In "\xE2\x82Z" the cut comes at byte 3 (Z), yet BadByte is 1.
    const Case cases[] = {
        {"AB\xC3", 3, "byte 3 (0xC3) begins a sequence the text ends in the middle of"},
        {"\xE2\x82", 1, "byte 1 (0xE2) begins a sequence the text ends in the middle of"},
        {"\xE2\x82Z", 1, "byte 1 (0xE2) begins a sequence that byte 3 cuts short"},
        {"\xE2Z\x82", 1, "byte 1 (0xE2) begins a sequence that byte 2 cuts short"},
        {"A\xFF", 2, "byte 2 (0xFF) never begins a UTF-8 sequence"},
        {"\x80", 1, "byte 1 (0x80) continues no sequence"},
        {"\xC0\xAF", 1, "byte 1 (0xC0) never begins a UTF-8 sequence"},
        {"\xE0\x80\xAF", 1, "byte 1 (0xE0) begins an overlong form"},
        {"\xED\xA0\x80", 1, "byte 1 (0xED) begins a surrogate, which UTF-8 does not hold"},
        {"\xF4\x90\x80\x80", 1, "byte 1 (0xF4) begins a code beyond U+10FFFF"},
        {"ok\xF5\x80\x80\x80", 3, "byte 3 (0xF5) never begins a UTF-8 sequence"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Fault);
        const TUtf8Decoded decoded = DecodeUtf8(c.Bytes);
        EXPECT_FALSE(decoded.Valid);
        EXPECT_EQ(decoded.BadByte, c.BadByte);
        EXPECT_EQ(decoded.Fault, c.Fault);
        // A refusal holds no partial text. Even "AB\xC3" and "ok\xF5...", whose first bytes
        // decode, leave Text empty.
        EXPECT_EQ(decoded.Text, u"");
    }
}
