#include "batch/OutputFile.h"

#include "text/Translation.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <utility>

namespace vantrel::batch {
namespace fs = std::filesystem;

// A stream buffer over a file descriptor that keeps the reason of its first
// failure, which an ofstream forgets.
class OutputFile::Buffer final : public std::streambuf {
public:
    Buffer(int descriptor, bool owned) : m_descriptor(descriptor), m_owned(owned)
    {
        setp(m_data.data(), m_data.data() + m_data.size());
    }
    ~Buffer() override { Close(); }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;

    int Descriptor() const { return m_descriptor; }
    int Error() const { return m_error; }

    bool Drain()
    {
        const char* next = pbase();
        while (m_error == 0 && next < pptr()) {
            const ssize_t written = ::write(m_descriptor, next, static_cast<std::size_t>(pptr() - next));
            if (written >= 0)
                next += written;
            else if (errno != EINTR)
                m_error = errno;
        }
        setp(m_data.data(), m_data.data() + m_data.size());
        return m_error == 0;
    }

    // Closes a descriptor of its own; false, with the reason kept, when
    // closing fails.
    bool Close()
    {
        if (!m_owned || m_descriptor < 0)
            return true;
        const int result = ::close(std::exchange(m_descriptor, -1));
        if (result != 0 && m_error == 0)
            m_error = errno;
        return result == 0;
    }

    void Fail(int error)
    {
        if (m_error == 0)
            m_error = error;
    }

protected:
    int_type overflow(int_type c) override
    {
        if (!Drain())
            return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override { return Drain() ? 0 : -1; }

private:
    int m_descriptor;
    bool m_owned;
    int m_error = 0;
    std::array<char, 1 << 16> m_data{};
};

namespace {

// The temporary files a signal must not leave behind, a slot for each
// output open at once (the list's results, its layouts, the matrix and its
// picture, with room to spare). Only what a signal handler may touch:
// fixed buffers and flags. A slot's path is written before its flag is set
// and its flag cleared before the slot is reused, so the handler never
// reads a path half-written.
struct PendingFile {
    std::array<char, 4096> path{};
    volatile std::sig_atomic_t held = 0;
};
std::array<PendingFile, 8> pendingFiles{};
std::size_t pendingCount = 0;

constexpr std::array endingSignals = {SIGINT, SIGTERM, SIGHUP};
// What each signal did before the first output registered, saved once, so
// that the handler never takes itself for the earlier action.
std::array<struct sigaction, endingSignals.size()> earlierActions{};

void RestoreEarlierActions()
{
    for (std::size_t index = 0; index < endingSignals.size(); ++index)
        if (earlierActions[index].sa_handler != SIG_IGN)
            ::sigaction(endingSignals[index], &earlierActions[index], nullptr);
}

void RemovePendingAndEnd(int signal)
{
    for (PendingFile& file : pendingFiles)
        if (file.held)
            ::unlink(file.path.data());
    // The signal then does what it did before: as a rule, end the program
    // with the status a shell reports for it. It is blocked until this
    // handler returns, and is delivered then.
    RestoreEarlierActions();
    ::raise(signal);
}

void CatchEndingSignals()
{
    struct sigaction action {};
    action.sa_handler = RemovePendingAndEnd;
    // A second ending signal waits until the first has removed the files.
    ::sigemptyset(&action.sa_mask);
    for (const int signal : endingSignals)
        ::sigaddset(&action.sa_mask, signal);
    for (std::size_t index = 0; index < endingSignals.size(); ++index) {
        ::sigaction(endingSignals[index], nullptr, &earlierActions[index]);
        // A signal ignored when the tool started, as under nohup, stays so.
        if (earlierActions[index].sa_handler != SIG_IGN)
            ::sigaction(endingSignals[index], &action, nullptr);
    }
}

// The slot the path is kept in, or nothing when no slot is free or the path
// is too long for one.
std::optional<std::size_t> RemoveOnSignals(const fs::path& path)
{
    const std::string& text = path.native();
    if (text.size() >= PendingFile{}.path.size())
        return std::nullopt;
    for (std::size_t slot = 0; slot < pendingFiles.size(); ++slot) {
        PendingFile& file = pendingFiles[slot];
        if (file.held)
            continue;
        std::memcpy(file.path.data(), text.c_str(), text.size() + 1);
        if (pendingCount++ == 0)
            CatchEndingSignals();
        file.held = 1;
        return slot;
    }
    return std::nullopt;
}

void ForgetOnSignals(std::size_t slot)
{
    pendingFiles[slot].held = 0;
    if (--pendingCount == 0)
        RestoreEarlierActions();
}

// The permissions a new file gets, or those of the file it replaces.
mode_t ModeFor(const fs::path& target)
{
    struct stat status {};
    if (::stat(target.c_str(), &status) == 0)
        return status.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

OutputFile::OutputFile() : m_stream(nullptr) {}

OutputFile::~OutputFile()
{
    Discard();
}

void OutputFile::OpenStandardOutput()
{
    m_name = Tr("OutputFile", "standard output");
    m_buffer = std::make_unique<Buffer>(STDOUT_FILENO, false);
    m_stream.rdbuf(m_buffer.get());
}

std::optional<std::string> OutputFile::Open(const fs::path& target)
{
    m_name = target.string();
    // A link keeps pointing at the file it names; that file is replaced.
    m_target = target;
    struct stat status {};
    if (::lstat(target.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
        std::error_code error;
        m_target = fs::canonical(target, error);
        if (error)
            return Failure(error.value());
    }
    if (::stat(m_target.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        const int descriptor = ::open(m_target.c_str(), O_WRONLY | O_CLOEXEC);
        if (descriptor < 0)
            return Failure(errno);
        m_buffer = std::make_unique<Buffer>(descriptor, true);
        m_stream.rdbuf(m_buffer.get());
        return std::nullopt;
    }

    const fs::path folder = m_target.has_parent_path() ? m_target.parent_path() : fs::path(".");
    std::string pattern = (folder / ("." + m_target.filename().string() + ".XXXXXX")).string();
    const int descriptor = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (descriptor < 0)
        return Failure(errno);
    m_temporary = pattern;
    m_buffer = std::make_unique<Buffer>(descriptor, true);
    m_stream.rdbuf(m_buffer.get());
    m_pendingSlot = RemoveOnSignals(m_temporary);
    if (!m_pendingSlot) {
        Discard();
        return Failure(ENAMETOOLONG);
    }
    return std::nullopt;
}

std::optional<std::string> OutputFile::Problem() const
{
    if (m_buffer && m_buffer->Error() != 0)
        return Failure(m_buffer->Error());
    if (m_stream.fail())
        return Failure(EIO);
    return std::nullopt;
}

std::optional<std::string> OutputFile::Commit()
{
    m_stream.flush();
    if (!m_temporary.empty()) {
        const int descriptor = m_buffer->Descriptor();
        if (::fchmod(descriptor, ModeFor(m_target)) != 0 || ::fsync(descriptor) != 0)
            m_buffer->Fail(errno);
    }
    if (std::optional<std::string> problem = Problem()) {
        Discard();
        return problem;
    }
    if (!m_buffer->Close()) {
        const std::string problem = Failure(m_buffer->Error());
        Discard();
        return problem;
    }
    if (m_temporary.empty())
        return std::nullopt;
    if (::rename(m_temporary.c_str(), m_target.c_str()) != 0) {
        const std::string problem = Failure(errno);
        Discard();
        return problem;
    }
    m_temporary.clear();
    ForgetPending();
    return std::nullopt;
}

std::string OutputFile::Failure(int error) const
{
    return WithArgs(Tr("OutputFile", "cannot write %1: %2"), {m_name, std::strerror(error)});
}

void OutputFile::Discard()
{
    m_stream.rdbuf(nullptr);
    m_buffer.reset();
    if (m_temporary.empty())
        return;
    // Removed before the handler forgets it, so that no signal in between
    // leaves it behind.
    ::unlink(m_temporary.c_str());
    m_temporary.clear();
    ForgetPending();
}

void OutputFile::ForgetPending()
{
    if (m_pendingSlot)
        ForgetOnSignals(*std::exchange(m_pendingSlot, std::nullopt));
}

} // namespace vantrel::batch
