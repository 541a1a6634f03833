// The fixed-length interleaved codes ITF-14, ITF-16, Leitcode and Identcode, with ITF-6
// beside them: lengths padded with zeros, the GS1 and the 4-9 weighted check digits, the
// grouped and cut human-readable texts, and assignment between own classes only.
#include "barcode/linear/pCode25Interleaved.h"
#include "barcode/linear/pITF14.h"
#include "barcode/linear/pITF16.h"
#include "barcode/linear/pITF6.h"
#include "barcode/linear/pIdentcode.h"
#include "barcode/linear/pLeitcode.h"
#include "platform/Bitmap.h"
#include "tests/linear/LinearTestSupport.h"
#include "tests/support/Render.h"

#include <gtest/gtest.h>

#include <memory>

using namespace stavora;

namespace {

using test::ShownText;

// One row of kLengths: the class is created by its registered name, AutoCheckDigit is set before
// the text, and FullEncoded is the expected result after zero padding and any computed check
// digit.
struct LengthCase {
    const char* ClassName;
    const char16_t* Text;
    bool AutoCheckDigit;
    const char16_t* FullEncoded; // nullptr: the length is refused
};

// Rows cover, per class, short texts padded with leading zeros, the empty text, the full length
// typed with its check digit and texts one digit too long; the computed check digit is switched
// off where a class then needs the exact length.
const LengthCase kLengths[] = {
    // Weights 4, 9 from the left: 239, check 1.
    {"TBarcode1D_Leitcode", u"2134807501640", true, u"21348075016401"},
    // 1*4 + 2*9 + 3*4 = 34 on positions 11 to 13: check 6.
    {"TBarcode1D_Leitcode", u"123", true, u"00000000001236"},
    {"TBarcode1D_Leitcode", u"", true, nullptr}, // nothing is no number of zeros
    // The full number with its check digit, computed or typed; without the computed digit a
    // shorter text is refused rather than zero-filled into another number.
    {"TBarcode1D_Leitcode", u"21348075016401", true, u"21348075016401"},
    {"TBarcode1D_Leitcode", u"21348075016401", false, u"21348075016401"},
    {"TBarcode1D_Leitcode", u"55", false, nullptr},
    {"TBarcode1D_Leitcode", u"213480750164011", false, nullptr},
    // 187, check 3.
    {"TBarcode1D_Identcode", u"56310243031", true, u"563102430313"},
    {"TBarcode1D_Identcode", u"7", true, u"000000000072"},
    {"TBarcode1D_Identcode", u"563102430313", true, u"563102430313"},
    {"TBarcode1D_Identcode", u"5631024303130", true, nullptr},
    {"TBarcode1D_Identcode", u"563102430313", false, u"563102430313"},
    {"TBarcode1D_Identcode", u"5631024303130", false, nullptr},
    {"TBarcode1D_ITF6", u"123", false, u"000123"},
    {"TBarcode1D_ITF6", u"", false, nullptr},
    {"TBarcode1D_ITF6", u"1234567", false, nullptr},
    // A program may still switch the check digit on: 6 digits stay allowed, the odd
    // result is padded in front (123456 -> check 5).
    {"TBarcode1D_ITF6", u"123456", true, u"01234565"},
    {"TBarcode1D_ITF6", u"1234567", true, nullptr},
    {"TBarcode1D_ITF14", u"1234567890123", true, u"12345678901231"},
    {"TBarcode1D_ITF14", u"", true, nullptr},
    {"TBarcode1D_ITF14", u"12345678901231", true, u"12345678901231"},
    {"TBarcode1D_ITF14", u"12345678901231", false, u"12345678901231"},
    {"TBarcode1D_ITF14", u"123456789012310", true, nullptr},
    {"TBarcode1D_ITF14", u"123", false, nullptr},
    {"TBarcode1D_ITF14", u"123456789012310", false, nullptr},
    {"TBarcode1D_ITF16", u"123456789012345", true, u"1234567890123452"},
    {"TBarcode1D_ITF16", u"1234567890123452", true, u"1234567890123452"},
    {"TBarcode1D_ITF16", u"1234567890123452", false, u"1234567890123452"},
    {"TBarcode1D_ITF16", u"12345678901234520", false, nullptr},
};

// Each row builds a fresh object from the registry, so no setting or event handler carries over
// between rows.
TEST(FixedLengthITF, PadsToItsLengthAndAddsTheCheckDigit) {
    for (const LengthCase& c : kLengths) {
        SCOPED_TRACE(std::string(c.ClassName) + " " + StringToAnsi(c.Text));
        std::unique_ptr<TBarcode1D> b = CreateBarcode(c.ClassName);
        ASSERT_NE(b, nullptr);
        int32_t lengthErrors = 0;
        String refused;
        b->OnInvalidLength = [&](TComponent*, const String& Barcode) {
            ++lengthErrors;
            refused = Barcode;
        };
        b->SetAutoCheckDigit(c.AutoCheckDigit);
        b->SetBarcode(c.Text);
        // Reset after SetBarcode so that only reports from the FullEncoded call below are counted,
        // whatever setting the text fires itself.
        lengthErrors = 0;
        // The symbology's own rule; the component refuses an empty text before asking it.
        if (*c.Text) {
            // CheckLength answers for the raw text and the check-digit switch directly; true must
            // coincide exactly with the rows that have an expected encoding.
            EXPECT_EQ(b->CheckLength(c.Text, c.AutoCheckDigit), c.FullEncoded != nullptr);
        }
        if (c.FullEncoded) {
            EXPECT_EQ(b->FullEncoded(), String(c.FullEncoded));
            EXPECT_EQ(lengthErrors, 0);
            // The interleaved engine draws the padded digits: start, 5 pairs per 2 digits, stop.
            String fullEncoded;
            // Encode gets the unpadded text, yet the element count follows the padded result:
            // Leitcode "123" gives 14 digits, so 4 + 14*5 + 3 = 77 elements.
            EXPECT_EQ(b->Encode(c.Text, c.AutoCheckDigit, fullEncoded).size(),
                      4 + std::char_traits<char16_t>::length(c.FullEncoded) * 5 + 3);
        } else {
            // A refused length leaves FullEncoded empty and fires OnInvalidLength exactly once,
            // with the text as typed rather than padded.
            EXPECT_EQ(b->FullEncoded(), u"");
            EXPECT_EQ(lengthErrors, 1);
            EXPECT_EQ(refused, String(c.Text));
        }
    }
}

// Indexes are 1-based: in "123-5" the dash is the fourth character and in "12 4" the space the
// third, which the check against c.Text[c.Index - 1] confirms.
TEST(FixedLengthITF, ReportsNonDigitsByPosition) {
    struct Case {
        const char* ClassName;
        const char16_t* Text;
        int32_t Index;
    };
    for (const Case& c : {Case{"TBarcode1D_Leitcode", u"123-5", 4}, Case{"TBarcode1D_Identcode", u"123-5", 4},
                          Case{"TBarcode1D_ITF6", u"12 4", 3}, Case{"TBarcode1D_ITF14", u"12 4", 3},
                          Case{"TBarcode1D_ITF16", u"12 4", 3}}) {
        SCOPED_TRACE(c.ClassName);
        std::unique_ptr<TBarcode1D> b = CreateBarcode(c.ClassName);
        ASSERT_NE(b, nullptr);
        int32_t index = 0;
        char16_t ch = 0;
        b->OnInvalidChar = [&](TComponent*, int32_t i, char16_t c) {
            index = i;
            ch = c;
        };
        b->SetBarcode(c.Text);
        EXPECT_EQ(b->FullEncoded(), u"");
        EXPECT_EQ(index, c.Index);
        EXPECT_EQ(ch, c.Text[c.Index - 1]);
    }
}

// A wrong typed check digit is an invalid character at its position, whether the
// check digit is computed or typed.
TEST(FixedLengthITF, VerifiesATypedCheckDigit) {
    struct Case {
        const char* ClassName;
        const char16_t* Text;
        bool AutoCheckDigit;
    };
    // Each text ends in a wrong digit where the correct check digit is 1 for ITF-14 and Leitcode,
    // 2 for ITF-16 and 3 for Identcode, so the index reported equals the text length.
    for (const Case& c : {Case{"TBarcode1D_ITF14", u"12345678901239", true},
                          Case{"TBarcode1D_ITF14", u"12345678901239", false},
                          Case{"TBarcode1D_ITF16", u"1234567890123450", false},
                          Case{"TBarcode1D_Leitcode", u"21348075016409", false},
                          Case{"TBarcode1D_Identcode", u"563102430310", true}}) {
        SCOPED_TRACE(std::string(c.ClassName) + " " + StringToAnsi(c.Text));
        std::unique_ptr<TBarcode1D> b = CreateBarcode(c.ClassName);
        ASSERT_NE(b, nullptr);
        int32_t index = 0;
        b->OnInvalidChar = [&](TComponent*, int32_t i, char16_t) { index = i; };
        // With the switch on, a full-length ITF-14 or Identcode text is read as carrying its own
        // check digit, which is verified rather than followed by another.
        b->SetAutoCheckDigit(c.AutoCheckDigit);
        b->SetBarcode(c.Text);
        EXPECT_EQ(b->FullEncoded(), u"");
        EXPECT_EQ(index, int32_t(std::char_traits<char16_t>::length(c.Text)));
    }
}

// One row of kTexts: the text ShownText must return for a display mode and the SplitText grouping.
struct TextCase {
    const char* ClassName;
    const char16_t* Text;
    bool AutoCheckDigit;
    TDisplayText Display;
    bool Split;
    const char16_t* Shown;
};

// Grouped Leitcode puts dots after five, eight and eleven digits and a space before the check
// digit; ITF-14 pads short texts first, so "42" becomes 0000000000042 and its check digit is 0
// (2*3 + 4*1 = 10).
const TextCase kTexts[] = {
    {"TBarcode1D_Leitcode", u"2134807501640", true, dtFullEncoded, true, u"21348.075.016.40 1"},
    {"TBarcode1D_Leitcode", u"2134807501640", true, dtBarcode, true, u"21348.075.016.40"},
    {"TBarcode1D_Leitcode", u"2134807501640", true, dtFullEncoded, false, u"21348075016401"},
    {"TBarcode1D_Leitcode", u"2134807501640", true, dtBarcode, false, u"2134807501640"},
    {"TBarcode1D_Leitcode", u"123", true, dtBarcode, false, u"0000000000123"},
    {"TBarcode1D_Leitcode", u"123", true, dtFullEncoded, true, u"00000.000.001.23 6"},
    // Typed with the check digit: the typed one is never shown with dtBarcode.
    {"TBarcode1D_Leitcode", u"21348075016401", false, dtBarcode, false, u"2134807501640"},
    {"TBarcode1D_Leitcode", u"21348075016401", false, dtBarcode, true, u"21348.075.016.40"},
    {"TBarcode1D_Leitcode", u"21348075016401", false, dtFullEncoded, true, u"21348.075.016.40 1"},
    // Three digits first, then two.
    {"TBarcode1D_Identcode", u"56310243031", true, dtFullEncoded, true, u"563.10 243.031 3"},
    {"TBarcode1D_Identcode", u"56310243031", true, dtBarcode, true, u"563.10 243.031"},
    {"TBarcode1D_Identcode", u"56310243031", true, dtBarcode, false, u"56310243031"},
    {"TBarcode1D_Identcode", u"56310243031", true, dtFullEncoded, false, u"563102430313"},
    {"TBarcode1D_Identcode", u"000000000000", false, dtBarcode, false, u"00000000000"},
    {"TBarcode1D_Identcode", u"000000000000", false, dtFullEncoded, true, u"000.00 000.000 0"},
    {"TBarcode1D_ITF14", u"1234567890123", true, dtFullEncoded, true, u"1 23 45678 90123 1"},
    {"TBarcode1D_ITF14", u"1234567890123", true, dtBarcode, true, u"1 23 45678 90123"},
    {"TBarcode1D_ITF14", u"1234567890123", true, dtBarcode, false, u"1234567890123"},
    {"TBarcode1D_ITF14", u"12345678901231", false, dtBarcode, false, u"1234567890123"},
    {"TBarcode1D_ITF14", u"42", true, dtBarcode, false, u"0000000000042"},
    {"TBarcode1D_ITF14", u"42", true, dtFullEncoded, false, u"00000000000420"},
    // ITF-16 keeps the space in front of the check digit's group.
    {"TBarcode1D_ITF16", u"123456789012345", true, dtFullEncoded, true, u"1 23 45 67890 12345 2"},
    {"TBarcode1D_ITF16", u"123456789012345", true, dtBarcode, true, u"1 23 45 67890 12345 "},
    {"TBarcode1D_ITF16", u"123456789012345", true, dtBarcode, false, u"123456789012345"},
};

// Every row starts from a fresh object, and the trace names the class, text, display value and
// split flag of a failing row.
TEST(FixedLengthITF, GroupsAndCutsTheHumanReadableText) {
    for (const TextCase& c : kTexts) {
        SCOPED_TRACE(std::string(c.ClassName) + " " + StringToAnsi(c.Text) + " display " +
                     std::to_string(c.Display) + (c.Split ? " split" : ""));
        std::unique_ptr<TBarcode1D> b = CreateBarcode(c.ClassName);
        ASSERT_NE(b, nullptr);
        // The text is set before AutoCheckDigit here, the reverse of the length test; the ITF-14
        // rows show the switch still decides whether a typed last digit counts as the check digit.
        b->SetBarcode(c.Text);
        b->SetAutoCheckDigit(c.AutoCheckDigit);
        b->SetDisplayText(c.Display);
        // SplitText goes through the property protocol by name, with the strings True and False,
        // rather than through its setter.
        SetPropertyText(b.get(), "SplitText", c.Split ? u"True" : u"False");
        EXPECT_EQ(ShownText(*b), String(c.Shown));
    }
}

// The split setting is stored even while DisplayText is at its default and takes effect once
// dtFullEncoded is chosen; turning it off again gives the ungrouped full number with its check
// digit.
TEST(Leitcode, SplitTextWaitsWhileNoTextIsShown) {
    TBarcode1D_Leitcode b;
    b.SetBarcode(u"2134807501640");
    b.SetSplitText(true);
    EXPECT_TRUE(b.SplitText());
    b.SetDisplayText(dtFullEncoded);
    EXPECT_EQ(ShownText(b), u"21348.075.016.40 1");
    b.SetSplitText(false);
    EXPECT_EQ(ShownText(b), u"21348075016401");
}

// Assign copies the split setting, the text and the display mode between two Leitcode objects, so
// the destination shows the same grouped text.
TEST(Leitcode, AssignsOnlyBetweenItsOwnClass) {
    TBarcode1D_Leitcode source;
    source.SetBarcode(u"2134807501640");
    source.SetSplitText(true);
    source.SetDisplayText(dtFullEncoded);
    TBarcode1D_Leitcode dest;
    dest.Assign(&source);
    EXPECT_TRUE(dest.SplitText());
    EXPECT_EQ(dest.FullEncoded(), u"21348075016401");
    EXPECT_EQ(ShownText(dest), u"21348.075.016.40 1");

    TBarcode1D_Identcode ident;
    // An Identcode is refused as destination too, and its own SplitText stays false after the
    // throw.
    EXPECT_THROW(ident.Assign(&source), EBarcode1DError);
    EXPECT_FALSE(ident.SplitText());
    TBarcode1D_Code25Interleaved interleaved;
    try {
        dest.Assign(&interleaved);
        FAIL() << "an Interleaved 2 of 5 source must be refused";
    } catch (const EBarcode1DError& e) {
        // The message names the source class first, then the destination.
        EXPECT_STREQ(e.what(), "Cannot assign a TBarcode1D_Code25Interleaved to a TBarcode1D_Leitcode");
    }
}

// Both classes come from the registry by name and have the computed check digit on without it
// being set.
TEST(Leitcode, BothClassesAreRegisteredAndAddTheCheckDigit) {
    for (const char* name : {"TBarcode1D_Leitcode", "TBarcode1D_Identcode"}) {
        SCOPED_TRACE(name);
        std::unique_ptr<TBarcode1D> b = CreateBarcode(name);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->ClassName(), name);
        EXPECT_TRUE(b->AutoCheckDigit());
    }
}

} // namespace
