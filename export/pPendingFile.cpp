#include "export/pPendingFile.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <pthread.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace stavora {

namespace {

std::string SystemError() {
    return std::strerror(errno);
}

constexpr const char* PartialSuffix = ".partial";

// The signals that end the process by default and are worth a clean-up. SIGPIPE ends a run
// whose output stream was closed; SIGXFSZ is ignored instead, so that a write beyond the
// file size limit fails like any other and the failure path removes the file.
constexpr std::array<int, 5> EndingSignals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE};

// The temporary files pending in this process, for the signal handler: fixed buffers the
// handler reads only while their slot is marked ready, so that it calls nothing but unlink.
// All zero and constant-initialised: the megabyte stays untouched zero pages until a slot is
// used, instead of a start-up loop faulting in every page of it.
enum : int { slotFree, slotFilling, slotReady };
struct TPendingSlot {
    std::atomic<int> State{slotFree};
    char Path[PATH_MAX]{};
};
constinit std::array<TPendingSlot, 256> PendingSlots{};

// Creations in progress (a temporary file made but not yet in a slot), and the signal that is
// ending the process. A creation that starts after the signal gives up; the handler waits
// for those already running, so that every file made is in a slot when it removes them.
std::atomic<int> Creating{0};
std::atomic<int> Ending{0};

void RemovePendingFiles(int Signal) {
    Ending.store(Signal);
    // The creating thread has the signals blocked, so this runs on another one: a short
    // creation ends soon. Bounded all the same, so that the process always ends.
    for (int waited = 0; Creating.load() != 0 && waited < 2000; ++waited)
        ::poll(nullptr, 0, 1);
    for (TPendingSlot& slot : PendingSlots)
        if (slot.State.load() == slotReady) ::unlink(slot.Path);
    // Then end as the signal would have ended the process.
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    ::sigaction(Signal, &byDefault, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, Signal);
    ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(Signal);
}

sigset_t EndingSignalSet() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : EndingSignals)
        sigaddset(&set, signal);
    return set;
}

void InstallSignalHandlers() {
    static std::once_flag once;
    std::call_once(once, [] {
        const sigset_t all = EndingSignalSet();
        for (const int signal : EndingSignals) {
            struct sigaction current {};
            // A program with its own handling of the signal keeps it.
            if (::sigaction(signal, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) continue;
            struct sigaction action {};
            action.sa_handler = RemovePendingFiles;
            // A second ending signal waits for the first clean-up.
            action.sa_mask = all;
            ::sigaction(signal, &action, nullptr);
        }
        struct sigaction current {};
        if (::sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) {
            struct sigaction ignore {};
            ignore.sa_handler = SIG_IGN;
            sigemptyset(&ignore.sa_mask);
            ::sigaction(SIGXFSZ, &ignore, nullptr);
        }
    });
}

// Puts Path into a free slot; its index, or -1 when all are taken (or the path is longer
// than a slot holds).
int RegisterPending(const std::string& Path) {
    if (Path.size() >= PATH_MAX) return -1;
    for (size_t i = 0; i < PendingSlots.size(); ++i) {
        int free = slotFree;
        if (!PendingSlots[i].State.compare_exchange_strong(free, slotFilling)) continue;
        std::memcpy(PendingSlots[i].Path, Path.c_str(), Path.size() + 1);
        PendingSlots[i].State.store(slotReady);
        return int(i);
    }
    return -1;
}

void UnregisterPending(int Slot) {
    if (Slot >= 0) PendingSlots[size_t(Slot)].State.store(slotFree);
}

// The window in which a temporary file exists but is not yet in a slot: the ending signals
// are held back in this thread, and a handler running in another waits for it to close.
class TCreationWindow {
public:
    TCreationWindow() {
        const sigset_t all = EndingSignalSet();
        ::pthread_sigmask(SIG_BLOCK, &all, &FSaved);
        Creating.fetch_add(1);
        FOpen = Ending.load() == 0;
    }
    ~TCreationWindow() {
        Creating.fetch_sub(1);
        ::pthread_sigmask(SIG_SETMASK, &FSaved, nullptr);
    }
    TCreationWindow(const TCreationWindow&) = delete;
    TCreationWindow& operator=(const TCreationWindow&) = delete;
    // False once the process is being ended: nothing new is made.
    bool Open() const { return FOpen; }

private:
    sigset_t FSaved;
    bool FOpen = false;
};

// The part of Name the temporary name keeps: all of it, unless the dot, the random part and
// the suffix would take the temporary name beyond the longest name the folder allows; then
// as much of it as fits, cut at a character boundary.
// The longest file name Folder allows. A batch writes thousands of files into one folder:
// each thread asks the file system once per folder.
long LongestName(const std::string& Folder) {
    thread_local std::string cachedFolder;
    thread_local long cachedLongest = 0;
    if (cachedLongest == 0 || cachedFolder != Folder) {
        cachedLongest = ::pathconf(Folder.empty() ? "." : Folder.c_str(), _PC_NAME_MAX);
        cachedFolder = Folder;
    }
    return cachedLongest;
}

std::string TemporaryStem(const std::string& Folder, const std::string& Name) {
    const long longest = LongestName(Folder);
    const size_t added = 1 + 7 + std::strlen(PartialSuffix); // ".", ".XXXXXX", ".partial"
    const size_t limit = longest > long(added) ? size_t(longest) - added : 255 - added;
    if (Name.size() <= limit) return Name;
    size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(Name[cut]) & 0xC0) == 0x80)
        --cut;
    return Name.substr(0, cut);
}

// Creates Path, whose six characters from RandomAt on are replaced by random letters and
// digits until the name is new. The file gets the permissions of any new file (0666 less
// the umask) from the start: no second call to set them.
int CreateUnique(std::string& Path, size_t RandomAt) {
    static constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937_64 random{std::random_device{}()};
    for (int attempt = 0; attempt < 1000; ++attempt) {
        for (size_t i = 0; i < 6; ++i)
            Path[RandomAt + i] = Letters[random() % (sizeof Letters - 1)];
        const int handle = ::open(Path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (handle >= 0 || errno != EEXIST) return handle;
    }
    return -1; // errno is EEXIST
}

} // namespace

TPendingFile::TPendingFile(std::string Target) : FTarget(std::move(Target)) {}

TPendingFile::~TPendingFile() {
    if (FHandle >= 0) ::close(FHandle);
    if (!FCommitted && !FTemporary.empty()) ::unlink(FTemporary.c_str());
    UnregisterPending(FSignalSlot);
}

bool TPendingFile::Create(std::string& Error) {
    if (FTarget.empty()) {
        Error = "no file name";
        return false;
    }
    const size_t slash = FTarget.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : FTarget.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? FTarget : FTarget.substr(slash + 1);
    if (name.empty()) {
        Error = "a file name is needed, not a folder";
        return false;
    }
    InstallSignalHandlers();
    // Hidden, next to the target: the rename stays on one file system.
    std::string pattern = folder + "." + TemporaryStem(folder, name) + ".XXXXXX" + PartialSuffix;
    const size_t randomAt = pattern.size() - std::strlen(PartialSuffix) - 6;
    const TCreationWindow window;
    if (!window.Open()) {
        Error = "the program is ending";
        return false;
    }
    const int handle = CreateUnique(pattern, randomAt);
    if (handle < 0) {
        Error = SystemError();
        return false;
    }
    FTemporary = pattern;
    FSignalSlot = RegisterPending(FTemporary);
    // Kept open for the first Write: the file is known empty, and opening it again by name
    // would cost a batch two more calls per label.
    FHandle = handle;
    return true;
}

bool TPendingFile::Write(const std::string& Bytes, std::string& Error) {
    // Opened without truncating: on ext4 a file truncated to nothing is flushed to the disk
    // when closed, which would cost a batch more than drawing its symbols. Only a file that
    // already holds something is emptied first.
    const bool fresh = FHandle >= 0;
    const int handle = fresh ? FHandle : ::open(FTemporary.c_str(), O_WRONLY | O_CLOEXEC);
    FHandle = -1;
    if (handle < 0) {
        Error = SystemError();
        return false;
    }
    struct stat status {};
    bool written =
        fresh || (::fstat(handle, &status) == 0 && (status.st_size == 0 || ::ftruncate(handle, 0) == 0));
    for (size_t done = 0; written && done < Bytes.size();) {
        const ssize_t count = ::write(handle, Bytes.data() + done, Bytes.size() - done);
        if (count < 0 && errno == EINTR) continue;
        written = count > 0;
        done += written ? size_t(count) : 0;
    }
    const int writeErrno = errno;
    const bool closed = ::close(handle) == 0;
    if (!written || !closed) {
        errno = written ? errno : writeErrno;
        Error = SystemError();
        return false;
    }
    return true;
}

bool TPendingFile::Commit(std::string& Error) {
    if (FHandle >= 0) { // written by name, by another writer
        ::close(FHandle);
        FHandle = -1;
    }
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
