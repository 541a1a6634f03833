// The symbology operations as the engine sees them: settings bound to the component, result
// codes turned into events, the full encoded text and the text hooks.
#include "tests/component/Fixtures.h"

#include "barcode/core/pCommon1D.h"
#include "catalogue/pCatalogue.h"
#include "catalogue/pMessages.h"
#include "platform/Image.h"
#include "platform/Printer.h"

#include <gmock/gmock.h>

#include <functional>

namespace stavora {
namespace {

using test::TDigitsBarcode;

// Every event a component can fire for a bad barcode, as one line each.
struct EventLog {
    // Each fired event is appended as one line in firing order, so the tests can compare the whole
    // sequence with ElementsAre.
    std::vector<std::string> Lines;
    // Assigning replaces any handlers already set. Each handler keeps a pointer to this log, so
    // the log must stay alive as long as events can fire.
    void Attach(TBarcode1D& b) {
        // Prints the reported position and the character's code as decimal numbers; an 'A' at
        // position 3 gives "char 3 65".
        b.OnInvalidChar = [this](TComponent*, int32_t i, char16_t c) {
            Lines.push_back("char " + std::to_string(i) + " " + std::to_string(int(c)));
        };
        b.OnInvalidLength = [this](TComponent*, const String& s) {
            // An empty text gives "length " with its trailing space, which is what the
            // empty-barcode test expects.
            Lines.push_back("length " + StringToBytes(s));
        };
        b.OnInvalidDataChar = [this](TComponent*, int32_t i, char c) {
            // Casting through uint8_t keeps a high byte positive where char is signed, so byte 200
            // prints as 200 and not -56.
            Lines.push_back("datachar " + std::to_string(i) + " " + std::to_string(int(uint8_t(c))));
        };
        b.OnInvalidDataLength = [this](TComponent*, const AnsiString& d) {
            Lines.push_back("datalength " + d);
        };
    }
};

// Setup runs before the log is attached, so each expected line is the one reported during Draw,
// not during the setter.
TEST(ResultEvents, ReportPositionsCharactersAndBytes) {
    const struct {
        const char* Name;
        std::function<void(TDigitsBarcode&)> Setup;
        const char* Expected;
    } cases[] = {
        {"bad character", [](auto& b) { b.SetBarcode(u"12A4"); }, "char 3 65"},
        {"position past the end",
         [](auto& b) {
             // A forced position beyond the two-character text is reported as position -3 with
             // character 0.
             b.ForcedInvalid = 3;
             b.SetBarcode(u"12");
         },
         "char -3 0"},
        {"failure without position",
         [](auto& b) {
             // A negative result with no position passes through unchanged, again with character
             // 0.
             b.ForcedInvalid = -2;
             b.SetBarcode(u"12");
         },
         "char -2 0"},
        {"bad length",
         [](auto& b) {
             b.MaxLength = 3;
             b.SetBarcode(u"1234");
         },
         "length 1234"},
        {"bad byte",
         [](auto& b) {
             // Byte positions count from 1, like character positions: the byte 200 in second place
             // gives "datachar 2 200".
             b.SetData(std::string{'1', char(200)});
         },
         "datachar 2 200"},
        {"byte past the end",
         [](auto& b) {
             // The byte variant maps a position past the data to -3 in the same way as the text
             // variant.
             b.ForcedInvalid = 7;
             b.SetData("1");
         },
         "datachar -3 0"},
        {"byte failure",
         [](auto& b) {
             b.ForcedInvalid = -2;
             b.SetData("1");
         },
         "datachar -2 0"},
        {"bad byte length",
         [](auto& b) {
             b.MaxLength = 1;
             b.SetData("12");
         },
         "datalength 12"},
    };
    // A fresh barcode per case keeps ForcedInvalid and MaxLength from leaking into later cases.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TDigitsBarcode b;
        c.Setup(b);
        EventLog log;
        log.Attach(b);
        // Each failing case must fail drawing, leave the barcode unverified and fire exactly one
        // event.
        EXPECT_FALSE(b.Draw());
        EXPECT_FALSE(b.Verified());
        EXPECT_THAT(log.Lines, testing::ElementsAre(c.Expected));
    }
}

// Operations that use the component's own barcode fire its event, while overloads given an
// explicit text fail with the same code 3 but stay silent.
TEST(ResultEvents, FireForTheOwnBarcodeOnlyAndNeverThrow) {
    TImage image;
    TDigitsBarcode b;
    // With an image attached, Draw and DrawTo with a null canvas have a target to draw on.
    b.SetImage(&image);
    b.SetBarcode(u"12A4");
    EventLog log;
    log.Attach(b);
    TBitmap bitmap;
    bitmap.SetSize(50, 50);
    // These output values are shared by all rows and never checked; only return codes and events
    // are compared.
    int32_t w, h, sw, sh;
    double mw, mh, msw, msh;
    const TBarcodeTextDefine text;

    const struct {
        const char* Name;
        std::function<int32_t()> Run;
        bool Fires;
    } cases[] = {
        {"Draw", [&] { return b.Draw() ? 0 : 3; }, true},
        {"Clear", [&] { return b.Clear(true) ? 0 : 3; }, true},
        {"Size", [&] { return b.Size(w, h, sw, sh) ? 0 : 3; }, true},
        {"DrawTo", [&] { return b.DrawTo(&bitmap.Canvas(), 0, 0); }, true},
        {"DrawTo on the image", [&] { return b.DrawTo(nullptr, 0, 0); }, true},
        {"DrawToSize", [&] { return b.DrawToSize(w, h, sw, sh, &bitmap.Canvas()); }, true},
        {"PrintSize", [&] { return b.PrintSize(mw, mh, msw, msh, 0.5); }, true},
        {"Print", [&] { return b.Print(10, 10, 0.5); }, true},
        {"CopyToClipboard", [&] { return b.CopyToClipboard(); }, true},
        {"DrawTo text",
         [&] { return b.DrawTo(&bitmap.Canvas(), 0, 0, u"12A4", true, clBlack, clWhite, text, 2, 1, 0, 0); },
         false},
        {"DrawTo data",
         [&] {
             return b.DrawTo(&bitmap.Canvas(), 0, 0, AnsiString("12A4"), true, clBlack, clWhite, text, 2, 1,
                             0, 0);
         },
         false},
        {"DrawToSize text",
         [&] { return b.DrawToSize(w, h, sw, sh, &bitmap.Canvas(), u"12A4", true, text, 2, 1, 0, 0); },
         false},
        {"PrintSize text",
         [&] { return b.PrintSize(mw, mh, msw, msh, u"12A4", true, text, 2, 0.5, 0, 0, 0); }, false},
        {"Print text",
         [&] { return b.Print(10, 10, u"12A4", true, clBlack, clWhite, text, 2, 0.5, 0, 0, 0); }, false},
        {"CopyToClipboard text",
         [&] { return b.CopyToClipboard(u"12A4", true, clBlack, clWhite, text, 2, 1, 0, 0); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The barcode stays invalid and unverified, so every firing row reports the same bad
        // character again; this shows validation repeats on each call.
        log.Lines.clear();
        // Bool-returning operations are mapped from false to 3 so that every row compares against
        // one code.
        EXPECT_EQ(c.Run(), 3);
        if (c.Fires)
            EXPECT_THAT(log.Lines, testing::ElementsAre("char 3 65"));
        else
            EXPECT_THAT(log.Lines, testing::IsEmpty());
    }
}

TEST(ResultEvents, AVerifiedBarcodeIsNotValidatedAgainWithoutImage) {
    TDigitsBarcode b;
    b.SetBarcode(u"12");
    EventLog log;
    log.Attach(b);
    // Validation still succeeds and sets the verified flag even though nothing is drawn.
    EXPECT_FALSE(b.Draw()) << "nothing drawn without an image";
    EXPECT_TRUE(b.Verified());
    b.ForcedInvalid = 1; // a change the component does not know of
    // The verified flag skips validation, so the forced failure fails the draw but reports
    // nothing.
    EXPECT_FALSE(b.Draw());
    EXPECT_THAT(log.Lines, testing::IsEmpty());
    b.SetAutoCheckDigit(false); // clears the verified flag: validated again
    // The event fires inside the setter itself, with no further Draw call, and names '1' (code 49)
    // at position 1.
    EXPECT_THAT(log.Lines, testing::ElementsAre("char 1 49"));
}

// Parses "bad" as a failure at position 2, leaving a partial full text behind.
class TParsingBarcode : public TDigitsBarcode {
public:
    // Accepting every character lets "bad" get past the character check and reach ParseBarcode.
    bool IsValidChar(const String&, int32_t, bool) override { return true; }
    String ParseBarcode(const TBarcodeText& Text, String& FullEncoded, int32_t& ErrorIndex) override {
        // The base parse runs first so that its outputs can then be overwritten for "bad" only.
        const String parsed = TDigitsBarcode::ParseBarcode(Text, FullEncoded, ErrorIndex);
        if (Text.Barcode == u"bad") {
            FullEncoded = u"b";
            // Position 2 of "bad" is 'a', which later gives the event "char 2 97".
            ErrorIndex = 2;
        }
        return parsed;
    }
};

// No symbology of the catalogue has a symbol without data: an empty text or an empty byte
// barcode is an invalid length, never a symbol no reader takes or an empty pattern.
TEST(ResultEvents, AnEmptyBarcodeIsAnInvalidLengthForEverySymbology) {
    // Each registered symbology is created through its class type and checked the same way.
    for (const TCatalogueEntry* row : AvailableComponents()) {
        SCOPED_TRACE(row->ClassType);
        std::unique_ptr<TBarcode1D> b = CreateBarcode(row->ClassType);
        ASSERT_NE(b, nullptr);
        EventLog log;
        log.Attach(*b);
        b->SetBarcode(u"");
        // Clearing here discards anything the setter reported, so only the report from the
        // FullEncoded call below is counted.
        log.Lines.clear();
        EXPECT_EQ(b->FullEncoded(), u"");
        EXPECT_FALSE(b->Verified());
        EXPECT_THAT(log.Lines, testing::ElementsAre("length "));
        // The message text for an empty input states the length as 0.
        EXPECT_THAT(StringToUtf8(InvalidLengthText(b.get(), u"")),
                    testing::StartsWith("Invalid barcode length: 0"));

        b->SetData("");
        log.Lines.clear();
        EXPECT_EQ(b->FullEncoded(), u"");
        EXPECT_THAT(log.Lines, testing::ElementsAre("datalength "));
        // The drawing operations refuse it with the same code.
        int32_t width = 0, height = 0, symbolWidth = 0, symbolHeight = 0;
        // Unlike the code 3 seen for a bad character, a refused empty barcode returns -1 here,
        // even with a null canvas.
        EXPECT_EQ(b->DrawToSize(width, height, symbolWidth, symbolHeight, nullptr, 1, 50, 0, 96, 96), -1);
    }
}

TEST(FullEncodedText, IsTheEncodedTextWithCheckCharacters) {
    TDigitsBarcode digits;
    digits.SetBarcode(u"123");
    // The fixture appends a check character to "123" while the auto check digit is on, and
    // computing the text marks the barcode verified.
    EXPECT_EQ(digits.FullEncoded(), u"1236");
    EXPECT_TRUE(digits.Verified());
    digits.SetAutoCheckDigit(false);
    EXPECT_EQ(digits.FullEncoded(), u"123");

    EventLog log;
    log.Attach(digits);
    // 'x' (code 120) in second place fails the character check, so FullEncoded stays empty.
    digits.SetBarcode(u"1x");
    log.Lines.clear();
    EXPECT_EQ(digits.FullEncoded(), u"");
    EXPECT_THAT(log.Lines, testing::ElementsAre("char 2 120"));
    EXPECT_FALSE(digits.Verified());

    // The base symbology carries the text unchanged.
    TBarcode1D plain;
    plain.SetBarcode(u"any text");
    // TBarcode1D itself neither checks nor changes the text.
    EXPECT_EQ(plain.FullEncoded(), u"any text");

    // A parse failure reports its position and leaves what the parser wrote.
    TParsingBarcode parsing;
    EventLog parseLog;
    parseLog.Attach(parsing);
    parsing.SetBarcode(u"bad");
    parseLog.Lines.clear();
    // Unlike a character-check failure, a parse failure keeps the partial text the parser wrote.
    EXPECT_EQ(parsing.FullEncoded(), u"b");
    EXPECT_THAT(parseLog.Lines, testing::ElementsAre("char 2 97"));
    EXPECT_FALSE(parsing.Verified());
}

// Overrides every bound operation to prove the engine reaches the subclass.
class TBindingBarcode : public TDigitsBarcode {
public:
    // Records the override calls in order, so that the pipeline's sequence can be compared.
    std::vector<std::string> Calls;
    // Makes the subclass's answer visible as HeightModulated in the copied settings.
    bool IsHeightModulated() override { return true; }
    bool CheckLength(const String& B, bool A) override {
        Calls.push_back("CheckLength");
        return TDigitsBarcode::CheckLength(B, A);
    }
    int32_t FindInvalidChar(const TBarcodeText& T, bool A) override {
        Calls.push_back("FindInvalidChar");
        return TDigitsBarcode::FindInvalidChar(T, A);
    }
    String ParseBarcode(const TBarcodeText& T, String& F, int32_t& E) override {
        Calls.push_back("ParseBarcode");
        return TDigitsBarcode::ParseBarcode(T, F, E);
    }
    String Encode(const String& B, bool A, String& F) override {
        Calls.push_back("Encode");
        return TDigitsBarcode::Encode(B, A, F);
    }
    String DataToText(const AnsiString& D) override {
        Calls.push_back("DataToText");
        return TDigitsBarcode::DataToText(D);
    }
    void GetQuietZones(TCanvas*, TFont*, const String&, TDisplayText, TTextAlignment, int32_t& LW,
                       int32_t& RW, int32_t& LS, int32_t& RS, int32_t& LH, int32_t& RH, double, int32_t,
                       int32_t) override {
        Calls.push_back("GetQuietZones");
        // Fixed values are written regardless of the inputs, so the layout does not depend on the
        // font or the text.
        LW = RW = LH = RH = 0;
        LS = RS = 2;
    }
    void DoDrawText(TCanvas* C, TDrawTextStep S, TBarcodeSettings& St, TBarcodeParameters& P, bool& Go,
                    TPoint& LT, TPoint& RB, int32_t*& Dx) override {
        // The drawing step is recorded as its integer value, so the three steps appear as 0, 1 and
        // 2.
        Calls.push_back("DoDrawText " + std::to_string(int(S)));
        TDigitsBarcode::DoDrawText(C, S, St, P, Go, LT, RB, Dx);
    }
    void AdjustElement(int32_t Index, TElementKind, TColor&, int32_t&, int32_t&, int32_t&,
                       int32_t&) override {
        // Logging only element 1 keeps a single entry however many elements the symbol has; the
        // base adjustment is not called.
        if (Index == 1) Calls.push_back("AdjustElement");
    }
    void DoDrawBarcode(TCanvas* C, const TBarcodeSettings& S, const TBarcodeParameters& P) override {
        Calls.push_back("DoDrawBarcode");
        TDigitsBarcode::DoDrawBarcode(C, S, P);
    }
};

TEST(Settings, CopyTheComponentAndCallBackIntoTheSubclass) {
    TBindingBarcode b;
    b.SetModule(2);
    b.SetHeight(30);
    b.SetRatio(2.5);
    b.SetAutoCheckDigit(false);
    b.SetTextCSpacing(3);
    b.SetTextHSpacing(4);
    b.SetTextVSpacing(5);
    b.SetDisplayText(dtBarcode);
    b.SetTextPosition(tpTopOut);
    b.SetTextAlignment(taRight);
    b.SetExtraFontSize(6);
    b.SetOrientation(boTopBottom);
    // The settings are a copy taken at this point; the font is shared by pointer with the
    // component.
    const TBarcodeSettings s = b.GetSettings();
    EXPECT_EQ(s.Module, 2);
    EXPECT_EQ(s.Height, 30);
    EXPECT_DOUBLE_EQ(s.Ratio, 2.5);
    // Top-to-bottom orientation becomes an angle of 270.
    EXPECT_EQ(s.Angle, 270);
    EXPECT_FALSE(s.AutoCheckDigit);
    EXPECT_EQ(s.TextCSpacing, 3);
    EXPECT_EQ(s.TextHSpacing, 4);
    EXPECT_EQ(s.TextVSpacing, 5);
    EXPECT_EQ(s.DisplayText, dtBarcode);
    EXPECT_EQ(s.TextPosition, tpTopOut);
    EXPECT_EQ(s.TextAlignment, taRight);
    EXPECT_EQ(s.TextFont, &b.TextFont());
    EXPECT_EQ(s.ExtraFontSize, 6);
    EXPECT_TRUE(s.HeightModulated);
    // An explicit angle overrides the one derived from the orientation.
    EXPECT_EQ(b.GetSettings(true, 33).Angle, 33);
    // Indexed by each enumerator's value, so left-right gives 0, right-left 180, top-bottom 270
    // and bottom-top 90.
    const int32_t angles[] = {0, 180, 270, 90};
    for (auto o : {boLeftRight, boRightLeft, boTopBottom, boBottomTop}) {
        b.SetOrientation(o);
        EXPECT_EQ(b.GetSettings().Angle, angles[o]);
    }

    // A drawing of a byte barcode goes through every operation, in the pipeline's order.
    b.SetOrientation(boLeftRight);
    b.SetData("12");
    // Calls made by the setters are dropped, so only the drawing's own sequence is checked.
    b.Calls.clear();
    TBitmap bitmap;
    bitmap.SetSize(200, 100);
    // DrawTo returns 0 on success. Byte data is converted by DataToText after Encode and before
    // the layout steps.
    ASSERT_EQ(b.DrawTo(&bitmap.Canvas(), 0, 0), 0);
    EXPECT_THAT(b.Calls, testing::ElementsAre("CheckLength", "FindInvalidChar", "ParseBarcode", "Encode",
                                              "DataToText", "GetQuietZones", "DoDrawText 0", "AdjustElement",
                                              "DoDrawText 1", "DoDrawText 2", "DoDrawBarcode"));
}

TEST(TextHooks, PrepareMayReplaceTheTextAndItsOptionsPrintMayNot) {
    TDigitsBarcode b;
    b.SetBarcode(u"123");
    b.SetDisplayText(dtBarcode);
    TFont big;
    big.SetSize(20);
    std::vector<std::string> seen;
    // Runs once per drawing step with the live parameters; the assertions inside check that every
    // call has a sender, a canvas and Go set.
    b.OnDrawText = [&](TComponent* Sender, TCanvas* Canvas, TDrawTextStep Step, TBarcodeCustomParameters& p,
                       bool& Go, TPoint&, TPoint&, int32_t*&) {
        EXPECT_EQ(Sender, &b);
        EXPECT_NE(Canvas, nullptr);
        EXPECT_TRUE(Go);
        seen.push_back(std::to_string(int(Step)) + ":" + StringToBytes(p.Text));
        // Only changes made at the prepare step are kept: the later steps see "XY", and their own
        // edits never reach OnDrawBarcode.
        if (Step == dtsPrepare) {
            p.Text = u"XY";
            p.TextFont = &big;
            p.TextAlignment = taLeft;
        } else {
            p.Text = u"ignored";
            p.TextAlignment = taRight;
        }
    };
    TBarcodeCustomParameters last;
    // Captures the final parameters handed to the barcode hook, after all text steps.
    b.OnDrawBarcode = [&](TComponent*, TCanvas*, const TBarcodeCustomParameters& p) { last = p; };
    TBitmap bitmap;
    bitmap.SetSize(200, 200);
    ASSERT_EQ(b.DrawTo(&bitmap.Canvas(), 3, 4), 0);
    EXPECT_THAT(seen, testing::ElementsAre("0:123", "1:XY", "2:XY"));
    // The replaced display text travels on, while the encoded text keeps the check character,
    // "1236".
    EXPECT_EQ(last.Text, u"XY");
    EXPECT_EQ(last.FullEncoded, u"1236");
    EXPECT_EQ(last.TextFont, &big);
    EXPECT_EQ(last.TextAlignment, taLeft);
    EXPECT_EQ(last.DisplayText, dtBarcode);
    // The total position equals the offsets given to DrawTo.
    EXPECT_EQ(last.Total_Left, 3);
    EXPECT_EQ(last.Total_Top, 4);
    EXPECT_EQ(last.Symbol_Width, 13);
    EXPECT_EQ(last.Symbol_Height, 90);
    // A density rate of 1.0 on this bitmap canvas.
    EXPECT_DOUBLE_EQ(last.DensityRate, 1.0);
}

TEST(TextHooks, ByteBarcodesShowTheirAnsiText) {
    // 0x80 is the euro sign in the ANSI code page; as a character code it would be a control.
    TBarcode1D b;
    // Byte data is held as raw bytes; only its displayed text goes through the ANSI code page.
    b.SetData(std::string{char(0x80), 'A'});
    b.SetDisplayText(dtBarcode);
    String shown;
    b.OnDrawText = [&](TComponent*, TCanvas*, TDrawTextStep Step, TBarcodeCustomParameters& p, bool&, TPoint&,
                       TPoint&, int32_t*&) {
        if (Step == dtsPrepare) shown = p.Text;
    };
    TBitmap bitmap;
    bitmap.SetSize(100, 100);
    // The base symbology encodes no elements: nothing is drawn, yet the layout succeeds.
    EXPECT_EQ(b.DrawTo(&bitmap.Canvas(), 0, 0), 0);
    // The prepare step sees the converted text, the euro sign followed by 'A'.
    EXPECT_EQ(shown, u"\u20ACA");
    // DataToText performs the same conversion when called directly.
    EXPECT_EQ(b.DataToText("\x80"), u"\u20AC");
}

} // namespace
} // namespace stavora
