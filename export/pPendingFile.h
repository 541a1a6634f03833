#pragma once
// A file written under a temporary name in the target's folder and renamed over the
// target only when complete, so that a failed export never leaves a truncated file.
// The temporary name is hidden and ends in ".partial" (".label.pdf.Ab12Cd.partial"), so
// that what a killed process leaves behind is never taken for output. It is removed on
// every failure path, and also when the process is ended by SIGINT, SIGTERM, SIGHUP, SIGQUIT
// or SIGPIPE while the file is pending, from whichever thread (unless the program handles
// those signals itself). SIGXFSZ is ignored, so that a file beyond the size limit fails to be
// written and is removed like any other failure.

#include <string>

namespace stavora {

class TPendingFile {
public:
    explicit TPendingFile(std::string Target);
    // Removes the temporary file unless it was committed.
    ~TPendingFile();
    TPendingFile(const TPendingFile&) = delete;
    TPendingFile& operator=(const TPendingFile&) = delete;

    // Creates the empty temporary file; false with the reason when the folder refuses it.
    bool Create(std::string& Error);
    // Where the writer puts the content.
    const std::string& TemporaryPath() const { return FTemporary; }
    // Writes Bytes into the temporary file (replacing what it holds).
    bool Write(const std::string& Bytes, std::string& Error);
    // Moves the finished file over the target.
    bool Commit(std::string& Error);

private:
    std::string FTarget;
    std::string FTemporary;
    bool FCommitted = false;
    int FSignalSlot = -1; // where the signal handler finds FTemporary
    int FHandle = -1;     // the temporary file as created, until the first Write closes it
};

} // namespace stavora
