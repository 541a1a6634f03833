/*
 * Sets up a symbology for export and queries it. FindSymbology resolves a name against the
 * available catalogue rows and suggests close names when nothing matches. TExportSymbol keeps one
 * value text per grid row, checked by CheckValueText when it is set. Apply builds the component
 * from those texts, wrapping it in a composite host when a composite text is given. Measure,
 * Encoded and Dump then query that component, picking up the invalid-barcode message its events
 * leave in FMessage. Apply must run before SetBarcode, Component, Measure, Encoded and Dump,
 * because they all dereference FComponent.
 */
#include "export/pExportSymbol.h"

#include "barcode/core/pSymbolLimits.h"
#include "catalogue/pApplyProperty.h"
#include "catalogue/pMessages.h"
#include "platform/Published.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace stavora {

namespace {

std::string Utf8(const String& Text) {
    return StringToUtf8(Text);
}

// Levenshtein distance kept in a single row, where diagonal holds the previous row's value at j-1
// before it is overwritten; for example, "code39" against "code93" gives 2, one substitution for
// each swapped digit.
size_t EditDistance(const std::string& a, const std::string& b) {
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// The names count as close after folding when they are equal, or when either contains the other
// and the wanted name has at least two characters. They are also close when their edit distance is
// at most a quarter of the shorter name's length, and never less than 1; for folded names of 8 and
// 9 characters, a distance of up to 2 is allowed.
bool IsCloseName(const std::string& Wanted, const std::string& Name) {
    const std::string w = FoldedName(Wanted), n = FoldedName(Name);
    if (w.empty() || n.empty()) return false;
    if (w == n) return true;
    if (w.size() >= 2 && (n.find(w) != std::string::npos || w.find(n) != std::string::npos)) return true;
    return EditDistance(w, n) <= std::max<size_t>(1, std::min(w.size(), n.size()) / 4);
}

// Only the first '.' becomes the locale's decimal separator, so "0.5" still parses where the
// separator is a comma; the text is taken by value, so the caller's text is unchanged.
String DoubleWithLocaleSeparator(String Text) {
    const size_t dot = Text.find(u'.');
    if (dot != String::npos) Text[dot] = DecimalSeparator();
    return Text;
}

bool IsColorText(const String& Text) {
    // A text names a colour when the fallback does not show through.
    return TextToColor(Text, 0) == TextToColor(Text, 1);
}

// Reads a comma list of face, size, colour, character set and then styles, and returns the first
// problem found or "" when every item passes; "Arial,10,clRed,0,fsBold" passes, while "Arial,0"
// fails on its size.
std::string CheckFontText(const String& Text) {
    const std::vector<String> items = SplitCommaList(Trim(Text));
    if (items.empty() || Trim(items[0]).empty()) return "a font face name expected first";
    int32_t number = 0;
    // The same number variable is reused for the size and then for the character set; items beyond
    // the list's end are simply not checked.
    if (items.size() > 1 && (!TryTextToInt(items[1], number) || number == 0))
        return "the size (second item) must be a non-zero integer; a face name with blanks goes in double "
               "quotes";
    if (items.size() > 2 && !IsColorText(Trim(items[2])))
        return "the colour (third item) must be a colour name or $BBGGRR";
    if (items.size() > 3 && (!TryTextToInt(items[3], number) || number < 0 || number > 255))
        return "the character set (fourth item) must be 0 to 255";
    // Every item from the fifth on must be one of the four style names, compared case-sensitively
    // after trimming.
    for (size_t i = 4; i < items.size(); ++i) {
        const String style = Trim(items[i]);
        if (style != u"fsBold" && style != u"fsItalic" && style != u"fsUnderline" && style != u"fsStrikeOut")
            return "unknown style \"" + Utf8(style) + "\" (fsBold, fsItalic, fsUnderline or fsStrikeOut)";
    }
    return {};
}

// %g gives the short form of the bounds in messages: 0.5 gives "0.5", and 100000000 gives "1e+08".
std::string NumberText(double Value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", Value);
    return buffer;
}

} // namespace

// ---- Finding a symbology ----

const TCatalogueEntry& FindSymbology(const std::string& Name) {
    const std::vector<const TCatalogueEntry*> available = AvailableComponents();
    // An exact name or alias is looked up first; a catalogue row that exists but is not among the
    // available components gets its own message, not a list of close names.
    if (const TCatalogueEntry* row = FindCatalogueEntryByAnyName(Name)) {
        if (std::find(available.begin(), available.end(), row) != available.end()) return *row;
        throw EExportError("Symbology \"" + Utf8(row->Name) + "\" is not available in this build",
                           eekSymbology);
    }

    // Collects every available name close to the wanted one, separated by commas, for the error
    // message.
    std::string close;
    for (const TCatalogueEntry* row : available)
        if (IsCloseName(Name, Utf8(row->Name))) close += (close.empty() ? "" : ", ") + Utf8(row->Name);
    std::string message = "Unknown symbology \"" + Name + "\"";
    message += close.empty() ? "; stavora-cli --list shows every name" : ". Close names: " + close;
    throw EExportError(message, eekSymbology);
}

// ---- Value checks ----

std::string CheckValueText(const TPropertyDefine& Define, const String& Value) {
    // Texts of these kinds are accepted even when empty, so they are settled before the emptiness
    // check below.
    switch (Define.PropType) {
    case ptString:
    case ptTitle:
        return {};
    case ptColor:
        if (IsMarker(Value, String(DefaultMarker)) || IsColorText(Value)) return {};
        return "a colour name (clRed, ...), a $BBGGRR value or (Default) expected";
    case ptColors: {
        const std::vector<String> items = SplitCommaList(Trim(Value));
        // More items than Define.Number fail; empty items and default markers inside the list
        // pass.
        if (int32_t(items.size()) > Define.Number)
            return "at most " + std::to_string(Define.Number) + " colours expected";
        for (const String& item : items)
            if (!Trim(item).empty() && !IsMarker(item, String(DefaultMarker)) && !IsColorText(Trim(item)))
                return "\"" + Utf8(item) + "\" is not a colour";
        return {};
    }
    case ptFont:
        return IsMarker(Value, String(DefaultMarker)) ? std::string() : CheckFontText(Value);
    default:
        break;
    }

    // The component ignores an empty text for every kind but strings.
    if (Trim(Value).empty()) return "a value is required";
    switch (Define.PropType) {
    case ptInteger: {
        int32_t number = 0;
        if (!TryTextToInt(Value, number)) return "an integer expected";
        // The range is enforced only when MinValue is below MaxValue, so equal bounds mean no
        // range; with bounds 1 and 10, "11" gives "outside 1 to 10".
        if (Define.MinValue < Define.MaxValue && (number < Define.MinValue || number > Define.MaxValue))
            return "outside " + std::to_string(Define.MinValue) + " to " + std::to_string(Define.MaxValue);
        return {};
    }
    case ptDouble: {
        double number = 0;
        // Text that parses to infinity or NaN is refused as not a number.
        if (!TryTextToFloat(DoubleWithLocaleSeparator(Value), number) || !std::isfinite(number))
            return "a number expected";
        if (Define.MinFloat < Define.MaxFloat && (number < Define.MinFloat || number > Define.MaxFloat))
            return "outside " + NumberText(Define.MinFloat) + " to " + NumberText(Define.MaxFloat);
        return {};
    }
    case ptEnumerate:
    case ptCharacter: {
        // An empty value list accepts any text. Characters must match exactly and untrimmed, so a
        // blank can be the character; enumerations are trimmed and compared case-insensitively.
        const std::vector<String> items = ValueListItems(Define);
        if (items.empty()) return {};
        const String wanted = Define.PropType == ptCharacter ? Value : Trim(Value);
        for (const String& item : items)
            if (Define.PropType == ptCharacter ? item == wanted : SameText(item, wanted)) return {};
        std::string list;
        for (const String& item : items)
            list += (list.empty() ? "" : ", ") + Utf8(item);
        return "one of " + list + " expected";
    }
    default:
        return {};
    }
}

// ---- Messages ----

std::string InvalidCharMessage(int32_t Index, char16_t BarcodeChar) {
    return Utf8(InvalidCharText(Index, BarcodeChar));
}

std::string InvalidLengthMessage(const String& Barcode) {
    return Utf8(InvalidLengthText(Barcode));
}

// ---- The symbol ----

TExportSymbol::TExportSymbol(const TCatalogueEntry& Row, int32_t DPI)
    : FRow(Row), FRows(CatalogueProperties(Row)), FDPI(DPI) {
    // FValues starts as the defaults and stays parallel to FRows by index, which FindRow's result
    // relies on.
    for (const TPropertyDefine& d : FRows)
        FValues.push_back(d.DefaultValue);
    FMeasureImage.SetBounds(0, 0);
    FMeasureImage.Bitmap().SetDPI(DPI);
    FMeasureImage.Bitmap().SetSize(1, 1);
}

TExportSymbol::~TExportSymbol() {
    // The component refers to the picture: it goes first.
    FComponent.reset();
}

// The first row whose name matches case-insensitively, or -1 when none does.
int32_t TExportSymbol::FindRow(const String& Name) const {
    for (size_t i = 0; i < FRows.size(); ++i)
        if (SameText(FRows[i].Name, Name)) return int32_t(i);
    return -1;
}

void TExportSymbol::SetRowValue(const String& Name, const String& Value) {
    const int32_t index = FindRow(Name);
    if (index < 0)
        throw EExportError("Unknown property \"" + Utf8(Name) + "\" for " + Utf8(FRow.Name) +
                               "; stavora-cli --properties -s \"" + Utf8(FRow.Name) + "\" lists them",
                           eekProperty);
    const TPropertyDefine& define = FRows[size_t(index)];
    // The check runs before the value is stored, so a rejected value leaves the previous one in
    // place.
    if (const std::string problem = CheckValueText(define, Value); !problem.empty())
        throw EExportError("Invalid property: " + Utf8(define.Name) + ": " + Utf8(Value) + " (" + problem +
                               ")",
                           eekProperty);
    FValues[size_t(index)] = Value;
}

String TExportSymbol::Composite() const {
    const int32_t index = FindRow(u"Composite");
    // Without a Composite row, the text lives as it is in FComposite; with one, the row holds the
    // escaped form, and it is unescaped here.
    return index < 0 ? FComposite : UnescapeText(FValues[size_t(index)]);
}

void TExportSymbol::SetComposite(const String& Text) {
    const int32_t index = FindRow(u"Composite");
    if (index < 0)
        FComposite = Text;
    else
        FValues[size_t(index)] = EscapeText(Text);
}

void TExportSymbol::ApplyRow(const TPropertyDefine& Define, const String& Value) {
    // Lets ApplyPropertyValue read the current text of other rows by name; an unknown name reads
    // as "".
    const auto rowValue = [this](const String& Name) {
        const int32_t index = FindRow(Name);
        return index < 0 ? String() : FValues[size_t(index)];
    };
    std::string reason;
    if (!ApplyPropertyValue(*FComponent, Define, Value, rowValue, &reason))
        throw EExportError(
            "Invalid property: " + Utf8(Define.Name) + ": " + Utf8(Value) + " (" + reason + ")", eekProperty);
}

void TExportSymbol::Apply() {
    // Each call creates a fresh component and drops any earlier one; the event handlers capture
    // this, so their messages land in FMessage.
    FComponent = CreateBarcode(FRow.ClassType, nullptr);
    if (!FComponent) throw EExportError("Cannot create the component " + FRow.ClassType, eekComponent);
    TBarcode1D& c = *FComponent;
    c.OnInvalidChar = [this](TComponent* Sender, int32_t Index, char16_t Char) {
        FMessage = Utf8(InvalidCharExplanation(Sender, Index, Char));
    };
    c.OnInvalidLength = [this](TComponent* Sender, const String& Barcode) {
        FMessage = Utf8(InvalidLengthText(Sender, Barcode));
    };
    c.SetLocked(true);
    c.SetImage(&FMeasureImage);
    // Every row but the last, which is always Locked, and the composite host's row.
    for (size_t i = 0; i + 1 < FRows.size(); ++i)
        if (!IsCompositeRow(FRows[i].Name)) ApplyRow(FRows[i], FValues[i]);
    try {
        // The Locked row is written last, from its trimmed text; any std::exception from it is
        // rethrown as an eekProperty error naming Locked.
        SetPropertyText(&c, "Locked", Trim(FValues.back()));
    } catch (const std::exception& e) {
        throw EExportError("Invalid property: Locked: " + Utf8(FValues.back()) + " (" + e.what() + ")",
                           eekProperty);
    }
    // The composite host is made only after every row is written, so it copies the fully
    // configured linear symbol.
    if (const String text = Composite(); !text.empty()) MakeComposite(text);
    // The window unlocks here to draw into its picture; an export draws elsewhere, so the
    // measuring picture is left alone.
    FComponent->SetLocked(true);
    // Messages raised by events while the rows were applied are dropped, so TakeMessage reports
    // only later events.
    FMessage.clear();
}

void TExportSymbol::MakeComposite(const String& Text) {
    std::unique_ptr<TBarcode1D> host = MakeCompositeSymbol(*FComponent, FRow.Name, Text);
    host->SetImage(&FMeasureImage);
    // The host replaces FComponent, which frees the linear component that Assign has already
    // copied.
    FComponent = std::move(host);
}

std::unique_ptr<TBarcode1D> MakeCompositeSymbol(TBarcode1D& Linear, const String& Symbology,
                                                const String& Text) {
    std::unique_ptr<TBarcode1D> host = CreateBarcode(TExportSymbol::CompositeClass, nullptr);
    if (!host)
        throw EExportError("Cannot create the component " + std::string(TExportSymbol::CompositeClass),
                           eekComponent);
    // Assign throws EBarcode1DError for a linear symbol that cannot take a composite part; that
    // error becomes eekProperty.
    try {
        host->Assign(&Linear);
    } catch (const EBarcode1DError&) {
        throw EExportError(Utf8(Symbology) +
                               " takes no composite 2D part; EAN-13, EAN-8, UPC-A, UPC-E, EAN-128 and the "
                               "GS1 DataBar symbologies do",
                           eekProperty);
    }
    host->SetLocked(true);
    try {
        SetPropertyText(host.get(), "Composite", Text);
    } catch (const std::exception& e) {
        throw EExportError("Invalid composite data: " + Utf8(Text) + " (" + e.what() + ")", eekProperty);
    }
    return host;
}

const char* const TExportSymbol::CompositeClass = "TBarcode1D_Composite";

void TExportSymbol::SetBarcode(const String& Text) {
    const int32_t index = FindRow(u"Barcode");
    if (index < 0) throw EExportError(Utf8(FRow.Name) + " has no Barcode row", eekProperty);
    // The text is stored and applied straight to the existing component, so Apply must have run;
    // CheckValueText is not called here.
    FValues[size_t(index)] = Text;
    ApplyRow(FRows[size_t(index)], Text);
}

std::string TExportSymbol::TakeMessage() {
    std::string message;
    // The swap hands over the message and leaves FMessage empty in one step.
    message.swap(FMessage);
    return message;
}

bool TExportSymbol::Measure(int32_t& Width, int32_t& Height, std::string& Message) {
    FMessage.clear();
    int32_t symbolWidth = 0, symbolHeight = 0;
    // Width and Height receive the picture size; the symbol's own size is read but not returned.
    const bool valid = FComponent->Size(Width, Height, symbolWidth, symbolHeight);
    Message = TakeMessage();
    // A symbol refused for its size says so, whatever the failure event said.
    if (!valid && !FComponent->SizeRefusal().empty()) Message = FComponent->SizeRefusal();
    if (!valid && Message.empty()) Message = "The barcode cannot be drawn";
    return valid;
}

// Works in two stages. FullEncoded may fire an invalid-barcode event or leave Verified false. Then
// EncodePattern rebuilds the element pattern through the component's own ParseBarcode and Encode,
// and a non-zero result means refusal.
bool TExportSymbol::Encoded(String& FullEncoded, String& Pattern, std::string& Message) {
    FMessage.clear();
    TBarcode1D& c = *FComponent;
    FullEncoded = c.FullEncoded();
    Message = TakeMessage();
    if (!Message.empty() || !c.Verified()) {
        if (Message.empty()) Message = "The barcode cannot be encoded";
        return false;
    }
    int32_t result = 0;
    String full;
    EncodePattern(
        c.BarcodeText(), c.Module(), c.Ratio(), c.AutoCheckDigit(),
        [&c](const TBarcodeText& Text, String& Encoded, int32_t& Error) {
            return c.ParseBarcode(Text, Encoded, Error);
        },
        [&c](const String& Barcode, bool AutoCheckDigit, String& Encoded) {
            return c.Encode(Barcode, AutoCheckDigit, Encoded);
        },
        full, Pattern, result);
    if (result != 0) {
        // The refusal text comes from TakeSymbolRefusal, not from FMessage; a generic message
        // stands in when it is empty.
        Message = TakeSymbolRefusal();
        if (Message.empty()) Message = "The barcode cannot be encoded";
        return false;
    }
    return true;
}

bool TExportSymbol::Dump(std::vector<std::string>& Rows, std::string& Message) {
    String fullEncoded, pattern;
    if (!Encoded(fullEncoded, pattern, Message)) return false;
    // The rows are built from the pattern, using the component's Ratio and whether its height is
    // modulated.
    Rows = ModuleMatrix(pattern, FComponent->Ratio(), FComponent->IsHeightModulated());
    return true;
}

} // namespace stavora
