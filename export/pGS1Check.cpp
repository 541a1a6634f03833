#include "export/pGS1Check.h"

#include "barcode/gs1/pGS1ElementString.h"
#include "catalogue/pPropertyTexts.h"
#include "catalogue/pUtf8.h"

namespace stavora {

TGS1Check CheckGS1ElementStrings(const std::string& Text) {
    const TUtf8Decoded Decoded = DecodeUtf8(Text);
    if (!Decoded.Valid) return {"The text is not UTF-8: " + Decoded.Fault, 0, ""};
    const TGS1ElementStrings Read = ReadBracketedGS1(UnescapeText(Decoded.Text));
    if (!Read.Message.empty()) return {StringToUtf8(Read.Message), Read.ErrorPosition, ""};
    return {"", 0, StringToUtf8(GS1HumanReadable(Read.Elements))};
}

} // namespace stavora
