#pragma once
// UPC-E with the number system fixed to 1: the text is the six data digits only.
// Standard: ISO/IEC 15420:2009, UPC-E.

#include "barcode/upcean/common/pUPCEFamily.h"

namespace stavora {

class TBarcode1D_UPCE1 : public TUPCEFixedSystem<u'1'> {
public:
    using TUPCEFixedSystem::TUPCEFixedSystem;
    STAVORA_BARCODE_CLASS(TBarcode1D_UPCE1);
};

} // namespace stavora
