#include "barcode/linear/pCode93Ext.h"

#include <array>
#include <string_view>

namespace stavora {

namespace {

// The Code 93 characters of each ASCII code; '[', ']', '{', '}' are the shift characters
// ($), (%), (/), (+).
constexpr std::array<std::string_view, 128> kFullASCII = {
    "]U", // 0 NUL
    "[A", // 1 SOH
    "[B", // 2 STX
    "[C", // 3 ETX
    "[D", // 4 EOT
    "[E", // 5 ENQ
    "[F", // 6 ACK
    "[G", // 7 BEL
    "[H", // 8 BS
    "[I", // 9 HT
    "[J", // 10 LF
    "[K", // 11 VT
    "[L", // 12 FF
    "[M", // 13 CR
    "[N", // 14 SO
    "[O", // 15 SI
    "[P", // 16 DLE
    "[Q", // 17 DC1
    "[R", // 18 DC2
    "[S", // 19 DC3
    "[T", // 20 DC4
    "[U", // 21 NAK
    "[V", // 22 SYN
    "[W", // 23 ETB
    "[X", // 24 CAN
    "[Y", // 25 EM
    "[Z", // 26 SUB
    "]A", // 27 ESC
    "]B", // 28 FS
    "]C", // 29 GS
    "]D", // 30 RS
    "]E", // 31 US
    " ",  // 32 space
    "{A", // 33 !
    "{B", // 34 "
    "{C", // 35 #
    "{D", // 36 $
    "{E", // 37 %
    "{F", // 38 &
    "{G", // 39 '
    "{H", // 40 (
    "{I", // 41 )
    "{J", // 42 *
    "{K", // 43 +
    "{L", // 44 ,
    "-",  // 45 -
    ".",  // 46 .
    "{O", // 47 /
    "0",  // 48 0
    "1",  // 49 1
    "2",  // 50 2
    "3",  // 51 3
    "4",  // 52 4
    "5",  // 53 5
    "6",  // 54 6
    "7",  // 55 7
    "8",  // 56 8
    "9",  // 57 9
    "{Z", // 58 :
    "]F", // 59 ;
    "]G", // 60 <
    "]H", // 61 =
    "]I", // 62 >
    "]J", // 63 ?
    "]V", // 64 @
    "A",  // 65 A
    "B",  // 66 B
    "C",  // 67 C
    "D",  // 68 D
    "E",  // 69 E
    "F",  // 70 F
    "G",  // 71 G
    "H",  // 72 H
    "I",  // 73 I
    "J",  // 74 J
    "K",  // 75 K
    "L",  // 76 L
    "M",  // 77 M
    "N",  // 78 N
    "O",  // 79 O
    "P",  // 80 P
    "Q",  // 81 Q
    "R",  // 82 R
    "S",  // 83 S
    "T",  // 84 T
    "U",  // 85 U
    "V",  // 86 V
    "W",  // 87 W
    "X",  // 88 X
    "Y",  // 89 Y
    "Z",  // 90 Z
    "]K", // 91 [
    "]L", // 92 backslash
    "]M", // 93 ]
    "]N", // 94 ^
    "]O", // 95 _
    "]W", // 96 `
    "}A", // 97 a
    "}B", // 98 b
    "}C", // 99 c
    "}D", // 100 d
    "}E", // 101 e
    "}F", // 102 f
    "}G", // 103 g
    "}H", // 104 h
    "}I", // 105 i
    "}J", // 106 j
    "}K", // 107 k
    "}L", // 108 l
    "}M", // 109 m
    "}N", // 110 n
    "}O", // 111 o
    "}P", // 112 p
    "}Q", // 113 q
    "}R", // 114 r
    "}S", // 115 s
    "}T", // 116 t
    "}U", // 117 u
    "}V", // 118 v
    "}W", // 119 w
    "}X", // 120 x
    "}Y", // 121 y
    "}Z", // 122 z
    "]P", // 123 {
    "]Q", // 124 |
    "]R", // 125 }
    "]S", // 126 ~
    "]T", // 127 DEL
};

} // namespace

TBarcode1D_Code93Ext::TBarcode1D_Code93Ext(TComponent* AOwner) : TBarcode1D_Code93(AOwner) {}

const TPropertyTable& TBarcode1D_Code93Ext::ClassProperties() {
    static const TPropertyTable Table(&TBarcode1D_Code93::ClassProperties(), {});
    return Table;
}

bool TBarcode1D_Code93Ext::IsValidChar(const String& Barcode, int32_t Index, bool) {
    const std::optional<char16_t> ch = CharAt(Barcode, Index);
    return ch && *ch < 128;
}

String TBarcode1D_Code93Ext::Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) {
    String mapped;
    for (char16_t c : Barcode) {
        if (c >= 128) continue; // never validated: nothing to map it to
        for (char m : kFullASCII[c])
            mapped += char16_t(m);
    }
    // C and K are computed over the mapped text, but the reader sees the text as typed.
    String mappedFullEncoded;
    String pattern = TBarcode1D_Code93::Encode(mapped, AutoCheckDigit, mappedFullEncoded);
    FullEncoded = Barcode;
    if (AutoCheckDigit && mappedFullEncoded.size() >= mapped.size() + 2)
        FullEncoded += mappedFullEncoded.substr(mapped.size(), 2);
    return pattern;
}

STAVORA_REGISTER_BARCODE(TBarcode1D_Code93Ext);

} // namespace stavora
