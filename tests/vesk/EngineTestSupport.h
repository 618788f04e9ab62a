/*
 * Lets one test body run against the chat, audio and video channels alike. A test takes a channel
 * struct as its template argument, creates the wrapper through it, builds message bytes with
 * message() and feeds them to engineCallback as the engine would. RecordingListener objects write
 * what reaches them into one shared list of Delivery records, so both content and order across
 * listeners can be compared. CallsFile covers the other direction, reading back what a contract
 * engine noted about its own start and end.
 */
#pragma once

#include "vesk/IMessageListener.h"
#include "vesk/VeskEvent.h"
#include "vesk/audio/ZulxaudioWrapper.h"
#include "vesk/bvlib/BvlibWrapper.h"
#include "vesk/video/ZulxvideoWrapper.h"

#include "AudioEvents.pb.h"
#include "ServerEvents.pb.h"
#include "VideoEvents.pb.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <utility>
#include <vector>

namespace enginetest {

// The contract-test engines are built next to the test program, in "contract/".
inline QString contractEngine(const char* variant)
{
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral("contract/contract_%1.dll").arg(QLatin1String(variant)));
}

// Every contract engine appends "init <channel> ..." and "done <channel> ..." lines to the file
// named by this variable; it outlives the unloaded library.
class CallsFile
{
public:
    // The variable has to be set before an engine is started that should write to the file, so
    // this object comes first in a test.
    CallsFile()
        : path_(dir_.filePath(QStringLiteral("calls.txt")))
    {
        qputenv("BREVONTKV_CONTRACT_CALLS_FILE", path_.toLocal8Bit());
    }
    ~CallsFile() { qunsetenv("BREVONTKV_CONTRACT_CALLS_FILE"); }

    // Reads the file anew on each call, so later lines are seen. A file that does not exist yet
    // gives an empty list, the same as no calls.
    QStringList lines() const
    {
        QFile f(path_);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    // Must stay declared before path_, which is built from it in the constructor.
    QTemporaryDir dir_;
    QString path_;
};

// A header message of the given type, optionally followed by an int field 2 as a concrete
// message would carry.
template <typename Header, typename TypeEnum> std::string headerMessage(int type, bool withPayload = true)
{
    Header h;
    h.set_type(static_cast<TypeEnum>(type));
    std::string bytes = h.SerializeAsString();
    if (withPayload)
        bytes += std::string("\x10\x2a", 2); // field 2 = 42
    return bytes;
}

struct Delivery
{
    std::string listener;
    int type;
    std::string bytes;
    bool operator==(const Delivery& o) const
    {
        return listener == o.listener && type == o.type && bytes == o.bytes;
    }
};

// A listener of any channel that records what it receives into a shared log.
template <typename Interface> class RecordingListener : public Interface
{
public:
    // The log is borrowed and must outlive the listener. Several listeners may share one, told
    // apart by name.
    RecordingListener(std::string name, std::vector<int> types, std::vector<Delivery>* log)
        : name_(std::move(name))
        , types_(std::move(types))
        , log_(log)
    {
    }

    std::vector<int> handledTypes() override
    {
        ++typesAsked;
        return types_;
    }

    void onMessage(int type, const unsigned char* data, int size) override
    {
        // The bytes are copied by size, so zero bytes are kept. The record is made before the hook
        // runs, so deliveries caused by the hook come after the one that set it off.
        log_->push_back({ name_, type, std::string(reinterpret_cast<const char*>(data), size) });
        if (whileHandling)
            whileHandling(type);
    }

    // Optional; lets a test act in the middle of a delivery, for instance by sending another
    // message.
    std::function<void(int)> whileHandling;
    int typesAsked = 0;

private:
    std::string name_;
    std::vector<int> types_;
    std::vector<Delivery>* log_;
};

// The three queued channels with everything a channel-generic test needs.
struct ChatChannel
{
    using Wrapper = brevont::vesk::bvlib::BvlibWrapper;
    using Listener = brevont::vesk::bvlib::IMessageListener;
    static constexpr const char* name = "chat";
    // Two different types, so a test can tell a listener's own messages from those it did not ask
    // for.
    static constexpr int typeA = Svr_UserID;
    static constexpr int typeB = Svr_ConnStatus;
    static void create() { brevont::vesk::bvlib::createBvlibWrapper(); }
    static void destroy() { brevont::vesk::bvlib::destroyBvlibWrapper(); }
    // Has the plain signature that callEngineCallback takes, so a test can pass it as a function
    // pointer.
    static void engineCallback(const unsigned char* d, int n)
    {
        brevont::vesk::bvlib::onBvlibEngineMessage(d, n);
    }
    static std::string message(int type, bool payload = true)
    {
        return headerMessage<SvrMsg, SvrMsgType>(type, payload);
    }
};

struct AudioChannel
{
    using Wrapper = brevont::vesk::audio::ZulxaudioWrapper;
    using Listener = brevont::vesk::audio::IMessageListener;
    static constexpr const char* name = "audio";
    static constexpr int typeA = AudioEvtType_OnAuthenticated;
    static constexpr int typeB = AudioEvtType_OnDisconnected;
    static void create() { brevont::vesk::audio::createZulxaudioWrapper(); }
    static void destroy() { brevont::vesk::audio::destroyZulxaudioWrapper(); }
    static void engineCallback(const unsigned char* d, int n)
    {
        brevont::vesk::audio::onAudioEngineMessage(d, n);
    }
    static std::string message(int type, bool payload = true)
    {
        return headerMessage<AudioEvt, AudioEvtType>(type, payload);
    }
};

struct VideoChannel
{
    using Wrapper = brevont::vesk::video::ZulxvideoWrapper;
    using Listener = brevont::vesk::video::IMessageListener;
    static constexpr const char* name = "video";
    static constexpr int typeA = VIEWER_INTENDED_SIZE_CHANGE;
    static constexpr int typeB = VIEWER_LOST_VIDEO;
    static void create() { brevont::vesk::video::createZulxvideoWrapper(); }
    static void destroy() { brevont::vesk::video::destroyZulxvideoWrapper(); }
    static void engineCallback(const unsigned char* d, int n)
    {
        brevont::vesk::video::onVideoEngineMessage(d, n);
    }
    static std::string message(int type, bool payload = true)
    {
        return headerMessage<VideoEvt, VideoEvtType>(type, payload);
    }
};

// The callback sees the bytes only for the length of the call, as they belong to the caller's
// string.
inline void callEngineCallback(void (*callback)(const unsigned char*, int), const std::string& bytes)
{
    callback(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
}

} // namespace enginetest
