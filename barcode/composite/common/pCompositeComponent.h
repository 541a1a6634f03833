#pragma once
// The two-dimensional part of a GS1 composite symbol (ISO/IEC 24723): CC-A (its own sizes of
// two to four columns, the data bits turned into codewords 69 bits to seven), CC-B (the
// MicroPDF417 sizes of two to four columns, the data bytes after the codeword 920) and CC-C
// (PDF417 as wide as the linear symbol, the data bytes after 920), each drawn as rows of
// modules.

#include "barcode/gs1/pGS1ElementString.h"

#include <cstdint>
#include <string>
#include <vector>

namespace stavora {

enum TCompositeKind : uint8_t { ckCCA, ckCCB, ckCCC };

struct TCompositeComponent {
    TCompositeKind Kind = ckCCA;
    std::vector<std::string> Rows; // '1' a bar module, '0' a space
    int32_t RowModules = 2;        // how many modules high each row is drawn
};

struct TCompositeRequest {
    // CC-A or CC-B: 2, 3 or 4 columns, as the linear symbol takes them. CC-C: the data
    // columns that make it as wide as the linear symbol.
    int32_t Columns = 4;
    // The kinds tried in turn: CC-A then CC-B, or the one asked for.
    std::vector<TCompositeKind> Kinds{ckCCA, ckCCB};
};

// The part for Elements; false with Refusal naming the limit when the data fit none of the
// kinds asked for.
bool MakeCompositeComponent(const std::vector<TGS1Element>& Elements, const TCompositeRequest& Request,
                            TCompositeComponent& Component, String& Refusal);

// "CC-A", "CC-B", "CC-C".
String CompositeKindName(TCompositeKind Kind);

} // namespace stavora
