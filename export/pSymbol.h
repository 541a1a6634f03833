#pragma once
// TSymbol: the short way to a barcode. A symbology chosen by its display name, its property
// rows set by name with the generator's value texts (UTF-8), and the result as a bitmap, an
// SVG document, a PNG, BMP, SVG or PDF file, or the encoded text and element pattern.
// Everything starts from the catalogue's defaults, exactly as the generator window does.
//
// TBarcode1D (barcode/component/pBarcode1D.h) is the full component API; Component() hands
// out the one behind a TSymbol. No toolkit is needed; a Qt program gets a QImage of the
// bitmap with ToQImage (platform/qt/QtImage.h).

#include "platform/Bitmap.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace stavora {

class TBarcode1D;
struct TQuietZones; // export/pQuietZones.h
class TExportSymbol;
struct TPrintParameters; // the print parameters in millimetres, with the exporter

enum TSymbolErrorKind : uint8_t {
    sekSymbology, // no available symbology has that name
    sekProperty,  // the symbology shows no such row, or the row cannot take the value
    sekBarcode,   // the barcode text is invalid: nothing can be drawn
    sekOutput,    // the symbol is valid but the image or file cannot be made
    sekOther,     // the component cannot be created
};

struct TSymbolError {
    TSymbolErrorKind Kind = sekOther;
    // sekBarcode: the 1-based position of the first invalid character, -1 for an invalid
    // length, -2 or -3 (a missing character beyond the end) as the component reports them;
    // 0 for every other error.
    int32_t Position = 0;
    // The text the generator shows: "Invalid character(3): A", "Invalid barcode length: 14",
    // "Invalid property: Module: 0 (outside 1 to 100)", "Cannot write out.png: ...".
    std::string Message;
};

class ESymbolError : public std::runtime_error {
public:
    explicit ESymbolError(TSymbolError Error);
    const TSymbolError& Error() const { return FError; }
    TSymbolErrorKind Kind() const { return FError.Kind; }
    int32_t Position() const { return FError.Position; }

private:
    TSymbolError FError;
};

struct TEncodedSymbol {
    std::string Text;    // the full encoded text (check characters added), UTF-8
    std::string Pattern; // the element pattern the engine draws
};

class TSymbol {
public:
    // Symbology: a display name as Symbologies() lists it, or an alias; case and punctuation
    // are ignored ("EAN-13", "ean13", "GS1-128", Zint's "BARCODE_EANX").
    // DPI: the resolution of images and files, MinDPI to MaxDPI. Throws ESymbolError
    // (sekSymbology for the name, sekProperty for the resolution).
    explicit TSymbol(const std::string& Symbology, int32_t DPI = 96);
    static constexpr int32_t MinDPI = 1;
    static constexpr int32_t MaxDPI = 100000;
    ~TSymbol();
    TSymbol(const TSymbol&) = delete;
    TSymbol& operator=(const TSymbol&) = delete;

    // The display names of every available symbology, in the generator's order.
    static std::vector<std::string> Symbologies();

    std::string Name() const;
    int32_t DPI() const;
    // The symbology's property rows in grid order ("Barcode", "Module", ...).
    std::vector<std::string> Properties() const;
    bool HasProperty(const std::string& Name) const;

    // Sets a row by name (case-insensitive) with its value text: "Module" "2", "BarColor"
    // "clNavy", "TextFont" "DejaVu Sans, 12". Throws ESymbolError (sekProperty).
    TSymbol& Set(const std::string& Property, const std::string& Value);
    // The Barcode row; %XX escapes a character by its code, as in the generator.
    TSymbol& SetBarcode(const std::string& Text);
    // Puts a GS1 composite 2D part (element strings in brackets, "(99)1234-abcd") above the
    // symbol, the smallest of CC-A and CC-B that holds it, or the kind EAN-128's Link2D row
    // asks for; "" for none. The outputs throw ESymbolError (sekProperty) for a symbology that
    // takes no composite part.
    TSymbol& SetComposite(const std::string& Text);
    // The quiet zones of Image(), Svg() and the files: none (the default), the symbology's
    // standard minimum, or a number of modules on each side.
    TSymbol& SetQuietZones(const TQuietZones& Zones);
    const TQuietZones& QuietZones() const;

    // The first problem that keeps Image() from drawing the symbol, or nothing when it can:
    // an invalid barcode (sekBarcode) or an image that cannot be made (sekOutput).
    std::optional<TSymbolError> Check();
    // Why a reader may refuse the symbol though every row is within its range: a ratio or a
    // bar height the symbology's standard does not allow, a printed module smaller than a
    // printer dot; one sentence each, naming the standard. Empty when the standard allows
    // the symbol, or when the barcode is invalid (Check says why). The symbol is drawn and
    // saved all the same. The first form is of Image(), Svg() and .png, .bmp and .svg
    // files; the second of .pdf and .eps files printed with Page.
    std::vector<std::string> Warnings();
    std::vector<std::string> Warnings(const TPrintParameters& Page);

    // The outputs throw ESymbolError: sekProperty when a row is refused by the component,
    // sekBarcode for an invalid barcode, sekOutput when the image or file cannot be made.
    // The symbol rectangle the generator's Size reports, margins not included, at DPI():
    // its pixels, size and resolution.
    TBitmap Image();
    std::string Svg();
    TEncodedSymbol Encoded();
    // The module matrix, one text a row of '1' (bar) and '0' (space), quiet zones and text
    // left out: one row for a symbol of one row whatever its height; three rows (ascender,
    // tracker, descender) for a 4-state code and two (tall, every bar) for a two-height code,
    // each bar and gap one column.
    std::vector<std::string> Dump();
    // Writes FileName, in the format its extension names (.png, .bmp, .svg, .pdf, .eps); the
    // file appears complete or not at all. Page places a .pdf's or .eps's symbol on its page; without it,
    // the window's default print parameters.
    void Save(const std::string& FileName);
    void Save(const std::string& FileName, const TPrintParameters& Page);

    // The component with every row applied: the full API for what the rows do not cover.
    TBarcode1D& Component();
    // The exporter's symbol underneath (the command line's batch runs on it).
    TExportSymbol& Exporter();

private:
    void Apply();
    // The barcode's problem, before any output is chosen.
    std::optional<TSymbolError> CheckBarcode();
    [[noreturn]] void ThrowBarcodeError(std::string Message);

    std::unique_ptr<TExportSymbol> FSymbol;
    bool FApplied = false;
    int32_t FPosition = 0; // of the last invalid-barcode event, 0 when none
};

} // namespace stavora
