#include "catalogue/pApplyProperty.h"

#include "barcode/component/pBarcode1D.h"
#include "platform/Published.h"

#include <exception>

namespace stavora {

namespace {

String DecimalText(int64_t Value) {
    const std::string digits = std::to_string(Value);
    return String(digits.begin(), digits.end());
}

void ApplyColors(TBarcode1D& Component, const std::string& Name, const TPropertyDefine& Define,
                 const String& Value, const TRowValueLookup& RowValue) {
    // Each slot resolved (a default slot follows the BarColor row), handed over as numbers.
    const String barColor = Trim(RowValue ? RowValue(u"BarColor") : String());
    String slots;
    for (int32_t i = 0; i < Define.Number; ++i) {
        const String slotDefault = ColorsItem(Define.DefaultValue, Define.Number, i, barColor);
        const TColor color = TextToColor(ColorsItem(Trim(Value), Define.Number, i, slotDefault),
                                         TextToColor(slotDefault, clBlack));
        slots += (i ? u"," : u"") + DecimalText(uint32_t(color));
    }
    SetPropertyText(&Component, Name, slots);
}

} // namespace

bool ApplyPropertyValue(TBarcode1D& Component, const TPropertyDefine& Define, const String& Value,
                        const TRowValueLookup& RowValue, std::string* Error) {
    const std::string name = StringToUtf8(Define.Name);
    // SetPropertyText passes over a name the class does not publish: a row naming one is a
    // mistake the caller hears of.
    if (!Component.PublishedProperties().Find(name)) {
        if (Error) *Error = Component.ClassName() + " has no property " + name;
        return false;
    }
    try {
        switch (Define.PropType) {
        case ptString:
            SetPropertyText(&Component, name, UnescapeText(Value));
            break;
        case ptColor: {
            // "(Default)" and any other text that names no colour give the row's default.
            const TColor color = TextToColor(Value, TextToColor(Define.DefaultValue, clBlack));
            SetPropertyText(&Component, name, DecimalText(color));
            break;
        }
        case ptColors:
            ApplyColors(Component, name, Define, Value, RowValue);
            break;
        case ptFont: {
            TFont font;
            TextToFont(Trim(Value), font);
            Component.SetTextFont(font);
            break;
        }
        default: {
            String text = Value;
            if (Define.PropType == ptDouble) {
                const size_t dot = text.find(u'.');
                if (dot != String::npos) text[dot] = DecimalSeparator();
            }
            SetPropertyText(&Component, name, text);
            break;
        }
        }
    } catch (const std::exception& e) {
        if (Error) *Error = e.what();
        return false;
    }
    return true;
}

} // namespace stavora
