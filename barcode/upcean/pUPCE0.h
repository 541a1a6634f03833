#pragma once
// UPC-E with the number system fixed to 0: the text is the six data digits only.
// Standard: ISO/IEC 15420:2009, UPC-E.

#include "barcode/upcean/common/pUPCEFamily.h"

namespace stavora {

class TBarcode1D_UPCE0 : public TUPCEFixedSystem<u'0'> {
public:
    using TUPCEFixedSystem::TUPCEFixedSystem;
    STAVORA_BARCODE_CLASS(TBarcode1D_UPCE0);
};

} // namespace stavora
