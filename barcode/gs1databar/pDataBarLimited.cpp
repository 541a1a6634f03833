/*
 * Encodes a GTIN as DataBar Limited. The value, shifted when Linked, is split into a quotient and
 * a remainder of CharacterValues. Character turns each part into 14 element widths by picking a
 * group from Groups and asking DataBarWidths for the odd and even widths. A checksum over all 28
 * widths picks one of 89 check characters. Guards, the left character, the check character and the
 * right character are then joined into one row 10 modules high.
 */
#include "barcode/gs1databar/pDataBarLimited.h"

#include "barcode/gs1databar/common/pDataBarWidths.h"

#include <array>
#include <iterator>

namespace stavora {

namespace {

// The seven groups of the 14-element characters: modules and widest element of the odd and
// even elements, the number of even combinations, and the group's first value.
struct TGroup {
    // The odd and even module counts of every group add up to 26, so each data character is 26
    // modules wide.
    int32_t OddModules, EvenModules, OddWidest, EvenWidest, EvenCombinations, First;
};
// The groups are in ascending order of First. A value belongs to the last group whose First does
// not exceed it.
constexpr TGroup Groups[] = {
    {17, 9, 6, 3, 28, 0},          {13, 13, 5, 4, 728, 183064},   {9, 17, 3, 6, 6454, 820064},
    {15, 11, 5, 4, 203, 1000776},  {11, 15, 4, 5, 2408, 1491021}, {19, 7, 8, 1, 1, 1979845},
    {7, 19, 1, 8, 16632, 1996939},
};

// The check character of each checksum value, 14 elements in 18 modules.
constexpr int32_t CheckCharacters[89][14] = {
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 3, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 3, 2, 1, 1},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 3, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 3, 2, 1, 1},
    {1, 1, 1, 1, 1, 1, 1, 2, 1, 2, 3, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 3, 1, 1, 3, 1, 1, 1},
    {1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 3, 2, 1, 1}, {1, 1, 1, 1, 1, 2, 1, 1, 1, 2, 3, 1, 1, 1},
    {1, 1, 1, 1, 1, 2, 1, 2, 1, 1, 3, 1, 1, 1}, {1, 1, 1, 1, 1, 3, 1, 1, 1, 1, 3, 1, 1, 1},
    {1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 3, 2, 1, 1}, {1, 1, 1, 2, 1, 1, 1, 1, 1, 2, 3, 1, 1, 1},
    {1, 1, 1, 2, 1, 1, 1, 2, 1, 1, 3, 1, 1, 1}, {1, 1, 1, 2, 1, 2, 1, 1, 1, 1, 3, 1, 1, 1},
    {1, 1, 1, 3, 1, 1, 1, 1, 1, 1, 3, 1, 1, 1}, {1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 3, 2, 1, 1},
    {1, 2, 1, 1, 1, 1, 1, 1, 1, 2, 3, 1, 1, 1}, {1, 2, 1, 1, 1, 1, 1, 2, 1, 1, 3, 1, 1, 1},
    {1, 2, 1, 1, 1, 2, 1, 1, 1, 1, 3, 1, 1, 1}, {1, 2, 1, 2, 1, 1, 1, 1, 1, 1, 3, 1, 1, 1},
    {1, 3, 1, 1, 1, 1, 1, 1, 1, 1, 3, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 2, 3, 1, 1},
    {1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 2, 3, 2, 1, 1, 1},
    {1, 1, 1, 1, 1, 1, 1, 2, 2, 1, 2, 2, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 1, 1, 1},
    {1, 1, 1, 1, 1, 1, 1, 3, 2, 1, 2, 1, 1, 1}, {1, 1, 1, 1, 1, 2, 1, 1, 2, 1, 2, 2, 1, 1},
    {1, 1, 1, 1, 1, 2, 1, 1, 2, 2, 2, 1, 1, 1}, {1, 1, 1, 1, 1, 2, 1, 2, 2, 1, 2, 1, 1, 1},
    {1, 1, 1, 1, 1, 3, 1, 1, 2, 1, 2, 1, 1, 1}, {1, 1, 1, 2, 1, 1, 1, 1, 2, 1, 2, 2, 1, 1},
    {1, 1, 1, 2, 1, 1, 1, 1, 2, 2, 2, 1, 1, 1}, {1, 1, 1, 2, 1, 1, 1, 2, 2, 1, 2, 1, 1, 1},
    {1, 1, 1, 2, 1, 2, 1, 1, 2, 1, 2, 1, 1, 1}, {1, 1, 1, 3, 1, 1, 1, 1, 2, 1, 2, 1, 1, 1},
    {1, 2, 1, 1, 1, 1, 1, 1, 2, 1, 2, 2, 1, 1}, {1, 2, 1, 1, 1, 1, 1, 1, 2, 2, 2, 1, 1, 1},
    {1, 2, 1, 1, 1, 1, 1, 2, 2, 1, 2, 1, 1, 1}, {1, 2, 1, 1, 1, 2, 1, 1, 2, 1, 2, 1, 1, 1},
    {1, 2, 1, 2, 1, 1, 1, 1, 2, 1, 2, 1, 1, 1}, {1, 3, 1, 1, 1, 1, 1, 1, 2, 1, 2, 1, 1, 1},
    {1, 1, 1, 1, 1, 1, 1, 1, 3, 1, 1, 3, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 3, 2, 1, 2, 1, 1},
    {1, 1, 1, 1, 1, 1, 1, 2, 3, 1, 1, 2, 1, 1}, {1, 1, 1, 2, 1, 1, 1, 1, 3, 1, 1, 2, 1, 1},
    {1, 2, 1, 1, 1, 1, 1, 1, 3, 1, 1, 2, 1, 1}, {1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 2, 3, 1, 1},
    {1, 1, 1, 1, 1, 1, 2, 1, 1, 2, 2, 2, 1, 1}, {1, 1, 1, 1, 1, 1, 2, 1, 1, 3, 2, 1, 1, 1},
    {1, 1, 1, 1, 1, 1, 2, 2, 1, 1, 2, 2, 1, 1}, {1, 1, 1, 2, 1, 1, 2, 1, 1, 1, 2, 2, 1, 1},
    {1, 1, 1, 2, 1, 1, 2, 1, 1, 2, 2, 1, 1, 1}, {1, 1, 1, 2, 1, 1, 2, 2, 1, 1, 2, 1, 1, 1},
    {1, 1, 1, 2, 1, 2, 2, 1, 1, 1, 2, 1, 1, 1}, {1, 1, 1, 3, 1, 1, 2, 1, 1, 1, 2, 1, 1, 1},
    {1, 2, 1, 1, 1, 1, 2, 1, 1, 1, 2, 2, 1, 1}, {1, 2, 1, 1, 1, 1, 2, 1, 1, 2, 2, 1, 1, 1},
    {1, 2, 1, 2, 1, 1, 2, 1, 1, 1, 2, 1, 1, 1}, {1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 2, 3, 1, 1},
    {1, 1, 1, 1, 2, 1, 1, 1, 1, 2, 2, 2, 1, 1}, {1, 1, 1, 1, 2, 1, 1, 1, 1, 3, 2, 1, 1, 1},
    {1, 1, 1, 1, 2, 1, 1, 2, 1, 1, 2, 2, 1, 1}, {1, 1, 1, 1, 2, 1, 1, 2, 1, 2, 2, 1, 1, 1},
    {1, 1, 1, 1, 2, 2, 1, 1, 1, 1, 2, 2, 1, 1}, {1, 2, 1, 1, 2, 1, 1, 1, 1, 1, 2, 2, 1, 1},
    {1, 2, 1, 1, 2, 1, 1, 1, 1, 2, 2, 1, 1, 1}, {1, 2, 1, 1, 2, 1, 1, 2, 1, 1, 2, 1, 1, 1},
    {1, 2, 1, 1, 2, 2, 1, 1, 1, 1, 2, 1, 1, 1}, {1, 2, 1, 2, 2, 1, 1, 1, 1, 1, 2, 1, 1, 1},
    {1, 3, 1, 1, 2, 1, 1, 1, 1, 1, 2, 1, 1, 1}, {1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 2, 3, 1, 1},
    {1, 1, 2, 1, 1, 1, 1, 1, 1, 2, 2, 2, 1, 1}, {1, 1, 2, 1, 1, 1, 1, 1, 1, 3, 2, 1, 1, 1},
    {1, 1, 2, 1, 1, 1, 1, 2, 1, 1, 2, 2, 1, 1}, {1, 1, 2, 1, 1, 1, 1, 2, 1, 2, 2, 1, 1, 1},
    {1, 1, 2, 1, 1, 1, 1, 3, 1, 1, 2, 1, 1, 1}, {1, 1, 2, 1, 1, 2, 1, 1, 1, 1, 2, 2, 1, 1},
    {1, 1, 2, 1, 1, 2, 1, 1, 1, 2, 2, 1, 1, 1}, {1, 1, 2, 2, 1, 1, 1, 1, 1, 1, 2, 2, 1, 1},
    {2, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 1, 1}, {2, 1, 1, 1, 1, 1, 1, 1, 1, 3, 2, 1, 1, 1},
    {2, 1, 1, 1, 1, 1, 1, 2, 1, 1, 2, 2, 1, 1}, {2, 1, 1, 1, 1, 1, 1, 2, 1, 2, 2, 1, 1, 1},
    {2, 1, 1, 1, 1, 1, 1, 3, 1, 1, 2, 1, 1, 1}, {2, 1, 1, 1, 1, 2, 1, 1, 1, 2, 2, 1, 1, 1},
    {2, 1, 1, 1, 1, 2, 1, 2, 1, 1, 2, 1, 1, 1}, {2, 1, 1, 2, 1, 1, 1, 1, 1, 2, 2, 1, 1, 1},
    {2, 1, 1, 1, 1, 1, 1, 1, 2, 2, 1, 2, 1, 1},
};

// Each character value must be below this number. The left character takes the quotient of the
// value by it, and the right character takes the remainder.
constexpr int64_t CharacterValues = 2013571;
constexpr uint64_t LinkedValue = 2015133531096ULL;

// The in-group value v is split between the two sets of elements: v / EvenCombinations selects the
// odd widths and v % EvenCombinations the even widths. For example, Value 100 falls in group 0,
// giving odd index 3 and even index 16. Value 183064 falls in group 1 with v = 0.
std::array<int32_t, 14> Character(int64_t Value) {
    size_t g = 0;
    // The g + 1 bound stops the scan at the last group, so values at or beyond its First stay in
    // group 6.
    while (g + 1 < std::size(Groups) && Value >= Groups[g + 1].First)
        ++g;
    const TGroup& group = Groups[g];
    const int64_t v = Value - group.First;
    const std::vector<int32_t> odd =
        DataBarWidths(v / group.EvenCombinations, group.OddModules, 7, group.OddWidest, true);
    const std::vector<int32_t> even =
        DataBarWidths(v % group.EvenCombinations, group.EvenModules, 7, group.EvenWidest, false);
    std::array<int32_t, 14> widths{};
    // Odd widths go at even positions and even widths at odd positions, so the elements start odd,
    // even, odd, and so on.
    for (size_t i = 0; i < 7; ++i) {
        widths[2 * i] = odd[i];
        widths[2 * i + 1] = even[i];
    }
    return widths;
}

} // namespace

TBarcode1D_DataBarLimited::TBarcode1D_DataBarLimited(TComponent* AOwner) : TBarcode1D_DataBarGTIN(AOwner) {
    // The default height of 10 modules matches the single row this class draws.
    FHeight = 10;
}

String TBarcode1D_DataBarLimited::EncodeGTIN(uint64_t Value, bool Linked) {
    // The linked offset is added before the split, so it changes both characters and the checksum.
    if (Linked) Value += LinkedValue;
    // For example, Value 5000000 gives left = 2 and right = 5000000 - 2 * 2013571 = 972858.
    const std::array<int32_t, 14> left = Character(int64_t(Value / CharacterValues));
    const std::array<int32_t, 14> right = Character(int64_t(Value % CharacterValues));
    // Weights are the powers of 3 modulo 89, over the left character's elements, then the right's.
    int32_t checksum = 0, weight = 1;
    for (const auto* widths : {&left, &right}) {
        for (const int32_t width : *widths) {
            checksum = (checksum + weight * width) % 89;
            weight = weight * 3 % 89;
        }
    }
    // The elements are a 1,1 guard, the left character, the check character, the right character,
    // and 1,1,5 at the end. Their modules add up to 2 + 26 + 18 + 26 + 7 = 79.
    std::vector<int32_t> elements{1, 1};
    elements.insert(elements.end(), left.begin(), left.end());
    elements.insert(elements.end(), std::begin(CheckCharacters[checksum]),
                    std::end(CheckCharacters[checksum]));
    elements.insert(elements.end(), right.begin(), right.end());
    elements.insert(elements.end(), {1, 1, 5});
    return DataBarPatternRow(DataBarModules(elements.data(), elements.size(), false), 10, false);
}

STAVORA_REGISTER_BARCODE(TBarcode1D_DataBarLimited);

} // namespace stavora
