#pragma once
// Routines the three UPC-E symbologies share: zero suppression, the symbol pattern and
// the text layout.

#include "barcode/upcean/pUPC.h"

namespace stavora {

// Seven digits (number system and six data digits) to the eleven-digit UPC-A form
// without check digit; the last data digit says where the zeros were suppressed.
String ExpandUPCE(const String& Text);
// The pattern of an eight-digit full-encoded UPC-E text: the parities of the six data
// digits carry the number system and the check digit.
String EncodeUPCE(const String& Text);
// The taCustom layout of an eight-digit full-encoded text: number system and check digit
// in the quiet zones, the six data digits between the guards.
void UPCECustomAlignment(const String& Text, const String& Pattern, double Ratio, int32_t Module,
                         TCustomAlignmentDefine& Define);

// UPC-E with the number system fixed (UPC-E0, UPC-E1): the text is the six data digits only.
template <char16_t NumberSystem> class TUPCEFixedSystem : public TBarcode1D_UPC {
public:
    using TBarcode1D_UPC::TBarcode1D_UPC;

    String AddCheckDigit(const String& Barcode) override;
    String Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) override;
    bool GetCustomAlignment(const String& Text, TDisplayText DisplayText, TTextAlignment TextAlignment,
                            const String& Pattern, double Ratio, int32_t Module,
                            TCustomAlignmentDefine& Define) override;
    int32_t GetDigitCount() const override { return 7; }
};

// Both are built in pUPCEFamily.cpp.
extern template class TUPCEFixedSystem<u'0'>;
extern template class TUPCEFixedSystem<u'1'>;

} // namespace stavora
