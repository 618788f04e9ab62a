#include "sim/engines/qos/QosCrashNote.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace sim::engines {

namespace {

// Published once complete. Every path stays allocated until exit, because a hook may be
// reading an older one while a new directory is set.
std::atomic<const char*> notePath { nullptr };
std::mutex pathsMutex;
std::vector<std::unique_ptr<char[]>>& allPaths()
{
    static auto* paths = new std::vector<std::unique_ptr<char[]>>(); // never destroyed: hooks outlive statics
    return *paths;
}

void writeAll(int fd, const char* text, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, text, size);
        if (n <= 0)
            return;
        text += n;
        size -= static_cast<std::size_t>(n);
    }
}

void writeText(int fd, const char* text)
{
    writeAll(fd, text, std::strlen(text));
}

void writeNumber(int fd, int value)
{
    char digits[16];
    int pos = sizeof digits;
    unsigned int v = value < 0 ? 0u - static_cast<unsigned int>(value) : static_cast<unsigned int>(value);
    do {
        digits[--pos] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0 && pos > 1);
    if (value < 0)
        digits[--pos] = '-';
    writeAll(fd, digits + pos, sizeof digits - static_cast<std::size_t>(pos));
}

} // namespace

void setQosCrashDirectory(const std::string& directory)
{
    if (directory.empty())
        return;
    std::string path = directory;
    if (path.back() != '/')
        path += '/';
    path += "qos-crash-" + std::to_string(::getpid()) + ".txt";
    auto copy = std::make_unique<char[]>(path.size() + 1);
    std::memcpy(copy.get(), path.c_str(), path.size() + 1);
    {
        std::lock_guard<std::mutex> lock(pathsMutex);
        notePath.store(copy.get(), std::memory_order_release);
        allPaths().push_back(std::move(copy));
    }
    // The first backtrace() loads the unwinder, which allocates; do it here, not in a hook.
    void* frames[2];
    ::backtrace(frames, 2);
}

std::string qosCrashNotePath()
{
    const char* path = notePath.load(std::memory_order_acquire);
    return path != nullptr ? std::string(path) : std::string();
}

void writeQosCrashNote(int signalNumber)
{
    const char* path = notePath.load(std::memory_order_acquire);
    int fd = -1;
    if (path != nullptr)
        fd = ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    const int out = fd >= 0 ? fd : STDERR_FILENO;
    if (signalNumber == 0) {
        writeText(out, "qos_dump: terminate\n");
    } else {
        writeText(out, "qos_dump: signal ");
        writeNumber(out, signalNumber);
        writeText(out, "\n");
    }
    void* frames[64];
    const int count = ::backtrace(frames, 64);
    ::backtrace_symbols_fd(frames, count, out);
    if (fd >= 0)
        ::close(fd);
}

} // namespace sim::engines
