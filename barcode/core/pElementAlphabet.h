#pragma once
// The element alphabet: every symbology writes its symbol as an element pattern, one
// character per bar or space, and the engine draws each character as this table says.
// W0 is the module, W1 the wide element (module × Ratio), W2 one and a half wide, W3 two
// wide; H is the bar height and Y the top of the bar area.
//
// | codes           | element        | width  | painted                                        |
// |-----------------|----------------|--------|------------------------------------------------|
// | '0' '1' '2' '3' | space          | W0..W3 | space colour, full height                      |
// | '5' '6' '7' '8' | bar            | W0..W3 | bar colour, full height                        |
// | 'I'             | bar            | W0     | bar colour, full height                        |
// | 'A' 'B' 'C' 'D' | short bar      | W0..W3 | lower two fifths: from Y + 3H/5                |
// | 'T'             | ascender       | W0     | upper two thirds: Y, height 2H/3               |
// | 'H'             | tracker        | W0     | middle third: from Y + H/3, height H/3         |
// | 'L'             | descender      | W0     | lower two thirds: from Y + H/3                 |
// | '4'             | upper half     | W0     | Y, height H/2                                  |
// | '9'             | lower half     | W0     | from Y + H/2                                   |
// | 'a' 'b' 'c' 'd' | capped space   | W0..W3 | a space under a bar-coloured line one module high |
// | 'f' 'g' 'h' 'i' | notched bar    | W0..W3 | a bar whose top module is blank               |
//
// Any other character is no element: it takes no width and paints nothing.

namespace stavora::element {

// Full-height spaces and bars, narrow to double width.
constexpr char16_t NarrowSpace = u'0';
constexpr char16_t WideSpace = u'1';
constexpr char16_t WiderSpace = u'2'; // one and a half wide elements
constexpr char16_t DoubleSpace = u'3';
constexpr char16_t NarrowBar = u'5';
constexpr char16_t WideBar = u'6';
constexpr char16_t WiderBar = u'7';
constexpr char16_t DoubleBar = u'8';
constexpr char16_t ModuleBar = u'I'; // one module whatever the ratio

// Bars of part of the height: height-modulated and 4-state symbologies.
constexpr char16_t ShortNarrowBar = u'A';
constexpr char16_t ShortWideBar = u'B';
constexpr char16_t ShortWiderBar = u'C';
constexpr char16_t ShortDoubleBar = u'D';
constexpr char16_t Ascender = u'T';
constexpr char16_t Tracker = u'H';
constexpr char16_t Descender = u'L';
constexpr char16_t UpperHalf = u'4';
constexpr char16_t LowerHalf = u'9';

// Elements of two colours, one module of the other colour on top.
constexpr char16_t CappedNarrowSpace = u'a';
constexpr char16_t CappedWideSpace = u'b';
constexpr char16_t CappedWiderSpace = u'c';
constexpr char16_t CappedDoubleSpace = u'd';
constexpr char16_t NotchedNarrowBar = u'f';
constexpr char16_t NotchedWideBar = u'g';
constexpr char16_t NotchedWiderBar = u'h';
constexpr char16_t NotchedDoubleBar = u'i';

// The width class, 0 (W0) to 3 (W3), of a code in one of the four-wide runs above.
constexpr int WidthClass(char16_t Code, char16_t NarrowCode) {
    return Code - NarrowCode;
}

} // namespace stavora::element
