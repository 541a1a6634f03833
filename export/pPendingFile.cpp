#include "export/pPendingFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace stavora {

namespace {

std::string SystemError() {
    return std::strerror(errno);
}

} // namespace

TPendingFile::TPendingFile(std::string Target) : FTarget(std::move(Target)) {}

TPendingFile::~TPendingFile() {
    if (!FCommitted && !FTemporary.empty()) ::unlink(FTemporary.c_str());
}

bool TPendingFile::Create(std::string& Error) {
    if (FTarget.empty()) {
        Error = "no file name";
        return false;
    }
    const size_t Slash = FTarget.rfind('/');
    const std::string Folder = Slash == std::string::npos ? std::string() : FTarget.substr(0, Slash + 1);
    const std::string Name = Slash == std::string::npos ? FTarget : FTarget.substr(Slash + 1);
    if (Name.empty()) {
        Error = "a file name is needed, not a folder";
        return false;
    }
    // Hidden, next to the target: the rename stays on one file system.
    std::string Pattern = Folder + "." + Name + ".XXXXXX";
    const int Handle = ::mkstemp(Pattern.data());
    if (Handle < 0) {
        Error = SystemError();
        return false;
    }
    // mkstemp keeps the file private; the result gets the permissions of any new file.
    const mode_t Mask = ::umask(0);
    ::umask(Mask);
    ::fchmod(Handle, 0666 & ~Mask);
    ::close(Handle);
    FTemporary = Pattern;
    return true;
}

bool TPendingFile::Write(const std::string& Bytes, std::string& Error) {
    std::FILE* File = std::fopen(FTemporary.c_str(), "wb");
    if (!File) {
        Error = SystemError();
        return false;
    }
    const bool Written = std::fwrite(Bytes.data(), 1, Bytes.size(), File) == Bytes.size();
    const int WriteErrno = errno;
    const bool Closed = std::fclose(File) == 0;
    if (!Written || !Closed) {
        errno = Written ? errno : WriteErrno;
        Error = SystemError();
        return false;
    }
    return true;
}

bool TPendingFile::Commit(std::string& Error) {
    if (::rename(FTemporary.c_str(), FTarget.c_str()) != 0) {
        Error = SystemError();
        return false;
    }
    FCommitted = true;
    return true;
}

} // namespace stavora
