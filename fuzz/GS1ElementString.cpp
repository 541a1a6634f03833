// GS1 element strings as people type them: any text through the bracketed reader, its checks
// of every field, the symbol's length and the pairing rules, and the symbol data and printed
// text made from what it read; then the same text as an EAN-128 symbol's barcode. What the
// reader says must hold together: a fault has a message and a position inside the text, and
// every character of the symbol data points back at a character of the text.
#include "barcode/gs1/pGS1ElementString.h"
#include "barcode/linear/pEAN128.h"
#include "fuzz/FuzzSupport.h"

#include <cstdlib>
#include <vector>

using namespace stavora;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::TFuzzInput Input(Data, Size);
    const bool Wide = Input.Flag();
    const String Text = Wide ? Input.RestAsUtf16() : Input.RestAsChars();

    const TGS1ElementStrings Read = ReadBracketedGS1(Text);
    const int32_t Length = int32_t(Text.size());
    if (Read.Message.empty() != (Read.ErrorPosition == 0)) std::abort();
    if (Read.ErrorPosition < 0 || Read.ErrorPosition > std::max(Length, 1)) std::abort();
    std::vector<int32_t> Positions;
    const String SymbolData = GS1SymbolData(Read.Elements, &Positions);
    if (Positions.size() != SymbolData.size()) std::abort();
    for (int32_t Position : Positions)
        if (Position < 1 || Position > Length) std::abort();
    (void)GS1HumanReadable(Read.Elements);

    TBarcode1D_EAN128 Symbol;
    Symbol.SetBarcode(Text);
    (void)Symbol.GS1Message();
    (void)Symbol.FullEncoded();
    return 0;
}
