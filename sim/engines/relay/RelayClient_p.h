#pragma once

#include "sim/engines/relay/RelayClient.h"

#include <chrono>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace sim::engines {

class RelayClientPrivate
{
public:
    RelayChannel channel;
    MessageCallback callback;
    ControlLineFn controlLine = nullptr;
    std::unique_ptr<OfflineResponder> responder;
    SimEndpoint endpoint;

    std::mutex mutex; // guards the fields below; never held during the callback
    std::deque<std::string> outgoing;
    bool stopping = false;
    std::string doneNote;
    int flushTimeoutMs = 0;

    int wakeRead = -1;
    int wakeWrite = -1;
    std::thread thread;

    // I/O thread only
    int sock = -1;
    bool connected = false;
    std::string outBuffer;
    std::size_t outOffset = 0;
    // Messages in outBuffer not yet fully written, with the offset where each frame ends;
    // kept only with a responder, which answers them if the connection breaks first.
    std::deque<std::pair<std::size_t, std::string>> unsent;
    RelayFrameDecoder decoder;
    // Reconnecting after a broken connection: messages held until the session is resumed.
    bool resumePending = false;
    int resumeAttempt = 0;
    std::chrono::steady_clock::time_point nextResumeAt;
    std::deque<std::string> held;

    void wake();

    void drainWake();

    void closeSocket();

    void goOffline(const std::string& why);

    // One reconnection attempt; on success the session's resume requests go out first, then
    // what the client sent meanwhile.
    void tryResume();

    void queueFrame(const std::string& message);

    // The responder's own requests that are due, on a new connection when there is none.
    void sendOwnRequests();

    // One message sent while no service is connected: one attempt to connect for it when the
    // responder asks for it, else the responder's answer.
    void sendOffline(const std::string& message);

    void deliver(const std::string& message);

    void deliverUnlessStopping(const std::string& message);

    // Returns true when connected; false when stopping or when the service is out of reach.
    bool connectToService();

    bool isStopping();

    // Writes what the socket takes now; false when the connection broke.
    bool writeSome();

    // Reads what arrived and hands complete frames of this channel to the client.
    bool readSome();

    void dispatchFrames();

    void flushBeforeClose(int timeoutMs);

    void run();
};

} // namespace sim::engines
