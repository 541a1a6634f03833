/*
 * Helpers that scan text for Code 128 set choices: how long a run of digits is, and which of sets
 * A and B the text ahead needs first.
 */
#include "barcode/stacked/common/pCode128Sets.h"

namespace stavora {

size_t DigitsAt(const std::string& Data, size_t Pos) {
    size_t digits = 0;
    while (Pos + digits < Data.size() && IsAsciiDigit(uint8_t(Data[Pos + digits])))
        ++digits;
    return digits;
}

TCode128Set FirstSetAt(const std::string& Data, size_t Pos) {
    for (size_t i = Pos; i < Data.size(); ++i) {
        // Masking with 0x7F places a byte of 128 or more by its low seven bits.
        const uint8_t c = uint8_t(Data[i]) & 0x7F; // an extended character counts by its low part
        if (OnlyInSetA(c)) return TCode128Set::A;
        if (OnlyInSetB(c)) return TCode128Set::B;
    }
    // Text with no control or lower-case character, such as digits only or upper case only, fits
    // either set, and B is returned.
    return TCode128Set::B;
}

} // namespace stavora
