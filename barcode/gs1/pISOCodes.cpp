/*
 * Answers whether a string is a listed ISO country code, two-letter country code, currency code or
 * valid IBAN. Each check is a std::binary_search over a constexpr table, so every table must stay
 * in ascending order. Each std::array's declared count must equal the number of listed entries,
 * because extra slots would be zero-filled at the end and break that order. The numeric codes are
 * first parsed by ThreeDigits. IsIBAN reuses IsISOCountryLetters for its first two characters and
 * then runs a modulo-97 check over the rest.
 */
#include "barcode/gs1/pISOCodes.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace stavora {

namespace {

// ISO 3166-1 numeric codes of the countries and territories, ascending.
constexpr std::array<uint16_t, 249> kCountryCodes = {
    4,   8,   10,  12,  16,  20,  24,  28,  31,  32,  36,  40,  44,  48,  50,  51,  52,  56,  60,  64,  68,
    70,  72,  74,  76,  84,  86,  90,  92,  96,  100, 104, 108, 112, 116, 120, 124, 132, 136, 140, 144, 148,
    152, 156, 158, 162, 166, 170, 174, 175, 178, 180, 184, 188, 191, 192, 196, 203, 204, 208, 212, 214, 218,
    222, 226, 231, 232, 233, 234, 238, 239, 242, 246, 248, 250, 254, 258, 260, 262, 266, 268, 270, 275, 276,
    288, 292, 296, 300, 304, 308, 312, 316, 320, 324, 328, 332, 334, 336, 340, 344, 348, 352, 356, 360, 364,
    368, 372, 376, 380, 384, 388, 392, 398, 400, 404, 408, 410, 414, 417, 418, 422, 426, 428, 430, 434, 438,
    440, 442, 446, 450, 454, 458, 462, 466, 470, 474, 478, 480, 484, 492, 496, 498, 499, 500, 504, 508, 512,
    516, 520, 524, 528, 531, 533, 534, 535, 540, 548, 554, 558, 562, 566, 570, 574, 578, 580, 581, 583, 584,
    585, 586, 591, 598, 600, 604, 608, 612, 616, 620, 624, 626, 630, 634, 638, 642, 643, 646, 652, 654, 659,
    660, 662, 663, 666, 670, 674, 678, 682, 686, 688, 690, 694, 702, 703, 704, 705, 706, 710, 716, 724, 728,
    729, 732, 740, 744, 748, 752, 756, 760, 762, 764, 768, 772, 776, 780, 784, 788, 792, 795, 796, 798, 800,
    804, 807, 818, 826, 831, 832, 833, 834, 840, 850, 854, 858, 860, 862, 876, 882, 887, 894,
};

// ISO 3166-1 alpha-2 codes, ascending.
constexpr std::array<std::string_view, 249> kCountryLetters = {
    "AD", "AE", "AF", "AG", "AI", "AL", "AM", "AO", "AQ", "AR", "AS", "AT", "AU", "AW", "AX", "AZ", "BA",
    "BB", "BD", "BE", "BF", "BG", "BH", "BI", "BJ", "BL", "BM", "BN", "BO", "BQ", "BR", "BS", "BT", "BV",
    "BW", "BY", "BZ", "CA", "CC", "CD", "CF", "CG", "CH", "CI", "CK", "CL", "CM", "CN", "CO", "CR", "CU",
    "CV", "CW", "CX", "CY", "CZ", "DE", "DJ", "DK", "DM", "DO", "DZ", "EC", "EE", "EG", "EH", "ER", "ES",
    "ET", "FI", "FJ", "FK", "FM", "FO", "FR", "GA", "GB", "GD", "GE", "GF", "GG", "GH", "GI", "GL", "GM",
    "GN", "GP", "GQ", "GR", "GS", "GT", "GU", "GW", "GY", "HK", "HM", "HN", "HR", "HT", "HU", "ID", "IE",
    "IL", "IM", "IN", "IO", "IQ", "IR", "IS", "IT", "JE", "JM", "JO", "JP", "KE", "KG", "KH", "KI", "KM",
    "KN", "KP", "KR", "KW", "KY", "KZ", "LA", "LB", "LC", "LI", "LK", "LR", "LS", "LT", "LU", "LV", "LY",
    "MA", "MC", "MD", "ME", "MF", "MG", "MH", "MK", "ML", "MM", "MN", "MO", "MP", "MQ", "MR", "MS", "MT",
    "MU", "MV", "MW", "MX", "MY", "MZ", "NA", "NC", "NE", "NF", "NG", "NI", "NL", "NO", "NP", "NR", "NU",
    "NZ", "OM", "PA", "PE", "PF", "PG", "PH", "PK", "PL", "PM", "PN", "PR", "PS", "PT", "PW", "PY", "QA",
    "RE", "RO", "RS", "RU", "RW", "SA", "SB", "SC", "SD", "SE", "SG", "SH", "SI", "SJ", "SK", "SL", "SM",
    "SN", "SO", "SR", "SS", "ST", "SV", "SX", "SY", "SZ", "TC", "TD", "TF", "TG", "TH", "TJ", "TK", "TL",
    "TM", "TN", "TO", "TR", "TT", "TV", "TW", "TZ", "UA", "UG", "UM", "US", "UY", "UZ", "VA", "VC", "VE",
    "VG", "VI", "VN", "VU", "WF", "WS", "YE", "YT", "ZA", "ZM", "ZW",
};

// ISO 4217 numeric codes of the currencies and funds, ascending.
constexpr std::array<uint16_t, 181> kCurrencyCodes = {
    8,   12,  32,  36,  44,  48,  50,  51,  52,  60,  64,  68,  72,  84,  90,  96,  104, 108, 116, 124, 132,
    136, 144, 152, 156, 170, 174, 188, 191, 192, 203, 208, 214, 222, 230, 232, 238, 242, 262, 270, 292, 320,
    324, 328, 332, 340, 344, 348, 352, 356, 360, 364, 368, 376, 388, 392, 398, 400, 404, 408, 410, 414, 417,
    418, 422, 426, 430, 434, 446, 454, 458, 462, 480, 484, 496, 498, 504, 512, 516, 524, 532, 533, 548, 554,
    558, 566, 578, 586, 590, 598, 600, 604, 608, 634, 643, 646, 654, 682, 690, 694, 702, 704, 706, 710, 728,
    748, 752, 756, 760, 764, 776, 780, 784, 788, 800, 807, 818, 826, 834, 840, 858, 860, 882, 886, 901, 925,
    926, 927, 928, 929, 930, 931, 932, 933, 934, 936, 938, 940, 941, 943, 944, 946, 947, 948, 949, 950, 951,
    952, 953, 955, 956, 957, 958, 959, 960, 961, 962, 963, 964, 965, 967, 968, 969, 970, 971, 972, 973, 975,
    976, 977, 978, 979, 980, 981, 984, 985, 986, 990, 994, 997, 999,
};

// The value of three digits; -1 when Digits is not three digits.
int32_t ThreeDigits(std::string_view Digits) {
    // Only exactly three characters are accepted, so "76" and "0076" are rejected rather than read
    // as 76.
    if (Digits.size() != 3) return -1;
    int32_t value = 0;
    for (char c : Digits) {
        // Any non-digit, including a sign or a space, gives -1, which callers treat as "not a
        // code".
        if (c < '0' || c > '9') return -1;
        // For "276" the value runs 2, 27, 276; three digits keep it within 0 to 999.
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

// The value is below 1000 once parsing succeeds, so the uint16_t cast loses nothing before the
// search.
bool IsISOCountryCode(std::string_view Digits) {
    const int32_t value = ThreeDigits(Digits);
    return value >= 0 && std::binary_search(kCountryCodes.begin(), kCountryCodes.end(), uint16_t(value));
}

// The comparison is exact and case-sensitive: lowercase letters or a length other than two never
// match.
bool IsISOCountryLetters(std::string_view Letters) {
    return std::binary_search(kCountryLetters.begin(), kCountryLetters.end(), Letters);
}

// This follows the same path as IsISOCountryCode, only against the currency table.
bool IsISOCurrencyCode(std::string_view Digits) {
    const int32_t value = ThreeDigits(Digits);
    return value >= 0 && std::binary_search(kCurrencyCodes.begin(), kCurrencyCodes.end(), uint16_t(value));
}

bool IsIBAN(std::string_view Text) {
    // The length is bounded to 5 to 34 characters, and the first two characters must be a listed
    // two-letter country code, so lowercase letters fail here.
    if (Text.size() < 5 || Text.size() > 34 || !IsISOCountryLetters(Text.substr(0, 2))) return false;
    // Characters 2 and 3 must be digits; only after that are letters allowed anywhere in the rest.
    if (Text[2] < '0' || Text[2] > '9' || Text[3] < '0' || Text[3] > '9') return false;
    // The country and check digits go to the end; letters count as 10 to 35; the remainder
    // of the number by 97 is 1.
    int32_t remainder = 0;
    // The remainder is built one character at a time, so the long number never has to exist whole.
    for (size_t k = 0; k < Text.size(); ++k) {
        // The index (k + 4) % size reads characters 4 to the end first and then wraps to 0 to 3.
        // For a 20-character text, k = 16 reads index 0.
        const char c = Text[(k + 4) % Text.size()];
        // Because the remainder stays below 97, remainder * 100 + 35 is at most 9635, so the
        // int32_t never overflows. A digit shifts the remainder by one decimal place, while a
        // letter (A = 10 to Z = 35) shifts it by two.
        if (c >= '0' && c <= '9')
            remainder = (remainder * 10 + (c - '0')) % 97;
        else if (c >= 'A' && c <= 'Z')
            remainder = (remainder * 100 + (c - 'A' + 10)) % 97;
        else
            return false;
    }
    // A text is valid only when the remainder ends as 1; any other value rejects it.
    return remainder == 1;
}

} // namespace stavora
