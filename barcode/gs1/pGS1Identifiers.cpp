#include "barcode/gs1/pGS1Identifiers.h"

#include <algorithm>
#include <array>
#include <iterator>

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
constexpr TGS1Field ZUpTo(uint8_t Length) { // set 64, ..n
    return {gcsSet64, 1, Length, gfcNone, false};
}
constexpr TGS1Field Minus() { // a '-' after a value that may be negative
    return {gcsSet82, 1, 1, gfcMinus, false};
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
constexpr TGS1Field Temperature = N(6);
constexpr TGS1Field Country = N(3, gfcCountry);
constexpr TGS1Field Countries = {gcsNumeric, 3, 12, gfcCountries, false}; // up to four more
constexpr TGS1Field CountryLetters = {gcsSet82, 2, 2, gfcCountryLetters, false};
constexpr TGS1Field IBAN = {gcsSet82, 1, 34, gfcIBAN, false};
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
    Run("3910", "3919", "AMOUNT", N(3, gfcCurrency), NUpTo(15)),
    Run("3920", "3929", "PRICE", NUpTo(15)),
    Run("3930", "3939", "PRICE", N(3, gfcCurrency), NUpTo(15)),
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
    AI("421", "SHIP TO POST", Country, XUpTo(9)),
    AI("422", "ORIGIN", Country),
    AI("423", "COUNTRY - INITIAL PROCESS.", Country, Optional(Countries)),
    AI("424", "COUNTRY - PROCESS.", Country),
    AI("425", "COUNTRY - DISASSEMBLY", Country, Optional(Countries)),
    AI("426", "COUNTRY - FULL PROCESS", Country),
    AI("427", "ORIGIN SUBDIVISION", XUpTo(3)),
    AI("4300", "SHIP TO COMP", XUpTo(35)),
    AI("4301", "SHIP TO NAME", XUpTo(35)),
    AI("4302", "SHIP TO ADD1", XUpTo(70)),
    AI("4303", "SHIP TO ADD2", XUpTo(70)),
    AI("4304", "SHIP TO SUB", XUpTo(70)),
    AI("4305", "SHIP TO LOC", XUpTo(70)),
    AI("4306", "SHIP TO REG", XUpTo(70)),
    AI("4307", "SHIP TO COUNTRY", CountryLetters),
    AI("4308", "SHIP TO PHONE", XUpTo(30)),
    AI("4309", "SHIP TO GEO", N(20)),
    AI("4310", "RTN TO COMP", XUpTo(35)),
    AI("4311", "RTN TO NAME", XUpTo(35)),
    AI("4312", "RTN TO ADD1", XUpTo(70)),
    AI("4313", "RTN TO ADD2", XUpTo(70)),
    AI("4314", "RTN TO SUB", XUpTo(70)),
    AI("4315", "RTN TO LOC", XUpTo(70)),
    AI("4316", "RTN TO REG", XUpTo(70)),
    AI("4317", "RTN TO COUNTRY", CountryLetters),
    AI("4318", "RTN TO POST", XUpTo(20)),
    AI("4319", "RTN TO PHONE", XUpTo(30)),
    AI("4320", "SRV DESCRIPTION", XUpTo(35)),
    AI("4321", "DANGEROUS GOODS", N(1, gfcYesNo)),
    AI("4322", "AUTH LEAVE", N(1, gfcYesNo)),
    AI("4323", "SIG REQUIRED", N(1, gfcYesNo)),
    AI("4324", "NBEF DEL DT", N(10, gfcDateTime)),
    AI("4325", "NAFT DEL DT", N(10, gfcDateTime)),
    AI("4326", "REL DATE", N(6, gfcDate)),
    AI("4330", "MAX TEMP F.", Temperature, Optional(Minus())),
    AI("4331", "MAX TEMP C.", Temperature, Optional(Minus())),
    AI("4332", "MIN TEMP F.", Temperature, Optional(Minus())),
    AI("4333", "MIN TEMP C.", Temperature, Optional(Minus())),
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
    AI("7011", "TEST BY DATE", N(6, gfcDate), Optional(N(4, gfcHourMinute))),
    AI("7020", "REFURB LOT", XUpTo(20)),
    AI("7021", "FUNC STAT", XUpTo(20)),
    AI("7022", "REV STAT", XUpTo(20)),
    AI("7023", "GIAI - ASSEMBLY", XUpTo(30)),
    Run("7030", "7039", "PROCESSOR # s", N(3, gfcCountryOr999), XUpTo(27)),
    AI("7040", "UIC+EXT", N(1), X(3)),
    AI("7041", "UFRGT UNIT TYPE", XUpTo(4)),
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
    AI("7250", "DOB", N(8, gfcDate8)),
    AI("7251", "DOB TIME", N(8, gfcDate8), N(4, gfcHourMinute)),
    AI("7252", "BIO SEX", N(1)),
    AI("7253", "FAMILY NAME", XUpTo(40)),
    AI("7254", "GIVEN NAME", XUpTo(40)),
    AI("7255", "SUFFIX", XUpTo(10)),
    AI("7256", "FULL NAME", XUpTo(90)),
    AI("7257", "PERSON ADDR", XUpTo(70)),
    AI("7258", "BIRTH SEQUENCE", X(3)),
    AI("7259", "BABY", XUpTo(40)),
    AI("8001", "DIMENSIONS", N(14)),
    AI("8002", "CMT No.", XUpTo(20)),
    AI("8003", "GRAI", N(14, gfcCheckDigit), Optional(XUpTo(16))),
    AI("8004", "GIAI", XUpTo(30)),
    AI("8005", "PRICE PER UNIT", N(6)),
    AI("8006", "ITIP", N(14, gfcCheckDigit), N(2), N(2)),
    AI("8007", "IBAN", IBAN),
    AI("8008", "PROD TIME", N(8, gfcDateHour), Optional(N(2, gfcMinute)), Optional(N(2, gfcSecond))),
    AI("8009", "OPTSEN", XUpTo(50)),
    AI("8010", "CPID", YUpTo(30)),
    AI("8011", "CPID SERIAL", NUpTo(12)),
    AI("8012", "VERSION", XUpTo(20)),
    AI("8013", "GMN", XUpTo(25)),
    AI("8014", "MUDI", XUpTo(25)),
    AI("8017", "GSRN - PROVIDER", N(18, gfcCheckDigit)),
    AI("8018", "GSRN - RECIPIENT", N(18, gfcCheckDigit)),
    AI("8019", "SRIN", NUpTo(10)),
    AI("8020", "REF No.", XUpTo(25)),
    AI("8026", "ITIP CONTENT", N(14, gfcCheckDigit), N(2), N(2)),
    AI("8030", "DIGSIG", ZUpTo(90)),
    AI("8110", "-", XUpTo(70)),
    AI("8111", "POINTS", N(4)),
    AI("8112", "-", XUpTo(70)),
    AI("8200", "PRODUCT URL", XUpTo(70)),
    AI("90", "INTERNAL", XUpTo(30)),
    Run("91", "99", "INTERNAL", XUpTo(90)),
};

// The same release, section 4.14, "Rules for the use of GS1 Application Identifiers":
// the identifiers an element string needs beside it, and those it may not appear with.
constexpr std::string_view kItem = "01,02,03,8006,8026";
constexpr std::string_view kVariableMeasure = "01,02";
constexpr std::string_view kLogistic = "00,01";
constexpr std::string_view kMeasureGiven = "30,31nn,32nn,35nn,36nn";
constexpr TGS1Pairing kPairings[] = {
    {"01", "", "255,37"},
    {"02", "37", "01,03"},
    {"03", "", "01,02,37,235"},
    {"10", kItem, ""},
    {"11", kItem, ""},
    {"12", "8020", ""},
    {"13", kItem, ""},
    {"15", kItem, ""},
    {"16", kItem, ""},
    {"17", "01,02,03,255,8006,8026", ""},
    {"20", kItem, ""},
    {"21", "01,03,8006", "235"},
    {"22", "01", ""},
    {"235", "01", ""},
    {"240", kItem, ""},
    {"241", kItem, ""},
    {"242", "01,02,8006,8026", ""},
    {"243", "01,03", ""},
    {"250", "01+21,03+21,8006+21", ""},
    {"251", "01,03,8006", ""},
    {"254", "414", ""},
    {"255", "", "01,02,415,8006,8020,8026"},
    {"30", kVariableMeasure, ""},
    // Each measure once, whatever its decimal point.
    {"31nn", kVariableMeasure, "*"},
    {"32nn", kVariableMeasure, "*"},
    {"33nn", kLogistic, "*"},
    {"3370", "01", "*"},
    {"34nn", kLogistic, "*"},
    {"350n", kVariableMeasure, "*"},
    {"351n", kVariableMeasure, "*"},
    {"352n", kVariableMeasure, "*"},
    {"353n", kLogistic, "*"},
    {"354n", kLogistic, "*"},
    {"355n", kLogistic, "*"},
    {"356n", kVariableMeasure, "*"},
    {"357n", kVariableMeasure, "*"},
    {"360n", kVariableMeasure, "*"},
    {"361n", kVariableMeasure, "*"},
    {"362n", kLogistic, "*"},
    {"363n", kLogistic, "*"},
    {"364n", kVariableMeasure, "*"},
    {"365n", kVariableMeasure, "*"},
    {"366n", kVariableMeasure, "*"},
    {"367n", kLogistic, "*"},
    {"368n", kLogistic, "*"},
    {"369n", kLogistic, "*"},
    {"37", "00+02,00+8026", ""},
    {"390n", "255,8020", "390n,391n,394n,8111"},
    {"391n", "8020", "391n"},
    {"392n", "01+30,01+31nn,01+32nn,01+35nn,01+36nn", "392n,393n"},
    {"393n", kMeasureGiven, "393n"},
    {"394n", "255", "394n,8111"},
    {"395n", kMeasureGiven, "392n,393n,395n,8005"},
    {"403", "00", ""},
    {"415", "8020", ""},
    {"420", "", "421"},
    {"421", "", "4307"},
    {"422", kItem, "426"},
    {"423", "01,02,03", "426"},
    {"424", "01,02,03", "426"},
    {"425", "01,02,03", "426"},
    {"426", "01,02,03", ""},
    {"427", "01+422,02+422,03+422", ""},
    {"4303", "4302", ""},
    {"4313", "4312", ""},
    {"430n", "00", ""},
    {"431n", "00", ""},
    {"432n", "00", ""},
    {"4330", "00", "4331"},
    {"4331", "00", "4330"},
    {"4332", "00", "4333"},
    {"4333", "00", "4332"},
    {"7001", "01,02,8006,8026", ""},
    {"7004", "01+10,03+10", ""},
    {"700n", "01,02", ""},
    {"7003", "01,02,03", ""},
    {"7010", "01,02,03", ""},
    {"7011", "01,02,03", ""},
    {"7020", "01+416,03+416,8006+416", ""},
    {"7021", "01,03,8006", ""},
    {"7022", "01+7021,03+7021,8006+7021", ""},
    {"703n", "01,02", ""},
    {"7041", "00", ""},
    {"71n", "01", ""},
    {"723n", "01,8004", ""},
    {"7240", "01,8006", "03"},
    {"7241", "8017,8018", ""},
    {"7242", "8017,8018", ""},
    {"7250", "8018", "7251"},
    {"7251", "8018", "7250"},
    {"7252", "8018", ""},
    {"7253", "8017,8018", "7256,7259"},
    {"7254", "8017,8018", "7256,7259"},
    {"7255", "8017,8018", "7256,7259"},
    {"7256", "8017,8018", ""},
    {"7257", "8018", ""},
    {"7258", "8018+7259", ""},
    {"7259", "8018", "7256"},
    {"8001", "01", ""},
    {"8005", "01,02", ""},
    {"8006", "", "01,03,37"},
    {"8007", "415", ""},
    {"8008", "01,02,03", ""},
    {"8009", "00,01,03", ""},
    {"8011", "8010", ""},
    {"8012", "01,03,8006", ""},
    {"8014", "01", ""},
    {"8017", "", "8018"},
    {"8018", "", "8017"},
    {"8019", "8017,8018", ""},
    {"8020", "415", ""},
    {"8026", "37", "02,03,8006"},
    {"8030", "00,01+21,03+21,253,255,8003,8004,8006+21,8010+8011,8017,8018", ""},
    {"8111", "255", ""},
    {"8200", "01", ""},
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

bool GS1IdentifierMatches(std::string_view Pattern, std::string_view AI) {
    if (Pattern.size() != AI.size()) return false;
    for (size_t i = 0; i < AI.size(); ++i)
        if (Pattern[i] != AI[i] && Pattern[i] != 'n') return false;
    return true;
}

const TGS1Pairing* GS1PairingsBegin() {
    return std::begin(kPairings);
}

const TGS1Pairing* GS1PairingsEnd() {
    return std::end(kPairings);
}

const TGS1Identifier* GS1IdentifiersBegin() {
    return kIdentifiers.data();
}

const TGS1Identifier* GS1IdentifiersEnd() {
    return kIdentifiers.data() + kIdentifiers.size();
}

} // namespace stavora
