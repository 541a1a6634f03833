/*
 * Wraps one TSymbol for Python. The constructor builds the symbol and copies each exporter row's
 * name and default value text into the parallel vectors FRows and FValues. Set forwards a value to
 * the symbol and records its text so Get can read it back. Outputs first apply the rows with
 * Component and try the exporter's renderer, then call TSymbol's own output only when that fails.
 * Guarded turns every ESymbolError into a module error tagged with a stage, and FLock admits one
 * thread at a time to the symbol.
 */
#include "pPySymbol.h"

#include "pPyErrors.h"

#include "catalogue/pPropertyTexts.h"
#include "export/pExport.h"
#include "export/pExportSymbol.h"
#include "export/pQuietZones.h"
#include "platform/ImageFile.h"

#include <cstring>

namespace stavora::python {

namespace {

// Integer and Double rows take their range from the integer or float limits; Enumerate, Boolean
// and Character rows list their values as Choices; every other type keeps the range 0 and 0 and no
// choices.
TPyProperty Describe(const TPropertyDefine& Define) {
    TPyProperty row;
    row.Name = StringToUtf8(Define.Name);
    row.Type = PropertyTypeName(Define.PropType);
    row.Default = StringToUtf8(Define.DefaultValue);
    switch (Define.PropType) {
    case ptInteger:
        row.Minimum = Define.MinValue;
        row.Maximum = Define.MaxValue;
        break;
    case ptDouble:
        row.Minimum = Define.MinFloat;
        row.Maximum = Define.MaxFloat;
        break;
    case ptEnumerate:
    case ptBoolean:
    case ptCharacter:
        for (const String& item : ValueListItems(Define))
            row.Choices.push_back(StringToUtf8(item));
        break;
    default:
        break;
    }
    return row;
}

// Runs Action on the symbol with its errors raised as the module's.
template <typename TAction> auto Guarded(TOutputStage Stage, TAction&& Action) {
    try {
        // The return type follows Action's. Only ESymbolError is translated, tagged with Stage
        // (osImage or osFile), and any other exception passes through unchanged.
        return Action();
    } catch (const ESymbolError& error) {
        RaiseAsPython(error.Error(), Stage);
    }
}

bool SameName(const std::string& a, const std::string& b) {
    // The size test comes first because strncasecmp compares only a.size() characters: without it,
    // "Mod" would match "Module".
    return a.size() == b.size() && strncasecmp(a.c_str(), b.c_str(), a.size()) == 0;
}

} // namespace

TPySymbol::TPySymbol(const std::string& Symbology, int32_t DPI)
    : FSymbol(Guarded(osImage, [&] { return std::make_unique<TSymbol>(Symbology, DPI); })) {
    FName = FSymbol->Name();
    FDPI = FSymbol->DPI();
    for (const TPropertyDefine& define : FSymbol->Exporter().Rows()) {
        FRows.push_back(StringToUtf8(define.Name));
        FValues.push_back(StringToUtf8(define.DefaultValue));
    }
}

std::vector<std::string> TPySymbol::Symbologies() {
    return TSymbol::Symbologies();
}

std::vector<TPyProperty> TPySymbol::Properties(const std::string& Symbology) {
    // A throwaway symbol at 96 DPI is built only to read its exporter's rows, so an unknown
    // symbology raises here just as it does in the constructor.
    TPySymbol symbol(Symbology, 96);
    std::vector<TPyProperty> rows;
    for (const TPropertyDefine& define : symbol.FSymbol->Exporter().Rows())
        rows.push_back(Describe(define));
    return rows;
}

int32_t TPySymbol::RowIndex(const std::string& Name) const {
    // Takes the first case-insensitive match, and -1 when there is none.
    for (size_t i = 0; i < FRows.size(); ++i)
        if (SameName(FRows[i], Name)) return int32_t(i);
    return -1;
}

std::string TPySymbol::RowName(const std::string& Name) const {
    const int32_t index = RowIndex(Name);
    return index < 0 ? std::string() : FRows[size_t(index)];
}

void TPySymbol::Set(const std::string& Property, const std::string& Value) {
    std::lock_guard lock(FLock);
    const int32_t index = RowIndex(Property);
    // The index is looked up before the call. A name outside FRows still goes to FSymbol->Set,
    // which decides whether to accept it.
    Guarded(osImage, [&] {
        // The barcode alone changes without making the component again: a label loop sets
        // only this row.
        if (index >= 0 && FRows[size_t(index)] == "Barcode")
            FSymbol->SetBarcode(Value);
        else
            FSymbol->Set(Property, Value);
    });
    // The text is stored only after the symbol call returns, so a value the symbol raises on
    // leaves the old text. The value is kept exactly as passed.
    if (index >= 0) FValues[size_t(index)] = Value;
}

std::string TPySymbol::Get(const std::string& Property) const {
    std::lock_guard lock(FLock);
    const int32_t index = RowIndex(Property);
    // Reads the recorded text rather than the symbol, so it returns the last accepted value or the
    // default.
    if (index < 0) throw EPyError(pecProperty, 0, "Unknown property \"" + Property + "\" for " + FName);
    return FValues[size_t(index)];
}

void TPySymbol::SetQuietZones(const std::string& Text) {
    std::lock_guard lock(FLock);
    const std::optional<TQuietZones> zones = QuietZonesFromText(Text);
    // The message gives the accepted forms, with MaxQuietZoneModules as the upper bound; quiet
    // zones are not kept in FValues.
    if (!zones)
        throw EPyError(pecProperty, 0,
                       "Invalid quiet zones: " + Text + " (none, standard or 0 to " +
                           std::to_string(MaxQuietZoneModules) + " modules)");
    FSymbol->SetQuietZones(*zones);
}

std::string TPySymbol::QuietZones() const {
    std::lock_guard lock(FLock);
    return QuietZonesToText(FSymbol->QuietZones());
}

void TPySymbol::Apply() {
    std::lock_guard lock(FLock);
    Guarded(osImage, [&] { FSymbol->Component(); });
}

// Outputs take the exporter's path, as a batch of the command line does, which measures the
// symbol once; only when it fails does TSymbol's checked path run again, to raise the error
// with its kind and position.
TBitmap TPySymbol::Image() {
    // Image takes no lock: its callers Png, Bmp, Pixels and Size already hold FLock, and
    // std::mutex is not recursive.
    Guarded(osImage, [&] { FSymbol->Component(); }); // applies the rows
    TBitmap bitmap;
    std::string message;
    if (RenderBitmap(FSymbol->Exporter(), bitmap, message)) return bitmap;
    return Guarded(osImage, [&] { return FSymbol->Image(); });
}

std::string TPySymbol::Png() {
    std::lock_guard lock(FLock);
    const std::string bytes = EncodePng(Image());
    // An empty result from the encoder is treated as a failure to encode.
    if (bytes.empty()) throw EPyError(pecOutput, 0, "The image cannot be encoded as PNG");
    return bytes;
}

std::string TPySymbol::Bmp() {
    std::lock_guard lock(FLock);
    const std::string bytes = EncodeBmp(Image());
    if (bytes.empty()) throw EPyError(pecOutput, 0, "The image cannot be encoded as BMP");
    return bytes;
}

std::string TPySymbol::Svg() {
    std::lock_guard lock(FLock);
    // Same two steps as Image: apply the rows, then render through the exporter, then fall back to
    // the symbol's own Svg.
    Guarded(osImage, [&] { FSymbol->Component(); });
    std::string document, message;
    if (RenderSvg(FSymbol->Exporter(), document, message)) return document;
    return Guarded(osImage, [&] { return FSymbol->Svg(); });
}

TEncodedSymbol TPySymbol::Encoded() {
    std::lock_guard lock(FLock);
    return Guarded(osImage, [&] { return FSymbol->Encoded(); });
}

std::vector<std::string> TPySymbol::Dump() {
    std::lock_guard lock(FLock);
    return Guarded(osImage, [&] { return FSymbol->Dump(); });
}

void TPySymbol::Save(const std::string& FileName) {
    // PDF and EPS files are printed, and the process has one printer.
    static std::mutex printerLock;
    const std::optional<TExportFormat> format = FormatOfFileName(FileName);
    const bool printed = format && (*format == efPdf || *format == efEps);
    // With defer_lock, only PDF and EPS saves wait on the shared printer. The printer lock is
    // always taken before FLock.
    std::unique_lock<std::mutex> printing(printerLock, std::defer_lock);
    if (printed) printing.lock();
    std::lock_guard lock(FLock);
    // A name with no known format skips the exporter and goes straight to FSymbol->Save.
    if (format) {
        Guarded(osFile, [&] { FSymbol->Component(); });
        std::string message;
        if (ExportSymbol(FSymbol->Exporter(), FileName, *format, TPrintParameters{}, message)) return;
    }
    Guarded(osFile, [&] { FSymbol->Save(FileName); });
}

TPySymbol::TPixels TPySymbol::Pixels() {
    std::lock_guard lock(FLock);
    const TBitmap bitmap = Image();
    TPixels result{bitmap.Width(), bitmap.Height(), {}};
    // The size_t products avoid int32 overflow. For example, a 1000 by 500 image copies 1000·500·4
    // = 2,000,000 bytes.
    result.Bits.assign(reinterpret_cast<const char*>(bitmap.Bits()),
                       size_t(bitmap.Width()) * size_t(bitmap.Height()) * sizeof(uint32_t));
    return result;
}

std::pair<int32_t, int32_t> TPySymbol::Size() {
    std::lock_guard lock(FLock);
    // The full image is rendered just to measure it.
    const TBitmap bitmap = Image();
    return {bitmap.Width(), bitmap.Height()};
}

} // namespace stavora::python
