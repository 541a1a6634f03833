#pragma once
// The code lists GS1 element strings refer to: ISO 3166-1 country codes (numeric and
// two-letter), ISO 4217 currency codes (numeric) and the IBAN of ISO 13616.

#include <string_view>

namespace stavora {

// A three-digit ISO 3166-1 numeric country code ("276" for Germany).
bool IsISOCountryCode(std::string_view Digits);
// A two-letter ISO 3166-1 country code ("DE").
bool IsISOCountryLetters(std::string_view Letters);
// A three-digit ISO 4217 numeric currency code ("978" for the euro).
bool IsISOCurrencyCode(std::string_view Digits);
// An IBAN: a country's two letters, two check digits and up to 30 digits and capitals, the
// whole valid by the ISO 7064 modulo 97-10 check.
bool IsIBAN(std::string_view Text);

} // namespace stavora
