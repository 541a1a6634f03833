#include "export/pPendingFile.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace stavora {

namespace {

std::string SystemError() {
    return std::strerror(errno);
}

constexpr const char* PartialSuffix = ".partial";

// The temporary files pending in this process, for the signal handler: plain C strings in
// atomic slots, so that the handler only loads pointers and calls unlink.
std::array<std::atomic<char*>, 256> PendingPaths{};

void RemovePendingFiles(int Signal) {
    for (std::atomic<char*>& Slot : PendingPaths)
        if (const char* Path = Slot.load()) ::unlink(Path);
    // Then end as the signal would have ended the process.
    std::signal(Signal, SIG_DFL);
    std::raise(Signal);
}

void InstallSignalHandlers() {
    static std::once_flag Once;
    std::call_once(Once, [] {
        for (const int Signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
            struct sigaction Current {};
            // A program with its own handling of the signal keeps it.
            if (::sigaction(Signal, nullptr, &Current) != 0 || Current.sa_handler != SIG_DFL) continue;
            struct sigaction Action {};
            Action.sa_handler = RemovePendingFiles;
            sigemptyset(&Action.sa_mask);
            ::sigaction(Signal, &Action, nullptr);
        }
    });
}

// Registers Path for removal on a signal; the slot index, or -1 when all are taken.
int RegisterPending(const std::string& Path) {
    InstallSignalHandlers();
    char* Copy = ::strdup(Path.c_str());
    for (size_t i = 0; i < PendingPaths.size(); ++i) {
        char* Empty = nullptr;
        if (PendingPaths[i].compare_exchange_strong(Empty, Copy)) return int(i);
    }
    std::free(Copy);
    return -1;
}

void UnregisterPending(int Slot) {
    if (Slot < 0) return;
    std::free(PendingPaths[size_t(Slot)].exchange(nullptr));
}

// The umask can only be read by setting it: that happens once, so that threads writing
// files at the same time never see the mask cleared in between.
mode_t ProcessUmask() {
    static const mode_t Mask = [] {
        const mode_t Value = ::umask(0);
        ::umask(Value);
        return Value;
    }();
    return Mask;
}

} // namespace

TPendingFile::TPendingFile(std::string Target) : FTarget(std::move(Target)) {}

TPendingFile::~TPendingFile() {
    if (!FCommitted && !FTemporary.empty()) ::unlink(FTemporary.c_str());
    UnregisterPending(FSignalSlot);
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
    std::string Pattern = Folder + "." + Name + ".XXXXXX" + PartialSuffix;
    const int Handle = ::mkstemps(Pattern.data(), int(std::strlen(PartialSuffix)));
    if (Handle < 0) {
        Error = SystemError();
        return false;
    }
    // mkstemp keeps the file private; the result gets the permissions of any new file.
    ::fchmod(Handle, 0666 & ~ProcessUmask());
    ::close(Handle);
    FTemporary = Pattern;
    FSignalSlot = RegisterPending(FTemporary);
    return true;
}

bool TPendingFile::Write(const std::string& Bytes, std::string& Error) {
    // Opened without truncating: on ext4 a file truncated to nothing is flushed to the disk
    // when closed, which would cost a batch more than drawing its symbols. Only a file that
    // already holds something is emptied first.
    const int Handle = ::open(FTemporary.c_str(), O_WRONLY | O_CLOEXEC);
    if (Handle < 0) {
        Error = SystemError();
        return false;
    }
    struct stat Status {};
    bool Written = ::fstat(Handle, &Status) == 0 && (Status.st_size == 0 || ::ftruncate(Handle, 0) == 0);
    for (size_t Done = 0; Written && Done < Bytes.size();) {
        const ssize_t Count = ::write(Handle, Bytes.data() + Done, Bytes.size() - Done);
        if (Count < 0 && errno == EINTR) continue;
        Written = Count > 0;
        Done += Written ? size_t(Count) : 0;
    }
    const int WriteErrno = errno;
    const bool Closed = ::close(Handle) == 0;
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
    UnregisterPending(FSignalSlot);
    FSignalSlot = -1;
    return true;
}

} // namespace stavora
