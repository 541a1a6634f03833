#include "barcode/gs1/pGS1Identifiers.h"

#include <algorithm>
#include <array>

namespace stavora {

namespace {

// ---- Field builders, in the notation GS1 uses for formats ----

constexpr TGS1Field N(uint8_t Length, TGS1FieldCheck Check = gfcNone) { // Nn
    return {gcsNumeric, Length, Length, Check, false};
}
constexpr TGS1Field NUpTo(uint8_t Length) { // N..n
    return {gcsNumeric, 1, Length, gfcNone, false};
}
constexpr TGS1Field X(uint8_t Length) { // Xn
    return {gcsSet82, Length, Length, gfcNone, false};
}
constexpr TGS1Field XUpTo(uint8_t Length) { // X..n
    return {gcsSet82, 1, Length, gfcNone, false};
}
constexpr TGS1Field YUpTo(uint8_t Length) { // set 39, ..n
    return {gcsSet39, 1, Length, gfcNone, false};
}
constexpr TGS1Field Optional(TGS1Field Field) { // [ ... ]
    Field.Optional = true;
    return Field;
}

constexpr TGS1Identifier AI(std::string_view Id, std::string_view Title, TGS1Field A) {
    return {Id, Id, Title, {A, {}, {}}, 1};
}
constexpr TGS1Identifier AI(std::string_view Id, std::string_view Title, TGS1Field A, TGS1Field B) {
    return {Id, Id, Title, {A, B, {}}, 2};
}
constexpr TGS1Identifier AI(std::string_view Id, std::string_view Title, TGS1Field A, TGS1Field B,
                            TGS1Field C) {
    return {Id, Id, Title, {A, B, C}, 3};
}
// Identifiers First..Last whose last digit says where the decimal point is, or numbers a
// repeated element.
constexpr TGS1Identifier Run(std::string_view First, std::string_view Last, std::string_view Title,
                             TGS1Field A) {
    return {First, Last, Title, {A, {}, {}}, 1};
}
constexpr TGS1Identifier Run(std::string_view First, std::string_view Last, std::string_view Title,
                             TGS1Field A, TGS1Field B) {
    return {First, Last, Title, {A, B, {}}, 2};
}

constexpr TGS1Field CheckedN13 = N(13, gfcCheckDigit);
constexpr TGS1Field Measure = N(6);

// GS1 General Specifications, Release 24.0 (January 2024), section 3.2, "GS1 Application
// Identifiers in numerical order": identifiers, data titles and formats. In ascending order.
constexpr std::array kIdentifiers = {
    AI("00", "SSCC", N(18, gfcCheckDigit)),
    AI("01", "GTIN", N(14, gfcCheckDigit)),
    AI("02", "CONTENT", N(14, gfcCheckDigit)),
    AI("03", "MTO GTIN", N(14, gfcCheckDigit)),
    AI("10", "BATCH/LOT", XUpTo(20)),
    AI("11", "PROD DATE", N(6, gfcDateDay00)),
    AI("12", "DUE DATE", N(6, gfcDateDay00)),
    AI("13", "PACK DATE", N(6, gfcDateDay00)),
    AI("15", "BEST BEFORE or BEST BY", N(6, gfcDateDay00)),
    AI("16", "SELL BY", N(6, gfcDateDay00)),
    AI("17", "USE BY OR EXPIRY", N(6, gfcDateDay00)),
    AI("20", "VARIANT", N(2)),
    AI("21", "SERIAL", XUpTo(20)),
    AI("22", "CPV", XUpTo(20)),
    AI("235", "TPX", XUpTo(28)),
    AI("240", "ADDITIONAL ID", XUpTo(30)),
    AI("241", "CUST. PART No.", XUpTo(30)),
    AI("242", "MTO VARIANT", NUpTo(6)),
    AI("243", "PCN", XUpTo(20)),
    AI("250", "SECONDARY SERIAL", XUpTo(30)),
    AI("251", "REF. TO SOURCE", XUpTo(30)),
    AI("253", "GDTI", CheckedN13, Optional(XUpTo(17))),
    AI("254", "GLN EXTENSION COMPONENT", XUpTo(20)),
    AI("255", "GCN", CheckedN13, Optional(NUpTo(12))),
    AI("30", "VAR. COUNT", NUpTo(8)),
    Run("3100", "3105", "NET WEIGHT (kg)", Measure),
    Run("3110", "3115", "LENGTH (m)", Measure),
    Run("3120", "3125", "WIDTH (m)", Measure),
    Run("3130", "3135", "HEIGHT (m)", Measure),
    Run("3140", "3145", "AREA (m2)", Measure),
    Run("3150", "3155", "NET VOLUME (l)", Measure),
    Run("3160", "3165", "NET VOLUME (m3)", Measure),
    Run("3200", "3205", "NET WEIGHT (lb)", Measure),
    Run("3210", "3215", "LENGTH (in)", Measure),
    Run("3220", "3225", "LENGTH (ft)", Measure),
    Run("3230", "3235", "LENGTH (yd)", Measure),
    Run("3240", "3245", "WIDTH (in)", Measure),
    Run("3250", "3255", "WIDTH (ft)", Measure),
    Run("3260", "3265", "WIDTH (yd)", Measure),
    Run("3270", "3275", "HEIGHT (in)", Measure),
    Run("3280", "3285", "HEIGHT (ft)", Measure),
    Run("3290", "3295", "HEIGHT (yd)", Measure),
    Run("3300", "3305", "GROSS WEIGHT (kg)", Measure),
    Run("3310", "3315", "LENGTH (m), log", Measure),
    Run("3320", "3325", "WIDTH (m), log", Measure),
    Run("3330", "3335", "HEIGHT (m), log", Measure),
    Run("3340", "3345", "AREA (m2), log", Measure),
    Run("3350", "3355", "VOLUME (l), log", Measure),
    Run("3360", "3365", "VOLUME (m3), log", Measure),
    Run("3370", "3375", "KG PER m2", Measure),
    Run("3400", "3405", "GROSS WEIGHT (lb)", Measure),
    Run("3410", "3415", "LENGTH (in), log", Measure),
    Run("3420", "3425", "LENGTH (ft), log", Measure),
    Run("3430", "3435", "LENGTH (yd), log", Measure),
    Run("3440", "3445", "WIDTH (in), log", Measure),
    Run("3450", "3455", "WIDTH (ft), log", Measure),
    Run("3460", "3465", "WIDTH (yd), log", Measure),
    Run("3470", "3475", "HEIGHT (in), log", Measure),
    Run("3480", "3485", "HEIGHT (ft), log", Measure),
    Run("3490", "3495", "HEIGHT (yd), log", Measure),
    Run("3500", "3505", "AREA (in2)", Measure),
    Run("3510", "3515", "AREA (ft2)", Measure),
    Run("3520", "3525", "AREA (yd2)", Measure),
    Run("3530", "3535", "AREA (in2), log", Measure),
    Run("3540", "3545", "AREA (ft2), log", Measure),
    Run("3550", "3555", "AREA (yd2), log", Measure),
    Run("3560", "3565", "NET WEIGHT (t oz)", Measure),
    Run("3570", "3575", "NET VOLUME (oz)", Measure),
    Run("3600", "3605", "NET VOLUME (qt)", Measure),
    Run("3610", "3615", "NET VOLUME (gal.)", Measure),
    Run("3620", "3625", "VOLUME (qt), log", Measure),
    Run("3630", "3635", "VOLUME (gal.), log", Measure),
    Run("3640", "3645", "VOLUME (in3)", Measure),
    Run("3650", "3655", "VOLUME (ft3)", Measure),
    Run("3660", "3665", "VOLUME (yd3)", Measure),
    Run("3670", "3675", "VOLUME (in3), log", Measure),
    Run("3680", "3685", "VOLUME (ft3), log", Measure),
    Run("3690", "3695", "VOLUME (yd3), log", Measure),
    AI("37", "COUNT", NUpTo(8)),
    Run("3900", "3909", "AMOUNT", NUpTo(15)),
    Run("3910", "3919", "AMOUNT", N(3), NUpTo(15)),
    Run("3920", "3929", "PRICE", NUpTo(15)),
    Run("3930", "3939", "PRICE", N(3), NUpTo(15)),
    Run("3940", "3943", "PRCNT OFF", N(4)),
    Run("3950", "3955", "PRICE/UoM", N(6)),
    AI("400", "ORDER NUMBER", XUpTo(30)),
    AI("401", "GINC", XUpTo(30)),
    AI("402", "GSIN", N(17, gfcCheckDigit)),
    AI("403", "ROUTE", XUpTo(30)),
    AI("410", "SHIP TO LOC", CheckedN13),
    AI("411", "BILL TO", CheckedN13),
    AI("412", "PURCHASE FROM", CheckedN13),
    AI("413", "SHIP FOR LOC", CheckedN13),
    AI("414", "LOC No.", CheckedN13),
    AI("415", "PAY TO", CheckedN13),
    AI("416", "PROD/SERV LOC", CheckedN13),
    AI("417", "PARTY", CheckedN13),
    AI("420", "SHIP TO POST", XUpTo(20)),
    AI("421", "SHIP TO POST", N(3), XUpTo(9)),
    AI("422", "ORIGIN", N(3)),
    AI("423", "COUNTRY - INITIAL PROCESS.", N(3), Optional(NUpTo(12))),
    AI("424", "COUNTRY - PROCESS.", N(3)),
    AI("425", "COUNTRY - DISASSEMBLY", N(3), Optional(NUpTo(12))),
    AI("426", "COUNTRY - FULL PROCESS", N(3)),
    AI("427", "ORIGIN SUBDIVISION", XUpTo(3)),
    AI("4300", "SHIP TO COMP", XUpTo(35)),
    AI("4301", "SHIP TO NAME", XUpTo(35)),
    AI("4302", "SHIP TO ADD1", XUpTo(70)),
    AI("4303", "SHIP TO ADD2", XUpTo(70)),
    AI("4304", "SHIP TO SUB", XUpTo(70)),
    AI("4305", "SHIP TO LOC", XUpTo(70)),
    AI("4306", "SHIP TO REG", XUpTo(70)),
    AI("4307", "SHIP TO COUNTRY", X(2)),
    AI("4308", "SHIP TO PHONE", XUpTo(30)),
    AI("4309", "SHIP TO GEO", N(20)),
    AI("4310", "RTN TO COMP", XUpTo(35)),
    AI("4311", "RTN TO NAME", XUpTo(35)),
    AI("4312", "RTN TO ADD1", XUpTo(70)),
    AI("4313", "RTN TO ADD2", XUpTo(70)),
    AI("4314", "RTN TO SUB", XUpTo(70)),
    AI("4315", "RTN TO LOC", XUpTo(70)),
    AI("4316", "RTN TO REG", XUpTo(70)),
    AI("4317", "RTN TO COUNTRY", X(2)),
    AI("4318", "RTN TO POST", XUpTo(20)),
    AI("4319", "RTN TO PHONE", XUpTo(30)),
    AI("4320", "SRV DESCRIPTION", XUpTo(35)),
    AI("4321", "DANGEROUS GOODS", N(1)),
    AI("4322", "AUTH LEAVE", N(1)),
    AI("4323", "SIG REQUIRED", N(1)),
    AI("4324", "NBEF DEL DT", N(10, gfcDateTime)),
    AI("4325", "NAFT DEL DT", N(10, gfcDateTime)),
    AI("4326", "REL DATE", N(6, gfcDate)),
    AI("7001", "NSN", N(13)),
    AI("7002", "MEAT CUT", XUpTo(30)),
    AI("7003", "EXPIRY TIME", N(10, gfcDateTime)),
    AI("7004", "ACTIVE POTENCY", NUpTo(4)),
    AI("7005", "CATCH AREA", XUpTo(12)),
    AI("7006", "FIRST FREEZE DATE", N(6, gfcDate)),
    AI("7007", "HARVEST DATE", N(6, gfcDate), Optional(N(6, gfcDate))),
    AI("7008", "AQUATIC SPECIES", XUpTo(3)),
    AI("7009", "FISHING GEAR TYPE", XUpTo(10)),
    AI("7010", "PROD METHOD", XUpTo(2)),
    AI("7020", "REFURB LOT", XUpTo(20)),
    AI("7021", "FUNC STAT", XUpTo(20)),
    AI("7022", "REV STAT", XUpTo(20)),
    AI("7023", "GIAI - ASSEMBLY", XUpTo(30)),
    Run("7030", "7039", "PROCESSOR # s", N(3), XUpTo(27)),
    AI("7040", "UIC+EXT", N(1), X(3)),
    AI("710", "NHRN PZN", XUpTo(20)),
    AI("711", "NHRN CIP", XUpTo(20)),
    AI("712", "NHRN CN", XUpTo(20)),
    AI("713", "NHRN DRN", XUpTo(20)),
    AI("714", "NHRN AIM", XUpTo(20)),
    AI("715", "NHRN NDC", XUpTo(20)),
    Run("7230", "7239", "CERT # s", X(2), XUpTo(28)),
    AI("7240", "PROTOCOL", XUpTo(20)),
    AI("7241", "AIDC MEDIA TYPE", N(2)),
    AI("7242", "VCN", XUpTo(25)),
    AI("8001", "DIMENSIONS", N(14)),
    AI("8002", "CMT No.", XUpTo(20)),
    AI("8003", "GRAI", N(14, gfcCheckDigit), Optional(XUpTo(16))),
    AI("8004", "GIAI", XUpTo(30)),
    AI("8005", "PRICE PER UNIT", N(6)),
    AI("8006", "ITIP", N(14, gfcCheckDigit), N(2), N(2)),
    AI("8007", "IBAN", XUpTo(34)),
    AI("8008", "PROD TIME", N(8, gfcDateHour), Optional(NUpTo(4))),
    AI("8009", "OPTSEN", XUpTo(50)),
    AI("8010", "CPID", YUpTo(30)),
    AI("8011", "CPID SERIAL", NUpTo(12)),
    AI("8012", "VERSION", XUpTo(20)),
    AI("8013", "GMN", XUpTo(25)),
    AI("8017", "GSRN - PROVIDER", N(18, gfcCheckDigit)),
    AI("8018", "GSRN - RECIPIENT", N(18, gfcCheckDigit)),
    AI("8019", "SRIN", NUpTo(10)),
    AI("8020", "REF No.", XUpTo(25)),
    AI("8026", "ITIP CONTENT", N(14, gfcCheckDigit), N(2), N(2)),
    AI("8110", "-", XUpTo(70)),
    AI("8111", "POINTS", N(4)),
    AI("8112", "-", XUpTo(70)),
    AI("8200", "PRODUCT URL", XUpTo(70)),
    AI("90", "INTERNAL", XUpTo(30)),
    Run("91", "99", "INTERNAL", XUpTo(90)),
};

// The first two digits of the element strings whose length is predefined (General
// Specifications, figure 7.8.5-2): no separator follows them.
constexpr std::array<std::string_view, 22> kPredefinedLength = {
    "00", "01", "02", "03", "04", "11", "12", "13", "14", "15", "16",
    "17", "18", "19", "20", "31", "32", "33", "34", "35", "36", "41"};

} // namespace

const TGS1Identifier* FindGS1Identifier(std::string_view AI) {
    for (const TGS1Identifier& entry : kIdentifiers)
        if (AI.size() == entry.First.size() && AI >= entry.First && AI <= entry.Last) return &entry;
    return nullptr;
}

bool IsPredefinedLengthGS1(std::string_view AI) {
    return AI.size() >= 2 && std::find(kPredefinedLength.begin(), kPredefinedLength.end(), AI.substr(0, 2)) !=
                                 kPredefinedLength.end();
}

const TGS1Identifier* GS1IdentifiersBegin() {
    return kIdentifiers.data();
}

const TGS1Identifier* GS1IdentifiersEnd() {
    return kIdentifiers.data() + kIdentifiers.size();
}

} // namespace stavora
