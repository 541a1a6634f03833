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

TPyProperty Describe(const TPropertyDefine& Define) {
    TPyProperty Row;
    Row.Name = StringToUtf8(Define.Name);
    Row.Type = PropertyTypeName(Define.PropType);
    Row.Default = StringToUtf8(Define.DefaultValue);
    switch (Define.PropType) {
    case ptInteger:
        Row.Minimum = Define.MinValue;
        Row.Maximum = Define.MaxValue;
        break;
    case ptDouble:
        Row.Minimum = Define.MinFloat;
        Row.Maximum = Define.MaxFloat;
        break;
    case ptEnumerate:
    case ptBoolean:
    case ptCharacter:
        for (const String& Item : ValueListItems(Define))
            Row.Choices.push_back(StringToUtf8(Item));
        break;
    default:
        break;
    }
    return Row;
}

// Runs Action on the symbol with its errors raised as the module's.
template <typename TAction> auto Guarded(TOutputStage Stage, TAction&& Action) {
    try {
        return Action();
    } catch (const ESymbolError& Error) {
        RaiseAsPython(Error.Error(), Stage);
    }
}

bool SameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && strncasecmp(a.c_str(), b.c_str(), a.size()) == 0;
}

} // namespace

TPySymbol::TPySymbol(const std::string& Symbology, int32_t DPI)
    : FSymbol(Guarded(osImage, [&] { return std::make_unique<TSymbol>(Symbology, DPI); })) {
    FName = FSymbol->Name();
    FDPI = FSymbol->DPI();
    for (const TPropertyDefine& Define : FSymbol->Exporter().Rows()) {
        FRows.push_back(StringToUtf8(Define.Name));
        FValues.push_back(StringToUtf8(Define.DefaultValue));
    }
}

std::vector<std::string> TPySymbol::Symbologies() {
    return TSymbol::Symbologies();
}

std::vector<TPyProperty> TPySymbol::Properties(const std::string& Symbology) {
    TPySymbol Symbol(Symbology, 96);
    std::vector<TPyProperty> Rows;
    for (const TPropertyDefine& Define : Symbol.FSymbol->Exporter().Rows())
        Rows.push_back(Describe(Define));
    return Rows;
}

int32_t TPySymbol::RowIndex(const std::string& Name) const {
    for (size_t i = 0; i < FRows.size(); ++i)
        if (SameName(FRows[i], Name)) return int32_t(i);
    return -1;
}

std::string TPySymbol::RowName(const std::string& Name) const {
    const int32_t Index = RowIndex(Name);
    return Index < 0 ? std::string() : FRows[size_t(Index)];
}

void TPySymbol::Set(const std::string& Property, const std::string& Value) {
    std::lock_guard Lock(FLock);
    const int32_t Index = RowIndex(Property);
    Guarded(osImage, [&] {
        // The barcode alone changes without making the component again: a label loop sets
        // only this row.
        if (Index >= 0 && FRows[size_t(Index)] == "Barcode")
            FSymbol->SetBarcode(Value);
        else
            FSymbol->Set(Property, Value);
    });
    if (Index >= 0) FValues[size_t(Index)] = Value;
}

std::string TPySymbol::Get(const std::string& Property) const {
    std::lock_guard Lock(FLock);
    const int32_t Index = RowIndex(Property);
    if (Index < 0) throw EPyError(pecProperty, 0, "Unknown property \"" + Property + "\" for " + FName);
    return FValues[size_t(Index)];
}

void TPySymbol::SetQuietZones(const std::string& Text) {
    std::lock_guard Lock(FLock);
    const std::optional<TQuietZones> Zones = QuietZonesFromText(Text);
    if (!Zones)
        throw EPyError(pecProperty, 0,
                       "Invalid quiet zones: " + Text + " (none, standard or 0 to " +
                           std::to_string(MaxQuietZoneModules) + " modules)");
    FSymbol->SetQuietZones(*Zones);
}

std::string TPySymbol::QuietZones() const {
    std::lock_guard Lock(FLock);
    return QuietZonesToText(FSymbol->QuietZones());
}

void TPySymbol::Apply() {
    std::lock_guard Lock(FLock);
    Guarded(osImage, [&] { FSymbol->Component(); });
}

// Outputs take the exporter's path, as a batch of the command line does, which measures the
// symbol once; only when it fails does TSymbol's checked path run again, to raise the error
// with its kind and position.
TBitmap TPySymbol::Image() {
    Guarded(osImage, [&] { FSymbol->Component(); }); // applies the rows
    TBitmap Bitmap;
    std::string Message;
    if (RenderBitmap(FSymbol->Exporter(), Bitmap, Message)) return Bitmap;
    return Guarded(osImage, [&] { return FSymbol->Image(); });
}

std::string TPySymbol::Png() {
    std::lock_guard Lock(FLock);
    const std::string Bytes = EncodePng(Image());
    if (Bytes.empty()) throw EPyError(pecOutput, 0, "The image cannot be encoded as PNG");
    return Bytes;
}

std::string TPySymbol::Bmp() {
    std::lock_guard Lock(FLock);
    const std::string Bytes = EncodeBmp(Image());
    if (Bytes.empty()) throw EPyError(pecOutput, 0, "The image cannot be encoded as BMP");
    return Bytes;
}

std::string TPySymbol::Svg() {
    std::lock_guard Lock(FLock);
    Guarded(osImage, [&] { FSymbol->Component(); });
    std::string Document, Message;
    if (RenderSvg(FSymbol->Exporter(), Document, Message)) return Document;
    return Guarded(osImage, [&] { return FSymbol->Svg(); });
}

TEncodedSymbol TPySymbol::Encoded() {
    std::lock_guard Lock(FLock);
    return Guarded(osImage, [&] { return FSymbol->Encoded(); });
}

std::vector<std::string> TPySymbol::Dump() {
    std::lock_guard Lock(FLock);
    return Guarded(osImage, [&] { return FSymbol->Dump(); });
}

void TPySymbol::Save(const std::string& FileName) {
    // PDF and EPS files are printed, and the process has one printer.
    static std::mutex PrinterLock;
    const std::optional<TExportFormat> Format = FormatOfFileName(FileName);
    const bool Printed = Format && (*Format == efPdf || *Format == efEps);
    std::unique_lock<std::mutex> Printing(PrinterLock, std::defer_lock);
    if (Printed) Printing.lock();
    std::lock_guard Lock(FLock);
    if (Format) {
        Guarded(osFile, [&] { FSymbol->Component(); });
        std::string Message;
        if (ExportSymbol(FSymbol->Exporter(), FileName, *Format, TPrintParameters{}, Message)) return;
    }
    Guarded(osFile, [&] { FSymbol->Save(FileName); });
}

TPySymbol::TPixels TPySymbol::Pixels() {
    std::lock_guard Lock(FLock);
    const TBitmap Bitmap = Image();
    TPixels Result{Bitmap.Width(), Bitmap.Height(), {}};
    Result.Bits.assign(reinterpret_cast<const char*>(Bitmap.Bits()),
                       size_t(Bitmap.Width()) * size_t(Bitmap.Height()) * sizeof(uint32_t));
    return Result;
}

std::pair<int32_t, int32_t> TPySymbol::Size() {
    std::lock_guard Lock(FLock);
    const TBitmap Bitmap = Image();
    return {Bitmap.Width(), Bitmap.Height()};
}

} // namespace stavora::python
