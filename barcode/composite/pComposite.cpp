#include "barcode/composite/pComposite.h"

#include "barcode/composite/common/pCompositeComponent.h"
#include "barcode/gs1/pGS1ElementString.h"
#include "barcode/gs1databar/common/pDataBarOmniEncoder.h"
#include "barcode/linear/pCode128.h"
#include "barcode/upcean/pUPC.h"

#include <algorithm>
#include <utility>

namespace stavora {

// How the separator between the part and the linear symbol is made.
enum TSeparatorKind : uint8_t {
    skGuards,  // EAN/UPC: three rows marking the outer guard bars
    skInverse, // GS1-128: the linear row's complement
    skDataBar, // GS1 DataBar: the complement, alternating under finder patterns, light ends
};

// Where the finder patterns of a DataBar row lie.
// Limited has none, and its separator ends where its last bar does, not after its guard's spaces.
enum TFinders : uint8_t { fdNone, fdOmni, fdStacked, fdExpanded, fdLimited };

struct TLinearKind {
    const char* ClassName;
    int32_t Columns;          // of CC-A and CC-B
    int32_t OffsetA, OffsetB; // the part's left edge less the linear row's, in modules
    TSeparatorKind Separator;
    TFinders Finders;
    bool ElementStrings;  // carries GS1 element strings rather than a GTIN alone
    int32_t GuardedWidth; // EAN/UPC: the modules between the outer guards, an add-on not counted
};

namespace {

// Offsets computed from the width of a GS1-128 symbol.
constexpr int32_t FromGS1128Width = 1000;

const TLinearKind LinearKinds[] = {
    {"TBarcode1D_EAN13", 4, -3, -3, skGuards, fdNone, false, 95},
    {"TBarcode1D_UPCA", 4, -3, -3, skGuards, fdNone, false, 95},
    {"TBarcode1D_EAN8", 3, -4, -14, skGuards, fdNone, false, 67},
    {"TBarcode1D_UPCE", 2, -3, -3, skGuards, fdNone, false, 51},
    {"TBarcode1D_UPCE0", 2, -3, -3, skGuards, fdNone, false, 51},
    {"TBarcode1D_EAN128", 4, FromGS1128Width, FromGS1128Width, skInverse, fdNone, true, 0},
    {"TBarcode1D_DataBarOmni", 4, -4, -4, skDataBar, fdOmni, false, 0},
    {"TBarcode1D_DataBarTruncated", 4, -4, -4, skDataBar, fdOmni, false, 0},
    {"TBarcode1D_DataBarLimited", 3, 1, -9, skDataBar, fdLimited, false, 0},
    {"TBarcode1D_DataBarStacked", 2, 1, 1, skDataBar, fdStacked, false, 0},
    {"TBarcode1D_DataBarStackedOmni", 2, 1, 1, skDataBar, fdStacked, false, 0},
    {"TBarcode1D_DataBarExpanded", 4, 2, 2, skDataBar, fdExpanded, true, 0},
    {"TBarcode1D_DataBarExpandedStacked", 4, 2, 2, skDataBar, fdExpanded, true, 0},
};

const TLinearKind* FindLinearKind(const std::string& ClassName) {
    for (const TLinearKind& k : LinearKinds)
        if (ClassName == k.ClassName) return &k;
    return nullptr;
}

// Where a CC-A or CC-B stands over a GS1-128 symbol of Width modules: over its middle, its
// left edge one module before a symbol character; short symbols have their own places.
int32_t GS1128Offset(int32_t Width) {
    const int32_t characters = (Width - 13) / 11; // the stop pattern is 13 modules
    switch (characters) {
    case 9:
        return 12;
    case 8:
        return 1;
    case 7:
        return -10;
    default:
        if (characters < 7) return -12;
        return 11 * ((characters - 1) / 2) - 34;
    }
}

// The first and last module of each finder pattern of a DataBar row Width modules wide.
std::vector<std::pair<size_t, size_t>> FinderSpans(TFinders Finders, size_t Width) {
    switch (Finders) {
    case fdOmni:
        return {{18, 32}, {63, 77}};
    case fdStacked:
        return {{18, 32}};
    case fdExpanded: {
        // Guard, then pairs of characters (17 modules) around a finder (15).
        std::vector<std::pair<size_t, size_t>> spans;
        for (size_t first = 19; first + 15 <= Width; first += 49)
            spans.push_back({first, first + 14});
        return spans;
    }
    default:
        return {};
    }
}

struct TRow {
    std::string Modules;
    int32_t X = 0; // of its first module in the symbol, before the symbol is shifted
    int32_t Height = 1;
    bool Fixed = true;
};

std::string Complement(const std::string& Modules) {
    std::string c = Modules;
    for (char& m : c)
        m = m == '1' ? '0' : '1';
    return c;
}

std::vector<TRow> SeparatorRows(const TLinearKind& Kind, const std::string& Linear) {
    switch (Kind.Separator) {
    case skGuards: {
        // A dark module over the first and the last bar of the outer guards (an add-on has
        // none), the middle row one module further out.
        const size_t width = std::min(Linear.size(), size_t(Kind.GuardedWidth));
        const std::string outer = "1" + std::string(width > 2 ? width - 2 : 0, '0') + "1";
        const std::string inner = "1" + std::string(width, '0') + "1";
        return {{outer, 0}, {inner, -1}, {outer, 0}};
    }
    case skInverse:
        return {{Complement(Linear), 0}};
    default: {
        const std::string row =
            Kind.Finders == fdLimited ? Linear.substr(0, Linear.find_last_of('1') + 1) : Linear;
        return {{DataBarFinderSeparator(row, FinderSpans(Kind.Finders, row.size())), 0}};
    }
    }
}

String ElementsOf(const std::string& Modules) {
    String elements;
    elements.reserve(Modules.size());
    for (const char m : Modules)
        elements += m == '1' ? u'5' : u'0';
    return elements;
}

// The 2D data's element strings, checked with the linear symbol's data beside them: an
// identifier that needs another in the same symbol may find it in the linear symbol, its
// element strings or else the GTIN it always carries (any GTIN stands for it here).
TGS1ElementStrings ReadCompositeData(const String& Composite, const String& LinearText,
                                     const TLinearKind* Kind) {
    TGS1ElementStrings alone = ReadBracketedGS1(Composite, false);
    if (alone.ErrorPosition == 0 || alone.Elements.empty()) return alone;
    String linear = u"(01)00000000000000";
    if (Kind && Kind->ElementStrings && IsBracketedGS1(LinearText)) linear = LinearText;
    const TGS1ElementStrings together = ReadBracketedGS1(linear + Composite, false);
    if (together.ErrorPosition != 0) return alone;
    const size_t linearCount = ReadBracketedGS1(linear, false).Elements.size();
    TGS1ElementStrings read;
    read.Elements.assign(together.Elements.begin() + std::ptrdiff_t(linearCount), together.Elements.end());
    return read;
}

} // namespace

TBarcode1D_Composite::TBarcode1D_Composite(TComponent* AOwner) : TBarcode1D(AOwner) {}

TBarcode1D_Composite::~TBarcode1D_Composite() = default;

const TPropertyTable& TBarcode1D_Composite::ClassProperties() {
    static const TPropertyTable Table(
        &TBarcode1D::ClassProperties(),
        {PublishBarcode(), PublishAutoCheckDigit(),
         StringProperty("Composite", &TBarcode1D_Composite::Composite, &TBarcode1D_Composite::SetComposite),
         EnumProperty("Link2D", {"ldNone", "ldCCA", "ldCCB", "ldCCC"}, &TBarcode1D_Composite::Link2D,
                      &TBarcode1D_Composite::SetLink2D)});
    return Table;
}

bool TBarcode1D_Composite::TakesComposite(const std::string& ClassName) {
    return FindLinearKind(ClassName) != nullptr;
}

void TBarcode1D_Composite::SetComposite(const String& Value) {
    SetAndRevalidate(FComposite, Value, true);
}

void TBarcode1D_Composite::SetLink2D(TLink2D Value) {
    if (Value > ldCCC) throw EBarcode1DError("Invalid property value");
    SetAndRevalidate(FLink2D, Value, true);
}

void TBarcode1D_Composite::AssignTo(TComponent* Dest) const {
    if (auto* d = dynamic_cast<TBarcode1D_Composite*>(Dest); d && d != this) {
        d->FComposite = FComposite;
        d->FLink2D = FLink2D;
        if (FLinear) {
            std::unique_ptr<TBarcode1D> copy = CreateBarcode(FLinear->ClassName());
            copy->Assign(FLinear.get());
            d->Adopt(std::move(copy));
        } else {
            d->FLinear.reset();
        }
        d->FVerified = false;
    }
    TBarcode1D::AssignTo(Dest);
}

void TBarcode1D_Composite::Assign(TComponent* Source) {
    if (dynamic_cast<TBarcode1D_Composite*>(Source)) {
        TBarcode1D::Assign(Source);
        return;
    }
    auto* linear = dynamic_cast<TBarcode1D*>(Source);
    if (!linear || !TakesComposite(linear->ClassName())) {
        AssignError(Source);
        return;
    }
    std::unique_ptr<TBarcode1D> copy = CreateBarcode(linear->ClassName());
    if (!copy) {
        AssignError(Source);
        return;
    }
    copy->Assign(linear);
    if (auto* gs1 = dynamic_cast<TBarcode1D_EAN128*>(linear); gs1 && FLink2D == ldNone)
        FLink2D = gs1->Link2D();
    Adopt(std::move(copy));
    // The look and the barcode are the linear symbol's; its own text layout belongs to it alone.
    TBarcode1D::Assign(Source);
    if (FTextAlignment == taCustom) FTextAlignment = taCenter;
    FVerified = false;
}

void TBarcode1D_Composite::Adopt(std::unique_ptr<TBarcode1D> Linear) {
    FLinear = std::move(Linear);
    // The part hears nothing of the copy's own events; it reports through the host.
    FLinear->OnChange = nullptr;
    FLinear->OnInvalidChar = nullptr;
    FLinear->OnInvalidLength = nullptr;
    FLinear->OnInvalidDataChar = nullptr;
    FLinear->OnInvalidDataLength = nullptr;
    FLinear->OnDrawText = nullptr;
    const TNotifyEvent clear = [this](TComponent*) { Erase(); };
    const TNotifyEvent change = [this](TComponent*) {
        FVerified = false;
        Changed(false);
    };
    if (auto* code128 = dynamic_cast<TBarcode1D_Code128*>(FLinear.get()))
        code128->SetOnChangeForComposite(clear, change);
    else if (auto* upc = dynamic_cast<TBarcode1D_UPC*>(FLinear.get()))
        upc->SetOnChangeForComposite(clear, change);
}

void TBarcode1D_Composite::LinkLinear(bool CCC) {
    if (auto* gs1 = dynamic_cast<TBarcode1D_EAN128*>(FLinear.get())) {
        const TLink2D wanted = CCC ? ldCCC : (FLink2D == ldCCB ? ldCCB : ldCCA);
        if (gs1->Link2D() != wanted) gs1->SetLink2D(wanted);
        return;
    }
    String linked;
    if (GetPropertyText(FLinear.get(), "Linkage", linked) && linked != u"True")
        SetPropertyText(FLinear.get(), "Linkage", u"True");
}

bool TBarcode1D_Composite::CheckLength(const String& Barcode, bool AutoCheckDigit) {
    FRefusal.clear();
    if (!FLinear) {
        FRefusal = u"A composite symbol needs its linear symbol";
        return false;
    }
    if (!FLinear->CheckLength(Barcode, AutoCheckDigit)) {
        FRefusal = FLinear->LengthRule();
        return false;
    }
    // The part's own faults, before anything is drawn.
    if (FComposite.empty()) {
        FRefusal = u"The composite symbol needs 2D data";
        return false;
    }
    if (!IsBracketedGS1(FComposite)) {
        FRefusal = u"The 2D data must be GS1 element strings with identifiers in brackets, (99)1234";
        return false;
    }
    const TLinearKind* kind = FindLinearKind(FLinear->ClassName());
    if (!kind) {
        FRefusal = u"A composite symbol takes no linear symbol of this kind";
        return false;
    }
    if (FLink2D == ldCCC && !dynamic_cast<TBarcode1D_EAN128*>(FLinear.get())) {
        FRefusal = u"CC-C goes with GS1-128 only";
        return false;
    }
    // CC-C is as wide as the linear symbol: measure it first (a linear symbol that does not
    // encode is reported by its characters).
    int32_t linearWidth = 0;
    if (FLink2D == ldCCC) {
        LinkLinear(true);
        String full;
        int32_t error = 0;
        const String parsed = FLinear->ParseBarcode({FBarcode.Encoding, Barcode}, full, error);
        if (error != 0) return true;
        const std::vector<std::string> modules =
            ModuleMatrix(FLinear->Encode(parsed, AutoCheckDigit, full), 2.0, false);
        if (modules.empty() || modules[0].empty()) return true;
        linearWidth = int32_t(modules[0].size());
    }
    TCompositeComponent part;
    return MakePart(*kind, linearWidth, part, FRefusal);
}

int32_t TBarcode1D_Composite::FindInvalidChar(const TBarcodeText& BarcodeText, bool AutoCheckDigit) {
    if (!FLinear) return 0;
    LinkLinear(FLink2D == ldCCC);
    return FLinear->FindInvalidChar(BarcodeText, AutoCheckDigit);
}

String TBarcode1D_Composite::ParseBarcode(const TBarcodeText& BarcodeText, String& FullEncoded,
                                          int32_t& ErrorIndex) {
    if (!FLinear) {
        ErrorIndex = -2;
        return String();
    }
    LinkLinear(FLink2D == ldCCC);
    return FLinear->ParseBarcode(BarcodeText, FullEncoded, ErrorIndex);
}

String TBarcode1D_Composite::Encode(const String& Barcode, bool AutoCheckDigit, String& FullEncoded) {
    const TLinearKind* kind = FLinear ? FindLinearKind(FLinear->ClassName()) : nullptr;
    if (!kind) return String();
    LinkLinear(FLink2D == ldCCC);
    const String linearPattern = FLinear->Encode(Barcode, AutoCheckDigit, FullEncoded);
    if (linearPattern.empty()) return String();
    // The linear rows as modules at the standard ratio, with their heights.
    const std::vector<std::string> linearModules = ModuleMatrix(linearPattern, 2.0, false);
    std::vector<TPatternRow> linearRows = SplitPatternRows(linearPattern);
    if (linearModules.empty() || linearModules.size() != linearRows.size()) return String();
    const int32_t linearWidth = int32_t(linearModules[0].size());

    TCompositeComponent part;
    String refusal;
    if (!MakePart(*kind, linearWidth, part, refusal)) return String();

    int32_t offset = part.Kind == ckCCA ? kind->OffsetA : kind->OffsetB;
    if (part.Kind == ckCCC) offset = -7;
    if (offset == FromGS1128Width) offset = GS1128Offset(linearWidth);

    std::vector<TRow> rows;
    for (const std::string& r : part.Rows)
        rows.push_back({r, offset, part.RowModules, true});
    for (const TRow& s : SeparatorRows(*kind, linearModules[0]))
        rows.push_back(s);
    for (size_t i = 0; i < linearModules.size(); ++i) {
        const bool plain = linearRows.size() == 1 && linearRows[0].Height == 0;
        rows.push_back(
            {linearModules[i], 0, plain ? 10 : linearRows[i].Height, plain ? false : linearRows[i].Fixed});
    }

    int32_t left = 0, right = 0;
    for (const TRow& r : rows) {
        left = std::min(left, r.X);
        right = std::max(right, r.X + int32_t(r.Modules.size()));
    }
    String pattern;
    for (const TRow& r : rows) {
        std::string line(size_t(r.X - left), '0');
        line += r.Modules;
        line.resize(size_t(right - left), '0');
        pattern += PatternRowHeader(r.Height, r.Fixed) + ElementsOf(line);
    }
    return pattern;
}

bool TBarcode1D_Composite::MakePart(const TLinearKind& Kind, int32_t LinearWidth, TCompositeComponent& Part,
                                    String& Refusal) const {
    const TGS1ElementStrings read = ReadCompositeData(FComposite, FBarcode.Barcode, &Kind);
    if (read.ErrorPosition != 0) {
        Refusal = u"2D data: " + read.Message;
        return false;
    }
    TCompositeRequest request;
    request.Columns = Kind.Columns;
    if (FLink2D == ldCCA) request.Kinds.assign(1, ckCCA);
    if (FLink2D == ldCCB) request.Kinds.assign(1, ckCCB);
    if (FLink2D == ldCCC) {
        // As wide as the linear symbol: start, stop, row indicators and the data columns.
        request.Kinds.assign(1, ckCCC);
        request.Columns = std::min(30, (LinearWidth - 52) / 17);
    }
    return MakeCompositeComponent(read.Elements, request, Part, Refusal);
}

String TBarcode1D_Composite::LengthRule() {
    return FRefusal;
}

String TBarcode1D_Composite::InvalidCharReason(int32_t Index) {
    return FLinear ? FLinear->InvalidCharReason(Index) : String();
}

bool TBarcode1D_Composite::MayBeEmpty() const {
    return FLinear && FLinear->MayBeEmpty();
}

STAVORA_REGISTER_BARCODE(TBarcode1D_Composite);

} // namespace stavora
