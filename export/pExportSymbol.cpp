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

size_t EditDistance(const std::string& a, const std::string& b) {
    std::vector<size_t> Row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j)
        Row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t Diagonal = Row[0];
        Row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t Above = Row[j];
            Row[j] = std::min({Row[j] + 1, Row[j - 1] + 1, Diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            Diagonal = Above;
        }
    }
    return Row[b.size()];
}

bool IsCloseName(const std::string& Wanted, const std::string& Name) {
    const std::string w = FoldedName(Wanted), n = FoldedName(Name);
    if (w.empty() || n.empty()) return false;
    if (w == n) return true;
    if (w.size() >= 2 && (n.find(w) != std::string::npos || w.find(n) != std::string::npos)) return true;
    return EditDistance(w, n) <= std::max<size_t>(1, std::min(w.size(), n.size()) / 4);
}

String DoubleWithLocaleSeparator(String Text) {
    const size_t Dot = Text.find(u'.');
    if (Dot != String::npos) Text[Dot] = DecimalSeparator();
    return Text;
}

bool IsColorText(const String& Text) {
    // A text names a colour when the fallback does not show through.
    return TextToColor(Text, 0) == TextToColor(Text, 1);
}

std::string CheckFontText(const String& Text) {
    const std::vector<String> Items = SplitCommaList(Trim(Text));
    if (Items.empty() || Trim(Items[0]).empty()) return "a font face name expected first";
    int32_t Number = 0;
    if (Items.size() > 1 && (!TryTextToInt(Items[1], Number) || Number == 0))
        return "the size (second item) must be a non-zero integer; a face name with blanks goes in double "
               "quotes";
    if (Items.size() > 2 && !IsColorText(Trim(Items[2])))
        return "the colour (third item) must be a colour name or $BBGGRR";
    if (Items.size() > 3 && (!TryTextToInt(Items[3], Number) || Number < 0 || Number > 255))
        return "the character set (fourth item) must be 0 to 255";
    for (size_t i = 4; i < Items.size(); ++i) {
        const String Style = Trim(Items[i]);
        if (Style != u"fsBold" && Style != u"fsItalic" && Style != u"fsUnderline" && Style != u"fsStrikeOut")
            return "unknown style \"" + Utf8(Style) + "\" (fsBold, fsItalic, fsUnderline or fsStrikeOut)";
    }
    return {};
}

std::string NumberText(double Value) {
    char Buffer[32];
    std::snprintf(Buffer, sizeof Buffer, "%g", Value);
    return Buffer;
}

} // namespace

// ---- Finding a symbology ----

const TCatalogueEntry& FindSymbology(const std::string& Name) {
    const std::vector<const TCatalogueEntry*> Available = AvailableComponents();
    if (const TCatalogueEntry* Row = FindCatalogueEntryByAnyName(Name)) {
        if (std::find(Available.begin(), Available.end(), Row) != Available.end()) return *Row;
        throw EExportError("Symbology \"" + Utf8(Row->Name) + "\" is not available in this build",
                           eekSymbology);
    }

    std::string Close;
    for (const TCatalogueEntry* Row : Available)
        if (IsCloseName(Name, Utf8(Row->Name))) Close += (Close.empty() ? "" : ", ") + Utf8(Row->Name);
    std::string Message = "Unknown symbology \"" + Name + "\"";
    Message += Close.empty() ? "; stavora-cli --list shows every name" : ". Close names: " + Close;
    throw EExportError(Message, eekSymbology);
}

// ---- Value checks ----

std::string CheckValueText(const TPropertyDefine& Define, const String& Value) {
    switch (Define.PropType) {
    case ptString:
    case ptTitle:
        return {};
    case ptColor:
        if (IsMarker(Value, String(DefaultMarker)) || IsColorText(Value)) return {};
        return "a colour name (clRed, ...), a $BBGGRR value or (Default) expected";
    case ptColors: {
        const std::vector<String> Items = SplitCommaList(Trim(Value));
        if (int32_t(Items.size()) > Define.Number)
            return "at most " + std::to_string(Define.Number) + " colours expected";
        for (const String& Item : Items)
            if (!Trim(Item).empty() && !IsMarker(Item, String(DefaultMarker)) && !IsColorText(Trim(Item)))
                return "\"" + Utf8(Item) + "\" is not a colour";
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
        int32_t Number = 0;
        if (!TryTextToInt(Value, Number)) return "an integer expected";
        if (Define.MinValue < Define.MaxValue && (Number < Define.MinValue || Number > Define.MaxValue))
            return "outside " + std::to_string(Define.MinValue) + " to " + std::to_string(Define.MaxValue);
        return {};
    }
    case ptDouble: {
        double Number = 0;
        if (!TryTextToFloat(DoubleWithLocaleSeparator(Value), Number) || !std::isfinite(Number))
            return "a number expected";
        if (Define.MinFloat < Define.MaxFloat && (Number < Define.MinFloat || Number > Define.MaxFloat))
            return "outside " + NumberText(Define.MinFloat) + " to " + NumberText(Define.MaxFloat);
        return {};
    }
    case ptEnumerate:
    case ptCharacter: {
        const std::vector<String> Items = ValueListItems(Define);
        if (Items.empty()) return {};
        const String Wanted = Define.PropType == ptCharacter ? Value : Trim(Value);
        for (const String& Item : Items)
            if (Define.PropType == ptCharacter ? Item == Wanted : SameText(Item, Wanted)) return {};
        std::string List;
        for (const String& Item : Items)
            List += (List.empty() ? "" : ", ") + Utf8(Item);
        return "one of " + List + " expected";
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

int32_t TExportSymbol::FindRow(const String& Name) const {
    for (size_t i = 0; i < FRows.size(); ++i)
        if (SameText(FRows[i].Name, Name)) return int32_t(i);
    return -1;
}

void TExportSymbol::SetRowValue(const String& Name, const String& Value) {
    const int32_t Index = FindRow(Name);
    if (Index < 0)
        throw EExportError("Unknown property \"" + Utf8(Name) + "\" for " + Utf8(FRow.Name) +
                               "; stavora-cli --properties -s \"" + Utf8(FRow.Name) + "\" lists them",
                           eekProperty);
    const TPropertyDefine& Define = FRows[size_t(Index)];
    if (const std::string Problem = CheckValueText(Define, Value); !Problem.empty())
        throw EExportError("Invalid property: " + Utf8(Define.Name) + ": " + Utf8(Value) + " (" + Problem +
                               ")",
                           eekProperty);
    FValues[size_t(Index)] = Value;
}

String TExportSymbol::Composite() const {
    const int32_t Index = FindRow(u"Composite");
    return Index < 0 ? FComposite : UnescapeText(FValues[size_t(Index)]);
}

void TExportSymbol::SetComposite(const String& Text) {
    const int32_t Index = FindRow(u"Composite");
    if (Index < 0)
        FComposite = Text;
    else
        FValues[size_t(Index)] = EscapeText(Text);
}

void TExportSymbol::ApplyRow(const TPropertyDefine& Define, const String& Value) {
    const auto RowValue = [this](const String& Name) {
        const int32_t Index = FindRow(Name);
        return Index < 0 ? String() : FValues[size_t(Index)];
    };
    std::string Reason;
    if (!ApplyPropertyValue(*FComponent, Define, Value, RowValue, &Reason))
        throw EExportError(
            "Invalid property: " + Utf8(Define.Name) + ": " + Utf8(Value) + " (" + Reason + ")", eekProperty);
}

void TExportSymbol::Apply() {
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
        SetPropertyText(&c, "Locked", Trim(FValues.back()));
    } catch (const std::exception& e) {
        throw EExportError("Invalid property: Locked: " + Utf8(FValues.back()) + " (" + e.what() + ")",
                           eekProperty);
    }
    if (const String Text = Composite(); !Text.empty()) MakeComposite(Text);
    // The window unlocks here to draw into its picture; an export draws elsewhere, so the
    // measuring picture is left alone.
    FComponent->SetLocked(true);
    FMessage.clear();
}

void TExportSymbol::MakeComposite(const String& Text) {
    std::unique_ptr<TBarcode1D> Host = MakeCompositeSymbol(*FComponent, FRow.Name, Text);
    Host->SetImage(&FMeasureImage);
    FComponent = std::move(Host);
}

std::unique_ptr<TBarcode1D> MakeCompositeSymbol(TBarcode1D& Linear, const String& Symbology,
                                                const String& Text) {
    std::unique_ptr<TBarcode1D> Host = CreateBarcode(TExportSymbol::CompositeClass, nullptr);
    if (!Host)
        throw EExportError("Cannot create the component " + std::string(TExportSymbol::CompositeClass),
                           eekComponent);
    try {
        Host->Assign(&Linear);
    } catch (const EBarcode1DError&) {
        throw EExportError(Utf8(Symbology) +
                               " takes no composite 2D part; EAN-13, EAN-8, UPC-A, UPC-E, EAN-128 and the "
                               "GS1 DataBar symbologies do",
                           eekProperty);
    }
    Host->SetLocked(true);
    try {
        SetPropertyText(Host.get(), "Composite", Text);
    } catch (const std::exception& e) {
        throw EExportError("Invalid composite data: " + Utf8(Text) + " (" + e.what() + ")", eekProperty);
    }
    return Host;
}

const char* const TExportSymbol::CompositeClass = "TBarcode1D_Composite";

void TExportSymbol::SetBarcode(const String& Text) {
    const int32_t Index = FindRow(u"Barcode");
    if (Index < 0) throw EExportError(Utf8(FRow.Name) + " has no Barcode row", eekProperty);
    FValues[size_t(Index)] = Text;
    ApplyRow(FRows[size_t(Index)], Text);
}

std::string TExportSymbol::TakeMessage() {
    std::string Message;
    Message.swap(FMessage);
    return Message;
}

bool TExportSymbol::Measure(int32_t& Width, int32_t& Height, std::string& Message) {
    FMessage.clear();
    int32_t SymbolWidth = 0, SymbolHeight = 0;
    const bool Valid = FComponent->Size(Width, Height, SymbolWidth, SymbolHeight);
    Message = TakeMessage();
    // A symbol refused for its size says so, whatever the failure event said.
    if (!Valid && !FComponent->SizeRefusal().empty()) Message = FComponent->SizeRefusal();
    if (!Valid && Message.empty()) Message = "The barcode cannot be drawn";
    return Valid;
}

bool TExportSymbol::Encoded(String& FullEncoded, String& Pattern, std::string& Message) {
    FMessage.clear();
    TBarcode1D& c = *FComponent;
    FullEncoded = c.FullEncoded();
    Message = TakeMessage();
    if (!Message.empty() || !c.Verified()) {
        if (Message.empty()) Message = "The barcode cannot be encoded";
        return false;
    }
    int32_t Result = 0;
    String Full;
    EncodePattern(
        c.BarcodeText(), c.Module(), c.Ratio(), c.AutoCheckDigit(),
        [&c](const TBarcodeText& Text, String& Encoded, int32_t& Error) {
            return c.ParseBarcode(Text, Encoded, Error);
        },
        [&c](const String& Barcode, bool AutoCheckDigit, String& Encoded) {
            return c.Encode(Barcode, AutoCheckDigit, Encoded);
        },
        Full, Pattern, Result);
    if (Result != 0) {
        Message = TakeSymbolRefusal();
        if (Message.empty()) Message = "The barcode cannot be encoded";
        return false;
    }
    return true;
}

bool TExportSymbol::Dump(std::vector<std::string>& Rows, std::string& Message) {
    String FullEncoded, Pattern;
    if (!Encoded(FullEncoded, Pattern, Message)) return false;
    Rows = ModuleMatrix(Pattern, FComponent->Ratio(), FComponent->IsHeightModulated());
    return true;
}

} // namespace stavora
