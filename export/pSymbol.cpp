#include "export/pSymbol.h"

#include "catalogue/pPropertyTexts.h"
#include "catalogue/pUtf8.h"
#include "export/pExport.h"

#include <string>

namespace stavora {

namespace {

[[noreturn]] void Rethrow(const EExportError& Error) {
    TSymbolErrorKind kind = sekOther;
    switch (Error.Kind()) {
    case eekSymbology:
        kind = sekSymbology;
        break;
    case eekProperty:
        kind = sekProperty;
        break;
    case eekComponent:
        kind = sekOther;
        break;
    }
    throw ESymbolError({kind, 0, Error.what()});
}

// Text as UTF-16 when it is UTF-8 in full; otherwise the row is refused with where the text
// stops being UTF-8, rather than changed.
String StrictText(const std::string& Property, const std::string& Text) {
    TUtf8Decoded decoded = DecodeUtf8(Text);
    if (!decoded.Valid)
        throw ESymbolError({sekProperty, 0,
                            "Invalid property: " + StringToUtf8(EscapeText(DecodeUtf8(Property).Text)) +
                                ": the text is not UTF-8: " + decoded.Fault});
    return std::move(decoded.Text);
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
    std::vector<std::string> names;
    for (const TCatalogueEntry* row : AvailableComponents())
        names.push_back(StringToUtf8(row->Name));
    return names;
}

std::string TSymbol::Name() const {
    return StringToUtf8(FSymbol->Row().Name);
}

int32_t TSymbol::DPI() const {
    return FSymbol->DPI();
}

std::vector<std::string> TSymbol::Properties() const {
    std::vector<std::string> names;
    for (const TPropertyDefine& define : FSymbol->Rows())
        names.push_back(StringToUtf8(define.Name));
    return names;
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
    c.OnInvalidChar = [this, report = c.OnInvalidChar](TComponent* Sender, int32_t Index, char16_t Char) {
        FPosition = Index;
        if (report) report(Sender, Index, Char);
    };
    c.OnInvalidLength = [this, report = c.OnInvalidLength](TComponent* Sender, const String& Barcode) {
        FPosition = -1;
        if (report) report(Sender, Barcode);
    };
    FApplied = true;
}

void TSymbol::ThrowBarcodeError(std::string Message) {
    throw ESymbolError({sekBarcode, FPosition, std::move(Message)});
}

std::optional<TSymbolError> TSymbol::CheckBarcode() {
    Apply();
    FPosition = 0;
    int32_t width = 0, height = 0;
    std::string message;
    if (FSymbol->Measure(width, height, message)) return std::nullopt;
    return TSymbolError{sekBarcode, FPosition, message};
}

std::optional<TSymbolError> TSymbol::Check() {
    if (auto error = CheckBarcode()) return error;
    std::string message;
    if (BitmapDrawable(*FSymbol, message)) return std::nullopt;
    return TSymbolError{sekOutput, 0, message};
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
    if (const auto error = Check()) throw ESymbolError(*error);
    TBitmap bitmap;
    std::string message;
    if (!RenderBitmap(*FSymbol, bitmap, message)) throw ESymbolError({sekOutput, 0, message});
    return bitmap;
}

std::string TSymbol::Svg() {
    if (const auto error = CheckBarcode()) throw ESymbolError(*error);
    std::string document, message;
    if (!RenderSvg(*FSymbol, document, message)) throw ESymbolError({sekOutput, 0, message});
    return document;
}

TEncodedSymbol TSymbol::Encoded() {
    Apply();
    FPosition = 0;
    String text, pattern;
    std::string message;
    if (!FSymbol->Encoded(text, pattern, message)) ThrowBarcodeError(message);
    return {StringToUtf8(text), StringToUtf8(pattern)};
}

std::vector<std::string> TSymbol::Dump() {
    Apply();
    FPosition = 0;
    std::vector<std::string> rows;
    std::string message;
    if (!FSymbol->Dump(rows, message)) ThrowBarcodeError(message);
    return rows;
}

void TSymbol::Save(const std::string& FileName) {
    Save(FileName, TPrintParameters{});
}

void TSymbol::Save(const std::string& FileName, const TPrintParameters& Page) {
    const std::optional<TExportFormat> format = FormatOfFileName(FileName);
    if (!format)
        throw ESymbolError(
            {sekOutput, 0,
             "Cannot write " + FileName + ": the name must end in .png, .bmp, .svg, .pdf or .eps"});
    if (const auto error = CheckBarcode()) throw ESymbolError(*error);
    std::string message;
    if (!ExportSymbol(*FSymbol, FileName, *format, Page, message))
        throw ESymbolError({sekOutput, 0, message});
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
