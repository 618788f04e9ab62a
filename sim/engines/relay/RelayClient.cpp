#include "sim/engines/relay/RelayClient.h"
#include "sim/engines/relay/RelayClient_p.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace sim::engines {

namespace {

constexpr int kConnectTimeoutMs = 3000;
// Resuming a broken session: attempts and the pause before each (doubling up to the cap).
constexpr int kResumeAttempts = 10;
constexpr int kResumeFirstPauseMs = 200;
constexpr int kResumePauseCapMs = 2000;

void logLine(RelayChannel channel, const std::string& text)
{
    std::fprintf(stderr, "sim relay (%s): %s\n", relayChannelName(channel), text.c_str());
}

} // namespace

void RelayClientPrivate::wake()
{
    const char c = 1;
    // A full pipe already means "wake up"; nothing to do on EAGAIN.
    [[maybe_unused]] auto n = ::write(wakeWrite, &c, 1);
}

void RelayClientPrivate::drainWake()
{
    char buf[64];
    while (::read(wakeRead, buf, sizeof buf) > 0) { }
}

void RelayClientPrivate::closeSocket()
{
    if (sock >= 0) {
        ::close(sock);
        sock = -1;
    }
    connected = false;
    outBuffer.clear();
    outOffset = 0;
    unsent.clear();
    decoder.reset(); // a partial frame of the old connection never joins the next one
}

void RelayClientPrivate::goOffline(const std::string& why)
{
    if (!why.empty())
        logLine(channel, why);
    const bool lost = connected;
    std::deque<std::pair<std::size_t, std::string>> notSent;
    notSent.swap(unsent);
    closeSocket();
    if (!responder || isStopping())
        return;
    const DeliverFn deliverFn = [this](const std::string& m) { deliverUnlessStopping(m); };
    if (lost && responder->startResuming(deliverFn)) {
        for (auto& entry : notSent)
            held.push_back(std::move(entry.second));
        resumePending = true;
        resumeAttempt = 0;
        nextResumeAt = std::chrono::steady_clock::now() + std::chrono::milliseconds(kResumeFirstPauseMs);
        return;
    }
    if (lost)
        responder->connectionLost(deliverFn);
    for (const auto& entry : notSent)
        responder->answer(entry.second, deliverFn);
}

void RelayClientPrivate::tryResume()
{
    const DeliverFn deliverFn = [this](const std::string& m) { deliverUnlessStopping(m); };
    if (connectToService()) {
        resumePending = false;
        for (const std::string& request : responder->resumeRequests())
            queueFrame(request);
        while (!held.empty()) {
            queueFrame(held.front());
            held.pop_front();
        }
        return;
    }
    ++resumeAttempt;
    if (!responder->resumesWithoutEnd() && resumeAttempt >= kResumeAttempts) {
        resumePending = false;
        responder->resumeFailed(deliverFn);
        while (!held.empty()) {
            responder->answer(held.front(), deliverFn);
            held.pop_front();
        }
        return;
    }
    const int pause = std::min(kResumePauseCapMs, kResumeFirstPauseMs << std::min(resumeAttempt, 10));
    nextResumeAt = std::chrono::steady_clock::now() + std::chrono::milliseconds(pause);
}

void RelayClientPrivate::sendOffline(const std::string& message)
{
    if (responder->reconnectsFor(message) && connectToService()) {
        for (const std::string& request : responder->connectRequests(message))
            queueFrame(request);
        queueFrame(message);
        return;
    }
    if (!isStopping())
        responder->answer(message, [this](const std::string& m) { deliverUnlessStopping(m); });
}

void RelayClientPrivate::sendOwnRequests()
{
    const bool wasConnected = sock >= 0;
    const std::vector<std::string> requests = responder->ownRequests(wasConnected);
    if (requests.empty())
        return;
    if (!wasConnected) {
        if (!connectToService())
            return; // the next ones are due later
        for (const std::string& request : responder->connectRequests(requests.front()))
            queueFrame(request);
    }
    for (const std::string& request : requests)
        queueFrame(request);
}

void RelayClientPrivate::queueFrame(const std::string& message)
{
    appendRelayFrame(outBuffer, channel, message.data(), message.size());
    if (responder) {
        unsent.emplace_back(outBuffer.size(), message);
        responder->sent(message);
    }
}

void RelayClientPrivate::deliver(const std::string& message)
{
    if (callback != nullptr)
        callback(reinterpret_cast<const unsigned char*>(message.data()), static_cast<int>(message.size()));
}

void RelayClientPrivate::deliverUnlessStopping(const std::string& message)
{
    if (!isStopping())
        deliver(message);
}

bool RelayClientPrivate::connectToService()
{
    if (!endpoint.valid) {
        goOffline(endpoint.error);
        return false;
    }
    const int family = endpoint.ipv6 ? AF_INET6 : AF_INET;
    sock = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (sock < 0) {
        goOffline(std::string("socket: ") + std::strerror(errno));
        return false;
    }
    int one = 1;
    ::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);

    sockaddr_storage addr {};
    socklen_t len = 0;
    if (endpoint.ipv6) {
        auto* a = reinterpret_cast<sockaddr_in6*>(&addr);
        a->sin6_family = AF_INET6;
        a->sin6_port = htons(static_cast<uint16_t>(endpoint.port));
        inet_pton(AF_INET6, endpoint.address.c_str(), &a->sin6_addr);
        len = sizeof *a;
    } else {
        auto* a = reinterpret_cast<sockaddr_in*>(&addr);
        a->sin_family = AF_INET;
        a->sin_port = htons(static_cast<uint16_t>(endpoint.port));
        inet_pton(AF_INET, endpoint.address.c_str(), &a->sin_addr);
        len = sizeof *a;
    }
    if (::connect(sock, reinterpret_cast<sockaddr*>(&addr), len) != 0 && errno != EINPROGRESS) {
        goOffline("cannot connect to " + endpoint.address + ":" + std::to_string(endpoint.port) + ": "
            + std::strerror(errno));
        return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kConnectTimeoutMs);
    for (;;) {
        if (isStopping())
            return false;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0) {
            goOffline("connection to the service timed out");
            return false;
        }
        pollfd fds[2] = { { sock, POLLOUT, 0 }, { wakeRead, POLLIN, 0 } };
        const int r = ::poll(fds, 2, static_cast<int>(left));
        if (r < 0 && errno != EINTR) {
            goOffline(std::string("poll: ") + std::strerror(errno));
            return false;
        }
        if (fds[1].revents & POLLIN)
            drainWake(); // messages queued meanwhile are picked up once connected
        if (fds[0].revents != 0) {
            int err = 0;
            socklen_t errLen = sizeof err;
            ::getsockopt(sock, SOL_SOCKET, SO_ERROR, &err, &errLen);
            if (err != 0) {
                goOffline("cannot connect to " + endpoint.address + ":" + std::to_string(endpoint.port) + ": "
                    + std::strerror(err));
                return false;
            }
            break;
        }
    }
    // The hello: an empty frame naming this connection's channel.
    appendRelayFrame(outBuffer, channel, nullptr, 0);
    connected = true;
    return true;
}

bool RelayClientPrivate::isStopping()
{
    std::lock_guard<std::mutex> lock(mutex);
    return stopping;
}

bool RelayClientPrivate::writeSome()
{
    while (outOffset < outBuffer.size()) {
        const ssize_t n
            = ::send(sock, outBuffer.data() + outOffset, outBuffer.size() - outOffset, MSG_NOSIGNAL);
        if (n > 0) {
            outOffset += static_cast<std::size_t>(n);
            while (!unsent.empty() && unsent.front().first <= outOffset)
                unsent.pop_front();
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return true;
        return false;
    }
    outBuffer.clear();
    outOffset = 0;
    unsent.clear();
    return true;
}

bool RelayClientPrivate::readSome()
{
    char buf[64 * 1024];
    for (;;) {
        const ssize_t n = ::recv(sock, buf, sizeof buf, 0);
        if (n > 0) {
            if (!decoder.feed(buf, static_cast<std::size_t>(n))) {
                dispatchFrames();
                goOffline(
                    "malformed data from the service (" + decoder.errorString() + "); connection dropped");
                return false;
            }
            dispatchFrames();
            if (isStopping())
                return true;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return true;
        goOffline(
            n == 0 ? "the service closed the connection" : std::string("recv: ") + std::strerror(errno));
        return false;
    }
}

void RelayClientPrivate::dispatchFrames()
{
    RelayFrame frame;
    while (decoder.next(frame)) {
        if (frame.channel == RelayChannel::Control && !frame.payload.empty()) {
            if (controlLine != nullptr && !isStopping())
                controlLine(frame.payload);
            continue;
        }
        if (frame.channel != channel || frame.payload.empty())
            continue; // hellos, control lines and strays are not messages for this client
        if (isStopping())
            return;
        if (responder && !responder->deliverable(frame.payload))
            continue;
        if (responder)
            responder->observe(frame.payload);
        deliver(frame.payload);
    }
}

void RelayClientPrivate::flushBeforeClose(int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (sock >= 0 && outOffset < outBuffer.size()) {
        if (!writeSome())
            return;
        if (outOffset >= outBuffer.size())
            break;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0)
            return;
        pollfd fd { sock, POLLOUT, 0 };
        ::poll(&fd, 1, static_cast<int>(left));
    }
    if (sock < 0)
        return;
    // Half-close and read to the service's end: closing with unread input would reset
    // the connection and could lose the last frames on the way to the service.
    ::shutdown(sock, SHUT_WR);
    const auto drainDeadline
        = std::min(deadline, std::chrono::steady_clock::now() + std::chrono::milliseconds(100));
    char buf[16 * 1024];
    for (;;) {
        const ssize_t n = ::recv(sock, buf, sizeof buf, 0);
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
            return;
        if (n > 0)
            continue;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            drainDeadline - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0)
            return;
        pollfd fd { sock, POLLIN, 0 };
        ::poll(&fd, 1, static_cast<int>(left));
    }
}

void RelayClientPrivate::run()
{
    connectToService();
    for (;;) {
        std::deque<std::string> batch;
        bool stop = false;
        std::string note;
        int flushMs = 0;
        {
            std::lock_guard<std::mutex> lock(mutex);
            batch.swap(outgoing);
            stop = stopping;
            note = doneNote;
            flushMs = flushTimeoutMs;
        }
        for (const auto& message : batch) {
            if (sock >= 0) {
                queueFrame(message);
            } else if (resumePending && !stop) {
                held.push_back(message);
            } else if (responder && !stop) {
                sendOffline(message);
            }
        }
        if (stop) {
            if (sock >= 0) {
                if (!note.empty())
                    appendRelayFrame(outBuffer, RelayChannel::Control, note.data(), note.size());
                flushBeforeClose(flushMs);
            }
            closeSocket();
            return;
        }
        pollfd fds[2] = { { wakeRead, POLLIN, 0 }, { -1, 0, 0 } };
        nfds_t count = 1;
        if (sock >= 0) {
            fds[1].fd = sock;
            fds[1].events = short(POLLIN | (outOffset < outBuffer.size() ? POLLOUT : 0));
            count = 2;
        }
        int timeoutMs = -1;
        if (responder && !resumePending) {
            const int ownIn = responder->msUntilOwnRequests();
            if (ownIn == 0) {
                sendOwnRequests();
                continue;
            }
            if (ownIn > 0)
                timeoutMs = ownIn;
        }
        if (resumePending && sock < 0) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                nextResumeAt - std::chrono::steady_clock::now())
                                  .count();
            if (left <= 0) {
                tryResume();
                continue;
            }
            timeoutMs = static_cast<int>(left);
        }
        const int r = ::poll(fds, count, timeoutMs);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            goOffline(std::string("poll: ") + std::strerror(errno));
            continue;
        }
        if (fds[0].revents & POLLIN)
            drainWake();
        if (count == 2 && sock >= 0) {
            if (fds[1].revents & (POLLIN | POLLHUP | POLLERR)) {
                if (!readSome())
                    continue;
            }
            if (sock >= 0 && (fds[1].revents & POLLOUT) && !writeSome())
                goOffline("the service connection broke while sending");
        }
    }
}

RelayClient::RelayClient(
    RelayChannel channel, MessageCallback callback, std::unique_ptr<OfflineResponder> responder)
    : d(std::make_unique<RelayClientPrivate>())
{
    d->channel = channel;
    d->callback = callback;
    d->responder = std::move(responder);
}

RelayClient::~RelayClient()
{
    if (!d)
        return;
    stop(std::string(), 0);
    if (!d)
        return;
    if (d->wakeRead >= 0)
        ::close(d->wakeRead);
    if (d->wakeWrite >= 0)
        ::close(d->wakeWrite);
}

void RelayClient::setControlLineHandler(ControlLineFn handler)
{
    d->controlLine = handler;
}

bool RelayClient::start(const SimEndpoint& endpoint)
{
    if (d->thread.joinable())
        return false;
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    d->wakeRead = fds[0];
    d->wakeWrite = fds[1];
    d->endpoint = endpoint;
    try {
        d->thread = std::thread([impl = d.get()] { impl->run(); });
    } catch (...) {
        return false;
    }
    return true;
}

bool RelayClient::send(const unsigned char* data, int size)
{
    if (!d)
        return false;
    if (size < 0 || (size > 0 && data == nullptr) || static_cast<std::uint32_t>(size) > kRelayMaxPayload)
        return false;
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        if (d->stopping || !d->thread.joinable())
            return false;
        d->outgoing.emplace_back(reinterpret_cast<const char*>(data), static_cast<std::size_t>(size));
    }
    d->wake();
    return true;
}

void RelayClient::stop(const std::string& doneNote, int flushTimeoutMs)
{
    if (!d)
        return;
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        if (!d->stopping) {
            d->stopping = true;
            d->doneNote = doneNote;
            d->flushTimeoutMs = flushTimeoutMs;
        }
    }
    if (d->thread.joinable()) {
        d->wake();
        if (d->thread.get_id() == std::this_thread::get_id()) {
            // done from inside the callback cannot join its own thread: let the thread end by
            // itself once the callback returns and keep its state alive for it.
            d->thread.detach();
            static_cast<void>(d.release());
            return;
        } else {
            d->thread.join();
        }
    }
}

} // namespace sim::engines
