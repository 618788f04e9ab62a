// Engine library for contract tests of the engine wrappers. One source, several behaviours
// chosen at compile time (see CMakeLists.txt in this folder). Every variant exports the
// entry points of all four channels unless its behaviour is to lack one.

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#define CONTRACT_EXPORT extern "C" __attribute__((visibility("default")))

using MessageCallback = void (*)(const unsigned char* data, int size);

namespace {

// Appends one line to the file named by BREVONTKV_CONTRACT_CALLS_FILE, if set. The file
// outlives the library, so a test can read it after the wrapper unloaded us.
void recordCall(const std::string& line)
{
    const char* path = std::getenv("BREVONTKV_CONTRACT_CALLS_FILE");
    if (path == nullptr || *path == '\0')
        return;
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    const std::string text = line + "\n";
    [[maybe_unused]] auto n = ::write(fd, text.data(), text.size());
    ::close(fd);
}

// One engine channel: its own thread(s) calling the callback, stopped and joined by done.
class Channel
{
public:
    explicit Channel(const char* name)
        : name_(name)
    {
    }
    ~Channel() { stop(); }

    bool init(MessageCallback callback)
    {
        ++initCalls_;
#ifdef CONTRACT_INIT_FALSE
        recordCall(std::string("init ") + name_ + " false");
        static_cast<void>(callback);
        return false;
#else
        std::lock_guard<std::mutex> lock(mutex_);
        if (callback == nullptr || running_) {
            recordCall(std::string("init ") + name_ + " false");
            return false;
        }
        callback_ = callback;
        running_ = true;
        stopping_ = false;
#ifdef CONTRACT_TWO_THREADS
        for (int i = 0; i < 2; ++i)
            threads_.emplace_back([this] { repeatLatest(); });
#else
        threads_.emplace_back([this] { echoQueued(); });
#endif
        recordCall(std::string("init ") + name_ + " true");
        return true;
#endif
    }

    bool message(const unsigned char* data, int size)
    {
        if (size < 0 || (size > 0 && data == nullptr))
            return false;
        std::lock_guard<std::mutex> lock(mutex_);
        if (!running_ || stopping_)
            return false;
        queue_.emplace_back(reinterpret_cast<const char*>(data), static_cast<std::size_t>(size));
        latest_ = queue_.back();
        wake_.notify_all();
        return true;
    }

    void done(const std::string& argument)
    {
        ++doneCalls_;
        recordCall(std::string("done ") + name_ + (argument.empty() ? "" : " " + argument));
        stop();
    }

    int initCalls() const
    {
        return initCalls_;
    }
    int doneCalls() const
    {
        return doneCalls_;
    }

private:
    void stop()
    {
        std::vector<std::thread> threads;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
            threads.swap(threads_);
            wake_.notify_all();
        }
        for (auto& t : threads)
            t.join();
        std::lock_guard<std::mutex> lock(mutex_);
        running_ = false;
        queue_.clear();
        latest_.clear();
    }

    void emit(const std::string& message)
    {
        callback_(reinterpret_cast<const unsigned char*>(message.data()), static_cast<int>(message.size()));
    }

    // Echoes each message back, in order, from this channel's own thread.
    void echoQueued()
    {
        for (;;) {
            std::string message;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
                if (stopping_)
                    return;
                message = std::move(queue_.front());
                queue_.pop_front();
            }
#ifdef CONTRACT_BAD_BUFFERS
            // Before the echo: an empty buffer, a tag without its value, a type nobody defines.
            static const unsigned char nothing = 0;
            callback_(&nothing, 0);
            emit(std::string("\x08", 1));
            emit(std::string("\x08\xa8\x46", 3)); // type 9000: no channel defines it
#endif
            emit(message);
        }
    }

    // Two threads keep sending the newest message until done, racing each other.
    void repeatLatest()
    {
        for (;;) {
            std::string message;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !latest_.empty(); });
                if (stopping_)
                    return;
                message = latest_;
            }
            emit(message);
            std::this_thread::yield();
        }
    }

    const char* name_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::string> queue_;
    std::string latest_;
    std::vector<std::thread> threads_;
    MessageCallback callback_ = nullptr;
    bool running_ = false;
    bool stopping_ = false;
    std::atomic<int> initCalls_ { 0 };
    std::atomic<int> doneCalls_ { 0 };
};

Channel& chat()
{
    static Channel c("chat");
    return c;
}
Channel& audio()
{
    static Channel c("audio");
    return c;
}
Channel& video()
{
    static Channel c("video");
    return c;
}
Channel& qos()
{
    static Channel c("qos");
    return c;
}

Channel* channelNamed(const char* name)
{
    if (name == nullptr)
        return nullptr;
    if (std::strcmp(name, "chat") == 0)
        return &chat();
    if (std::strcmp(name, "audio") == 0)
        return &audio();
    if (std::strcmp(name, "video") == 0)
        return &video();
    if (std::strcmp(name, "qos") == 0)
        return &qos();
    return nullptr;
}

std::atomic<int> dumpCalls { 0 };
std::atomic<int> lastDumpArgument { -1 };

} // namespace

// Counters for tests that load the library directly (not through a wrapper).
CONTRACT_EXPORT int contract_init_calls(const char* channel)
{
    Channel* c = channelNamed(channel);
    return c != nullptr ? c->initCalls() : -1;
}

CONTRACT_EXPORT int contract_done_calls(const char* channel)
{
    Channel* c = channelNamed(channel);
    return c != nullptr ? c->doneCalls() : -1;
}

CONTRACT_EXPORT int contract_dump_calls()
{
    return dumpCalls.load();
}
CONTRACT_EXPORT int contract_last_dump_argument()
{
    return lastDumpArgument.load();
}

CONTRACT_EXPORT bool bvlib_pb_init(MessageCallback cb)
{
    return chat().init(cb);
}
CONTRACT_EXPORT void bvlib_pb_done()
{
    chat().done({});
}
CONTRACT_EXPORT bool audio_pb_init(MessageCallback cb)
{
    return audio().init(cb);
}
CONTRACT_EXPORT void audio_pb_done()
{
    audio().done({});
}
CONTRACT_EXPORT bool video_pb_init(MessageCallback cb)
{
    return video().init(cb);
}
CONTRACT_EXPORT void video_pb_done()
{
    video().done({});
}
CONTRACT_EXPORT bool qos_pb_init(MessageCallback cb)
{
    return qos().init(cb);
}
CONTRACT_EXPORT void qos_pb_done(int argument)
{
    qos().done(std::to_string(argument));
}

#ifndef CONTRACT_NO_MESSAGE
CONTRACT_EXPORT bool bvlib_pb_message(const unsigned char* d, int n)
{
    return chat().message(d, n);
}
CONTRACT_EXPORT bool audio_pb_message(const unsigned char* d, int n)
{
    return audio().message(d, n);
}
CONTRACT_EXPORT bool video_pb_message(const unsigned char* d, int n)
{
    return video().message(d, n);
}
CONTRACT_EXPORT bool qos_pb_message(const unsigned char* d, int n)
{
    return qos().message(d, n);
}
#endif

#ifndef CONTRACT_NO_QOS_DUMP
// Async-signal-safe: two atomics and one write(2).
CONTRACT_EXPORT void qos_dump(int signalNumber)
{
    ++dumpCalls;
    lastDumpArgument = signalNumber;
    static const char note[] = "contract qos_dump\n";
    [[maybe_unused]] auto n = ::write(STDERR_FILENO, note, sizeof note - 1);
}
#endif
