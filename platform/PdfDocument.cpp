#include "platform/PdfDocument.h"

#include <zlib.h>

#include <cstdio>

namespace stavora {

int32_t TPdfDocument::Reserve() {
    FObjects.emplace_back();
    FGiven.push_back(false);
    return int32_t(FObjects.size());
}

void TPdfDocument::SetObject(int32_t Number, std::string Body) {
    FObjects[size_t(Number - 1)] = std::move(Body);
    FGiven[size_t(Number - 1)] = true;
}

int32_t TPdfDocument::AddObject(std::string Body) {
    const int32_t Number = Reserve();
    SetObject(Number, std::move(Body));
    return Number;
}

int32_t TPdfDocument::AddStream(const std::string& Entries, const std::string& Data) {
    uLongf Size = compressBound(uLong(Data.size()));
    std::string Deflated(Size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(Deflated.data()), &Size,
                  reinterpret_cast<const Bytef*>(Data.data()), uLong(Data.size()),
                  Z_BEST_COMPRESSION) != Z_OK)
        FFailed = true;
    Deflated.resize(FFailed ? 0 : Size);
    return AddObject("<< " + Entries + (Entries.empty() ? "" : " ") + "/Length " +
                     std::to_string(Deflated.size()) + " /Filter /FlateDecode >>\nstream\n" + Deflated +
                     "\nendstream");
}

std::string TPdfDocument::Finish(int32_t Root) const {
    if (FFailed) return {};
    for (const bool Given : FGiven)
        if (!Given) return {};
    // The binary comment line tells transfer programs that the file is not text.
    std::string File = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    std::vector<size_t> Offsets;
    for (size_t i = 0; i < FObjects.size(); ++i) {
        Offsets.push_back(File.size());
        File += std::to_string(i + 1) + " 0 obj\n" + FObjects[i] + "\nendobj\n";
    }
    const size_t Table = File.size();
    File += "xref\n0 " + std::to_string(FObjects.size() + 1) + "\n0000000000 65535 f \n";
    char Entry[24];
    for (const size_t Offset : Offsets) {
        std::snprintf(Entry, sizeof Entry, "%010zu 00000 n \n", Offset);
        File += Entry;
    }
    File += "trailer\n<< /Size " + std::to_string(FObjects.size() + 1) + " /Root " + std::to_string(Root) +
            " 0 R >>\nstartxref\n" + std::to_string(Table) + "\n%%EOF\n";
    return File;
}

} // namespace stavora
