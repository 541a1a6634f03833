#pragma once
// Helpers shared by the EAN/UPC tests.

#include "barcode/component/pBarcode1D.h"
#include "barcode/upcean/pUPC.h"
#include "platform/RecordingCanvas.h"
#include "tests/support/Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <string_view>

namespace stavora::test {

// The parity of one left-half or add-on digit told by its bar modules, independently of any
// table: set A has an odd number of bar modules, set B an even one.
inline char DigitParity(std::u16string_view Digit) {
    int32_t barModules = 0;
    for (char16_t C : Digit)
        if (C >= u'5' && C <= u'8') barModules += C - u'4';
    return barModules % 2 ? 'A' : 'B';
}

// Parities of Count digits of Pattern, the first at 0-based First, one every Stride characters.
inline std::string Parities(const String& Pattern, size_t First, size_t Count, size_t Stride) {
    std::string result;
    for (size_t i = 0; i < Count; ++i)
        result += DigitParity(std::u16string_view(Pattern).substr(First + i * Stride, 4));
    return result;
}

// What the validation events reported.
struct ValidationEvents {
    int32_t CharIndex = 0;
    char16_t Char = 0;
    bool InvalidLength = false;

    explicit ValidationEvents(TBarcode1D& Barcode) {
        Barcode.OnInvalidChar = [this](TComponent*, int32_t Index, char16_t C) {
            CharIndex = Index;
            Char = C;
        };
        Barcode.OnInvalidLength = [this](TComponent*, const String&) { InvalidLength = true; };
    }
};

// The result code of measuring Barcode's own symbol (which also fires the events).
inline int32_t Measure(TBarcode1D& Barcode) {
    TRecordingCanvas canvas;
    int32_t totalWidth = 0, totalHeight = 0, symbolWidth = 0, symbolHeight = 0;
    return Barcode.DrawToSize(totalWidth, totalHeight, symbolWidth, symbolHeight, &canvas);
}

// A member of the family by class name.
inline std::unique_ptr<TBarcode1D_UPC> MakeUPC(const char* ClassName) {
    std::unique_ptr<TBarcode1D> barcode = CreateBarcode(ClassName);
    return std::unique_ptr<TBarcode1D_UPC>(dynamic_cast<TBarcode1D_UPC*>(barcode.release()));
}

// An accepted text and the full encoded text it gives.
struct FullEncodedCase {
    const char* ClassName;
    const char* Barcode;
    bool AutoCheckDigit;
    const char* FullEncoded;
};

// Checks the case's full encoded text, and that the symbol measures without a fault.
inline void ExpectFullEncoded(const FullEncodedCase& C) {
    SCOPED_TRACE(std::string(C.ClassName) + " " + C.Barcode);
    auto barcode = MakeUPC(C.ClassName);
    ASSERT_NE(barcode, nullptr);
    barcode->SetAutoCheckDigit(C.AutoCheckDigit);
    barcode->SetBarcode(Str(C.Barcode));
    EXPECT_EQ(Utf8(barcode->FullEncoded()), C.FullEncoded);
    EXPECT_EQ(Measure(*barcode), 0);
}

// A text and what validating it gives: -1 for a refused length, else the position of the
// invalid character Char (0 when the text is accepted).
struct InvalidTextCase {
    const char* ClassName;
    const char* Barcode;
    bool AutoCheckDigit;
    int32_t Result;
    char16_t Char;
};

// Measures the case's symbol and checks the result code and the events it fired.
inline void ExpectValidation(const InvalidTextCase& C) {
    SCOPED_TRACE(std::string(C.ClassName) + " " + C.Barcode);
    auto barcode = MakeUPC(C.ClassName);
    ASSERT_NE(barcode, nullptr);
    barcode->SetAutoCheckDigit(C.AutoCheckDigit);
    barcode->SetBarcode(Str(C.Barcode));
    ValidationEvents events(*barcode);
    EXPECT_EQ(Measure(*barcode), C.Result);
    EXPECT_EQ(events.InvalidLength, C.Result == -1);
    EXPECT_EQ(events.CharIndex, C.Result > 0 ? C.Result : 0);
    EXPECT_EQ(events.Char, C.Char);
}

// Draws Barcode at (0, 0) on a recording canvas and returns the layout the engine reported.
inline TBarcodeCustomParameters DrawRecorded(TBarcode1D& Barcode, TRecordingCanvas& Canvas, int32_t Module) {
    TBarcodeCustomParameters layout;
    Barcode.OnDrawBarcode = [&layout](TComponent*, TCanvas*, const TBarcodeCustomParameters& P) {
        layout = P;
    };
    EXPECT_EQ(Barcode.DrawTo(&Canvas, 0, 0, Module), 0);
    Barcode.OnDrawBarcode = nullptr;
    return layout;
}

// Whether a polygon covering exactly the frame pixels (X0, Y0)..(X1, Y1) was painted.
inline bool PaintedRect(const TRecordingCanvas& Canvas, int32_t X0, int32_t Y0, int32_t X1, int32_t Y1) {
    for (const TCanvasCall* call : Canvas.CallsOf(ccPolygon)) {
        int32_t minX = INT32_MAX, minY = INT32_MAX, maxX = INT32_MIN, maxY = INT32_MIN;
        for (const TPoint& P : call->Points) {
            minX = std::min(minX, P.x);
            minY = std::min(minY, P.y);
            maxX = std::max(maxX, P.x);
            maxY = std::max(maxY, P.y);
        }
        if (minX == X0 && minY == Y0 && maxX == X1 && maxY == Y1) return true;
    }
    return false;
}

} // namespace stavora::test
