#pragma once
// A GS1 composite symbol: a linear symbol (EAN-13, EAN-8, UPC-A, UPC-E, GS1-128 or a GS1
// DataBar form) with a two-dimensional part of GS1 element strings above it, CC-A, CC-B or
// CC-C, joined by the separator pattern each linear kind has.
// Standard: ISO/IEC 24723:2010, GS1 Composite bar code symbology.
//
// One host for every linear kind: it owns a copy of the linear symbol it is given (Assign
// with any linear component that takes a composite part: its class, properties and barcode),
// keeps that symbol's linkage flag set for the part it carries, and hears of the symbol's
// changes through its composite hooks. So the linear symbologies stay one unit each with their
// own rows, and a composite is any of them plus the Composite text; the catalogue needs one
// name for the host, not one per linear kind. The result is one element pattern with row
// headers (the part's rows, the separator rows, the linear rows), which every output draws.

#include "barcode/component/pBarcode1D.h"
#include "barcode/linear/pEAN128.h"

#include <memory>

namespace stavora {

struct TLinearKind;
struct TCompositeComponent;

class TBarcode1D_Composite : public TBarcode1D {
public:
    explicit TBarcode1D_Composite(TComponent* AOwner = nullptr);
    ~TBarcode1D_Composite() override;
    STAVORA_BARCODE_CLASS(TBarcode1D_Composite);

    // The two-dimensional data: GS1 element strings in brackets, "(99)1234-abcd".
    String Composite() const { return FComposite; }
    void SetComposite(const String& Value);
    // The part asked for; ldNone takes the smallest of CC-A and CC-B that holds the data.
    // CC-C goes with GS1-128 only. A linear GS1-128 given with its Link2D set brings it here.
    TLink2D Link2D() const { return FLink2D; }
    void SetLink2D(TLink2D Value);

    // The linear symbol, or nullptr before one is given.
    TBarcode1D* Linear() const { return FLinear.get(); }
    // Whether a symbology of this class takes a composite part.
    static bool TakesComposite(const std::string& ClassName);

    void AssignTo(TComponent* Dest) const override;
    // Takes a composite's settings, or makes a linear component the linear part.
    void Assign(TComponent* Source) override;

    bool CheckLength(const String& Barcode, bool AutoCheckDigit) override;
    int32_t FindInvalidChar(const TBarcodeText& BarcodeText, bool AutoCheckDigit) override;
    String ParseBarcode(const TBarcodeText& BarcodeText, String& FullEncoded, int32_t& ErrorIndex) override;
    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;
    String LengthRule() override;
    String InvalidCharReason(int32_t Index) override;
    bool MayBeEmpty() const override;

private:
    bool MakePart(const TLinearKind& Kind, int32_t LinearWidth, TCompositeComponent& Part,
                  String& Refusal) const;
    void Adopt(std::unique_ptr<TBarcode1D> Linear);
    // Sets the linear symbol's linkage flag (GS1-128: its Link2D) for a CC-C or a CC-A/CC-B part.
    void LinkLinear(bool CCC);

    String FComposite;
    TLink2D FLink2D = ldNone;
    std::unique_ptr<TBarcode1D> FLinear;
    String FRefusal;
};

} // namespace stavora
