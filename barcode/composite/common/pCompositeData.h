#pragma once
// The bit string the two-dimensional part of a GS1 composite symbol carries (ISO/IEC 24723):
// the encodation method flag, a date of AI (11) or (17) in 17 bits when the data begin with
// one (with a batch number of AI (10) straight after it), and the rest in general-purpose
// compaction.

#include "barcode/gs1/pGS1GeneralPurpose.h"

#include <string>
#include <vector>

namespace stavora {

// The bits of Elements before padding; Mode receives the compaction mode at the end.
std::string CompositeDataBits(const std::vector<TGS1Element>& Elements, const TGS1BitRoom& Room,
                              TGS1CompactionMode& Mode);

} // namespace stavora
