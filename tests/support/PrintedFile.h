#pragma once
// Reads PDF and EPS files back the way a printer would: rendered by Ghostscript or by
// poppler into a greymap, run as separate programs.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace stavora::test {

// Runs a program with its arguments (no shell); true when it exits with status 0.
inline bool RunProgram(const std::vector<std::string>& Command) {
    std::vector<char*> Argv;
    for (const std::string& a : Command)
        Argv.push_back(const_cast<char*>(a.c_str()));
    Argv.push_back(nullptr);
    pid_t Child = 0;
    if (posix_spawnp(&Child, Argv[0], nullptr, nullptr, Argv.data(), environ) != 0) return false;
    int Status = 0;
    return waitpid(Child, &Status, 0) == Child && WIFEXITED(Status) && WEXITSTATUS(Status) == 0;
}

// A rendered page, 8 bits a sample, row after row from the top: grey (one sample a
// pixel) or red, green and blue (three).
struct TRenderedPage {
    int Width = 0, Height = 0, Channels = 1;
    std::vector<uint8_t> Pixels;
    uint8_t At(int x, int y, int Channel = 0) const {
        return Pixels[(size_t(y) * size_t(Width) + size_t(x)) * size_t(Channels) + size_t(Channel)];
    }
    bool Dark(int x, int y) const { return At(x, y) < 128; }
    // The pixel as $00BBGGRR.
    int32_t Color(int x, int y) const { return At(x, y, 0) | At(x, y, 1) << 8 | At(x, y, 2) << 16; }
};

// A binary greymap or pixmap file (P5 or P6, 8 bits), as both renderers write them; empty
// when unreadable.
inline TRenderedPage ReadRenderedPage(const std::filesystem::path& Path) {
    TRenderedPage Image;
    std::ifstream In(Path, std::ios::binary);
    std::string Magic;
    int MaxValue = 0;
    In >> Magic;
    // Comment lines may stand between the fields.
    auto Field = [&In](int& Value) {
        In >> std::ws;
        while (In.peek() == '#') {
            std::string Comment;
            std::getline(In, Comment);
            In >> std::ws;
        }
        In >> Value;
    };
    Field(Image.Width);
    Field(Image.Height);
    Field(MaxValue);
    In.get();
    if ((Magic != "P5" && Magic != "P6") || MaxValue != 255 || Image.Width <= 0 || Image.Height <= 0)
        return {};
    Image.Channels = Magic == "P6" ? 3 : 1;
    Image.Pixels.resize(size_t(Image.Width) * size_t(Image.Height) * size_t(Image.Channels));
    In.read(reinterpret_cast<char*>(Image.Pixels.data()), std::streamsize(Image.Pixels.size()));
    return In ? Image : TRenderedPage{};
}

enum TRenderer { rGhostscript, rPoppler };

// The page (for EPS: its bounding box) at DPI, in grey or in colour; empty when the
// renderer fails.
inline TRenderedPage RenderPrintedFile(const std::filesystem::path& File, TRenderer Renderer, int DPI,
                                       bool Colour = false) {
    const std::string Extension = Colour ? ".ppm" : ".pgm";
    const std::filesystem::path Out = File.string() + Extension;
    const std::string Dpi = std::to_string(DPI);
    bool Done = false;
    if (Renderer == rGhostscript) {
        Done = RunProgram({"gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-dEPSCrop",
                           Colour ? "-sDEVICE=ppmraw" : "-sDEVICE=pgmraw", "-r" + Dpi,
                           "-sOutputFile=" + Out.string(), File.string()});
    } else {
        const std::string Root = File.string() + ".poppler";
        std::vector<std::string> Command{"pdftoppm", "-r", Dpi, "-singlefile"};
        if (!Colour) Command.push_back("-gray");
        Command.insert(Command.end(), {File.string(), Root});
        Done = RunProgram(Command);
        std::error_code Ignored;
        std::filesystem::rename(Root + Extension, Out, Ignored);
    }
    return Done ? ReadRenderedPage(Out) : TRenderedPage{};
}

} // namespace stavora::test
