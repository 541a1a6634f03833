// MSI: every check method and modulo-11 weighting, the digit patterns, invalid
// characters, the refused modulo-11 value 10, the change protocol and assignment.
#include "barcode/linear/pMSI.h"
#include "platform/Bitmap.h"
#include "tests/support/Utf8.h"

#include <gtest/gtest.h>

#include <memory>

using namespace stavora;

namespace {

using test::Utf8;

constexpr const char16_t* kStart = u"60";
constexpr const char16_t* kStop = u"515";

struct Reported {
    int32_t Index = 0;
    char16_t Char = u'?';
};

Reported Report(TBarcode1D_MSI& Symbol, const String& Text) {
    Reported reported;
    Symbol.OnInvalidChar = [&reported](TComponent*, int32_t Index, char16_t Char) {
        reported = {Index, Char};
    };
    Symbol.SetBarcode(Text);
    Symbol.FullEncoded();
    Symbol.OnInvalidChar = nullptr; // the handler refers to this frame
    return reported;
}

} // namespace

TEST(MSI, CheckDigitsOfEveryMethodAndWeighting) {
    struct Case {
        TCheckMethod Method;
        TMod11Weighting Weighting;
        const char16_t* Text;
        const char16_t* FullEncoded;
    };
    const Case cases[] = {
        {cmMod10, mwIBM, u"1234", u"12344"}, // doubled 4 and 2: 8 + 3 + 4 + 1 = 16
        {cmMod10, mwIBM, u"1234567890", u"12345678903"},
        {cmMod10, mwIBM, u"", u"0"},
        {cmMod11, mwIBM, u"1234", u"12343"},       // 8 + 9 + 8 + 5 = 30, 11 - 8
        {cmMod11, mwNCR, u"1234", u"12343"},       // the weightings part after six digits
        {cmMod11, mwIBM, u"1234567", u"12345674"}, // 1 weighted 2 again: 106
        {cmMod11, mwNCR, u"1234567", u"12345679"}, // 1 weighted 8: 112
        {cmMod11, mwIBM, u"0", u"00"},             // (11 - 0) mod 11
        {cmMod1010, mwIBM, u"1234", u"123448"},    // second digit over "12344"
        {cmMod1010, mwIBM, u"", u"00"},
        {cmMod1110, mwIBM, u"1234", u"123430"}, // modulo 10 over "12343"
        {cmMod1110, mwNCR, u"1234567", u"123456790"},
        // A modulo-11 value of 10 stays ':' and counts 10 in the modulo-10 step (doubled: 11).
        {cmMod11, mwIBM, u"6", u"6:"},
        {cmMod1110, mwIBM, u"6", u"6:3"},
    };
    for (const Case& c : cases) {
        TBarcode1D_MSI symbol;
        symbol.SetCheckMethod(c.Method);
        symbol.SetMod11Weighting(c.Weighting);
        EXPECT_EQ(symbol.AddCheckDigit(c.Text), String(c.FullEncoded))
            << Utf8(c.Text) << " method " << int(c.Method);
        String fullEncoded;
        symbol.Encode(c.Text, true, fullEncoded);
        EXPECT_EQ(fullEncoded, String(c.FullEncoded)) << Utf8(c.Text) << " method " << int(c.Method);
        symbol.Encode(c.Text, false, fullEncoded);
        EXPECT_EQ(fullEncoded, String(c.Text));
    }
}

TEST(MSI, PatternIsStartDigitBitsAndStop) {
    TBarcode1D_MSI symbol;
    String fullEncoded;
    EXPECT_EQ(symbol.Encode(u"09", false, fullEncoded), String(kStart) + u"51515151" + u"60515160" + kStop);
    EXPECT_EQ(symbol.Encode(u"1234", true, fullEncoded),
              String(kStart) + u"51515160" + u"51516051" + u"51516060" + u"51605151" + u"51605151" + kStop);
    EXPECT_EQ(symbol.Encode(u"", false, fullEncoded), String(kStart) + kStop);
    // ':' has no pattern: encoding it directly leaves it out rather than reading past the table.
    symbol.SetCheckMethod(cmMod11);
    EXPECT_EQ(symbol.Encode(u"6", true, fullEncoded), String(kStart) + u"51606051" + kStop);
    EXPECT_EQ(fullEncoded, u"6:");
}

TEST(MSI, NonDigitsAndAModulo11ValueOfTenAreRefused) {
    struct Case {
        TCheckMethod Method;
        TMod11Weighting Weighting;
        bool AutoCheckDigit;
        const char16_t* Text;
        int32_t Result;
    };
    const Case cases[] = {
        {cmMod10, mwIBM, true, u"12A4", 3},
        {cmMod10, mwIBM, true, u"", 0},
        {cmMod10, mwIBM, true, u"6", 0},
        {cmMod1010, mwIBM, true, u"6", 0},
        {cmMod11, mwIBM, true, u"6", 2}, // the check character's position
        {cmMod1110, mwIBM, true, u"6", 2},
        {cmMod11, mwIBM, false, u"6", 0},      // without check digits nothing is computed
        {cmMod11, mwIBM, true, u"6000000", 8}, // 6 weighted 2
        {cmMod11, mwNCR, true, u"6000000", 0}, // 6 weighted 8
        {cmMod11, mwIBM, true, u"6A", 2},      // a bad character is reported first
    };
    for (const Case& c : cases) {
        TBarcode1D_MSI symbol;
        symbol.SetCheckMethod(c.Method);
        symbol.SetMod11Weighting(c.Weighting);
        EXPECT_EQ(symbol.FindInvalidChar(TBarcodeText{beUnicode, c.Text}, c.AutoCheckDigit), c.Result)
            << Utf8(c.Text) << " method " << int(c.Method);
    }

    // Through the component: the position lies past the text, so the event gets -3 and #0,
    // nothing is encoded and drawing reports the position.
    TBarcode1D_MSI symbol;
    symbol.SetCheckMethod(cmMod11);
    const Reported reported = Report(symbol, u"6");
    EXPECT_EQ(reported.Index, -3);
    EXPECT_EQ(reported.Char, u'\0');
    EXPECT_EQ(symbol.FullEncoded(), u"");
    TBitmap bitmap;
    bitmap.SetSize(10, 10);
    int32_t width = 0, height = 0, symbolWidth = 0, symbolHeight = 0;
    EXPECT_EQ(symbol.DrawToSize(width, height, symbolWidth, symbolHeight, &bitmap.Canvas(), String(u"6"),
                                true, TBarcodeTextDefine{}, 2.0, 1, 0, 0),
              2);

    const Reported digit = Report(symbol, u"12A4");
    EXPECT_EQ(digit.Index, 3);
    EXPECT_EQ(digit.Char, u'A');
}

TEST(MSI, SettersFollowTheirChangeProtocol) {
    struct Case {
        bool AutoCheckDigit;
        TCheckMethod Method;
        bool SetWeighting; // else set the method to cmMod1010
        int32_t Changes;
    };
    const Case cases[] = {
        {true, cmMod10, false, 1},  {false, cmMod10, false, 0}, // only stored: no check digits are drawn
        {true, cmMod11, true, 1},   {true, cmMod1110, true, 1},
        {true, cmMod10, true, 0}, // the weighting is not used
        {true, cmMod1010, true, 0}, {false, cmMod11, true, 0},
    };
    for (const Case& c : cases) {
        TBarcode1D_MSI symbol;
        symbol.SetAutoCheckDigit(c.AutoCheckDigit);
        symbol.SetCheckMethod(c.Method);
        int32_t changes = 0;
        symbol.OnChange = [&changes](TComponent*) { ++changes; };
        if (c.SetWeighting) {
            symbol.SetMod11Weighting(mwNCR);
            symbol.SetMod11Weighting(mwNCR);
            EXPECT_EQ(symbol.Mod11Weighting(), mwNCR);
        } else {
            symbol.SetCheckMethod(cmMod1010);
            symbol.SetCheckMethod(cmMod1010);
            EXPECT_EQ(symbol.CheckMethod(), cmMod1010);
        }
        EXPECT_EQ(changes, c.Changes) << "method " << int(c.Method) << " weighting " << c.SetWeighting;
    }
}

TEST(MSI, ChangingTheCheckRulesRevalidatesAVerifiedText) {
    // "6" is fine with modulo 10 and refused with modulo 11; "6000000" is refused with the
    // IBM weights only.
    TBarcode1D_MSI symbol;
    symbol.SetBarcode(u"6");
    EXPECT_EQ(symbol.FullEncoded(), u"67");
    EXPECT_TRUE(symbol.Verified());
    symbol.SetCheckMethod(cmMod11);
    EXPECT_FALSE(symbol.Verified());
    EXPECT_EQ(symbol.FullEncoded(), u"");

    symbol.SetMod11Weighting(mwNCR);
    symbol.SetBarcode(u"6000000");
    EXPECT_EQ(symbol.FullEncoded(), u"60000007");
    symbol.SetMod11Weighting(mwIBM);
    EXPECT_EQ(symbol.FullEncoded(), u"");

    // Assignment brings the source's rules: the destination's verdict on its own is stale.
    TBarcode1D_MSI source;
    source.SetBarcode(u"6");
    source.SetCheckMethod(cmMod1110);
    TBarcode1D_MSI dest;
    dest.SetBarcode(u"6");
    EXPECT_EQ(dest.FullEncoded(), u"67");
    dest.Assign(&source);
    EXPECT_EQ(dest.CheckMethod(), cmMod1110);
    EXPECT_EQ(dest.FullEncoded(), u"");
}

TEST(MSI, AssignCopiesTheOwnPropertiesAndRefusesOtherClasses) {
    TBarcode1D_MSI source;
    source.SetBarcode(u"1234");
    source.SetCheckMethod(cmMod1110);
    source.SetMod11Weighting(mwNCR);
    TBarcode1D_MSI dest;
    dest.Assign(&source);
    EXPECT_EQ(dest.Barcode(), u"1234");
    EXPECT_EQ(dest.CheckMethod(), cmMod1110);
    EXPECT_EQ(dest.Mod11Weighting(), mwNCR);

    TBarcode1D other;
    try {
        dest.Assign(&other);
        FAIL() << "assigning a plain component must raise";
    } catch (const EBarcode1DError& e) {
        EXPECT_STREQ(e.what(), "Cannot assign a TBarcode1D to a TBarcode1D_MSI");
    }
}

TEST(MSI, RegisteredAndTakesItsPropertiesByName) {
    std::unique_ptr<TBarcode1D> symbol = CreateBarcode("TBarcode1D_MSI");
    ASSERT_NE(symbol, nullptr);
    EXPECT_EQ(symbol->ClassName(), "TBarcode1D_MSI");
    String text;
    ASSERT_TRUE(GetPropertyText(symbol.get(), "CheckMethod", text));
    EXPECT_EQ(text, u"cmMod10");
    ASSERT_TRUE(GetPropertyText(symbol.get(), "Mod11Weighting", text));
    EXPECT_EQ(text, u"mwIBM");
    SetPropertyText(symbol.get(), "CheckMethod", u"cmMod1110");
    SetPropertyText(symbol.get(), "Mod11Weighting", u"mwNCR");
    auto& msi = static_cast<TBarcode1D_MSI&>(*symbol);
    EXPECT_EQ(msi.CheckMethod(), cmMod1110);
    EXPECT_EQ(msi.Mod11Weighting(), mwNCR);
}
