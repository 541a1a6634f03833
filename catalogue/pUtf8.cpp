#include "catalogue/pUtf8.h"

namespace stavora {

namespace {

std::string HexByte(unsigned char Byte) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    return std::string("0x") + Hex[Byte >> 4] + Hex[Byte & 15];
}

bool Continuation(unsigned char Byte) {
    return (Byte & 0xC0) == 0x80;
}

} // namespace

TUtf8Decoded DecodeUtf8(std::string_view Bytes) {
    TUtf8Decoded Result;
    Result.Text.reserve(Bytes.size());
    const auto fail = [&](size_t At, const std::string& Why) {
        Result.Text.clear();
        Result.BadByte = At + 1;
        Result.Fault = "byte " + std::to_string(At + 1) + " (" +
                       HexByte(static_cast<unsigned char>(Bytes[At])) + ") " + Why;
        return Result;
    };
    for (size_t i = 0; i < Bytes.size();) {
        const unsigned char Lead = static_cast<unsigned char>(Bytes[i]);
        if (Lead < 0x80) {
            Result.Text += char16_t(Lead);
            ++i;
            continue;
        }
        size_t Length = 0;
        char32_t Code = 0, Least = 0;
        if (Lead >= 0xC2 && Lead <= 0xDF)
            Length = 2, Code = Lead & 0x1F, Least = 0x80;
        else if (Lead >= 0xE0 && Lead <= 0xEF)
            Length = 3, Code = Lead & 0x0F, Least = 0x800;
        else if (Lead >= 0xF0 && Lead <= 0xF4)
            Length = 4, Code = Lead & 0x07, Least = 0x10000;
        else
            return fail(i, Continuation(Lead) ? "continues no sequence" : "never begins a UTF-8 sequence");
        if (i + Length > Bytes.size()) {
            for (size_t k = i + 1; k < Bytes.size(); ++k)
                if (!Continuation(static_cast<unsigned char>(Bytes[k])))
                    return fail(i, "begins a sequence that byte " + std::to_string(k + 1) + " cuts short");
            return fail(i, "begins a sequence the text ends in the middle of");
        }
        for (size_t k = 1; k < Length; ++k) {
            const unsigned char Next = static_cast<unsigned char>(Bytes[i + k]);
            if (!Continuation(Next))
                return fail(i, "begins a sequence that byte " + std::to_string(i + k + 1) + " cuts short");
            Code = (Code << 6) | (Next & 0x3F);
        }
        if (Code < Least) return fail(i, "begins an overlong form");
        if (Code >= 0xD800 && Code <= 0xDFFF) return fail(i, "begins a surrogate, which UTF-8 does not hold");
        if (Code > 0x10FFFF) return fail(i, "begins a code beyond U+10FFFF");
        if (Code >= 0x10000) {
            Code -= 0x10000;
            Result.Text += char16_t(0xD800 + (Code >> 10));
            Result.Text += char16_t(0xDC00 + (Code & 0x3FF));
        } else {
            Result.Text += char16_t(Code);
        }
        i += Length;
    }
    Result.Valid = true;
    return Result;
}

} // namespace stavora
