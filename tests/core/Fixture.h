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
        s.Height = 30;
        s.DisplayText = dtNone;
        s.Encode = [this](const String& barcode, bool, String& fullEncoded) {
            fullEncoded = barcode;
            String pattern = Start;
            for (size_t i = 0; i < barcode.size(); ++i)
                pattern += PatternPerChar;
            return pattern + Stop;
        };
        s.ParseBarcode = [](const TBarcodeText& text, String& fullEncoded, int32_t& error) {
            fullEncoded = text.Barcode;
            error = 0;
            return text.Barcode;
        };
        s.DataToText = [](const AnsiString& data) { return AnsiToString(data); };
        s.CheckLength = [](const String& barcode, bool) { return !barcode.empty(); };
        s.FindInvalidChar = [this](const TBarcodeText& text, bool) {
            for (size_t i = 0; i < text.Barcode.size(); ++i)
                if (DigitsOnly && (text.Barcode[i] < u'0' || text.Barcode[i] > u'9')) return int32_t(i) + 1;
            return 0;
        };
        s.GetQuietZones = [this](TCanvas*, TFont*, const String&, TDisplayText, TTextAlignment, int32_t& lw,
                                 int32_t& rw, int32_t& ls, int32_t& rs, int32_t&, int32_t&, double, int32_t,
                                 int32_t) {
            lw = LeftTextWidth;
            rw = RightTextWidth;
            ls = LeftSpacing;
            rs = RightSpacing;
        };
        s.DoDrawText = [this](TCanvas* c, TDrawTextStep step, TBarcodeSettings& st, TBarcodeParameters& p,
                              bool& proceed, TPoint& lt, TPoint& rb, int32_t*&) {
            if (OnText) OnText(c, step, st, p, proceed, lt, rb);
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
