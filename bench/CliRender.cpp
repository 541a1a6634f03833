// Encoding and drawing one symbol into an in-memory bitmap, the way stavora-cli does it
// for every file, and making the PNG file's bytes of that bitmap: Code 128 and EAN-13 with
// their catalogue defaults.
#include "export/pExport.h"
#include "platform/ImageFile.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

using namespace stavora;

namespace {

// A different text every time, so that nothing is left over from the previous symbol.
String TextFor(const std::string& Symbology, int64_t Counter) {
    char Buffer[32];
    if (Symbology == "EAN-13")
        std::snprintf(Buffer, sizeof Buffer, "%012lld",
                      static_cast<long long>(400000000000LL + Counter % 100000000));
    else
        std::snprintf(Buffer, sizeof Buffer, "STV-%06lld", static_cast<long long>(Counter % 1000000));
    return Utf8ToString(Buffer);
}

void Encode(benchmark::State& State, const std::string& Symbology) {
    TExportSymbol Symbol(FindSymbology(Symbology), 96);
    Symbol.Apply();
    String FullEncoded, Pattern;
    std::string Message;
    int64_t Counter = 0;
    for (auto _ : State) {
        Symbol.SetBarcode(TextFor(Symbology, Counter++));
        if (!Symbol.Encoded(FullEncoded, Pattern, Message)) State.SkipWithError(Message.c_str());
        benchmark::DoNotOptimize(Pattern.data());
    }
}

void Render(benchmark::State& State, const std::string& Symbology) {
    TExportSymbol Symbol(FindSymbology(Symbology), 96);
    Symbol.Apply();
    std::string Message;
    int64_t Counter = 0;
    for (auto _ : State) {
        Symbol.SetBarcode(TextFor(Symbology, Counter++));
        TBitmap Bitmap;
        if (!RenderBitmap(Symbol, Bitmap, Message)) State.SkipWithError(Message.c_str());
        benchmark::DoNotOptimize(Bitmap.Width());
    }
}

void Png(benchmark::State& State, const std::string& Symbology) {
    TExportSymbol Symbol(FindSymbology(Symbology), 96);
    Symbol.Apply();
    std::string Message;
    TBitmap Bitmap;
    if (!RenderBitmap(Symbol, Bitmap, Message)) State.SkipWithError(Message.c_str());
    for (auto _ : State) {
        const std::string File = EncodePng(Bitmap);
        benchmark::DoNotOptimize(File.data());
    }
}

BENCHMARK_CAPTURE(Encode, Code128, std::string("Code-128"));
BENCHMARK_CAPTURE(Encode, EAN13, std::string("EAN-13"));
BENCHMARK_CAPTURE(Render, Code128, std::string("Code-128"));
BENCHMARK_CAPTURE(Render, EAN13, std::string("EAN-13"));
BENCHMARK_CAPTURE(Png, Code128, std::string("Code-128"));
BENCHMARK_CAPTURE(Png, EAN13, std::string("EAN-13"));

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
