/*
 * Supplies a test symbology whose TBarcodeSettings hooks are lambdas that read this object's
 * fields at call time, so a test may change spacings, patterns or hooks after Settings() and the
 * next layout or drawing sees the change. Encode builds the pattern from Start, one PatternPerChar
 * per input character, then Stop. The other hooks report the configured fields or forward to the
 * optional OnText and OnElement functions. Every capturing lambda holds the this pointer, so the
 * fixture must outlive any settings taken from it.
 */
#pragma once
// A minimal symbology bound into TBarcodeSettings the way a component binds its operations:
// digits only, each digit a given element pattern, quiet zones and text hooks configurable.

#include "barcode/core/pCore1D.h"

#include <functional>
#include <map>

namespace stavora::test {

struct FixtureSymbology {
    String PatternPerChar = u"50"; // what each digit encodes to
    String Start, Stop;
    int32_t LeftSpacing = 0; // quiet zones, in modules
    int32_t RightSpacing = 0;
    int32_t LeftTextWidth = 0; // texts in the quiet zones, horizontal units
    int32_t RightTextWidth = 0;
    bool DigitsOnly = true;
    std::function<void(TCanvas*, TDrawTextStep, TBarcodeSettings&, TBarcodeParameters&, bool&, TPoint&,
                       TPoint&)>
        OnText;
    std::function<void(int32_t, TElementKind, TColor&, int32_t&, int32_t&, int32_t&, int32_t&)> OnElement;
    int32_t DrawBarcodeCalls = 0;

    TBarcodeSettings Settings() {
        TBarcodeSettings s;
        // When the layout gets a bar height of 0, it uses this Height times the module, so module
        // 2 gives 60 units.
        s.Height = 30;
        s.DisplayText = dtNone;
        s.Encode = [this](const String& Barcode, bool, String& FullEncoded) {
            FullEncoded = Barcode;
            String pattern = Start;
            for (size_t i = 0; i < Barcode.size(); ++i)
                pattern += PatternPerChar;
            return pattern + Stop;
        };
        s.ParseBarcode = [](const TBarcodeText& Text, String& FullEncoded, int32_t& Error) {
            FullEncoded = Text.Barcode;
            Error = 0;
            return Text.Barcode;
        };
        s.DataToText = [](const AnsiString& Data) { return AnsiToString(Data); };
        s.CheckLength = [](const String& Barcode, bool) { return !Barcode.empty(); };
        s.FindInvalidChar = [this](const TBarcodeText& Text, bool) {
            for (size_t i = 0; i < Text.Barcode.size(); ++i)
                if (DigitsOnly && (Text.Barcode[i] < u'0' || Text.Barcode[i] > u'9')) return int32_t(i) + 1;
            return 0;
        };
        s.GetQuietZones = [this](TCanvas*, TFont*, const String&, TDisplayText, TTextAlignment, int32_t& Lw,
                                 int32_t& Rw, int32_t& Ls, int32_t& Rs, int32_t&, int32_t&, double, int32_t,
                                 int32_t) {
            Lw = LeftTextWidth;
            Rw = RightTextWidth;
            Ls = LeftSpacing;
            Rs = RightSpacing;
        };
        s.DoDrawText = [this](TCanvas* c, TDrawTextStep Step, TBarcodeSettings& St, TBarcodeParameters& p,
                              bool& Proceed, TPoint& Lt, TPoint& Rb, int32_t*&) {
            // The trailing int32_t*& argument is not forwarded, so OnText cannot change it.
            if (OnText) OnText(c, Step, St, p, Proceed, Lt, Rb);
        };
        s.AdjustElement = [this](int32_t i, TElementKind k, TColor& c, int32_t& x, int32_t& y, int32_t& w,
                                 int32_t& h) {
            if (OnElement) OnElement(i, k, c, x, y, w, h);
        };
        s.DoDrawBarcode = [this](TCanvas*, const TBarcodeSettings&, const TBarcodeParameters&) {
            ++DrawBarcodeCalls;
        };
        return s;
    }
};

inline TBarcodeText Text(const String& s) {
    return TBarcodeText{beUnicode, s};
}

} // namespace stavora::test
