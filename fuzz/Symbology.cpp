// Every registered symbology with arbitrary text or bytes, through validation, encoding,
// measuring and drawing into a bitmap, with arbitrary text options and orientation; now and
// then at sizes beyond the symbol limit, which must be refused at once.
#include "barcode/component/pBarcode1D.h"
#include "barcode/core/pSymbolLimits.h"
#include "fuzz/FuzzSupport.h"
#include "platform/Bitmap.h"

#include <string>
#include <vector>

using namespace stavora;

namespace {

// Larger symbols only slow the search down: they are drawn when a run asks for a huge one,
// to check the refusal, and otherwise skipped.
constexpr int64_t DrawnPixels = 1 << 20;

const std::vector<std::string>& Classes() {
    static const std::vector<std::string> Names = RegisteredBarcodeClasses();
    return Names;
}

int32_t AngleFrom(fuzz::TFuzzInput& In) {
    const uint8_t Choice = In.Byte();
    if (Choice < 200) return -1 + Choice % 5 * 90; // the orientation, or a right angle
    if (Choice < 250) return In.Range(-720, 720);
    return In.AnyInt();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartQt();
    return 0;
}

namespace {

void Run(fuzz::TFuzzInput& In) {
    const std::string& ClassName = Classes()[In.Byte() % Classes().size()];
    std::unique_ptr<TBarcode1D> Symbol = CreateBarcode(ClassName);
    if (!Symbol) return;

    const uint8_t Options = In.Byte();
    const bool Huge = In.Byte() >= 250;
    Symbol->SetModule(Huge ? In.Range(1, 200) : In.Range(1, 3));
    Symbol->SetHeight(Huge ? In.Range(1, 1280) : In.Range(0, 40));
    Symbol->SetRatio(1.0 + In.Byte() / 64.0);
    Symbol->SetAutoCheckDigit(Options & 1);
    Symbol->SetDisplayText(TDisplayText(In.Byte() % 3));
    Symbol->SetTextPosition(TTextPosition(In.Byte() % 4));
    Symbol->SetTextAlignment(TTextAlignment(In.Byte() % 10));
    Symbol->SetOrientation(TBarcodeOrientation(In.Byte() % 4));
    Symbol->SetTextCSpacing(In.Range(-4, 8));
    Symbol->SetTextHSpacing(In.Range(-4, 8));
    Symbol->SetTextVSpacing(In.Range(-4, 8));
    Symbol->SetExtraFontSize(In.Range(-12, 12));
    Symbol->TextFont().SetSize(In.Range(-40, 40));
    const int32_t Angle = AngleFrom(In);

    if (Options & 2)
        Symbol->SetData(In.RestBytes());
    else
        Symbol->SetBarcode(Options & 4 ? In.RestAsUtf16() : In.RestAsChars());
    (void)Symbol->FullEncoded();

    TBitmap Bitmap;
    Bitmap.SetSize(1, 1);
    int32_t TW = 0, TH = 0, SW = 0, SH = 0;
    if (Symbol->DrawToSize(TW, TH, SW, SH, &Bitmap.Canvas(), 0, 0, Angle) != 0) return;
    const int64_t Pixels = int64_t(TW) * TH;
    if (Options & 8) {
        // The clipboard measures and allocates by itself: past the limit it must refuse at
        // once; between the drawn size and the limit it would only be slow.
        if (Pixels <= DrawnPixels || Pixels > MaxBitmapPixels) (void)Symbol->CopyToClipboard(0, 0, Angle);
        return;
    }
    if (TW <= 0 || TH <= 0 || Pixels > DrawnPixels) return;
    Bitmap.SetSize(TW, TH);
    (void)Symbol->DrawTo(&Bitmap.Canvas(), 0, 0, 0, 0, Angle);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::TFuzzInput In(Data, Size);
    try {
        Run(In);
    } catch (const EBarcode1DError&) {
        // A setter refusing a value it does not take: the documented answer, not a finding.
    }
    return 0;
}
