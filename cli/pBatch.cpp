#include "cli/pBatch.h"

#include <QStringDecoder>

#include <cstdio>

namespace stavora {

namespace {

constexpr size_t MaxNumberWidth = 32;

bool IsSafeByte(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.';
}

// Clears the progress line before anything else is written under it.
const char* const ClearLine = "\r\033[K";

} // namespace

// ---- The pattern ----

TOutputPattern::TOutputPattern(const std::string& Pattern) {
    const auto Fail = [&](const std::string& Why) {
        throw ECliError("The pattern \"" + Pattern + "\" " + Why, ExitUsage);
    };
    bool HasNumber = false, HasText = false;
    const auto AddText = [this](char c) {
        if (FParts.empty() || FParts.back().Kind != TPart::pkText) FParts.push_back({TPart::pkText, {}});
        FParts.back().Text += c;
    };
    for (size_t i = 0; i < Pattern.size(); ++i) {
        if (Pattern.compare(i, 2, "{}") == 0) {
            FParts.push_back({TPart::pkSafeText, {}});
            HasText = true;
            ++i;
        } else if (Pattern[i] != '%') {
            AddText(Pattern[i]);
        } else if (i + 1 < Pattern.size() && Pattern[i + 1] == '%') {
            AddText('%');
            ++i;
        } else {
            size_t End = i + 1;
            while (End < Pattern.size() &&
                   std::string_view("-+ 0#").find(Pattern[End]) != std::string_view::npos)
                ++End;
            const size_t WidthStart = End;
            while (End < Pattern.size() && Pattern[End] >= '0' && Pattern[End] <= '9')
                ++End;
            if (End >= Pattern.size() || (Pattern[End] != 'd' && Pattern[End] != 'i'))
                Fail("may hold only one integer conversion such as %d or %05d (write %% for a percent sign)");
            if (End - WidthStart > 2) Fail("asks for too wide a number");
            if (HasNumber) Fail("holds more than one number");
            FParts.push_back({TPart::pkNumber, Pattern.substr(i + 1, End - i - 1)});
            HasNumber = true;
            i = End;
        }
    }
    if (!HasNumber && !HasText)
        Fail("needs a number such as %05d or {} for the text, so that every line gets its own file");
}

std::string TOutputPattern::FileName(int64_t Number, const String& Text) const {
    std::string Result;
    for (const TPart& Part : FParts) {
        switch (Part.Kind) {
        case TPart::pkText:
            Result += Part.Text;
            break;
        case TPart::pkSafeText:
            Result += SafeFileName(Text);
            break;
        case TPart::pkNumber: {
            // Only validated flags and a width of at most two digits reach the format.
            const std::string Format = "%" + Part.Text + "lld";
            char Buffer[MaxNumberWidth + 128];
            std::snprintf(Buffer, sizeof Buffer, Format.c_str(), static_cast<long long>(Number));
            Result += Buffer;
            break;
        }
        }
    }
    return Result;
}

std::string SafeFileName(const String& Text) {
    const std::string Bytes = StringToUtf8(Text);
    std::string Result;
    for (size_t i = 0; i < Bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(Bytes[i]);
        // A leading dot would hide the file, or make "." and "..".
        if (IsSafeByte(c) && !(i == 0 && c == '.')) {
            Result += char(c);
        } else {
            char Escape[4];
            std::snprintf(Escape, sizeof Escape, "%%%02X", unsigned(c));
            Result += Escape;
        }
    }
    return Result;
}

// ---- Input ----

std::vector<std::string> ReadLines(std::istream& Input) {
    std::vector<std::string> Lines;
    std::string Line;
    while (std::getline(Input, Line)) {
        if (!Line.empty() && Line.back() == '\r') Line.pop_back();
        Lines.push_back(std::move(Line));
    }
    return Lines;
}

// ---- The run ----

bool RunBatch(TCliSymbol& Symbol, const std::vector<std::string>& Lines, const TOutputPattern& Pattern,
              TExportFormat Format, const TPrintParameters& Print, std::ostream& Errors, bool Progress) {
    std::vector<size_t> Failed;
    size_t Texts = 0;
    for (const std::string& Line : Lines)
        Texts += Line.empty() ? 0 : 1;
    const size_t Step = std::max<size_t>(1, Texts / 200);
    size_t Done = 0;
    bool ProgressShown = false;

    for (size_t i = 0; i < Lines.size(); ++i) {
        if (Lines[i].empty()) continue;
        const size_t LineNumber = i + 1;
        std::string Message;
        QStringDecoder Decoder(QStringDecoder::Utf8);
        const QString Decoded = Decoder.decode(QByteArrayView(Lines[i].data(), qsizetype(Lines[i].size())));
        if (Decoder.hasError()) {
            Message = "the line is not UTF-8 text";
        } else {
            const String Text = Decoded.toStdU16String();
            try {
                Symbol.SetBarcode(Text);
                if (!ExportSymbol(Symbol, Pattern.FileName(int64_t(LineNumber), Text), Format, Print,
                                  Message) &&
                    Message.empty())
                    Message = "not written";
            } catch (const std::exception& e) {
                Message = e.what();
            }
        }
        ++Done;
        if (!Message.empty()) {
            Failed.push_back(LineNumber);
            if (ProgressShown) Errors << ClearLine;
            ProgressShown = false;
            Errors << "line " << LineNumber << ": " << Message << "\n";
        }
        if (Progress && (Done % Step == 0 || Done == Texts)) {
            Errors << "\rWriting " << Done << " of " << Texts << std::flush;
            ProgressShown = true;
        }
    }
    if (ProgressShown) Errors << ClearLine;
    if (!Failed.empty()) {
        Errors << Failed.size() << " of " << Texts << " lines failed: ";
        for (size_t k = 0; k < Failed.size(); ++k)
            Errors << (k ? ", " : "") << Failed[k];
        Errors << "\n";
    }
    Errors.flush();
    return Failed.empty();
}

} // namespace stavora
