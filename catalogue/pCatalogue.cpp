#include "catalogue/pCatalogue.h"

#include "barcode/component/pBarcode1D.h"

#include <algorithm>

namespace stavora {

namespace {

// ---- Row builders: a table row is one line ----

TPropertyDefine Plain(const char16_t* Name, TPropertyType Type, const char16_t* Default) {
    TPropertyDefine d;
    d.Name = Name;
    d.PropType = Type;
    d.DefaultValue = Default;
    d.Increment = 0;
    return d;
}

TPropertyDefine Listed(const char16_t* Name, TPropertyType Type, const char16_t* Default,
                       const char16_t* List) {
    TPropertyDefine d = Plain(Name, Type, Default);
    d.ValueFlag = vfOwnList;
    d.ValueList = List;
    return d;
}

TPropertyDefine Integer(const char16_t* Name, const char16_t* Default, int32_t Min, int32_t Max) {
    TPropertyDefine d = Plain(Name, ptInteger, Default);
    d.MinValue = Min;
    d.MaxValue = Max;
    return d;
}

TPropertyDefine Double(const char16_t* Name, const char16_t* Default, double Min, double Max,
                       int32_t Decimal) {
    TPropertyDefine d = Plain(Name, ptDouble, Default);
    d.MinFloat = Min;
    d.MaxFloat = Max;
    d.Decimal = Decimal;
    return d;
}

TPropertyDefine Colors(const char16_t* Name, const char16_t* Default, int32_t Number) {
    TPropertyDefine d = Plain(Name, ptColors, Default);
    d.Number = Number;
    d.Reversed = true; // slots are drawn from the last bar back
    return d;
}

// An own entry standing for a common or extra row with another default.
TPropertyDefine Override(char16_t Letter, const char16_t* Default) {
    TPropertyDefine d;
    d.Name = String(u"@") + Letter;
    d.DefaultValue = Default;
    return d;
}

const std::array<TPropertyDefine, 22>& CommonTable() {
    static const std::array<TPropertyDefine, 22> rows = {
        Plain(u"Barcode", ptString, u""),                // A
        Integer(u"Module", u"1", 1, 99),                 // B
        Double(u"Ratio", u"2.0", 1, 10, 1),              // C
        Integer(u"Height", u"90", 1, 1280),              // D
        Plain(u"Stretch", ptBoolean, u"False"),          // E
        Integer(u"LeftMargin", u"5", 0, 1280),           // F
        Integer(u"TopMargin", u"5", 0, 1280),            // G
        Integer(u"BarcodeWidth", u"-5", -1280, 1280),    // H
        Integer(u"BarcodeHeight", u"-5", -1280, 1280),   // I
        Plain(u"StretchTextHeight", ptBoolean, u"True"), // J
        Plain(u"BarColor", ptColor, u"clBlack"),         // K
        Plain(u"SpaceColor", ptColor, u"clWhite"),       // L
        Listed(u"Orientation", ptEnumerate, u"boLeftRight",
               u"boLeftRight, boRightLeft, boTopBottom, boBottomTop"),                          // M
        Plain(u"AutoCheckDigit", ptBoolean, u"True"),                                           // N
        Listed(u"DisplayText", ptEnumerate, u"dtBarcode", u"dtNone, dtBarcode, dtFullEncoded"), // O
        Plain(u"TextFont", ptFont, u"Tahoma, 8, clBlack, 1"),                                   // P
        Listed(u"TextPosition", ptEnumerate, u"tpBottomOut",
               u"tpTopIn, tpTopOut, tpBottomIn, tpBottomOut"), // Q
        Listed(u"TextAlignment", ptEnumerate, u"taCenter",
               u"taLeft, taCenter, taRight, taJustify, taLeftQuietZone, taCenterQuietZone, taRightQuietZone, "
               u"taJustifyQuietZone, taCustom"), // R
        Integer(u"TextCSpacing", u"1", -10, 10), // S
        Integer(u"TextHSpacing", u"1", -10, 10), // T
        Integer(u"TextVSpacing", u"0", -10, 10), // U
        Plain(u"Locked", ptBoolean, u"False"),   // V
    };
    return rows;
}

const std::array<TPropertyDefine, 14>& ExtraTable() {
    static const std::array<TPropertyDefine, 14> rows = {
        Plain(u"SplitText", ptBoolean, u"False"),                                        // a
        Listed(u"BearerBars", ptEnumerate, u"bbFourSides", u"bbFourSides, bbTopBottom"), // b
        Integer(u"BearerWidth", u"3", 0, 50),                                            // c
        Integer(u"LeftSpacing", u"10", 0, 50),                                           // d
        Integer(u"RightSpacing", u"10", 0, 50),                                          // e
        Plain(u"ShowGuards", ptBoolean, u"True"),                                        // f
        Plain(u"InterGap", ptBoolean, u"False"),                                         // g
        Listed(u"InitialSubSet", ptEnumerate, u"cssSubAuto",
               u"cssSubAuto, cssSubSetA, cssSubSetB, cssSubSetC"),             // h
        Listed(u"EncodeMode", ptEnumerate, u"cemAuto", u"cemAuto, cemManual"), // i
        Integer(u"ExtraFontSize", u"7", 0, 255),                               // j
        Plain(u"ShowQuietZoneMark", ptBoolean, u"False"),                      // k
        Integer(u"LeftQuietZoneSpacing", u"1", 1, 10),                         // l
        Integer(u"RightQuietZoneSpacing", u"1", 1, 10),                        // m
        Colors(u"BarColors",
               u"$003FE8, $478F06, clBlack, clBlack, clBlack, clBlack, clBlack, clBlack, clBlack, "
               u"clBlack, clBlack, clBlack, clBlack, clBlack, clBlack, clBlack",
               16), // n
    };
    return rows;
}

using Own = std::array<TPropertyDefine, 5>;

// Postal and special rows draw small: module 2, 16 modules high.
Own Small(TPropertyDefine e2 = {}, TPropertyDefine e3 = {}, TPropertyDefine e4 = {}) {
    return {Override(u'B', u"2"), Override(u'D', u"16"), std::move(e2), std::move(e3), std::move(e4)};
}

const TPropertyDefine CustomAlignment = Override(u'R', u"taCustom");
const TPropertyDefine ShowMark = Override(u'k', u"True");
const TPropertyDefine FullEncodedText = Override(u'O', u"dtFullEncoded");
// The linear part of a composite symbol says so in its data.
const TPropertyDefine Linkage = Plain(u"Linkage", ptBoolean, u"False");

std::vector<TBarcodeComponent> BuildCatalogue() {
    return {
        {u"Codabar",
         "TBarcode1D_Codabar",
         u"1234567890",
         u"ABCDFGEHIJKLMNOPRQSTU01V",
         {Listed(u"StartCode", ptCharacter, u"A", u"ABCD"), Listed(u"StopCode", ptCharacter, u"B", u"ABCD")}},
        {u"Code11",
         "TBarcode1D_Code11",
         u"1234567890",
         u"ABCDFGEHIJKLMN0OPRQSTUV",
         {Listed(u"NumberCheckDigit", ptEnumerate, u"ncdAuto", u"ncdAuto, ncdOne, ncdTwo")}},
        {u"Code25Industrial", "TBarcode1D_Code25Industrial", u"1234567890", u"ABCDFGEHIJKLMNOPRQSTUV", {}},
        {u"Code25Invert", "TBarcode1D_Code25Invert", u"1234567890", u"ABCDFGEHIJKLMNOPRQSTUV", {}},
        {u"IATA", "TBarcode1D_IATA", u"1234567890", u"ABCDFGEHIJKLMNOPRQSTUV", {}},
        {u"Code25Interleaved",
         "TBarcode1D_Code25Interleaved",
         u"1234567890",
         u"ABCDFGEHIJKLMNOPRQSTU0V",
         {Listed(u"Padding", ptEnumerate, u"cipLeft", u"cipLeft, cipRight")}},
        {u"Code25Matrix", "TBarcode1D_Code25Matrix", u"1234567890", u"ABCDFGEHIJKLMNOPRQSTUV", {}},
        {u"Code25Datalogic", "TBarcode1D_Code25Datalogic", u"1234567890", u"ABCDFGEHIJKLMNOPRQSTUV", {}},
        {u"Coop25", "TBarcode1D_Coop25", u"1234567890", u"ABCDFGEHIJKLMNOPRQSTUV", {}},
        {u"Leitcode", "TBarcode1D_Leitcode", u"1234567890123", u"ABCDFGEHIJKLMNOPRQSTUaV", {}},
        {u"Identcode", "TBarcode1D_Identcode", u"12345678901", u"ABCDFGEHIJKLMNOPRQSTUaV", {}},
        {u"ITF-6", "TBarcode1D_ITF6", u"123456", u"ABCDFGEHIJKLMOPRQSUbcdeV", {}},
        {u"ITF-14", "TBarcode1D_ITF14", u"1234567890123", u"ABCDFGEHIJKLMNOPRQSUabcdeV", {}},
        {u"ITF-16", "TBarcode1D_ITF16", u"123456789012345", u"ABCDFGEHIJKLMNOPRQSUabcdeV", {}},
        {u"Code39", "TBarcode1D_Code39", u"ABC1234567890", u"ABCDFGEHIJKLMNOPRQSTUfgV", {}},
        {u"UPU", "TBarcode1D_UPU", u"EE12345678?CN", u"ABCDFGEHIJKLMNOPRQSTUfagV", {}},
        {u"Code39Extension", "TBarcode1D_Code39Ext", u"ABC1234567890ab", u"ABCDFGEHIJKLMNOPRQSTUfgV", {}},
        {u"Code32", "TBarcode1D_Code32", u"12345678", u"ABCDFGEHIJKLMN0PRQSTUfgV", {FullEncodedText}},
        {u"PZN", "TBarcode1D_PZN", u"123456", u"ABCDFGEHIJKLMN0PRQSTUfgV", {FullEncodedText}},
        {u"Code93", "TBarcode1D_Code93", u"ABC1234567890", u"ABCDFGEHIJKLMNOPRQSTUV", {}},
        {u"Code93Extension", "TBarcode1D_Code93Ext", u"ABC1234567890ab", u"ABCDFGEHIJKLMNOPRQSTUV", {}},
        {u"Plessey",
         "TBarcode1D_Plessey",
         u"ABC1234567890",
         u"ABCDFGEHIJKLMNOPRQSTU01V",
         {Plain(u"Bidirectional", ptBoolean, u"True"), Plain(u"UKMode", ptBoolean, u"False")}},
        {u"MSI",
         "TBarcode1D_MSI",
         u"1234567890",
         u"ABCDFGEHIJKLMN01OPRQSTUV",
         {Listed(u"CheckMethod", ptEnumerate, u"cmMod10", u"cmMod10, cmMod11, cmMod1010, cmMod1110"),
          Listed(u"Mod11Weighting", ptEnumerate, u"mwIBM", u"mwIBM, mwNCR")}},
        {u"Telepen",
         "TBarcode1D_Telepen",
         u"ABC1234567890ab",
         u"AB4DFGEHIJKLMNOPRQSTU0123V",
         {Listed(u"Mode", ptEnumerate, u"tmFullASCII", u"tmFullASCII, tmASCII, tmNumeric"),
          Listed(u"Guards", ptEnumerate, u"tgAuto", u"tgAuto, tgASCII, tgCustom, tgNoStop"),
          Listed(u"ExtraChar", ptEnumerate, u"tecNone", u"tecNone, tecESC, tecSISO"),
          Listed(u"OddEncode", ptEnumerate, u"toeUseNULL", u"toeUseNULL, toeToASCII, toeUseZero"),
          Override(u'C', u"3.0")}},
        {u"PharmacodeOneTrack", "TBarcode1D_PharmacodeOneTrack", u"123456", u"ABDFGEHIJKLMOPRQSTUnV", {}},
        {u"PharmacodeTwoTrack", "TBarcode1D_PharmacodeTwoTrack", u"12345678", u"ABDFGEHIJKLMOPRQSTUnV", {}},
        {u"UPC-A", "TBarcode1D_UPCA", u"12345678901", u"ABCDFGEHIJKLMNOP0QSTUlmjV", {CustomAlignment}},
        {u"UPC-E", "TBarcode1D_UPCE", u"1234567", u"ABCDFGEHIJKLMNOP0QSTUlmjV", {CustomAlignment}},
        {u"UPC-E0", "TBarcode1D_UPCE0", u"123456", u"ABCDFGEHIJKLMNOP0QSTUlmjV", {CustomAlignment}},
        {u"UPC-E1", "TBarcode1D_UPCE1", u"123456", u"ABCDFGEHIJKLMNOP0QSTUlmjV", {CustomAlignment}},
        {u"EAN-2", "TBarcode1D_EAN2", u"12", u"ABCDFGEHIJKLMOP0QSTU1mV", {CustomAlignment, ShowMark}},
        {u"EAN-5", "TBarcode1D_EAN5", u"12345", u"ABCDFGEHIJKLMOP0QSTU1mV", {CustomAlignment, ShowMark}},
        {u"EAN-8",
         "TBarcode1D_EAN8",
         u"1234567",
         u"ABCDFGEHIJKLMN0P1QSTU2lmV",
         {FullEncodedText, CustomAlignment, ShowMark}},
        {u"EAN-13",
         "TBarcode1D_EAN13",
         u"123456789012",
         u"ABCDFGEHIJKLMN0P1QSTUl2mV",
         {FullEncodedText, CustomAlignment, ShowMark}},
        {u"Code-128", "TBarcode1D_Code128", u"AB1234567890", u"ABCDFGEHIJKLMNOPRQSTUhiV", {}},
        {u"EAN-128",
         "TBarcode1D_EAN128",
         u"AB1234567890",
         u"A3BCDFGEHIJKLMN01OPRQSTUhi2V",
         {Integer(u"CheckStart", u"3", 1, 10), Integer(u"CheckLength", u"0", 0, 18),
          Listed(u"Link2D", ptEnumerate, u"ldNone", u"ldNone, ldCCA, ldCCB, ldCCC"),
          Listed(u"DataSyntax", ptEnumerate, u"dsAuto", u"dsAuto, dsRaw, dsBracketed")}},
        {u"GS1 DataBar Omnidirectional", "TBarcode1D_DataBarOmni", u"0950110153000", u"AB1FGEHIJKLMOPRQSTU0V",
         {Linkage, Override(u'D', u"33")}},
        {u"GS1 DataBar Truncated", "TBarcode1D_DataBarTruncated", u"0950110153000", u"AB1FGEHIJKLMOPRQSTU0V",
         {Linkage, Override(u'D', u"13")}},
        {u"GS1 DataBar Stacked", "TBarcode1D_DataBarStacked", u"0950110153000", u"AB1FGEHIJKLMOPRQSTU0V",
         {Linkage, Override(u'D', u"13")}},
        {u"GS1 DataBar Stacked Omnidirectional", "TBarcode1D_DataBarStackedOmni", u"0950110153000",
         u"AB1FGEHIJKLMOPRQSTU0V", {Linkage, Override(u'D', u"69")}},
        {u"GS1 DataBar Limited", "TBarcode1D_DataBarLimited", u"0950110153000", u"AB1FGEHIJKLMOPRQSTU0V",
         {Linkage, Override(u'D', u"10")}},
        {u"GS1 DataBar Expanded", "TBarcode1D_DataBarExpanded", u"(01)09501101530003(3103)000123",
         u"AB1FGEHIJKLMOPRQSTU0V", {Linkage, Override(u'D', u"34")}},
        {u"GS1 DataBar Expanded Stacked", "TBarcode1D_DataBarExpandedStacked",
         u"(01)09501101530003(10)ABC123(21)xyz", u"AB1FGEHIJKLMOPRQSTU02V",
         {Linkage, Override(u'D', u"34"), Integer(u"SegmentsPerRow", u"4", 2, 20)}},
        {u"Flattermarken", "TBarcode1D_Flattermarken", u"1234567890", u"A01FGEHIJKLMOPRQSTUV", Small()},
        {u"Channel Code",
         "TBarcode1D_Channel",
         u"1234567",
         u"ABCDFGEHIJKLMNOPRQSTU01V",
         {Integer(u"Channel", u"0", 0, 8), Plain(u"ShortFinder", ptBoolean, u"False")}},
        {u"BC309", "TBarcode1D_BC309", u"1234567890", u"A01FGEHIJKLMNOPRQSTUV", Small()},
        {u"BC412", "TBarcode1D_BC412", u"ABC1234567890", u"A01FGEHIJKLMNOPRQSTUV", Small()},
        {u"Clocked-35", "TBarcode1D_Clocked35", u"1234567", u"A0C1FGEHIJ2LMNOPRQSTUV",
         Small(Override(u'K', u"$00A5FF"))},
        {u"FIM", "TBarcode1D_FIM", u"", u"201FGEHIJKLMOPRQTUV",
         Small(Listed(u"FIMType", ptCharacter, u"A", u"ABCDE"))},
        {u"Patch Code", "TBarcode1D_Patch", u"", u"401FGEHIJKL23PRQTUV",
         Small(Override(u'M', u"boTopBottom"), Override(u'O', u"dtNone"),
               Listed(u"PatchType", ptCharacter, u"1", u"012346T"))},
        {u"PLANET", "TBarcode1D_PLANET", u"1234567890", u"A0C1FGEHIJKLMNOPRQSUV", Small()},
        {u"PostNet", "TBarcode1D_PostNet", u"1234567890", u"A0C1FGEHIJKLMNOPRQSUV", Small()},
        {u"KIX4S", "TBarcode1D_KIX4S", u"ABC1234567890", u"A01FGEHIJKLMOPRQSUV", Small()},
        {u"JapanPost", "TBarcode1D_JapanPost", u"123-4567-890-A", u"A01FGEHIJKLMOPRQSUaV", Small()},
        {u"RM4SCC", "TBarcode1D_RM4SCC", u"ABC1234567890", u"A01FGEHIJKLMNOPRQSUV", Small()},
        {u"AP4SC", "TBarcode1D_AP4SC", u"5932211324A124B", u"A01FGEHIJKLMOPRQSU23V",
         Small(Override(u'a', u"True"), Plain(u"NumCustomerInfo", ptBoolean, u"False"))},
        {u"CPC Binary", "TBarcode1D_CPCBin", u"L3B4T9", u"A0C1FGEHIJ2LMOPRQSTUV",
         Small(Override(u'K', u"$C0D0FF"))},
        {u"PostBar", "TBarcode1D_PostBar", u"BK1A4S21234", u"A01FGEHIJKLMOPRQSU32V",
         Small(Override(u'a', u"True"), Plain(u"HideCheckDigitsText", ptBoolean, u"False"))},
        {u"OneCode", "TBarcode1D_OneCode", u"", u"2301FGEHIJKLMOPRQSU4V",
         Small(Plain(u"Tracking", ptString, u"20704987654321654321"),
               Plain(u"Routing", ptString, u"123456789"),
               Listed(u"SplitText", ptEnumerate, u"stmNone", u"stmNone, stmMID6SN9, stmMID9SN6"))},
    };
}

String Lower(String s) {
    for (char16_t& c : s)
        if (c >= u'A' && c <= u'Z') c = char16_t(c - u'A' + u'a');
    return s;
}

// ",a,b," contains ",b,": the comparisons the rules make, case-insensitive.
bool InCommaList(const String& Item, const String& List) {
    return (u"," + Lower(List) + u",").find(u"," + Lower(Item) + u",") != String::npos;
}

std::vector<String> SplitNames(const String& List) {
    std::vector<String> names;
    size_t start = 0;
    while (start <= List.size()) {
        const size_t comma = std::min(List.find(u',', start), List.size());
        if (comma > start) names.push_back(List.substr(start, comma - start));
        start = comma + 1;
    }
    return names;
}

} // namespace

const std::vector<TBarcodeComponent>& Catalogue() {
    static const std::vector<TBarcodeComponent> rows = BuildCatalogue();
    return rows;
}

std::vector<const TBarcodeComponent*> AvailableComponents() {
    std::vector<const TBarcodeComponent*> rows;
    for (const TBarcodeComponent& row : Catalogue())
        if (IsBarcodeClassRegistered(row.ClassType)) rows.push_back(&row);
    return rows;
}

const TBarcodeComponent* FindCatalogueRow(const String& DisplayName) {
    for (const TBarcodeComponent& row : Catalogue())
        if (Lower(row.Name) == Lower(DisplayName)) return &row;
    return nullptr;
}

const TPropertyDefine* CommonProperty(char16_t Letter) {
    if (Letter >= u'A' && Letter < u'A' + 22) return &CommonTable()[Letter - u'A'];
    if (Letter >= u'a' && Letter < u'a' + 14) return &ExtraTable()[Letter - u'a'];
    return nullptr;
}

TPropertyDefine MakeCatalogueProperty(const TBarcodeComponent& Row, int32_t Position) {
    const char16_t c = Row.PropertiesIndex.at(size_t(Position - 1));
    TPropertyDefine d;
    if (c >= u'0' && c <= u'4')
        d = Row.PropertiesCustom[c - u'0'];
    else if (const TPropertyDefine* common = CommonProperty(c))
        d = *common;

    if (d.Name.size() == 2 && d.Name[0] == u'@') {
        const String ownDefault = d.DefaultValue;
        if (const TPropertyDefine* common = CommonProperty(d.Name[1])) d = *common;
        d.DefaultValue = ownDefault;
    }
    if (d.Name == u"Barcode") d.DefaultValue = Row.BarcodeText;

    d.NameFGColor = 0x000000;
    d.NameBGColor = 0xFFFFFF;
    d.ValueFGColor = 0xFF0000;
    d.ValueBGColor = 0xFFFFFF;
    d.AllowDefault = true;
    d.AllowCustom = true;
    d.ReadOnly = false;
    d.Enabled = true;
    d.CustomValue.clear();
    switch (d.PropType) {
    case ptEnumerate:
    case ptCharacter:
        d.ValueFlag = vfOwnList;
        break;
    case ptBoolean:
    case ptColor:
    case ptFont:
        // An empty own list offers the built-in one for the type.
        d.ValueFlag = vfOwnList;
        d.ValueList.clear();
        break;
    case ptColors:
        d.ColorsFlag = vfOwnList;
        d.ColorsText.clear();
        break;
    case ptInteger:
        if (d.Increment == 0) d.Increment = 1;
        break;
    default:
        break;
    }
    return d;
}

std::vector<TPropertyDefine> CatalogueProperties(const TBarcodeComponent& Row) {
    std::vector<TPropertyDefine> rows;
    for (int32_t i = 1; i <= int32_t(Row.PropertiesIndex.size()); ++i)
        rows.push_back(MakeCatalogueProperty(Row, i));
    return rows;
}

const std::vector<TProperty_Dep>& DependencyRules() {
    static const String upcEan = u"TBarcode1D_UPCE,TBarcode1D_UPCE0,TBarcode1D_UPCE1,TBarcode1D_UPCA,"
                                 u"TBarcode1D_EAN8,TBarcode1D_EAN13";
    static const std::vector<TProperty_Dep> rules = {
        {u"*", u"Stretch", u"True", u"BarcodeWidth,BarcodeHeight,StretchTextHeight", ofNone},
        {u"*", u"DisplayText", u"dtBarcode,dtFullEncoded",
         u"TextFont,ExtraFontSize,TextPosition,TextAlignment,TextCSpacing,TextHSpacing,TextVSpacing,"
         u"ShowQuietZoneMark,LeftQuietZoneSpacing,RightQuietZoneSpacing,SplitText,ShowGuards,"
         u"HideCheckDigitsText",
         ofNone},
        {u"*", u"TextAlignment",
         u"taLeft,taRight,taCenter,taLeftQuietZone,taRightQuietZone,taCenterQuietZone",
         u"TextCSpacing,TextHSpacing", ofNone},
        {u"*", u"TextPosition", u"tpTopIn,tpBottomIn", u"TextHSpacing", ofAnd},
        {upcEan, u"TextAlignment", u"taCustom", u"TextHSpacing", ofOr},
        {upcEan, u"TextAlignment",
         u"taLeft,taRight,taCenter,taJustify,taLeftQuietZone,taRightQuietZone,taCenterQuietZone,"
         u"taJustifyQuietZone",
         u"TextPosition", ofNone},
        {u"TBarcode1D_UPCE,TBarcode1D_UPCE0,TBarcode1D_UPCE1,TBarcode1D_UPCA,TBarcode1D_EAN2,TBarcode1D_EAN5,"
         u"TBarcode1D_EAN8,TBarcode1D_EAN13",
         u"TextAlignment", u"taCustom",
         u"ExtraFontSize,ShowQuietZoneMark,LeftQuietZoneSpacing,RightQuietZoneSpacing", ofNone},
        {u"TBarcode1D_EAN2,TBarcode1D_EAN5,TBarcode1D_EAN13", u"ShowQuietZoneMark", u"True",
         u"RightQuietZoneSpacing", ofNone},
        {u"TBarcode1D_EAN8", u"ShowQuietZoneMark", u"True", u"LeftQuietZoneSpacing,RightQuietZoneSpacing",
         ofNone},
        {u"TBarcode1D_EAN128,TBarcode1D_MSI,TBarcode1D_Code11", u"AutoCheckDigit", u"True",
         u"CheckStart,CheckLength,CheckMethod,Mod11Weighting,NumberCheckDigit", ofNone},
        {u"TBarcode1D_MSI", u"CheckMethod", u"cmMod11,cmMod1110", u"Mod11Weighting", ofNone},
        {u"TBarcode1D_Plessey", u"Bidirectional", u"True", u"UKMode", ofNone},
    };
    return rules;
}

void ApplyDependencies(const std::string& ClassName, TDependencyHost& Host) {
    String className(ClassName.begin(), ClassName.end());
    for (const TProperty_Dep& rule : DependencyRules()) {
        if (rule.Barcode != u"*" && !InCommaList(className, rule.Barcode)) continue;
        String value;
        bool enabled = false;
        const bool found = Host.GetRow(rule.Name, value, enabled);
        // A rule is on only while its controlling row is itself enabled.
        const bool on = found && enabled && (rule.Values == u"*" || InCommaList(Trim(value), rule.Values));
        for (const String& name : SplitNames(rule.Properties)) {
            switch (rule.OpFlag) {
            case ofNone:
                Host.SetPropertyEnabled(name, on);
                break;
            case ofAnd:
                if (!on) Host.SetPropertyEnabled(name, false);
                break;
            case ofOr:
                if (on) Host.SetPropertyEnabled(name, true);
                break;
            }
        }
    }
}

const std::array<TPrintParametersItem, PrintParameterCount>& PrintParameters() {
    static const std::array<TPrintParametersItem, PrintParameterCount> rows = {{
        {u"Left", ptDouble, 20, 0, 200, 2, 0, 0, 0},
        {u"Top", ptDouble, 20, 0, 200, 2, 0, 0, 0},
        {u"Module", ptDouble, 0.2, 0.01, 10, 2, 0, 0, 0},
        {u"Width", ptDouble, 40, 1, 100, 2, 0, 0, 0},
        {u"Height", ptDouble, 30, 0, 100, 2, 0, 0, 0},
        {u"Angle (degree)", ptInteger, 0, 0, 0, 0, 0, -360, 360},
    }};
    return rows;
}

TPropertyDefine MakePrintParameter(int32_t Index) {
    const TPrintParametersItem& item = PrintParameters().at(size_t(Index));
    TPropertyDefine d;
    d.Name = item.Name;
    d.PropType = item.PropType;
    d.NameFGColor = 0x000000;
    d.NameBGColor = 0xFFFFFF;
    d.ValueFGColor = 0xFF0000;
    d.ValueBGColor = 0xFFFFFF;
    d.ReadOnly = false;
    d.Enabled = true;
    d.AllowDefault = false;
    d.AllowCustom = false;
    if (item.PropType == ptDouble) {
        d.DefaultValue = FloatToText(item.DefaultFloat, item.Decimal);
        d.MinFloat = item.MinFloat;
        d.MaxFloat = item.MaxFloat;
        d.Decimal = item.Decimal;
    } else {
        const std::string text = std::to_string(item.DefaultValue);
        d.DefaultValue = String(text.begin(), text.end());
        d.MinValue = item.MinValue;
        d.MaxValue = item.MaxValue;
        d.Increment = 1;
    }
    return d;
}

} // namespace stavora
