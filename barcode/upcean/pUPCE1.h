#pragma once
// UPC-E with the number system fixed to 1: the text is the six data digits only.

#include "barcode/upcean/common/pUPCEFamily.h"

namespace stavora {

class TBarcode1D_UPCE1 : public TUPCEFixedSystem<u'1'> {
public:
    using TUPCEFixedSystem::TUPCEFixedSystem;
    std::string ClassName() const override { return "TBarcode1D_UPCE1"; }
    static const TPropertyTable& ClassProperties();
    const TPropertyTable& PublishedProperties() const override { return ClassProperties(); }
};

} // namespace stavora
