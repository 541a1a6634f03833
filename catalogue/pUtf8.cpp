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
    TUtf8Decoded result;
    result.Text.reserve(Bytes.size());
    const auto fail = [&](size_t At, const std::string& Why) {
        result.Text.clear();
        result.BadByte = At + 1;
        result.Fault = "byte " + std::to_string(At + 1) + " (" +
                       HexByte(static_cast<unsigned char>(Bytes[At])) + ") " + Why;
        return result;
    };
    for (size_t i = 0; i < Bytes.size();) {
        const unsigned char lead = static_cast<unsigned char>(Bytes[i]);
        if (lead < 0x80) {
            result.Text += char16_t(lead);
            ++i;
            continue;
        }
        size_t length = 0;
        char32_t code = 0, least = 0;
        if (lead >= 0xC2 && lead <= 0xDF)
            length = 2, code = lead & 0x1F, least = 0x80;
        else if (lead >= 0xE0 && lead <= 0xEF)
            length = 3, code = lead & 0x0F, least = 0x800;
        else if (lead >= 0xF0 && lead <= 0xF4)
            length = 4, code = lead & 0x07, least = 0x10000;
        else
            return fail(i, Continuation(lead) ? "continues no sequence" : "never begins a UTF-8 sequence");
        if (i + length > Bytes.size()) {
            for (size_t k = i + 1; k < Bytes.size(); ++k)
                if (!Continuation(static_cast<unsigned char>(Bytes[k])))
                    return fail(i, "begins a sequence that byte " + std::to_string(k + 1) + " cuts short");
            return fail(i, "begins a sequence the text ends in the middle of");
        }
        for (size_t k = 1; k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(Bytes[i + k]);
            if (!Continuation(next))
                return fail(i, "begins a sequence that byte " + std::to_string(i + k + 1) + " cuts short");
            code = (code << 6) | (next & 0x3F);
        }
        if (code < least) return fail(i, "begins an overlong form");
        if (code >= 0xD800 && code <= 0xDFFF) return fail(i, "begins a surrogate, which UTF-8 does not hold");
        if (code > 0x10FFFF) return fail(i, "begins a code beyond U+10FFFF");
        if (code >= 0x10000) {
            code -= 0x10000;
            result.Text += char16_t(0xD800 + (code >> 10));
            result.Text += char16_t(0xDC00 + (code & 0x3FF));
        } else {
            result.Text += char16_t(code);
        }
        i += length;
    }
    result.Valid = true;
    return result;
}

} // namespace stavora
