#pragma once
// TPdfFonts: the fonts a PDF document sets its text in, embedded as subsets of their
// TrueType files (CID-keyed, glyphs named by their numbers, with a map back to Unicode so
// that the text can be searched and copied). Text whose font cannot be embedded as it was
// drawn (no TrueType file, a character from another face, a faked bold or italic) is left
// to the caller to draw as outlines.

#include "PdfDocument.h"
#include "TrueTypeSubset.h"
#include "VectorPage.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace stavora {

class TPdfFonts {
public:
    explicit TPdfFonts(TPdfDocument& Pdf);
    ~TPdfFonts();
    TPdfFonts(const TPdfFonts&) = delete;
    TPdfFonts& operator=(const TPdfFonts&) = delete;

    // The resource name of the font that sets Text and the glyph number of each of its
    // characters; false when Text must be drawn as outlines.
    bool Use(const TVectorText& Text, std::string& Resource, std::vector<uint16_t>& Glyphs);
    // The /Font resource entries of every font used so far ("/F0 7 0 R ...").
    std::string Resources() const;
    // Writes the font objects reserved by Use.
    void Finish();

private:
    struct TFont;
    TFont* Open(const TVectorText& Text);

    TPdfDocument& FPdf;
    std::map<std::string, std::unique_ptr<TFont>> FFonts; // by file and face index; null: not embeddable
    void* FLibrary = nullptr;                             // FreeType's, to read the character maps
};

} // namespace stavora
