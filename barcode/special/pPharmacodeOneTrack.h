#pragma once
// One-track Pharmacode: narrow and wide full-height bars (base 2).

#include "barcode/special/pPharmacodeCustom.h"

namespace stavora {

class TBarcode1D_PharmacodeOneTrack : public TBarcode1D_PharmacodeCustom {
public:
    explicit TBarcode1D_PharmacodeOneTrack(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TBarcode1D_PharmacodeOneTrack"; }
    static const TPropertyTable& ClassProperties();
    const TPropertyTable& PublishedProperties() const override { return ClassProperties(); }

    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;
};

} // namespace stavora
