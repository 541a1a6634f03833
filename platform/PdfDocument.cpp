/*
 * Builds a PDF 1.4 file from numbered objects. Reserve hands out numbers first, so objects can
 * refer to ones whose bodies are set later. AddStream deflates stream data. Finish writes the
 * objects in number order, then a cross-reference table of their byte offsets and the trailer. It
 * returns an empty string when any compression failed or any reserved number was never set.
 */
#include "platform/PdfDocument.h"

#include <zlib.h>

#include <cstdio>

namespace stavora {

int32_t TPdfDocument::Reserve() {
    FObjects.emplace_back();
    FGiven.push_back(false);
    // Numbers start at 1, as PDF object numbers do; SetObject subtracts 1 to index the vectors.
    return int32_t(FObjects.size());
}

void TPdfDocument::SetObject(int32_t Number, std::string Body) {
    FObjects[size_t(Number - 1)] = std::move(Body);
    FGiven[size_t(Number - 1)] = true;
}

int32_t TPdfDocument::AddObject(std::string Body) {
    const int32_t number = Reserve();
    SetObject(number, std::move(Body));
    return number;
}

int32_t TPdfDocument::AddStream(const std::string& Entries, const std::string& Data) {
    uLongf size = compressBound(uLong(Data.size()));
    std::string deflated(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(deflated.data()), &size,
                  reinterpret_cast<const Bytef*>(Data.data()), uLong(Data.size()),
                  Z_BEST_COMPRESSION) != Z_OK)
        FFailed = true;
    // A failed compression leaves an empty stream and sets FFailed, which later empties Finish's
    // result.
    deflated.resize(FFailed ? 0 : size);
    return AddObject("<< " + Entries + (Entries.empty() ? "" : " ") + "/Length " +
                     std::to_string(deflated.size()) + " /Filter /FlateDecode >>\nstream\n" + deflated +
                     "\nendstream");
}

std::string TPdfDocument::Finish(int32_t Root) const {
    if (FFailed) return {};
    for (const bool given : FGiven)
        if (!given) return {};
    // The binary comment line tells transfer programs that the file is not text.
    std::string file = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    std::vector<size_t> offsets;
    for (size_t i = 0; i < FObjects.size(); ++i) {
        offsets.push_back(file.size());
        file += std::to_string(i + 1) + " 0 obj\n" + FObjects[i] + "\nendobj\n";
    }
    const size_t table = file.size();
    // Entry 0 heads the free list with generation 65535, as the format requires.
    file += "xref\n0 " + std::to_string(FObjects.size() + 1) + "\n0000000000 65535 f \n";
    char entry[24];
    for (const size_t offset : offsets) {
        // Each entry is exactly 20 bytes, for example "0000000015 00000 n \n" for offset 15; the
        // buffer holds those 20 bytes plus the terminating null.
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
        file += entry;
    }
    file += "trailer\n<< /Size " + std::to_string(FObjects.size() + 1) + " /Root " + std::to_string(Root) +
            " 0 R >>\nstartxref\n" + std::to_string(table) + "\n%%EOF\n";
    return file;
}

} // namespace stavora
