#include "barcode/linear/pCode128.h"

#include <array>
#include <string_view>

namespace stavora {

namespace {

constexpr char16_t kTerminationBar = u'2'; // ends the stop pattern

// The check character as the human-readable text shows it, in the code set in force.
String CheckCharacterText(int32_t Value, TCode128SubSet Set) {
    if (Set == cssSubSetC) {
        if (Value < 100) return String{char16_t(u'0' + Value / 10), char16_t(u'0' + Value % 10)};
        return Value == 100 ? u"\\b" : Value == 101 ? u"\\a" : u"\\1";
    }
    if (Value < 96) {
        char16_t c = Set == cssSubSetA && Value >= 64 ? char16_t(Value - 64) : char16_t(Value + 32);
        return c == u'\\' ? u"\\\\" : String(1, c);
    }
    static constexpr std::array<std::u16string_view, 7> kFunctionsA = {u"\\3", u"\\2", u"\\s", u"\\c",
                                                                       u"\\b", u"\\4", u"\\1"};
    static constexpr std::array<std::u16string_view, 7> kFunctionsB = {u"\\3", u"\\2", u"\\s", u"\\c",
                                                                       u"\\4", u"\\a", u"\\1"};
    return String(Set == cssSubSetA ? kFunctionsA[Value - 96] : kFunctionsB[Value - 96]);
}

void CheckEnum(int32_t Value, int32_t Last) {
    if (Value < 0 || Value > Last) throw EBarcode1DError("Invalid property value");
}

} // namespace

// ---- TBarcode1D_Code128 ----

TBarcode1D_Code128::TBarcode1D_Code128(TComponent* AOwner) : TBarcode1D(AOwner) {}

const TPropertyTable& TBarcode1D_Code128::ClassProperties() {
    static const TPropertyTable Table(
        &TBarcode1D::ClassProperties(),
        {
            EnumProperty("InitialSubSet", {"cssSubAuto", "cssSubSetA", "cssSubSetB", "cssSubSetC"},
                         &TBarcode1D_Code128::InitialSubSet, &TBarcode1D_Code128::SetInitialSubSet),
            EnumProperty("EncodeMode", {"cemAuto", "cemManual"}, &TBarcode1D_Code128::EncodeMode,
                         &TBarcode1D_Code128::SetEncodeMode),
            PublishBarcode(),
            PublishRatio(),
            PublishAutoCheckDigit(),
            PublishTextCSpacing(),
            PublishTextHSpacing(),
        });
    return Table;
}

void TBarcode1D_Code128::SetInitialSubSet(TCode128SubSet Value) {
    CheckEnum(Value, cssSubSetC);
    SetAndRevalidate(FInitialSubSet, Value, false);
}

void TBarcode1D_Code128::SetEncodeMode(TCode128EncodeMode Value) {
    CheckEnum(Value, cemManual);
    SetAndRevalidate(FEncodeMode, Value, false);
}

void TBarcode1D_Code128::AssignTo(TComponent* Dest) const {
    if (auto* d = dynamic_cast<TBarcode1D_Code128*>(Dest)) {
        // These decide whether the barcode encodes at all: a verdict reached under other ones
        // does not carry over.
        if (d->FInitialSubSet != FInitialSubSet || d->FEncodeMode != FEncodeMode || d->OnEncode || OnEncode)
            d->FVerified = false;
        d->FInitialSubSet = FInitialSubSet;
        d->FEncodeMode = FEncodeMode;
        d->OnEncode = OnEncode;
        d->ParseBarcodeIndex = ParseBarcodeIndex;
        d->OnDecodeText = OnDecodeText;
    }
    TBarcode1D::AssignTo(Dest);
}

void TBarcode1D_Code128::ClearForComposite() {
    if (!Loading() && FOnClearForComposite) FOnClearForComposite(this);
}

void TBarcode1D_Code128::ChangeForComposite() {
    if (!Loading() && FOnChangeForComposite) FOnChangeForComposite(this);
}

String TBarcode1D_Code128::DataToText(const AnsiString& Data) {
    String text = TBarcode1D::DataToText(Data);
    if (OnDecodeText) OnDecodeText(this, text, Data);
    return text;
}

int32_t TBarcode1D_Code128::FindInvalidChar(const TBarcodeText& BarcodeText, bool) {
    // A character without a byte would be encoded as a stand-in: it is invalid instead (a
    // program converting texts itself through OnEncode decides for its own bytes).
    if (BarcodeText.Encoding == beUnicode && !OnEncode) {
        const String& text = BarcodeText.Barcode;
        for (size_t i = 0; i < text.size(); ++i)
            if (!IsAnsiChar(text[i])) return int32_t(i) + 1;
    }
    String fullEncoded;
    int32_t errorIndex = rcFailure; // validation run
    ParseBarcode(BarcodeText, fullEncoded, errorIndex);
    return errorIndex;
}

AnsiString TBarcode1D_Code128::TextBytes(const String& Text) {
    AnsiString data = StringToAnsi(Text);
    if (OnEncode) OnEncode(this, data, Text);
    return data;
}

AnsiString TBarcode1D_Code128::TextToData(const TBarcodeText& BarcodeText, String& FullEncoded) {
    if (BarcodeText.Encoding == beBytes) {
        AnsiString data = StringToBytes(BarcodeText.Barcode);
        FullEncoded = AnsiToString(data);
        return data;
    }
    FullEncoded = BarcodeText.Barcode;
    return TextBytes(BarcodeText.Barcode);
}

int32_t TBarcode1D_Code128::MapErrorPosition(const TBarcodeText& BarcodeText, const AnsiString& Data,
                                             int32_t Position) {
    const int32_t p = Position - DataPrefixLength();
    if (p <= 0) return rcFailure;
    int32_t index;
    const String& barcode = BarcodeText.Barcode;
    if (BarcodeText.Encoding == beBytes) {
        index = p;
    } else if (!OnEncode) {
        const AnsiString bytes = StringToAnsi(barcode);
        index = int32_t(AnsiToString(bytes.substr(0, size_t(p))).size());
    } else if (ParseBarcodeIndex) {
        index = ParseBarcodeIndex(this, barcode,
                                  Data.substr(std::min(Data.size(), size_t(DataPrefixLength()))), p);
    } else {
        // Find the shortest prefix of the text whose bytes reach the failing byte.
        AnsiString own;
        OnEncode(this, own, String());
        if (int32_t(own.size()) > p) return rcFailure; // the handler's own bytes fail
        const auto reaches = [&](int32_t n) {
            return int32_t(TextBytes(barcode.substr(0, size_t(n))).size()) >= p;
        };
        int32_t lo = 1;
        int32_t hi = int32_t(barcode.size());
        index = 0;
        while (hi - lo > 2) {
            const int32_t mid = (lo + hi) / 2;
            if (reaches(mid)) {
                if (!reaches(mid - 1)) {
                    index = mid;
                    break;
                }
                hi = mid - 1;
            } else {
                lo = mid + 1;
            }
        }
        for (int32_t n = lo; index == 0 && n <= hi; ++n)
            if (reaches(n)) index = n;
        if (index == 0) index = p;
    }
    // A failure must never read as success.
    return index > 0 ? index : rcFailure;
}

String TBarcode1D_Code128::ParseBarcode(const TBarcodeText& BarcodeText, String& FullEncoded,
                                        int32_t& ErrorIndex) {
    const bool validating = ErrorIndex == rcFailure;
    const AnsiString data = TextToData(BarcodeText, FullEncoded);
    TCode128Encoding encoding = EncodeCode128(data, FEncodeMode, FInitialSubSet);
    ErrorIndex = encoding.ErrorPosition ? MapErrorPosition(BarcodeText, data, encoding.ErrorPosition) : 0;
    if (ErrorIndex != 0) return {};
    if (!validating) {
        FCurrentSubSet = encoding.StartSet;
        FLastSubSet = encoding.EndSet;
    }
    return std::move(encoding.Values);
}

String TBarcode1D_Code128::Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) {
    const int32_t start = kCode128StartA - 1 + FCurrentSubSet;
    String widths = Code128ValueWidths(start);
    int64_t sum = start;
    for (size_t i = 0; i < Barcode.size(); ++i) {
        sum += int64_t(i + 1) * Barcode[i];
        widths += Code128ValueWidths(Barcode[i]);
    }
    FLastCheckSum = sum;
    FLastIndex = int32_t(Barcode.size()) + 1;
    if (AutoCheckDigit) {
        const int32_t check = int32_t(sum % 103);
        widths += Code128ValueWidths(check);
        FullEncoded += CheckCharacterText(check, FLastSubSet);
    }
    widths += Code128ValueWidths(kCode128Stop);
    widths += kTerminationBar;
    return WidthsToPattern(widths);
}

// ---- Composite host operations ----

TBarcodeSettings TBarcode1D_Code128::CompositeSettings(int32_t AModule, int32_t AAngle) {
    TBarcodeSettings settings = GetSettings(true, AAngle);
    settings.Module = AModule;
    settings.Ratio = 2.0;
    return settings;
}

int32_t TBarcode1D_Code128::GetSymbolSize(TCanvas* ACanvas, int32_t AModule, int32_t AAngle, int32_t AHeight,
                                          int32_t AHDPI, int32_t AVDPI, int32_t& AWidth, int32_t& ALeftOffset,
                                          int32_t& ARightOffset, int32_t& ANewHeight) {
    AWidth = ALeftOffset = ARightOffset = ANewHeight = 0;
    // The width is reported in modules: no module, no width.
    if (AModule < 1) return rcFailure;
    TBarcodeSettings settings = CompositeSettings(AModule, AAngle);
    TBarcodeParameters parameters;
    const int32_t code =
        CalculateLayout(ACanvas, FBarcode, settings, parameters, 0, 0, -AHeight, AHDPI, AVDPI, nullptr);
    FVerified = code == rcSuccess;
    AWidth = parameters.Lines_Width / AModule;
    ALeftOffset = parameters.LeftQuietZone_Width + parameters.Symbol_H_Offset;
    ARightOffset = parameters.Total_Width - parameters.Symbol_Width - ALeftOffset;
    ANewHeight = parameters.Total_Height;
    return code;
}

int32_t TBarcode1D_Code128::DrawToComposite(TCanvas* ACanvas, int32_t AModule, int32_t ALeft, int32_t ATop,
                                            int32_t AAngle, TColor ABarColor, TColor ASpaceColor,
                                            PCustomRotation ACustomRotation, bool, int32_t AHeight) {
    TBarcodeSettings settings = CompositeSettings(AModule, AAngle);
    const int32_t code = DrawBarcode(ACanvas, FBarcode, ALeft, ATop, ABarColor, ASpaceColor, ASpaceColor,
                                     settings, -AHeight, 0, 0, ACustomRotation);
    FVerified = code == rcSuccess;
    return code;
}

void TBarcode1D_Code128::SetOnChangeForComposite(TNotifyEvent AClear, TNotifyEvent AChange) {
    FOnClearForComposite = std::move(AClear);
    FOnChangeForComposite = std::move(AChange);
}

STAVORA_REGISTER_BARCODE(TBarcode1D_Code128);

} // namespace stavora
