#pragma once
// The HIBC data both HIBC symbols carry: the '+' flag, the supplier or provider data in the
// Code 39 character set, and the modulo-43 check character over the flag and the data.
// Standard: ANSI/HIBC 2.6, The Health Industry Supplier Labeling Standard, and ANSI/HIBC 1.3,
//  the Positive Identification for Patient Safety standard.

#include "platform/Types.h"

namespace stavora {

// Whether C is one of the 43 characters HIBC data is made of (Code 39's data characters).
bool IsHIBCChar(char16_t C);
// The check character of Data ('+' flag included).
char16_t HIBCCheckCharacter(const String& Data);
// '+', Text and the check character.
String HIBCData(const String& Text);

} // namespace stavora
