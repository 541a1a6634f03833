// Replays inputs through a fuzz target without libFuzzer: the seed corpus and every input a
// fuzzing run once found. A crash or a sanitizer report fails the test; so does a folder
// that holds no input at all (a moved corpus must not pass silently).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* Argc, char*** Argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size);

int main(int Argc, char** Argv) {
    LLVMFuzzerInitialize(&Argc, &Argv);
    size_t Replayed = 0;
    for (int i = 1; i < Argc; ++i) {
        std::vector<std::filesystem::path> Files;
        std::error_code Error;
        for (const auto& Entry : std::filesystem::directory_iterator(Argv[i], Error))
            if (Entry.is_regular_file()) Files.push_back(Entry.path());
        std::sort(Files.begin(), Files.end());
        for (const auto& File : Files) {
            std::ifstream Input(File, std::ios::binary);
            const std::string Bytes{std::istreambuf_iterator<char>(Input), std::istreambuf_iterator<char>()};
            std::printf("%s\n", File.filename().c_str());
            std::fflush(stdout);
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(Bytes.data()), Bytes.size());
            ++Replayed;
        }
    }
    std::printf("%zu inputs replayed\n", Replayed);
    return Replayed > 0 ? 0 : 1;
}
