#pragma once
// Writing one property row's value text into a component, by the rules the generator
// window applies to its grid: strings unescaped, colours as decimal integers, fonts parsed
// from their text, decimal points turned into the locale's separator, and the Pharmacode
// colour slots filled one by one. Shared by the window and stavora-cli; no widgets.

#include "barcode/component/pBarcode1D.h"
#include "catalogue/pPropertyTexts.h"

#include <functional>
#include <string>

namespace stavora {

// The current value text of another row of the same grid ("" when there is none).
using TRowValueLookup = std::function<String(const String& RowName)>;

// Applies Value to the property Define names. False, with the reason in Error when given,
// when the component refuses the text or publishes no property of that name; the component
// then keeps its previous value.
bool ApplyPropertyValue(TBarcode1D& Component, const TPropertyDefine& Define, const String& Value,
                        const TRowValueLookup& RowValue, std::string* Error = nullptr);

} // namespace stavora
