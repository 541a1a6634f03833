#include "barcode/special/pChannel.h"

#include "barcode/core/pCommon1D.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace stavora {

namespace {

constexpr uint8_t kMinChannel = 3;
constexpr uint8_t kMaxChannel = 8;

// Largest value of each channel, from channel 3 on.
constexpr std::array<uint32_t, 6> kLimits = {26, 292, 3493, 44072, 576688, 7742862};

// Check-character weights of the 2n character widths, by channel from 3 on.
constexpr std::array<std::array<uint8_t, 16>, 6> kWeights = {{
    {13, 12, 4, 9, 3, 1},
    {13, 2, 12, 3, 18, 16, 4, 1},
    {11, 16, 17, 8, 20, 4, 10, 2, 5, 1},
    {1, 4, 16, 18, 3, 12, 2, 8, 9, 13, 6, 1},
    {20, 16, 22, 13, 15, 12, 5, 4, 8, 9, 21, 3, 7, 1},
    {2, 6, 18, 8, 1, 3, 9, 4, 12, 13, 16, 2, 6, 18, 8, 1},
}};

// The 23 check characters, six widths each, space first.
constexpr std::array<std::u16string_view, 23> kCheckCharacters = {
    u"121132", u"121231", u"122122", u"122221", u"123112", u"123211", u"131131", u"132121",
    u"133111", u"211123", u"211222", u"211321", u"212113", u"212212", u"212311", u"221122",
    u"221221", u"222112", u"222211", u"231121", u"232111", u"311113", u"311212",
};

// Element codes of a width 1..9; widths beyond four modules join elements of one colour.
constexpr std::array<std::u16string_view, 9> kSpaceCodes = {u"0",  u"1",  u"2",  u"3",  u"03",
                                                            u"13", u"23", u"33", u"033"};
constexpr std::array<std::u16string_view, 9> kBarCodes = {u"5",  u"6",  u"7",  u"8",  u"58",
                                                          u"68", u"78", u"88", u"588"};

constexpr std::u16string_view kLongFinder = u"111111111";
constexpr std::u16string_view kShortFinder = u"11111";

// A channel text: the value of a string of digits, with the count of its significant
// digits (leading zeros do not count). A text that is not a number is the value 0.
struct TChannelValue {
    uint32_t Value = 0;
    int32_t Digits = 0;
};

TChannelValue ValueOfText(const String& Text) {
    for (char16_t c : Text)
        if (c < u'0' || c > u'9') return {};
    TChannelValue result;
    for (char16_t c : Text) {
        if (result.Digits == 0 && c == u'0') continue;
        ++result.Digits;
        // Past nine digits the value is too long for every channel; it stops growing.
        if (result.Digits <= 9) result.Value = result.Value * 10 + uint32_t(c - u'0');
    }
    return result;
}

int32_t DecimalDigits(uint32_t Value) {
    int32_t digits = 1;
    for (; Value >= 10; Value /= 10)
        ++digits;
    return digits;
}

// Counts through the width sequences of one channel, in value order, up to the wanted one.
class TCharacterEnumerator {
public:
    TCharacterEnumerator(int32_t Channel, uint32_t Target) : FLast(Channel + 2), FTarget(Target) {}

    String Find() {
        FB[0] = FB[1] = FB[2] = 1;
        FS[1] = FS[2] = 1;
        NextSpace(3, FLast - 2, FLast - 2);
        return FResult;
    }

private:
    void NextSpace(int32_t i, int32_t MaxS, int32_t MaxB) {
        for (int32_t s = i < FLast ? 1 : MaxS; s <= MaxS && !FFound; ++s) {
            FS[i] = s;
            NextBar(i, MaxB, MaxS + 1 - s);
        }
    }

    void NextBar(int32_t i, int32_t MaxB, int32_t MaxS) {
        const int32_t b0 = FS[i] + FB[i - 1] + FS[i - 1] + FB[i - 2] < 5 ? 2 : 1;
        if (i < FLast) {
            for (int32_t b = b0; b <= MaxB && !FFound; ++b) {
                FB[i] = b;
                NextSpace(i + 1, MaxS, MaxB + 1 - b);
            }
        } else if (b0 <= MaxB) {
            FB[i] = MaxB;
            if (FCounter == FTarget) {
                for (int32_t k = 3; k <= FLast; ++k) {
                    FResult += char16_t(u'0' + FS[k]);
                    FResult += char16_t(u'0' + FB[k]);
                }
                FFound = true;
            }
            ++FCounter;
        }
    }

    const int32_t FLast; // index of the character's last space and bar
    const uint32_t FTarget;
    std::array<int32_t, 11> FS{};
    std::array<int32_t, 11> FB{};
    uint32_t FCounter = 0;
    bool FFound = false;
    String FResult;
};

} // namespace

TBarcode1D_Channel::TBarcode1D_Channel(TComponent* AOwner) : TBarcode1D(AOwner) {
    FRatio = 2.0;
}

const TPropertyTable& TBarcode1D_Channel::ClassProperties() {
    // Read-only rows: no setter, so writing them by name changes nothing.
    TPropInfo fullEncodedRow{"FullEncoded", tkString, {}, {}, {}, {}, {}, {}, {}, {}};
    // Reading FullEncoded may validate and encode, which only refreshes caches.
    fullEncodedRow.GetString = [](const TComponent& o) {
        return const_cast<TBarcode1D_Channel&>(static_cast<const TBarcode1D_Channel&>(o)).FullEncoded();
    };
    TPropInfo currentChannelRow{"CurrentChannel", tkInteger, {}, {}, {}, {}, {}, {}, {}, {}};
    currentChannelRow.GetOrd = [](const TComponent& o) {
        return int64_t(static_cast<const TBarcode1D_Channel&>(o).CurrentChannel());
    };
    // Values past a byte would wrap to a valid channel: they are refused like 1, 2 or 9.
    TPropInfo channelRow =
        IntegerProperty("Channel", &TBarcode1D_Channel::Channel, &TBarcode1D_Channel::SetChannel);
    channelRow.SetOrd = [](TComponent& o, int64_t v) {
        if (v < 0 || v > kMaxChannel) throw EBarcode1DError("Invalid property value");
        static_cast<TBarcode1D_Channel&>(o).SetChannel(uint8_t(v));
    };
    static const TPropertyTable Table(&TBarcode1D::ClassProperties(),
                                      {
                                          fullEncodedRow,
                                          currentChannelRow,
                                          channelRow,
                                          BooleanProperty("ShortFinder", &TBarcode1D_Channel::ShortFinder,
                                                          &TBarcode1D_Channel::SetShortFinder),
                                          PublishBarcode(),
                                          PublishAutoCheckDigit(),
                                          PublishRatio(),
                                          PublishTextCSpacing(),
                                          PublishTextHSpacing(),
                                      });
    return Table;
}

void TBarcode1D_Channel::AssignTo(TComponent* Dest) const {
    if (auto* dest = dynamic_cast<TBarcode1D_Channel*>(Dest)) {
        if (dest->FChannel != FChannel) dest->FVerified = false;
        dest->FChannel = FChannel;
        dest->FShortFinder = FShortFinder;
    }
    TBarcode1D::AssignTo(Dest);
}

void TBarcode1D_Channel::SetChannel(uint8_t Value) {
    if (Value != 0 && (Value < kMinChannel || Value > kMaxChannel))
        throw EBarcode1DError("Invalid property value");
    if (Value == FChannel) return;
    Erase();
    FChannel = Value;
    // A text valid in one channel may be too long for another: validate again.
    FVerified = false;
    Changed(false);
}

void TBarcode1D_Channel::SetShortFinder(bool Value) {
    SetAndRedraw(FShortFinder, Value);
}

uint32_t TBarcode1D_Channel::ChannelLimit(uint8_t Channel) {
    if (Channel < kMinChannel || Channel > kMaxChannel) return 0;
    return kLimits[Channel - kMinChannel];
}

uint8_t TBarcode1D_Channel::ChannelFor(uint32_t Value) const {
    if (FChannel != 0) return FChannel;
    int32_t c = std::max(DecimalDigits(Value) + 1, int32_t(kMinChannel));
    if (c < kMaxChannel && Value > kLimits[c - kMinChannel]) ++c;
    return uint8_t(std::min(c, int32_t(kMaxChannel)));
}

uint8_t TBarcode1D_Channel::CurrentChannel() const {
    if (FChannel != 0) return FChannel;
    FTargetValue = ValueOfText(Barcode()).Value;
    return ChannelFor(FTargetValue);
}

String TBarcode1D_Channel::ChannelCharacter(uint8_t Channel, uint32_t Value) {
    if (Value > ChannelLimit(Channel)) return {};
    return TCharacterEnumerator(Channel, Value).Find();
}

bool TBarcode1D_Channel::CheckLength(const String& Barcode, bool) {
    const TChannelValue v = ValueOfText(Barcode);
    FTargetValue = v.Value;
    const bool fixed = FChannel != 0 && FChannel != kMaxChannel;
    const int32_t maxDigits = fixed ? FChannel - 1 : kMaxChannel - 1;
    if (v.Digits > maxDigits) return false;
    return v.Value <= ChannelLimit(FChannel == 0 ? kMaxChannel : FChannel);
}

bool TBarcode1D_Channel::IsValidChar(const String& Barcode, int32_t Index, bool) {
    return IsDigitAt(Barcode, Index);
}

String TBarcode1D_Channel::Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) {
    // The value comes from the text being encoded, which need not be the component's own
    // (the output operations with an explicit barcode).
    FTargetValue = ValueOfText(Barcode).Value;
    const uint8_t n = ChannelFor(FTargetValue);
    const String digits = [this] {
        const std::string s = std::to_string(FTargetValue);
        return String(s.begin(), s.end());
    }();
    FullEncoded = PadLeft(uint8_t(n - 1), digits, u'0');
    if (FTargetValue > ChannelLimit(n)) return {}; // not validated: nothing to draw
    if (FullEncoded != FOldFullEncoded || FPattern.empty()) {
        FPattern = ChannelCharacter(n, FTargetValue);
        FOldFullEncoded = FullEncoded;
    }

    String widths(FShortFinder ? kShortFinder : kLongFinder);
    widths += FPattern;
    if (AutoCheckDigit) {
        const auto& weights = kWeights[n - kMinChannel];
        uint32_t sum = 0;
        for (size_t k = 0; k < FPattern.size(); ++k)
            sum += uint32_t(FPattern[k] - u'0') * weights[k];
        widths += kCheckCharacters[sum % 23];
    }

    String pattern;
    for (size_t i = 0; i < widths.size(); ++i) {
        const auto& codes = i % 2 == 0 ? kBarCodes : kSpaceCodes; // position i + 1 odd: a bar
        pattern += codes[widths[i] - u'1'];
    }
    return pattern;
}

STAVORA_REGISTER_BARCODE(TBarcode1D_Channel);

} // namespace stavora
