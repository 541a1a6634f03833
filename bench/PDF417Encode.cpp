// Encoding large symbols of the PDF417 family: a PDF417 of most of its codewords in text, in
// bytes and in digits (each compaction over the whole symbol, error correction at level 5),
// and a MicroPDF417 of the largest size.
#include "export/pExport.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace stavora;

namespace {

// Our barcode row for a text of Length characters drawn from Alphabet, changed by Counter so
// that nothing is left over from the previous symbol.
String TextOf(const std::string& Alphabet, size_t Length, int64_t Counter) {
    String Text;
    for (size_t i = 0; i < Length; ++i)
        Text += char16_t(static_cast<unsigned char>(Alphabet[(i * 7 + size_t(Counter)) % Alphabet.size()]));
    return Text;
}

void Encode(benchmark::State& State, const std::string& Symbology, const std::string& Alphabet,
            size_t Length) {
    TExportSymbol Symbol(FindSymbology(Symbology), 96);
    Symbol.Apply();
    String FullEncoded, Pattern;
    std::string Message;
    int64_t Counter = 0;
    for (auto _ : State) {
        Symbol.SetBarcode(TextOf(Alphabet, Length, Counter++));
        if (!Symbol.Encoded(FullEncoded, Pattern, Message)) State.SkipWithError(Message.c_str());
        benchmark::DoNotOptimize(Pattern.data());
    }
}

const std::string Letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz.,-";
const std::string Digits = "0123456789";
const std::string HighBytes = "\xC0\xC1\xC2\xE0\xE1\xE2\xF0\xF1\xF2\xFF";

BENCHMARK_CAPTURE(Encode, PDF417Text, std::string("PDF417"), Letters, 1000);
BENCHMARK_CAPTURE(Encode, PDF417Bytes, std::string("PDF417"), HighBytes, 900);
BENCHMARK_CAPTURE(Encode, PDF417Digits, std::string("PDF417"), Digits, 2400);
BENCHMARK_CAPTURE(Encode, MicroPDF417Text, std::string("MicroPDF417"), Letters, 120);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
