#include "catalogue/pCatalogue.h"

#include "barcode/component/pBarcode1D.h"

#include <algorithm>
#include <iterator>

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

// The rows every symbology may show, in the order most grids list them.
const std::vector<TPropertyDefine>& CommonRows() {
    static const std::vector<TPropertyDefine> Rows = {
        Plain(u"Barcode", ptString, u""),
        Integer(u"Module", u"1", 1, 99),
        Double(u"Ratio", u"2.0", 1, 10, 1),
        Integer(u"Height", u"90", 1, 1280),
        Plain(u"Stretch", ptBoolean, u"False"),
        Integer(u"LeftMargin", u"5", 0, 1280),
        Integer(u"TopMargin", u"5", 0, 1280),
        Integer(u"BarcodeWidth", u"-5", -1280, 1280),
        Integer(u"BarcodeHeight", u"-5", -1280, 1280),
        Plain(u"StretchTextHeight", ptBoolean, u"True"),
        Plain(u"BarColor", ptColor, u"clBlack"),
        Plain(u"SpaceColor", ptColor, u"clWhite"),
        Listed(u"Orientation", ptEnumerate, u"boLeftRight",
               u"boLeftRight, boRightLeft, boTopBottom, boBottomTop"),
        Plain(u"AutoCheckDigit", ptBoolean, u"True"),
        Listed(u"DisplayText", ptEnumerate, u"dtBarcode", u"dtNone, dtBarcode, dtFullEncoded"),
        Plain(u"TextFont", ptFont, u"Tahoma, 8, clBlack, 1"),
        Listed(u"TextPosition", ptEnumerate, u"tpBottomOut", u"tpTopIn, tpTopOut, tpBottomIn, tpBottomOut"),
        Listed(u"TextAlignment", ptEnumerate, u"taCenter",
               u"taLeft, taCenter, taRight, taJustify, taLeftQuietZone, taCenterQuietZone, taRightQuietZone, "
               u"taJustifyQuietZone, taCustom"),
        Integer(u"TextCSpacing", u"1", -10, 10),
        Integer(u"TextHSpacing", u"1", -10, 10),
        Integer(u"TextVSpacing", u"0", -10, 10),
        Plain(u"Locked", ptBoolean, u"False"),
        // Rows of some families only.
        Plain(u"SplitText", ptBoolean, u"False"),
        Listed(u"BearerBars", ptEnumerate, u"bbFourSides", u"bbFourSides, bbTopBottom"),
        Integer(u"BearerWidth", u"3", 0, 50),
        Integer(u"LeftSpacing", u"10", 0, 50),
        Integer(u"RightSpacing", u"10", 0, 50),
        Plain(u"ShowGuards", ptBoolean, u"True"),
        Plain(u"InterGap", ptBoolean, u"False"),
        Listed(u"InitialSubSet", ptEnumerate, u"cssSubAuto",
               u"cssSubAuto, cssSubSetA, cssSubSetB, cssSubSetC"),
        Listed(u"EncodeMode", ptEnumerate, u"cemAuto", u"cemAuto, cemManual"),
        Integer(u"ExtraFontSize", u"7", 0, 255),
        Plain(u"ShowQuietZoneMark", ptBoolean, u"False"),
        Integer(u"LeftQuietZoneSpacing", u"1", 1, 10),
        Integer(u"RightQuietZoneSpacing", u"1", 1, 10),
        Colors(u"BarColors",
               u"$003FE8, $478F06, clBlack, clBlack, clBlack, clBlack, clBlack, clBlack, clBlack, "
               u"clBlack, clBlack, clBlack, clBlack, clBlack, clBlack, clBlack",
               16),
    };
    return Rows;
}

// The opening rows of most grids: the symbol's frame and colours.
const char16_t* const Frame = u"Barcode Module Ratio Height LeftMargin TopMargin Stretch BarcodeWidth "
                              u"BarcodeHeight StretchTextHeight BarColor SpaceColor Orientation";
// The human-readable text's rows.
const char16_t* const TextRows =
    u"DisplayText TextFont TextAlignment TextPosition TextCSpacing TextHSpacing TextVSpacing";

// Postal and special symbols draw small: module 2, 16 modules high.
std::vector<TRowDefault> Small(const std::vector<TRowDefault>& Others = {}) {
    std::vector<TRowDefault> defaults = {{u"Module", u"2"}, {u"Height", u"16"}};
    defaults.insert(defaults.end(), Others.begin(), Others.end());
    return defaults;
}

// The text rows of the stacked symbols, which show no text unless asked.
const char16_t* const StackedText =
    u"DisplayText TextFont TextAlignment TextPosition TextCSpacing TextVSpacing Locked";

const TRowDefault CustomAlignment = {u"TextAlignment", u"taCustom"};
const TRowDefault ShowMark = {u"ShowQuietZoneMark", u"True"};
const TRowDefault FullEncodedText = {u"DisplayText", u"dtFullEncoded"};
// An EAN/UPC symbol's add-on digits (the text's own after a '+' win) and the gap before them,
// 7 to 12 modules: 7 after EAN-13 and EAN-8, 9 after UPC-A and UPC-E unless set.
const TPropertyDefine AddOnRow = Plain(u"AddOn", ptString, u"");
const TPropertyDefine EANAddOnGap = Integer(u"AddOnGap", u"7", 7, 12);
const TPropertyDefine UPCAddOnGap = Integer(u"AddOnGap", u"9", 7, 12);
// The linear part of a composite symbol says so in its data.
const TPropertyDefine Linkage = Plain(u"Linkage", ptBoolean, u"False");
// The 2D part above a symbol that takes one: GS1 element strings in brackets, none when empty.
const TPropertyDefine CompositeRow = Plain(u"Composite", ptString, u"");
// The rows of a GS1 DataBar symbol: its bars have no ratio, its height is in modules.
const char16_t* const DataBarRows = u"Barcode Module Height LeftMargin TopMargin Stretch BarcodeWidth "
                                    u"BarcodeHeight StretchTextHeight BarColor SpaceColor Orientation";

// The rows of a symbol of codeword rows: no ratio, its height in modules (never lower than
// its rows), no text under it unless asked for.
const char16_t* const StackedRows = u"Barcode Module Height LeftMargin TopMargin Stretch BarcodeWidth "
                                    u"BarcodeHeight StretchTextHeight BarColor SpaceColor Orientation";
const char16_t* const StackedTextRows = u"DisplayText TextFont TextAlignment TextPosition TextVSpacing";
const std::vector<TRowDefault> StackedDefaults = {
    {u"Module", u"2"}, {u"Height", u"3"}, {u"DisplayText", u"dtNone"}};
// -1, 0: chosen for the data.
const TPropertyDefine ECLevel = Integer(u"ECLevel", u"-1", -1, 8);
TPropertyDefine Columns(int32_t Max) {
    return Integer(u"Columns", u"0", 0, Max);
}
TPropertyDefine Rows(int32_t Max) {
    return Integer(u"Rows", u"0", 0, Max);
}

std::vector<TCatalogueEntry> BuildCatalogue() {
    // Moved into the vector, not copied from an initialiser list: half the start-up heap.
    TCatalogueEntry entries[] = {
        {u"Codabar",
         "TBarcode1D_Codabar",
         u"1234567890",
         {Frame, u"AutoCheckDigit", TextRows, u"StartCode StopCode Locked"},
         {Listed(u"StartCode", ptCharacter, u"A", u"ABCD"), Listed(u"StopCode", ptCharacter, u"B", u"ABCD")},
         {},
         {"BARCODE_CODABAR", "codabar"}},
        {u"Code11",
         "TBarcode1D_Code11",
         u"1234567890",
         {Frame, u"AutoCheckDigit NumberCheckDigit", TextRows, u"Locked"},
         {Listed(u"NumberCheckDigit", ptEnumerate, u"ncdAuto", u"ncdAuto, ncdOne, ncdTwo")},
         {},
         {"BARCODE_CODE11", "code11"}},
        {u"Code25Industrial",
         "TBarcode1D_Code25Industrial",
         u"1234567890",
         {Frame, u"AutoCheckDigit", TextRows, u"Locked"},
         {},
         {},
         {"BARCODE_C25IND", "industrial2of5"}},
        {u"Code25Invert",
         "TBarcode1D_Code25Invert",
         u"1234567890",
         {Frame, u"AutoCheckDigit", TextRows, u"Locked"},
         {},
         {},
         {}},
        {u"IATA",
         "TBarcode1D_IATA",
         u"1234567890",
         {Frame, u"AutoCheckDigit", TextRows, u"Locked"},
         {},
         {},
         {"BARCODE_C25IATA", "iata2of5"}},
        {u"Code25Interleaved",
         "TBarcode1D_Code25Interleaved",
         u"1234567890",
         {Frame, u"AutoCheckDigit", TextRows, u"Padding Locked"},
         {Listed(u"Padding", ptEnumerate, u"cipLeft", u"cipLeft, cipRight")},
         {},
         {"BARCODE_C25INTER", "interleaved2of5", "ITF", "Interleaved 2 of 5"}},
        {u"Code25Matrix",
         "TBarcode1D_Code25Matrix",
         u"1234567890",
         {Frame, u"AutoCheckDigit", TextRows, u"Locked"},
         {},
         {},
         {"BARCODE_C25STANDARD", "matrix2of5"}},
        {u"Code25Datalogic",
         "TBarcode1D_Code25Datalogic",
         u"1234567890",
         {Frame, u"AutoCheckDigit", TextRows, u"Locked"},
         {},
         {},
         {"BARCODE_C25LOGIC", "datalogic2of5"}},
        {u"Coop25",
         "TBarcode1D_Coop25",
         u"1234567890",
         {Frame, u"AutoCheckDigit", TextRows, u"Locked"},
         {},
         {},
         {"coop2of5"}},
        {u"Leitcode",
         "TBarcode1D_Leitcode",
         u"1234567890123",
         {Frame, u"AutoCheckDigit", TextRows, u"SplitText Locked"},
         {},
         {},
         {"BARCODE_DPLEIT", "leitcode"}},
        {u"Identcode",
         "TBarcode1D_Identcode",
         u"12345678901",
         {Frame, u"AutoCheckDigit", TextRows, u"SplitText Locked"},
         {},
         {},
         {"BARCODE_DPIDENT", "identcode"}},
        {u"ITF-6",
         "TBarcode1D_ITF6",
         u"123456",
         {Frame, u"DisplayText TextFont TextAlignment TextPosition TextCSpacing",
          u"TextVSpacing BearerBars BearerWidth LeftSpacing RightSpacing", u"Locked"},
         {},
         {},
         {}},
        {u"ITF-14",
         "TBarcode1D_ITF14",
         u"1234567890123",
         {Frame, u"AutoCheckDigit DisplayText TextFont TextAlignment",
          u"TextPosition TextCSpacing TextVSpacing SplitText BearerBars",
          u"BearerWidth LeftSpacing RightSpacing Locked"},
         {},
         {},
         {"BARCODE_ITF14", "itf14"}},
        {u"ITF-16",
         "TBarcode1D_ITF16",
         u"123456789012345",
         {Frame, u"AutoCheckDigit DisplayText TextFont TextAlignment",
          u"TextPosition TextCSpacing TextVSpacing SplitText BearerBars",
          u"BearerWidth LeftSpacing RightSpacing Locked"},
         {},
         {},
         {}},
        {u"Code39",
         "TBarcode1D_Code39",
         u"ABC1234567890",
         {Frame, u"AutoCheckDigit", TextRows, u"ShowGuards InterGap Locked"},
         {},
         {},
         {"BARCODE_CODE39", "code39"}},
        {u"UPU",
         "TBarcode1D_UPU",
         u"EE12345678?CN",
         {Frame, u"AutoCheckDigit", TextRows, u"ShowGuards SplitText InterGap Locked"},
         {},
         {},
         {"UPU S10", "S10"}},
        {u"Code39Extension",
         "TBarcode1D_Code39Ext",
         u"ABC1234567890ab",
         {Frame, u"AutoCheckDigit", TextRows, u"ShowGuards InterGap Locked"},
         {},
         {},
         {"BARCODE_EXCODE39", "code39ext"}},
        {u"Code32",
         "TBarcode1D_Code32",
         u"12345678",
         {Frame, u"AutoCheckDigit", TextRows, u"ShowGuards InterGap Locked"},
         {},
         {FullEncodedText},
         {"BARCODE_CODE32", "code32"}},
        {u"PZN",
         "TBarcode1D_PZN",
         u"123456",
         {Frame, u"AutoCheckDigit", TextRows, u"ShowGuards InterGap Locked"},
         {},
         {FullEncodedText},
         {"BARCODE_PZN", "pzn"}},
        {u"LOGMARS",
         "TBarcode1D_LOGMARS",
         u"ABC123",
         {Frame, u"AutoCheckDigit", TextRows, u"ShowGuards InterGap Locked"},
         {},
         {{u"Ratio", u"3.0"}},
         {"BARCODE_LOGMARS"}},
        {u"VIN",
         "TBarcode1D_VIN",
         u"1M8GDM9AXKP042788",
         {Frame, TextRows, u"ShowGuards InterGap Locked"},
         {},
         {{u"ShowGuards", u"False"}},
         {"BARCODE_VIN"}},
        {u"HIBC Code 39",
         "TBarcode1D_HIBC39",
         u"A123BJC5D6E71",
         {Frame, TextRows, u"ShowGuards InterGap Locked"},
         {},
         {{u"Ratio", u"3.0"}, FullEncodedText},
         {"BARCODE_HIBC_39", "hibccode39"}},
        {u"Code93",
         "TBarcode1D_Code93",
         u"ABC1234567890",
         {Frame, u"AutoCheckDigit", TextRows, u"Locked"},
         {},
         {},
         {"BARCODE_CODE93", "code93"}},
        {u"Code93Extension",
         "TBarcode1D_Code93Ext",
         u"ABC1234567890ab",
         {Frame, u"AutoCheckDigit", TextRows, u"Locked"},
         {},
         {},
         {"code93ext"}},
        {u"Plessey",
         "TBarcode1D_Plessey",
         u"ABC1234567890",
         {Frame, u"AutoCheckDigit", TextRows, u"Bidirectional UKMode Locked"},
         {Plain(u"Bidirectional", ptBoolean, u"True"), Plain(u"UKMode", ptBoolean, u"False")},
         {},
         {"BARCODE_PLESSEY", "plessey"}},
        {u"MSI",
         "TBarcode1D_MSI",
         u"1234567890",
         {Frame, u"AutoCheckDigit CheckMethod Mod11Weighting", TextRows, u"Locked"},
         {Listed(u"CheckMethod", ptEnumerate, u"cmMod10", u"cmMod10, cmMod11, cmMod1010, cmMod1110"),
          Listed(u"Mod11Weighting", ptEnumerate, u"mwIBM", u"mwIBM, mwNCR")},
         {},
         {"BARCODE_MSI_PLESSEY", "msi"}},
        {u"Telepen",
         "TBarcode1D_Telepen",
         u"ABC1234567890ab",
         {Frame, u"AutoCheckDigit", TextRows, u"Mode Guards ExtraChar OddEncode Locked"},
         {Listed(u"Mode", ptEnumerate, u"tmFullASCII", u"tmFullASCII, tmASCII, tmNumeric"),
          Listed(u"Guards", ptEnumerate, u"tgAuto", u"tgAuto, tgASCII, tgCustom, tgNoStop"),
          Listed(u"ExtraChar", ptEnumerate, u"tecNone", u"tecNone, tecESC, tecSISO"),
          Listed(u"OddEncode", ptEnumerate, u"toeUseNULL", u"toeUseNULL, toeToASCII, toeUseZero")},
         {{u"Ratio", u"3.0"}},
         {"BARCODE_TELEPEN", "telepen"}},
        {u"PharmacodeOneTrack",
         "TBarcode1D_PharmacodeOneTrack",
         u"123456",
         {u"Barcode Module Height LeftMargin TopMargin Stretch",
          u"BarcodeWidth BarcodeHeight StretchTextHeight BarColor", u"SpaceColor Orientation", TextRows,
          u"BarColors Locked"},
         {},
         {},
         {"BARCODE_PHARMA", "pharmacode"}},
        {u"PharmacodeTwoTrack",
         "TBarcode1D_PharmacodeTwoTrack",
         u"12345678",
         {u"Barcode Module Height LeftMargin TopMargin Stretch",
          u"BarcodeWidth BarcodeHeight StretchTextHeight BarColor", u"SpaceColor Orientation", TextRows,
          u"BarColors Locked"},
         {},
         {},
         {"BARCODE_PHARMA_TWO", "pharmacode2"}},
        {u"UPC-A",
         "TBarcode1D_UPCA",
         u"12345678901",
         {Frame, u"AutoCheckDigit", TextRows,
          u"LeftQuietZoneSpacing RightQuietZoneSpacing ExtraFontSize AddOn AddOnGap Composite Locked"},
         {AddOnRow, UPCAddOnGap, CompositeRow},
         {CustomAlignment},
         {"BARCODE_UPCA", "upca"}},
        {u"UPC-E",
         "TBarcode1D_UPCE",
         u"1234567",
         {Frame, u"AutoCheckDigit", TextRows,
          u"LeftQuietZoneSpacing RightQuietZoneSpacing ExtraFontSize AddOn AddOnGap Composite Locked"},
         {AddOnRow, UPCAddOnGap, CompositeRow},
         {CustomAlignment},
         {"BARCODE_UPCE", "upce"}},
        {u"UPC-E0",
         "TBarcode1D_UPCE0",
         u"123456",
         {Frame, u"AutoCheckDigit", TextRows,
          u"LeftQuietZoneSpacing RightQuietZoneSpacing ExtraFontSize Composite Locked"},
         {CompositeRow},
         {CustomAlignment},
         {}},
        {u"UPC-E1",
         "TBarcode1D_UPCE1",
         u"123456",
         {Frame, u"AutoCheckDigit", TextRows,
          u"LeftQuietZoneSpacing RightQuietZoneSpacing ExtraFontSize Locked"},
         {},
         {CustomAlignment},
         {}},
        {u"EAN-2",
         "TBarcode1D_EAN2",
         u"12",
         {Frame, TextRows, u"ShowQuietZoneMark RightQuietZoneSpacing Locked"},
         {},
         {CustomAlignment, ShowMark},
         {"ean2"}},
        {u"EAN-5",
         "TBarcode1D_EAN5",
         u"12345",
         {Frame, TextRows, u"ShowQuietZoneMark RightQuietZoneSpacing Locked"},
         {},
         {CustomAlignment, ShowMark},
         {"ean5"}},
        {u"EAN-8",
         "TBarcode1D_EAN8",
         u"1234567",
         {Frame, u"AutoCheckDigit", TextRows,
          u"ShowQuietZoneMark LeftQuietZoneSpacing RightQuietZoneSpacing AddOn AddOnGap Composite Locked"},
         {AddOnRow, EANAddOnGap, CompositeRow},
         {FullEncodedText, CustomAlignment, ShowMark},
         {"ean8"}},
        {u"EAN-13",
         "TBarcode1D_EAN13",
         u"123456789012",
         {Frame, u"AutoCheckDigit", TextRows,
          u"LeftQuietZoneSpacing ShowQuietZoneMark RightQuietZoneSpacing AddOn AddOnGap Composite Locked"},
         {AddOnRow, EANAddOnGap, CompositeRow},
         {FullEncodedText, CustomAlignment, ShowMark},
         {"BARCODE_EANX", "ean13"}},
        {u"ISBN",
         "TBarcode1D_ISBN",
         u"978-0-306-40615-7",
         {Frame, u"AutoCheckDigit", TextRows,
          u"LeftQuietZoneSpacing ShowQuietZoneMark RightQuietZoneSpacing AddOn AddOnGap Locked"},
         {AddOnRow, EANAddOnGap},
         {FullEncodedText, CustomAlignment, ShowMark},
         {"BARCODE_ISBNX", "isbn"}},
        {u"ISSN",
         "TBarcode1D_ISSN",
         u"0317-8471",
         {Frame, u"AutoCheckDigit", TextRows,
          u"LeftQuietZoneSpacing ShowQuietZoneMark RightQuietZoneSpacing AddOn AddOnGap Locked"},
         {AddOnRow, EANAddOnGap},
         {FullEncodedText, CustomAlignment, ShowMark},
         {"issn"}},
        {u"ISMN",
         "TBarcode1D_ISMN",
         u"979-0-2600-0043-8",
         {Frame, u"AutoCheckDigit", TextRows,
          u"LeftQuietZoneSpacing ShowQuietZoneMark RightQuietZoneSpacing AddOn AddOnGap Locked"},
         {AddOnRow, EANAddOnGap},
         {FullEncodedText, CustomAlignment, ShowMark},
         {"ismn"}},
        {u"Code-128",
         "TBarcode1D_Code128",
         u"AB1234567890",
         {Frame, u"AutoCheckDigit", TextRows, u"InitialSubSet EncodeMode Locked"},
         {},
         {},
         {"BARCODE_CODE128", "code128"}},
        {u"EAN-128",
         "TBarcode1D_EAN128",
         u"AB1234567890",
         {u"Barcode DataSyntax Module Ratio Height LeftMargin TopMargin",
          u"Stretch BarcodeWidth BarcodeHeight StretchTextHeight",
          u"BarColor SpaceColor Orientation AutoCheckDigit CheckStart", u"CheckLength", TextRows,
          u"InitialSubSet EncodeMode Link2D Composite Locked"},
         {Integer(u"CheckStart", u"3", 1, 10), Integer(u"CheckLength", u"0", 0, 18),
          Listed(u"Link2D", ptEnumerate, u"ldNone", u"ldNone, ldCCA, ldCCB, ldCCC"),
          Listed(u"DataSyntax", ptEnumerate, u"dsAuto", u"dsAuto, dsRaw, dsBracketed"), CompositeRow},
         {},
         {"BARCODE_GS1_128", "gs1-128", "GS1-128", "UCC-128"}},
        {u"HIBC Code 128",
         "TBarcode1D_HIBC128",
         u"A123BJC5D6E71",
         {Frame, TextRows, u"Locked"},
         {},
         {FullEncodedText},
         {"BARCODE_HIBC_128", "hibccode128"}},
        {u"DPD",
         "TBarcode1D_DPD",
         u"000393206219912345678101040",
         {Frame, TextRows, u"Locked"},
         {},
         {FullEncodedText},
         {"BARCODE_DPD"}},
        {u"EAN-14",
         "TBarcode1D_EAN14",
         u"1234567890123",
         {Frame, u"AutoCheckDigit", TextRows, u"Locked"},
         {},
         {FullEncodedText},
         {"BARCODE_EAN14", "ean14"}},
        {u"SSCC-18",
         "TBarcode1D_SSCC18",
         u"12345678901234567",
         {Frame, u"AutoCheckDigit", TextRows, u"Locked"},
         {},
         {FullEncodedText},
         {"BARCODE_NVE18", "sscc18"}},
        {u"GS1 DataBar Omnidirectional",
         "TBarcode1D_DataBarOmni",
         u"0950110153000",
         {DataBarRows, TextRows, u"Linkage Composite Locked"},
         {Linkage, CompositeRow},
         {{u"Height", u"33"}},
         {"BARCODE_DBAR_OMN", "databaromni"}},
        {u"GS1 DataBar Truncated",
         "TBarcode1D_DataBarTruncated",
         u"0950110153000",
         {DataBarRows, TextRows, u"Linkage Composite Locked"},
         {Linkage, CompositeRow},
         {{u"Height", u"13"}},
         {"databartruncated"}},
        {u"GS1 DataBar Stacked",
         "TBarcode1D_DataBarStacked",
         u"0950110153000",
         {DataBarRows, TextRows, u"Linkage Composite Locked"},
         {Linkage, CompositeRow},
         {{u"Height", u"13"}},
         {"BARCODE_DBAR_STK", "databarstacked"}},
        {u"GS1 DataBar Stacked Omnidirectional",
         "TBarcode1D_DataBarStackedOmni",
         u"0950110153000",
         {DataBarRows, TextRows, u"Linkage Composite Locked"},
         {Linkage, CompositeRow},
         {{u"Height", u"69"}},
         {"BARCODE_DBAR_OMNSTK", "databarstackedomni"}},
        {u"GS1 DataBar Limited",
         "TBarcode1D_DataBarLimited",
         u"0950110153000",
         {DataBarRows, TextRows, u"Linkage Composite Locked"},
         {Linkage, CompositeRow},
         {{u"Height", u"10"}},
         {"BARCODE_DBAR_LTD", "databarlimited"}},
        {u"GS1 DataBar Expanded",
         "TBarcode1D_DataBarExpanded",
         u"(01)09501101530003(3103)000123",
         {DataBarRows, TextRows, u"Linkage Composite Locked"},
         {Linkage, CompositeRow},
         {{u"Height", u"34"}},
         {"BARCODE_DBAR_EXP", "databarexpanded"}},
        {u"GS1 DataBar Expanded Stacked",
         "TBarcode1D_DataBarExpandedStacked",
         u"(01)09501101530003(10)ABC123(21)xyz",
         {DataBarRows, TextRows, u"Linkage SegmentsPerRow Composite Locked"},
         {Linkage, Integer(u"SegmentsPerRow", u"4", 2, 20), CompositeRow},
         {{u"Height", u"34"}},
         {"BARCODE_DBAR_EXPSTK", "databarexpandedstacked"}},
        {u"PDF417",
         "TBarcode1D_PDF417",
         u"PDF417 symbol",
         {StackedRows, StackedTextRows, u"ECLevel Columns Rows Locked"},
         {ECLevel, Columns(30), Rows(90)},
         StackedDefaults,
         {"BARCODE_PDF417", "pdf417"}},
        {u"Compact PDF417",
         "TBarcode1D_PDF417Compact",
         u"Compact PDF417 symbol",
         {StackedRows, StackedTextRows, u"ECLevel Columns Rows Locked"},
         {ECLevel, Columns(30), Rows(90)},
         StackedDefaults,
         {"BARCODE_PDF417COMP", "BARCODE_PDF417TRUNC", "pdf417compact"}},
        {u"MicroPDF417",
         "TBarcode1D_MicroPDF417",
         u"MicroPDF417",
         {StackedRows, StackedTextRows, u"Columns Rows Locked"},
         {Columns(4), Rows(44)},
         StackedDefaults,
         {"BARCODE_MICROPDF417", "micropdf417"}},
        {u"Code 16K",
         "TBarcode1D_Code16K",
         u"Code 16K 0123456789",
         {StackedRows, StackedText},
         {},
         {{u"DisplayText", u"dtNone"}, {u"Height", u"45"}}, // the default text's four rows
         {"BARCODE_CODE16K", "code16k"}},
        {u"Code 49",
         "TBarcode1D_Code49",
         u"CODE 49 0123456789",
         {StackedRows, StackedText},
         {},
         {{u"DisplayText", u"dtNone"}, {u"Height", u"28"}}, // the default text's three rows
         {"BARCODE_CODE49", "code49"}},
        {u"Codablock-F",
         "TBarcode1D_CodablockF",
         u"Codablock-F 0123456789",
         {StackedRows, u"Columns", StackedText},
         {Columns(62)},
         {{u"DisplayText", u"dtNone"}, {u"Height", u"55"}}, // the default text's five rows
         {"BARCODE_CODABLOCKF", "codablockf"}},
        {u"Flattermarken",
         "TBarcode1D_Flattermarken",
         u"1234567890",
         {u"Barcode Module Height LeftMargin TopMargin Stretch",
          u"BarcodeWidth BarcodeHeight StretchTextHeight BarColor", u"SpaceColor Orientation", TextRows,
          u"Locked"},
         {},
         Small(),
         {"BARCODE_FLAT", "flattermarken"}},
        {u"Channel Code",
         "TBarcode1D_Channel",
         u"1234567",
         {Frame, u"AutoCheckDigit", TextRows, u"Channel ShortFinder Locked"},
         {Integer(u"Channel", u"0", 0, 8), Plain(u"ShortFinder", ptBoolean, u"False")},
         {},
         {"BARCODE_CHANNEL", "channelcode"}},
        {u"BC309",
         "TBarcode1D_BC309",
         u"1234567890",
         {u"Barcode Module Height LeftMargin TopMargin Stretch",
          u"BarcodeWidth BarcodeHeight StretchTextHeight BarColor", u"SpaceColor Orientation AutoCheckDigit",
          TextRows, u"Locked"},
         {},
         Small(),
         {}},
        {u"BC412",
         "TBarcode1D_BC412",
         u"ABC1234567890",
         {u"Barcode Module Height LeftMargin TopMargin Stretch",
          u"BarcodeWidth BarcodeHeight StretchTextHeight BarColor", u"SpaceColor Orientation AutoCheckDigit",
          TextRows, u"Locked"},
         {},
         Small(),
         {"BARCODE_BC412", "bc412"}},
        {u"Clocked-35",
         "TBarcode1D_Clocked35",
         u"1234567",
         {Frame, u"AutoCheckDigit", TextRows, u"Locked"},
         {},
         Small({{u"BarColor", u"$00A5FF"}}),
         {}},
        {u"FIM",
         "TBarcode1D_FIM",
         u"",
         {u"FIMType Module Height LeftMargin TopMargin Stretch",
          u"BarcodeWidth BarcodeHeight StretchTextHeight BarColor",
          u"SpaceColor Orientation DisplayText TextFont TextAlignment",
          u"TextPosition TextHSpacing TextVSpacing Locked"},
         {Listed(u"FIMType", ptCharacter, u"A", u"ABCDE")},
         Small(),
         {"BARCODE_FIM"}},
        {u"Patch Code",
         "TBarcode1D_Patch",
         u"",
         {u"PatchType Module Height LeftMargin TopMargin Stretch",
          u"BarcodeWidth BarcodeHeight StretchTextHeight BarColor",
          u"SpaceColor Orientation DisplayText TextFont TextAlignment",
          u"TextPosition TextHSpacing TextVSpacing Locked"},
         {Listed(u"PatchType", ptCharacter, u"1", u"012346T")},
         Small({{u"Orientation", u"boTopBottom"}, {u"DisplayText", u"dtNone"}}),
         {}},
        {u"PLANET",
         "TBarcode1D_PLANET",
         u"1234567890",
         {Frame, u"AutoCheckDigit DisplayText TextFont TextAlignment",
          u"TextPosition TextCSpacing TextVSpacing Locked"},
         {},
         Small(),
         {"BARCODE_PLANET", "planet"}},
        {u"PostNet",
         "TBarcode1D_PostNet",
         u"1234567890",
         {Frame, u"AutoCheckDigit DisplayText TextFont TextAlignment",
          u"TextPosition TextCSpacing TextVSpacing Locked"},
         {},
         Small(),
         {"BARCODE_POSTNET", "postnet"}},
        {u"KIX4S",
         "TBarcode1D_KIX4S",
         u"ABC1234567890",
         {u"Barcode Module Height LeftMargin TopMargin Stretch",
          u"BarcodeWidth BarcodeHeight StretchTextHeight BarColor",
          u"SpaceColor Orientation DisplayText TextFont TextAlignment",
          u"TextPosition TextCSpacing TextVSpacing Locked"},
         {},
         Small(),
         {"BARCODE_KIX", "kix", "KIX"}},
        {u"JapanPost",
         "TBarcode1D_JapanPost",
         u"123-4567-890-A",
         {u"Barcode Module Height LeftMargin TopMargin Stretch",
          u"BarcodeWidth BarcodeHeight StretchTextHeight BarColor",
          u"SpaceColor Orientation DisplayText TextFont TextAlignment",
          u"TextPosition TextCSpacing TextVSpacing SplitText Locked"},
         {},
         Small(),
         {"BARCODE_JAPANPOST", "japanpost"}},
        {u"RM4SCC",
         "TBarcode1D_RM4SCC",
         u"ABC1234567890",
         {u"Barcode Module Height LeftMargin TopMargin Stretch",
          u"BarcodeWidth BarcodeHeight StretchTextHeight BarColor",
          u"SpaceColor Orientation AutoCheckDigit DisplayText TextFont",
          u"TextAlignment TextPosition TextCSpacing TextVSpacing Locked"},
         {},
         Small(),
         {"BARCODE_RM4SCC", "royalmail", "Royal Mail 4-State"}},
        {u"AP4SC",
         "TBarcode1D_AP4SC",
         u"5932211324A124B",
         {u"Barcode Module Height LeftMargin TopMargin Stretch",
          u"BarcodeWidth BarcodeHeight StretchTextHeight BarColor",
          u"SpaceColor Orientation DisplayText TextFont TextAlignment",
          u"TextPosition TextCSpacing TextVSpacing SplitText", u"NumCustomerInfo Locked"},
         {Plain(u"NumCustomerInfo", ptBoolean, u"False")},
         Small({{u"SplitText", u"True"}}),
         {"BARCODE_AUSPOST", "auspost", "Australia Post"}},
        {u"CPC Binary",
         "TBarcode1D_CPCBin",
         u"L3B4T9",
         {Frame, TextRows, u"Locked"},
         {},
         Small({{u"BarColor", u"$C0D0FF"}}),
         {}},
        {u"PostBar",
         "TBarcode1D_PostBar",
         u"BK1A4S21234",
         {u"Barcode Module Height LeftMargin TopMargin Stretch",
          u"BarcodeWidth BarcodeHeight StretchTextHeight BarColor",
          u"SpaceColor Orientation DisplayText TextFont TextAlignment",
          u"TextPosition TextCSpacing TextVSpacing HideCheckDigitsText", u"SplitText Locked"},
         {Plain(u"HideCheckDigitsText", ptBoolean, u"False")},
         Small({{u"SplitText", u"True"}}),
         {}},
        {u"OneCode",
         "TBarcode1D_OneCode",
         u"",
         {u"Tracking Routing Module Height LeftMargin TopMargin Stretch",
          u"BarcodeWidth BarcodeHeight StretchTextHeight BarColor",
          u"SpaceColor Orientation DisplayText TextFont TextAlignment",
          u"TextPosition TextCSpacing TextVSpacing SplitText Locked"},
         {Plain(u"Tracking", ptString, u"20704987654321654321"), Plain(u"Routing", ptString, u"123456789"),
          Listed(u"SplitText", ptEnumerate, u"stmNone", u"stmNone, stmMID6SN9, stmMID9SN6")},
         Small(),
         {"BARCODE_USPS_IMAIL", "onecode", "Intelligent Mail", "IMb"}},
        {u"Korea Post",
         "TBarcode1D_KoreaPost",
         u"123456",
         {u"Barcode Module Height LeftMargin TopMargin Stretch",
          u"BarcodeWidth BarcodeHeight StretchTextHeight BarColor",
          u"SpaceColor Orientation AutoCheckDigit DisplayText TextFont",
          u"TextAlignment TextPosition TextCSpacing TextVSpacing Locked"},
         {},
         Small(),
         {"BARCODE_KOREAPOST"}},
        {u"DAFT",
         "TBarcode1D_DAFT",
         u"DAFTFADTTDAF",
         {u"Barcode Module Height LeftMargin TopMargin Stretch",
          u"BarcodeWidth BarcodeHeight StretchTextHeight BarColor",
          u"SpaceColor Orientation DisplayText TextFont TextAlignment",
          u"TextPosition TextCSpacing TextVSpacing Locked"},
         {},
         Small(),
         {"BARCODE_DAFT", "daft"}},
        {u"CEPNet",
         "TBarcode1D_CEPNet",
         u"01310200",
         {Frame, u"AutoCheckDigit DisplayText TextFont TextAlignment",
          u"TextPosition TextCSpacing TextVSpacing Locked"},
         {},
         Small(),
         {"BARCODE_CEPNET"}},
        {u"Mailmark",
         "TBarcode1D_Mailmark",
         u"21B4200012345SW1A1AA1A",
         {u"Barcode Module Height LeftMargin TopMargin Stretch",
          u"BarcodeWidth BarcodeHeight StretchTextHeight BarColor",
          u"SpaceColor Orientation DisplayText TextFont TextAlignment",
          u"TextPosition TextCSpacing TextVSpacing Locked"},
         {},
         Small(),
         {"BARCODE_MAILMARK", "Royal Mail Mailmark"}}};
    return {std::make_move_iterator(std::begin(entries)), std::make_move_iterator(std::end(entries))};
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

// The names of a list separated by Separator, empty names left out.
std::vector<String> SplitNames(const String& List, char16_t Separator = u',') {
    std::vector<String> names;
    size_t start = 0;
    while (start <= List.size()) {
        const size_t comma = std::min(List.find(Separator, start), List.size());
        if (comma > start) names.push_back(List.substr(start, comma - start));
        start = comma + 1;
    }
    return names;
}

} // namespace

const std::vector<TCatalogueEntry>& Catalogue() {
    static const std::vector<TCatalogueEntry> Rows = BuildCatalogue();
    return Rows;
}

std::vector<const TCatalogueEntry*> AvailableComponents() {
    std::vector<const TCatalogueEntry*> rows;
    for (const TCatalogueEntry& row : Catalogue())
        if (IsBarcodeClassRegistered(row.ClassType)) rows.push_back(&row);
    return rows;
}

const TCatalogueEntry* FindCatalogueRow(const String& DisplayName) {
    for (const TCatalogueEntry& row : Catalogue())
        if (Lower(row.Name) == Lower(DisplayName)) return &row;
    return nullptr;
}

std::string FoldedName(const std::string& Name) {
    std::string folded;
    for (char c : Name) {
        if (c >= 'A' && c <= 'Z')
            folded += char(c - 'A' + 'a');
        else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            folded += c;
    }
    return folded;
}

const TCatalogueEntry* FindCatalogueEntryByAnyName(const std::string& Name) {
    const std::string wanted = FoldedName(Name);
    if (wanted.empty()) return nullptr;
    for (const TCatalogueEntry& row : Catalogue())
        if (FoldedName(StringToUtf8(row.Name)) == wanted) return &row;
    for (const TCatalogueEntry& row : Catalogue())
        for (const std::string& alias : row.Aliases)
            if (FoldedName(alias) == wanted) return &row;
    return nullptr;
}

const TPropertyDefine* CommonRow(const String& Name) {
    for (const TPropertyDefine& row : CommonRows())
        if (row.Name == Name) return &row;
    return nullptr;
}

bool IsCompositeRow(const String& Name) {
    return SameText(Name, std::u16string_view(u"Composite"));
}

std::vector<String> RowNames(const TCatalogueEntry& Entry) {
    std::vector<String> names;
    for (const std::u16string_view item : Entry.Rows)
        for (String& name : SplitNames(String(item), u' '))
            names.push_back(std::move(name));
    return names;
}

namespace {

// The grid definition of the row called Name in Entry's grid: its own row, or the common
// one with the entry's default; an empty name when there is neither.
TPropertyDefine CatalogueProperty(const TCatalogueEntry& Entry, const String& Name) {
    TPropertyDefine d;
    const auto own = std::find_if(Entry.OwnRows.begin(), Entry.OwnRows.end(),
                                  [&](const TPropertyDefine& Row) { return Row.Name == Name; });
    if (own != Entry.OwnRows.end())
        d = *own;
    else if (const TPropertyDefine* common = CommonRow(Name))
        d = *common;
    for (const TRowDefault& byDefault : Entry.Defaults)
        if (byDefault.Name == Name) d.DefaultValue = byDefault.Default;
    if (d.Name == u"Barcode") d.DefaultValue = Entry.BarcodeText;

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

} // namespace

std::vector<TPropertyDefine> CatalogueProperties(const TCatalogueEntry& Entry) {
    std::vector<TPropertyDefine> rows;
    for (const String& name : RowNames(Entry))
        rows.push_back(CatalogueProperty(Entry, name));
    return rows;
}

const std::vector<TDependencyRule>& DependencyRules() {
    static const String upcEan = u"TBarcode1D_UPCE,TBarcode1D_UPCE0,TBarcode1D_UPCE1,TBarcode1D_UPCA,"
                                 u"TBarcode1D_EAN8,TBarcode1D_EAN13,TBarcode1D_ISBN,TBarcode1D_ISSN,"
                                 u"TBarcode1D_ISMN";
    static const std::vector<TDependencyRule> Rules = {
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
         u"TBarcode1D_EAN8,TBarcode1D_EAN13,TBarcode1D_ISBN,TBarcode1D_ISSN,TBarcode1D_ISMN",
         u"TextAlignment", u"taCustom",
         u"ExtraFontSize,ShowQuietZoneMark,LeftQuietZoneSpacing,RightQuietZoneSpacing", ofNone},
        {u"TBarcode1D_EAN2,TBarcode1D_EAN5,TBarcode1D_EAN13,TBarcode1D_ISBN,TBarcode1D_ISSN,TBarcode1D_ISMN",
         u"ShowQuietZoneMark", u"True", u"RightQuietZoneSpacing", ofNone},
        {u"TBarcode1D_EAN8", u"ShowQuietZoneMark", u"True", u"LeftQuietZoneSpacing,RightQuietZoneSpacing",
         ofNone},
        {u"TBarcode1D_EAN128,TBarcode1D_MSI,TBarcode1D_Code11", u"AutoCheckDigit", u"True",
         u"CheckStart,CheckLength,CheckMethod,Mod11Weighting,NumberCheckDigit", ofNone},
        {u"TBarcode1D_MSI", u"CheckMethod", u"cmMod11,cmMod1110", u"Mod11Weighting", ofNone},
        {u"TBarcode1D_Plessey", u"Bidirectional", u"True", u"UKMode", ofNone},
    };
    return Rules;
}

void ApplyDependencies(const std::string& ClassName, TDependencyHost& Host) {
    String className(ClassName.begin(), ClassName.end());
    for (const TDependencyRule& rule : DependencyRules()) {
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
    static const std::array<TPrintParametersItem, PrintParameterCount> Rows = {{
        {u"Left", ptDouble, 20, 0, 200, 2, 0, 0, 0},
        {u"Top", ptDouble, 20, 0, 200, 2, 0, 0, 0},
        {u"Module", ptDouble, 0.2, 0.01, 10, 2, 0, 0, 0},
        {u"Width", ptDouble, 40, 1, 100, 2, 0, 0, 0},
        {u"Height", ptDouble, 30, 0, 100, 2, 0, 0, 0},
        {u"Angle (degree)", ptInteger, 0, 0, 0, 0, 0, -360, 360},
    }};
    return Rows;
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
