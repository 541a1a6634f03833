#include "barcode/composite/common/pCompositeComponent.h"

#include "barcode/composite/common/pCompositeData.h"
#include "barcode/pdf417/common/pMicroPDF417Sizes.h"
#include "barcode/pdf417/common/pPDF417Compaction.h"
#include "barcode/pdf417/common/pPDF417ErrorCorrection.h"
#include "barcode/pdf417/common/pPDF417Patterns.h"

#include <algorithm>
#include <functional>

namespace stavora {

namespace {

constexpr int32_t ByteModeMarker = 920; // the data that follow are GS1 composite bits

// The CC-A sizes: columns, rows, error-correction codewords and the row address patterns of
// the first row (left, centre, right; 0 where the size has none).
const std::vector<TMicroPDF417Size>& CCASizes() {
    static const std::vector<TMicroPDF417Size> Sizes = {
        {2, 5, 4, 39, 0, 19},  {2, 6, 4, 1, 0, 33},   {2, 7, 5, 32, 0, 12},  {2, 8, 5, 8, 0, 40},
        {2, 9, 6, 14, 0, 46},  {2, 10, 6, 43, 0, 23}, {2, 12, 7, 20, 0, 52}, {3, 4, 4, 0, 43, 23},
        {3, 5, 5, 0, 33, 13},  {3, 6, 6, 0, 37, 17},  {3, 7, 7, 0, 47, 27},  {3, 8, 7, 0, 1, 33},
        {4, 3, 4, 40, 20, 52}, {4, 4, 5, 43, 23, 3},  {4, 5, 6, 46, 26, 6},  {4, 6, 7, 34, 14, 46},
        {4, 7, 8, 29, 9, 41},
    };
    return Sizes;
}

// Bits that Codewords base-928 codewords hold: 69 in seven, and 10k − 1 in k < 7.
size_t CCABits(int32_t Codewords) {
    const int32_t rest = Codewords % 7;
    return size_t(69 * (Codewords / 7) + (rest == 0 ? 0 : 10 * rest - 1));
}

// Bytes that Codewords hold in byte compaction: six in five, one each for the rest.
size_t BytesIn(int32_t Codewords) {
    return Codewords <= 0 ? 0 : size_t(6 * (Codewords / 5) + Codewords % 5);
}

int32_t ByteCodewords(size_t Bytes) {
    return int32_t(5 * (Bytes / 6) + Bytes % 6);
}

// The error-correction level of a CC-C for this many codewords of data bytes (the length
// descriptor, 920 and the byte latch not counted).
int32_t CCCLevel(int32_t ByteCodewords) {
    if (ByteCodewords <= 40) return 2;
    if (ByteCodewords <= 160) return 3;
    if (ByteCodewords <= 320) return 4;
    if (ByteCodewords <= 863) return 5;
    return 6;
}

int32_t CeilDiv(int32_t A, int32_t B) {
    return (A + B - 1) / B;
}

// One size of the part: how many bits it holds, and enough to draw it.
struct TSize {
    size_t Bits = 0;
    TMicroPDF417Size Micro{}; // CC-C: its columns and rows only
    int32_t Level = 0;        // CC-C
};

// The sizes a kind may take, smallest first; for CC-C the one size Bits call for (none when
// they need more than a PDF417 holds).
std::vector<TSize> Sizes(TCompositeKind Kind, int32_t Columns, size_t Bits) {
    std::vector<TSize> sizes;
    if (Kind == ckCCA) {
        for (const TMicroPDF417Size& s : CCASizes())
            if (s.Columns == Columns) sizes.push_back({CCABits(s.DataCapacity()), s});
    } else if (Kind == ckCCB) {
        for (const TMicroPDF417Size& s : MicroPDF417Sizes())
            if (s.Columns == Columns) sizes.push_back({8 * BytesIn(s.DataCapacity() - 2), s});
    } else if (Columns >= 1) {
        // The length descriptor, 920 and the byte latch, then the bytes. Wider than the
        // linear symbol rather than over 30 rows high.
        const int32_t bytes = ByteCodewords((Bits + 7) / 8);
        const int32_t data = 3 + bytes;
        const int32_t level = CCCLevel(bytes);
        const int32_t ec = 2 << level;
        int32_t columns = Columns;
        int32_t rows = std::max(3, CeilDiv(data + ec, columns));
        if (rows > 30) {
            columns = std::min(30, CeilDiv(data + ec, 30));
            rows = std::max(3, CeilDiv(data + ec, columns));
        }
        if (rows <= 90 && rows * columns <= 928) {
            TSize s;
            s.Bits = 8 * BytesIn(rows * columns - ec - 3);
            s.Micro.Columns = columns;
            s.Micro.Rows = rows;
            s.Level = level;
            sizes.push_back(s);
        }
    }
    return sizes;
}

// The largest number of bits a kind holds at these columns.
size_t LargestBits(TCompositeKind Kind, int32_t Columns) {
    if (Kind != ckCCC) {
        const std::vector<TSize> sizes = Sizes(Kind, Columns, 0);
        return sizes.empty() ? 0 : sizes.back().Bits;
    }
    // The most bytes a CC-C of these columns takes: grow until no size holds them.
    size_t bytes = 0;
    while (!Sizes(ckCCC, Columns, 8 * (bytes + 1)).empty())
        ++bytes;
    return 8 * bytes;
}

// The bits turned into base-928 codewords: 69 bits to seven, a shorter last group of 10k − 1
// bits to k.
std::vector<int32_t> CCACodewords(const std::string& Bits) {
    std::vector<int32_t> codewords;
    for (size_t from = 0; from < Bits.size(); from += 69) {
        const size_t length = std::min<size_t>(69, Bits.size() - from);
        const size_t count = (length + 1) / 10;
        // The group's value in base 928, held as base-928 digits while the bits come in.
        std::vector<int32_t> digits(count, 0);
        for (size_t b = from; b < from + length; ++b) {
            int32_t carry = Bits[b] == '1' ? 1 : 0;
            for (size_t d = count; d-- > 0;) {
                const int32_t v = digits[d] * 2 + carry;
                digits[d] = v % 928;
                carry = v / 928;
            }
        }
        codewords.insert(codewords.end(), digits.begin(), digits.end());
    }
    return codewords;
}

// The composite bits, whole bytes of them, in byte compaction.
std::vector<int32_t> ByteCompaction(const std::string& Bits) {
    std::string bytes;
    for (size_t from = 0; from + 8 <= Bits.size(); from += 8)
        bytes.push_back(char(std::stoi(Bits.substr(from, 8), nullptr, 2)));
    return PDF417CompactBytes(bytes);
}

String Number(size_t Value) {
    const std::string digits = std::to_string(Value);
    return String(digits.begin(), digits.end());
}

// The smallest size that holds Bits; nullptr when none does.
const TSize* SmallestHolding(const std::vector<TSize>& Sizes, size_t Bits) {
    for (const TSize& s : Sizes)
        if (s.Bits >= Bits) return &s;
    return nullptr;
}

} // namespace

String CompositeKindName(TCompositeKind Kind) {
    switch (Kind) {
    case ckCCA:
        return u"CC-A";
    case ckCCB:
        return u"CC-B";
    default:
        return u"CC-C";
    }
}

bool MakeCompositeComponent(const std::vector<TGS1Element>& Elements, const TCompositeRequest& Request,
                            TCompositeComponent& Component, String& Refusal) {
    String limits;
    size_t needed = 0;
    for (const TCompositeKind kind : Request.Kinds) {
        // A last lone digit takes four bits when the size that holds the bits so far has
        // room for four to six more.
        const TGS1BitRoom room = [&](size_t Length) -> size_t {
            const std::vector<TSize> sizes = Sizes(kind, Request.Columns, Length);
            const TSize* s = SmallestHolding(sizes, Length);
            return s ? s->Bits - Length : 0;
        };
        TCompositeBits data = CompositeDataBits(Elements, room);
        const std::vector<TSize> sizes = Sizes(kind, Request.Columns, data.Bits.size());
        const TSize* size = SmallestHolding(sizes, data.Bits.size());
        if (!size) {
            needed = data.Bits.size();
            limits += (limits.empty() ? CompositeKindName(kind) + u" holds at most "
                                      : u" and " + CompositeKindName(kind) + u" at most ") +
                      Number(LargestBits(kind, Request.Columns)) + u" bits";
            continue;
        }
        PadCompositeBits(data, size->Bits);
        const std::string& bits = data.Bits;

        Component.Kind = kind;
        if (kind == ckCCA) {
            std::vector<int32_t> codewords = CCACodewords(bits);
            const std::vector<int32_t> ec = PDF417ErrorCodewords(codewords, size->Micro.ErrorCodewords);
            codewords.insert(codewords.end(), ec.begin(), ec.end());
            Component.Rows = MicroPDF417SymbolRows(codewords, size->Micro);
            Component.RowModules = 2;
        } else if (kind == ckCCB) {
            std::vector<int32_t> codewords{ByteModeMarker};
            const std::vector<int32_t> bytes = ByteCompaction(bits);
            codewords.insert(codewords.end(), bytes.begin(), bytes.end());
            const std::vector<int32_t> ec = PDF417ErrorCodewords(codewords, size->Micro.ErrorCodewords);
            codewords.insert(codewords.end(), ec.begin(), ec.end());
            Component.Rows = MicroPDF417SymbolRows(codewords, size->Micro);
            Component.RowModules = 2;
        } else {
            const int32_t ecCount = 2 << size->Level;
            const int32_t columns = size->Micro.Columns, rows = size->Micro.Rows;
            std::vector<int32_t> codewords{columns * rows - ecCount, ByteModeMarker};
            const std::vector<int32_t> bytes = ByteCompaction(bits);
            codewords.insert(codewords.end(), bytes.begin(), bytes.end());
            const std::vector<int32_t> ec = PDF417ErrorCodewords(codewords, ecCount);
            codewords.insert(codewords.end(), ec.begin(), ec.end());
            Component.Rows = PDF417SymbolRows(codewords, columns, rows, size->Level, false);
            Component.RowModules = 3;
        }
        return true;
    }
    // CC-C grows as wide as it needs; CC-A and CC-B have the linear symbol's columns.
    const bool columned = Request.Kinds.front() != ckCCC;
    Refusal = u"The 2D data need " + Number(needed) + u" bits; " +
              (columned ? u"with " + Number(size_t(Request.Columns)) + u" columns " : String()) + limits;
    return false;
}

} // namespace stavora
