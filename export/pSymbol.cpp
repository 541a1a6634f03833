#include "export/pSymbol.h"

#include "catalogue/pPropertyTexts.h"
#include "catalogue/pUtf8.h"
#include "export/pExport.h"

#include <string>

namespace stavora {

namespace {

[[noreturn]] void Rethrow(const EExportError& Error) {
    TSymbolErrorKind Kind = sekOther;
    switch (Error.Kind()) {
    case eekSymbology:
        Kind = sekSymbology;
        break;
    case eekProperty:
        Kind = sekProperty;
        break;
    case eekComponent:
        Kind = sekOther;
        break;
    }
    throw ESymbolError({Kind, 0, Error.what()});
}

// Text as UTF-16 when it is UTF-8 in full; otherwise the row is refused with where the text
// stops being UTF-8, rather than changed.
String StrictText(const std::string& Property, const std::string& Text) {
    TUtf8Decoded Decoded = DecodeUtf8(Text);
    if (!Decoded.Valid)
        throw ESymbolError({sekProperty, 0,
                            "Invalid property: " + StringToUtf8(EscapeText(DecodeUtf8(Property).Text)) +
                                ": the text is not UTF-8: " + Decoded.Fault});
    return std::move(Decoded.Text);
}

} // namespace

ESymbolError::ESymbolError(TSymbolError Error)
    : std::runtime_error(Error.Message), FError(std::move(Error)) {}

TSymbol::TSymbol(const std::string& Symbology, int32_t DPI) {
    if (DPI < MinDPI || DPI > MaxDPI)
        throw ESymbolError({sekProperty, 0,
                            "Invalid DPI: " + std::to_string(DPI) + " (outside " + std::to_string(MinDPI) +
                                " to " + std::to_string(MaxDPI) + ")"});
    try {
        FSymbol = std::make_unique<TExportSymbol>(FindSymbology(Symbology), DPI);
    } catch (const EExportError& e) {
        Rethrow(e);
    }
}

TSymbol::~TSymbol() = default;

std::vector<std::string> TSymbol::Symbologies() {
    std::vector<std::string> Names;
    for (const TCatalogueEntry* Row : AvailableComponents())
        Names.push_back(StringToUtf8(Row->Name));
    return Names;
}

std::string TSymbol::Name() const {
    return StringToUtf8(FSymbol->Row().Name);
}

int32_t TSymbol::DPI() const {
    return FSymbol->DPI();
}

std::vector<std::string> TSymbol::Properties() const {
    std::vector<std::string> Names;
    for (const TPropertyDefine& Define : FSymbol->Rows())
        Names.push_back(StringToUtf8(Define.Name));
    return Names;
}

bool TSymbol::HasProperty(const std::string& Name) const {
    return FSymbol->HasRow(Utf8ToString(Name));
}

TSymbol& TSymbol::Set(const std::string& Property, const std::string& Value) {
    try {
        FSymbol->SetRowValue(StrictText(Property, Property), StrictText(Property, Value));
    } catch (const EExportError& e) {
        Rethrow(e);
    }
    FApplied = false;
    return *this;
}

TSymbol& TSymbol::SetBarcode(const std::string& Text) {
    if (!FApplied) return Set("Barcode", Text);
    // Only the one row changes: the applied component takes it without being made again.
    try {
        FSymbol->SetBarcode(StrictText("Barcode", Text));
    } catch (const EExportError& e) {
        Rethrow(e);
    }
    return *this;
}

TSymbol& TSymbol::SetComposite(const std::string& Text) {
    FSymbol->SetComposite(StrictText("Composite", Text));
    FApplied = false;
    return *this;
}

TSymbol& TSymbol::SetQuietZones(const TQuietZones& Zones) {
    FSymbol->SetQuietZones(Zones);
    return *this;
}

const TQuietZones& TSymbol::QuietZones() const {
    return FSymbol->QuietZones();
}

void TSymbol::Apply() {
    if (FApplied) return;
    try {
        FSymbol->Apply();
    } catch (const EExportError& e) {
        Rethrow(e);
    }
    // The exporter keeps the message of an invalid barcode; the position is kept here.
    TBarcode1D& c = FSymbol->Component();
    c.OnInvalidChar = [this, Report = c.OnInvalidChar](TComponent* Sender, int32_t Index, char16_t Char) {
        FPosition = Index;
        if (Report) Report(Sender, Index, Char);
    };
    c.OnInvalidLength = [this, Report = c.OnInvalidLength](TComponent* Sender, const String& Barcode) {
        FPosition = -1;
        if (Report) Report(Sender, Barcode);
    };
    FApplied = true;
}

void TSymbol::ThrowBarcodeError(std::string Message) {
    throw ESymbolError({sekBarcode, FPosition, std::move(Message)});
}

std::optional<TSymbolError> TSymbol::CheckBarcode() {
    Apply();
    FPosition = 0;
    int32_t Width = 0, Height = 0;
    std::string Message;
    if (FSymbol->Measure(Width, Height, Message)) return std::nullopt;
    return TSymbolError{sekBarcode, FPosition, Message};
}

std::optional<TSymbolError> TSymbol::Check() {
    if (auto Error = CheckBarcode()) return Error;
    std::string Message;
    if (BitmapDrawable(*FSymbol, Message)) return std::nullopt;
    return TSymbolError{sekOutput, 0, Message};
}

std::vector<std::string> TSymbol::Warnings() {
    if (CheckBarcode()) return {};
    return ExportWarnings(*FSymbol, efPng, TPrintParameters{});
}

std::vector<std::string> TSymbol::Warnings(const TPrintParameters& Page) {
    if (CheckBarcode()) return {};
    return ExportWarnings(*FSymbol, efPdf, Page);
}

TBitmap TSymbol::Image() {
    if (const auto Error = Check()) throw ESymbolError(*Error);
    TBitmap Bitmap;
    std::string Message;
    if (!RenderBitmap(*FSymbol, Bitmap, Message)) throw ESymbolError({sekOutput, 0, Message});
    return Bitmap;
}

std::string TSymbol::Svg() {
    if (const auto Error = CheckBarcode()) throw ESymbolError(*Error);
    std::string Document, Message;
    if (!RenderSvg(*FSymbol, Document, Message)) throw ESymbolError({sekOutput, 0, Message});
    return Document;
}

TEncodedSymbol TSymbol::Encoded() {
    Apply();
    FPosition = 0;
    String Text, Pattern;
    std::string Message;
    if (!FSymbol->Encoded(Text, Pattern, Message)) ThrowBarcodeError(Message);
    return {StringToUtf8(Text), StringToUtf8(Pattern)};
}

std::vector<std::string> TSymbol::Dump() {
    Apply();
    FPosition = 0;
    std::vector<std::string> Rows;
    std::string Message;
    if (!FSymbol->Dump(Rows, Message)) ThrowBarcodeError(Message);
    return Rows;
}

void TSymbol::Save(const std::string& FileName) {
    Save(FileName, TPrintParameters{});
}

void TSymbol::Save(const std::string& FileName, const TPrintParameters& Page) {
    const std::optional<TExportFormat> Format = FormatOfFileName(FileName);
    if (!Format)
        throw ESymbolError(
            {sekOutput, 0,
             "Cannot write " + FileName + ": the name must end in .png, .bmp, .svg, .pdf or .eps"});
    if (const auto Error = CheckBarcode()) throw ESymbolError(*Error);
    std::string Message;
    if (!ExportSymbol(*FSymbol, FileName, *Format, Page, Message))
        throw ESymbolError({sekOutput, 0, Message});
}

TBarcode1D& TSymbol::Component() {
    Apply();
    return FSymbol->Component();
}

TExportSymbol& TSymbol::Exporter() {
    Apply();
    return *FSymbol;
}

} // namespace stavora
