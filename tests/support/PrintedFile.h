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
    std::vector<char*> argv;
    for (const std::string& a : Command)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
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
    TRenderedPage image;
    std::ifstream in(Path, std::ios::binary);
    std::string magic;
    int maxValue = 0;
    in >> magic;
    // Comment lines may stand between the fields.
    auto field = [&in](int& Value) {
        in >> std::ws;
        while (in.peek() == '#') {
            std::string comment;
            std::getline(in, comment);
            in >> std::ws;
        }
        in >> Value;
    };
    field(image.Width);
    field(image.Height);
    field(maxValue);
    in.get();
    if ((magic != "P5" && magic != "P6") || maxValue != 255 || image.Width <= 0 || image.Height <= 0)
        return {};
    image.Channels = magic == "P6" ? 3 : 1;
    image.Pixels.resize(size_t(image.Width) * size_t(image.Height) * size_t(image.Channels));
    in.read(reinterpret_cast<char*>(image.Pixels.data()), std::streamsize(image.Pixels.size()));
    return in ? image : TRenderedPage{};
}

enum TRenderer { rGhostscript, rPoppler };

// The page (for EPS: its bounding box) at DPI, in grey or in colour; empty when the
// renderer fails.
inline TRenderedPage RenderPrintedFile(const std::filesystem::path& File, TRenderer Renderer, int DPI,
                                       bool Colour = false) {
    const std::string extension = Colour ? ".ppm" : ".pgm";
    const std::filesystem::path out = File.string() + extension;
    const std::string dpi = std::to_string(DPI);
    bool done = false;
    if (Renderer == rGhostscript) {
        done = RunProgram({"gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-dEPSCrop",
                           Colour ? "-sDEVICE=ppmraw" : "-sDEVICE=pgmraw", "-r" + dpi,
                           "-sOutputFile=" + out.string(), File.string()});
    } else {
        const std::string root = File.string() + ".poppler";
        std::vector<std::string> command{"pdftoppm", "-r", dpi, "-singlefile"};
        if (!Colour) command.push_back("-gray");
        command.insert(command.end(), {File.string(), root});
        done = RunProgram(command);
        std::error_code ignored;
        std::filesystem::rename(root + extension, out, ignored);
    }
    return done ? ReadRenderedPage(out) : TRenderedPage{};
}

} // namespace stavora::test
