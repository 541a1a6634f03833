// stavora-cli: the barcode components driven from the command line, for scripts and batch work.
#include "cli/pCliRun.h"

#include <iostream>
#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // A batch allocates and frees a bitmap and a PNG encoder per file: returning that memory
    // to the system every time costs more than drawing the symbol.
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
    const std::vector<std::string> args(argv + 1, argv + argc);
    stavora::TCliStreams streams{std::cin, std::cout, std::cerr, ::isatty(STDERR_FILENO) == 1};
    const int status = stavora::RunCli(args, streams);
    std::cout.flush();
    return std::cout ? status : 1;
}
