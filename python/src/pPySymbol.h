#pragma once
// The symbol behind stavora.Symbol: a TSymbol with the value text of every row kept for
// reading back, guarded so that Python threads may share it, and its errors raised as the
// module's exceptions. Every output runs without the interpreter lock.

#include "export/pSymbol.h"

#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace stavora::python {

// A row as stavora.properties() describes it.
struct TPyProperty {
    std::string Name;
    std::string Type; // "Integer", "Double", "Boolean", "Enumeration", "Color", ...
    std::string Default;
    // Integer and Double rows: the range; the others: 0 and 0.
    double Minimum = 0, Maximum = 0;
    // Enumeration, Boolean and Character rows: the values offered.
    std::vector<std::string> Choices;
};

class TPySymbol {
public:
    TPySymbol(const std::string& Symbology, int32_t DPI);

    static std::vector<std::string> Symbologies();
    static std::vector<TPyProperty> Properties(const std::string& Symbology);

    std::string Name() const { return FName; }
    int32_t DPI() const { return FDPI; }
    std::vector<std::string> Rows() const { return FRows; }
    // The row's exact name for a name in any case; "" when the symbology shows no such row.
    std::string RowName(const std::string& Name) const;

    void Set(const std::string& Property, const std::string& Value);
    std::string Get(const std::string& Property) const;
    // "none", "standard" or a number of modules.
    void SetQuietZones(const std::string& Text);
    std::string QuietZones() const;

    // Applies every row to the component now, so that a value the component refuses is
    // reported where it was set rather than at the first output.
    void Apply();

    std::string Png();
    std::string Bmp();
    std::string Svg();
    TEncodedSymbol Encoded();
    std::vector<std::string> Dump();
    void Save(const std::string& FileName);
    // Width, height and the pixels row after row (0xFFRRGGBB, native byte order).
    struct TPixels {
        int32_t Width = 0, Height = 0;
        std::string Bits;
    };
    TPixels Pixels();
    std::pair<int32_t, int32_t> Size();

private:
    int32_t RowIndex(const std::string& Name) const;
    TBitmap Image();

    mutable std::mutex FLock; // one thread at a time in the TSymbol
    std::unique_ptr<TSymbol> FSymbol;
    std::string FName;
    int32_t FDPI;
    std::vector<std::string> FRows;
    std::vector<std::string> FValues; // the value text of each row, defaults first
};

} // namespace stavora::python
