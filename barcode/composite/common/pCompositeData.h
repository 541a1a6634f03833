#pragma once
// The bit string the two-dimensional part of a GS1 composite symbol carries (ISO/IEC 24723):
// the encodation method flag, a date of AI (11) or (17) in 17 bits when the data begin with
// one (with a batch number of AI (10) straight after it), AI (90) data of a number and a
// capital letter in their own short fields, and the rest in general-purpose compaction.

#include "barcode/gs1/pGS1GeneralPurpose.h"

#include <string>
#include <vector>

namespace stavora {

// The bits of Elements before padding, and what the padding needs to know of their end.
struct TCompositeBits {
    std::string Bits;
    TGS1CompactionMode Mode = gcmNumeric; // in force at the end
    // The data end in the capitals of AI (90): the padding begins with the code ending them.
    bool OpenCapitals = false;
};
TCompositeBits CompositeDataBits(const std::vector<TGS1Element>& Elements, const TGS1BitRoom& Room);

// Pads Data's bits to Length (cut there when the padding's first code does not fit).
void PadCompositeBits(TCompositeBits& Data, size_t Length);

} // namespace stavora
