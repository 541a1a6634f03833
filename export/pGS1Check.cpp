/*
 * Checks bracketed GS1 element strings: decodes UTF-8, unescapes the text, reads it against the
 * identifier table, then builds the human-readable text; the first failure returns its message and
 * position.
 */
#include "export/pGS1Check.h"

#include "barcode/gs1/pGS1ElementString.h"
#include "catalogue/pPropertyTexts.h"
#include "catalogue/pUtf8.h"

namespace stavora {

TGS1Check CheckGS1ElementStrings(const std::string& Text) {
    const TUtf8Decoded decoded = DecodeUtf8(Text);
    if (!decoded.Valid) return {"The text is not UTF-8: " + decoded.Fault, 0, ""};
    const TGS1ElementStrings read = ReadBracketedGS1(UnescapeText(decoded.Text));
    if (!read.Message.empty()) return {StringToUtf8(read.Message), read.ErrorPosition, ""};
    return {"", 0, StringToUtf8(GS1HumanReadable(read.Elements))};
}

} // namespace stavora
