/*
 * Talks to the simulated service over a blocking TCP socket and turns the frames that come back
 * into events. Everything but raw bytes goes out through one path that frames a payload for a
 * channel; incoming bytes go through a decoder kept for the life of the client. until() and
 * expect() both read through next(), so an event taken by one is gone for the other. A chat test
 * connects, then calls startUp() and signIn() before it makes requests of its own.
 */
#include "tests/sim/service/RelayTestClient.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QHostAddress>

namespace sim::testing {

RelayTestClient::RelayTestClient(RelayChannel channel)
    : channel_(channel)
{
}

bool RelayTestClient::connectTo(quint16 port)
{
    socket_.connectToHost(QHostAddress::LocalHost, port);
    if (!socket_.waitForConnected(3000))
        return false;
    // The hello is an empty payload on the client's own channel and goes out before anything else.
    sendPayload(std::string(), channel_);
    return true;
}

void RelayTestClient::send(const google::protobuf::MessageLite& message)
{
    sendPayload(message.SerializeAsString(), channel_);
}

void RelayTestClient::sendPartial(const google::protobuf::MessageLite& message)
{
    sendPayload(message.SerializePartialAsString(), channel_);
}

void RelayTestClient::sendPayload(const std::string& payload, RelayChannel channel)
{
    const std::string frame = encodeRelayFrame(channel, payload);
    socket_.write(frame.data(), static_cast<qint64>(frame.size()));
    // Flushing hands the bytes to the system at once, with no event loop needed to write them.
    socket_.flush();
}

void RelayTestClient::sendRawBytes(const QByteArray& bytes)
{
    socket_.write(bytes);
    socket_.flush();
}

void RelayTestClient::sendDone()
{
    sendPayload("done chat", RelayChannel::Control);
}

bool RelayTestClient::next(ReceivedEvent* event, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    RelayFrame frame;
    for (;;) {
        // Frames already decoded come first, since one read can bring several; they are returned
        // even if the connection has closed since.
        while (decoder_.next(frame)) {
            if (frame.payload.empty())
                continue;
            SvrMsg header;
            // The type is 0 when the payload does not parse as a chat header.
            event->type = header.ParsePartialFromString(frame.payload) ? header.type() : 0;
            event->payload = std::move(frame.payload);
            event->channel = frame.channel;
            return true;
        }
        // One deadline covers the whole call: with 3000 ms allowed and 1200 gone, the next wait is
        // at most 1800.
        const qint64 left = timeoutMs - timer.elapsed();
        if (left <= 0 || socket_.state() != QAbstractSocket::ConnectedState)
            return false;
        // Waiting reports new data only, so bytes already buffered must skip the wait.
        if (socket_.bytesAvailable() == 0 && !socket_.waitForReadyRead(static_cast<int>(left)))
            return false;
        const QByteArray bytes = socket_.readAll();
        if (!decoder_.feed(bytes.constData(), static_cast<std::size_t>(bytes.size())))
            return false;
    }
}

std::vector<ReceivedEvent> RelayTestClient::until(int type, int timeoutMs)
{
    std::vector<ReceivedEvent> events;
    ReceivedEvent event;
    // The time-out applies to each event, not to the whole search. On failure the events read so
    // far are dropped.
    while (next(&event, timeoutMs)) {
        events.push_back(event);
        if (event.type == type)
            return events;
    }
    return {};
}

::testing::AssertionResult RelayTestClient::expect(
    int type, google::protobuf::MessageLite* out, int timeoutMs)
{
    ReceivedEvent event;
    if (!next(&event, timeoutMs))
        return ::testing::AssertionFailure() << "no event (expected type " << type << ")";
    // The mismatched event has been consumed, so a second call looks at the one after it.
    if (event.type != type)
        return ::testing::AssertionFailure() << "got type " << event.type << ", expected " << type;
    if (out && !out->ParseFromString(event.payload))
        return ::testing::AssertionFailure() << "type " << type << " does not parse completely";
    return ::testing::AssertionSuccess();
}

bool RelayTestClient::waitForClosed(int timeoutMs)
{
    if (socket_.state() == QAbstractSocket::UnconnectedState)
        return true;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        // False means a close or a time-out, which the final state check tells apart. Data that
        // arrives meanwhile is thrown away.
        if (!socket_.waitForReadyRead(static_cast<int>(timeoutMs - timer.elapsed())))
            break;
        socket_.readAll();
    }
    return socket_.state() == QAbstractSocket::UnconnectedState;
}

void RelayTestClient::disconnect()
{
    socket_.abort();
}

::testing::AssertionResult RelayTestClient::startUp()
{
    CliStartupData startup;
    startup.set_type(Cli_StartupData);
    startup.mutable_device_info()->set_device_uuid("3f1c2d4e-0000-4000-8000-000000000001");
    startup.mutable_device_info()->set_client_type(43);
    startup.add_bootstrap_endpoints("http://127.0.0.1/sim/bootstrap");
    send(startup);
    // The bootstrap answer must come first and the start-up answer directly after it.
    if (auto r = expect(Svr_BootstrapData, nullptr); !r)
        return r;
    return expect(Svr_StartupData, nullptr);
}

::testing::AssertionResult RelayTestClient::signIn(const QString& nickname, const QString& password)
{
    CliInitSession init;
    init.set_type(Cli_InitSession);
    init.set_nickname(nickname.toStdString());
    init.set_password(password.toStdString());
    init.set_uid(-1);
    init.mutable_auth_params()->set_language("en");
    send(init);
    const auto events = until(Svr_LoginRelatedStatusChangesCompleted);
    if (events.empty())
        return ::testing::AssertionFailure()
            << "sign-in of " << nickname.toStdString() << " did not complete";
    return ::testing::AssertionSuccess();
}

std::vector<int> typesOf(const std::vector<ReceivedEvent>& events)
{
    std::vector<int> out;
    for (const ReceivedEvent& e : events)
        out.push_back(e.type);
    return out;
}

} // namespace sim::testing
