#include "export/pGS1Check.h"

#include "barcode/gs1/pGS1ElementString.h"
#include "catalogue/pPropertyTexts.h"

namespace stavora {

TGS1Check CheckGS1ElementStrings(const std::string& Text) {
    const TGS1ElementStrings Read = ReadBracketedGS1(UnescapeText(Utf8ToString(Text)));
    if (!Read.Message.empty()) return {StringToUtf8(Read.Message), Read.ErrorPosition, ""};
    return {"", 0, StringToUtf8(GS1HumanReadable(Read.Elements))};
}

} // namespace stavora
