// Property values as text, the way the window and the exporter write them: every grid row
// of a catalogue symbology through the row's own rules, any published property by name, and
// the text formats behind them (colours, colour lists, fonts, numbers, escapes, the stored
// row definition). The symbol is then measured and drawn with whatever the texts set.
#include "barcode/component/pBarcode1D.h"
#include "catalogue/pApplyProperty.h"
#include "catalogue/pCatalogue.h"
#include "catalogue/pPropertyTexts.h"
#include "fuzz/FuzzSupport.h"
#include "platform/Bitmap.h"
#include "platform/Image.h"
#include "platform/Published.h"

#include <vector>

using namespace stavora;

namespace {

constexpr int64_t DrawnPixels = 1 << 20;

const std::vector<const TCatalogueEntry*>& Rows() {
    static const std::vector<const TCatalogueEntry*> Available = AvailableComponents();
    return Available;
}

// The text helpers the grid and the window run on a value, each on its own.
void ConvertTexts(const String& Text, int32_t Number) {
    (void)TextToColor(Text, clBlack);
    (void)ColorToText(TextToColor(Text, clWhite));
    try {
        (void)ColorsItem(Text, Number, Number / 2, u"clRed");
    } catch (const EPropertiesEditorError&) {
    }
    int32_t Slot = 0;
    (void)IsSlotItem(Text, Number, &Slot);
    TFont Font;
    TextToFont(Text, Font);
    (void)FontToText(Font);
    (void)UnescapeText(EscapeText(Text));
    (void)EscapeText(UnescapeText(Text));
    (void)DefineToLine(LineToDefine(Text));
    int32_t Integer = 0;
    (void)TryTextToInt(Text, Integer);
    double Float = 0;
    if (TryTextToFloat(Text, Float)) (void)FloatToText(Float, Number % 20);
    (void)JoinCommaList(SplitCommaList(Text));
}

void Run(fuzz::TFuzzInput& In) {
    const TCatalogueEntry& Row = *Rows()[In.Byte() % Rows().size()];
    std::unique_ptr<TBarcode1D> Symbol = CreateBarcode(Row.ClassType);
    if (!Symbol) return;
    const std::vector<TPropertyDefine> Defines = CatalogueProperties(Row);
    const std::vector<const TPropInfo*> Published = Symbol->PublishedProperties().All();
    const TRowValueLookup NoOtherRows = [](const String&) { return String(); };

    // Up to eight assignments: a selector, a length, then that many bytes of text.
    for (int Step = 0; Step < 8; ++Step) {
        const uint8_t Selector = In.Byte();
        const size_t Length = In.Byte();
        String Text;
        for (size_t i = 0; i < Length; ++i)
            Text.push_back(char16_t(In.Byte()));
        ConvertTexts(Text, Selector % 40);
        try {
            if (Selector < 128 && !Defines.empty())
                (void)ApplyPropertyValue(*Symbol, Defines[Selector % Defines.size()], Text, NoOtherRows);
            else if (!Published.empty())
                SetPropertyText(Symbol.get(), Published[Selector % Published.size()]->Name, Text);
        } catch (const EConvertError&) {
        } catch (const EBarcode1DError&) {
        }
    }

    TBitmap Bitmap;
    Bitmap.SetSize(1, 1);
    int32_t TW = 0, TH = 0, SW = 0, SH = 0;
    if (Symbol->DrawToSize(TW, TH, SW, SH, &Bitmap.Canvas()) != 0) return;
    if (TW <= 0 || TH <= 0 || int64_t(TW) * TH > DrawnPixels) return;
    Bitmap.SetSize(TW, TH);
    (void)Symbol->DrawTo(&Bitmap.Canvas(), 0, 0);

    // The window's way: a picture control, unlocked, so that the component draws itself
    // (stretched, at its margins) as it does after every change.
    TImage Image;
    Image.SetBounds(64, 48);
    Symbol->SetLocked(true);
    Symbol->SetImage(&Image);
    Symbol->SetLocked(false);
    (void)Symbol->Clear(true);
    Symbol->SetImage(nullptr);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::TFuzzInput In(Data, Size);
    Run(In);
    return 0;
}
