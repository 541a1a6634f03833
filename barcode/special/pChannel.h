#pragma once
// Channel Code: a short number drawn as one character. Channel n (3..8) has characters of n
// bars and n spaces; the k-th width sequence, counted in a fixed order, stands for the value
// k. A run of one-module finder elements comes first, an optional check character last.
// Standard: ANSI/AIM BC12-1998, Uniform Symbology Channel Code.

#include "barcode/component/pBarcode1D.h"

namespace stavora {

class TBarcode1D_Channel : public TBarcode1D {
public:
    explicit TBarcode1D_Channel(TComponent* AOwner = nullptr);
    STAVORA_BARCODE_CLASS(TBarcode1D_Channel);

    void AssignTo(TComponent* Dest) const override;
    void Assign(TComponent* Source) override { AssignOwnKind<TBarcode1D_Channel>(Source); }

    // 0 chooses the smallest channel that holds the value; other values than 0 and 3..8
    // raise "Invalid property value".
    uint8_t Channel() const { return FChannel; }
    void SetChannel(uint8_t Value);
    bool ShortFinder() const { return FShortFinder; }
    void SetShortFinder(bool Value);
    // The channel the barcode is drawn in.
    uint8_t CurrentChannel() const;

    bool CheckLength(const String& Barcode, bool AutoCheckDigit) override;
    bool IsValidChar(const String& Barcode, int32_t Index, bool AutoCheckDigit) override;
    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;

    // Largest value of a channel 3..8.
    static uint32_t ChannelLimit(uint8_t Channel);
    // Widths (2n digits, space first) of the character of Value in channel n; '' when the
    // value does not fit the channel.
    static String ChannelCharacter(uint8_t Channel, uint32_t Value);

private:
    // The channel for a value under the Channel property.
    uint8_t ChannelFor(uint32_t Value) const;

    mutable uint32_t FTargetValue = 0;
    uint8_t FChannel = 0;
    bool FShortFinder = false;
    // The enumeration is slow for the wide channels: the last character is kept.
    String FPattern;
    String FOldFullEncoded;
};

} // namespace stavora
