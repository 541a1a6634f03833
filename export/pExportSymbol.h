#pragma once
// One symbology set up for export: the catalogue row, the value text of each of its grid
// rows (defaults first, then the user's), and the component those rows are applied to,
// exactly as the generator window applies them when the symbology is chosen.

#include "barcode/component/pBarcode1D.h"
#include "catalogue/pCatalogue.h"
#include "export/pQuietZones.h"
#include "platform/Image.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace stavora {

// Why a symbol cannot be set up; each caller turns the kind into its own outcome (the
// command line into an exit code, TSymbol into its error kind).
enum TExportErrorKind : uint8_t {
    eekSymbology, // no available symbology has that name
    eekProperty,  // the symbology shows no such row, or the row cannot take the value
    eekComponent, // the component cannot be created
};

class EExportError : public std::runtime_error {
public:
    EExportError(const std::string& Message, TExportErrorKind Kind)
        : std::runtime_error(Message), FKind(Kind) {}
    TExportErrorKind Kind() const { return FKind; }

private:
    TExportErrorKind FKind;
};

// The available catalogue row with this display name or alias (case and punctuation
// ignored: "ean13", "GS1-128", "BARCODE_CODE128"); otherwise raises
// an EExportError that lists the close names.
const TCatalogueEntry& FindSymbology(const std::string& Name);

// Why Value cannot stand in the row, or "" when it can: the checks the grid leaves to its
// editors (ranges, lists) and the colour and font texts the window would silently replace.
std::string CheckValueText(const TPropertyDefine& Define, const String& Value);

// The invalid-barcode message the window shows in its status bar, in UTF-8.
std::string InvalidCharMessage(int32_t Index, char16_t BarcodeChar);
std::string InvalidLengthMessage(const String& Barcode);

// The composite symbol that holds a copy of Linear (with its look, events and barcode) as its
// linear part and Text (element strings in brackets) as its 2D part, locked. Raises EExportError
// (eekProperty) when Linear's symbology, called Symbology, takes no composite part.
std::unique_ptr<TBarcode1D> MakeCompositeSymbol(TBarcode1D& Linear, const String& Symbology,
                                                const String& Text);

class TExportSymbol {
public:
    // DPI: the resolution the symbol is measured (and later drawn) at.
    TExportSymbol(const TCatalogueEntry& Row, int32_t DPI);
    ~TExportSymbol();
    TExportSymbol(const TExportSymbol&) = delete;
    TExportSymbol& operator=(const TExportSymbol&) = delete;

    const TCatalogueEntry& Row() const { return FRow; }
    const std::vector<TPropertyDefine>& Rows() const { return FRows; }
    bool HasRow(const String& Name) const { return FindRow(Name) >= 0; }

    // Replaces the value text of a row (name case-insensitive). Raises EExportError for a name
    // the symbology does not show and for a value the row cannot take.
    void SetRowValue(const String& Name, const String& Value);

    // The two-dimensional part of a GS1 composite symbol (element strings in brackets) that
    // Apply puts above the symbology's symbol; "" for none (the default). The text as it is,
    // kept in the Composite row (escaped, as a grid shows it) of a symbology that shows one.
    String Composite() const;
    void SetComposite(const String& Text);

    // Creates the component and writes every row into it, in grid order. Raises EExportError
    // naming the first property the component refuses. With a composite text, the component is
    // the composite symbol holding the symbology's symbol as its linear part; a symbology that
    // takes no composite part raises EExportError (eekProperty) naming it.
    void Apply();

    // Sets the Barcode row of the applied component (the batch's per-line text).
    void SetBarcode(const String& Text);

    TBarcode1D& Component() { return *FComponent; }
    int32_t DPI() const { return FDPI; }
    // The quiet zones the files get around the symbol (none by default).
    const TQuietZones& QuietZones() const { return FQuietZones; }
    void SetQuietZones(const TQuietZones& Zones) { FQuietZones = Zones; }

    // The size Size reports, at DPI; false with the window's message for an invalid barcode.
    bool Measure(int32_t& Width, int32_t& Height, std::string& Message);
    // The text and element pattern of the barcode; false with the message when invalid.
    bool Encoded(String& FullEncoded, String& Pattern, std::string& Message);
    // The module matrix of the symbol, one text of '1' and '0' a row (ModuleMatrix); false
    // with the message when invalid.
    bool Dump(std::vector<std::string>& Rows, std::string& Message);

    // The message of the last invalid-barcode event, "" when none since the last call.
    std::string TakeMessage();

    // The class of the composite symbol's host.
    static const char* const CompositeClass;

private:
    int32_t FindRow(const String& Name) const;
    void MakeComposite(const String& Text);
    void ApplyRow(const TPropertyDefine& Define, const String& Value);

    const TCatalogueEntry& FRow;
    std::vector<TPropertyDefine> FRows;
    std::vector<String> FValues;
    int32_t FDPI;
    TQuietZones FQuietZones;
    // The picture the component measures on: a one-pixel bitmap at DPI, with no extent of
    // its own, so that stretch targets relative to the window's picture fall back to the
    // symbol's natural size.
    TImage FMeasureImage;
    std::unique_ptr<TBarcode1D> FComponent;
    // The composite text of a symbology without the Composite row, which Apply refuses.
    String FComposite;
    std::string FMessage;
};

} // namespace stavora
