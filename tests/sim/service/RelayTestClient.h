#pragma once

#include "sim/common/RelayFrame.h"

#include <gtest/gtest.h>

#include <QTcpSocket>

#include <string>
#include <vector>

namespace google::protobuf {
class MessageLite;
}

namespace sim::testing {

struct ReceivedEvent
{
    int type = 0;
    std::string payload;
    RelayChannel channel = RelayChannel::Chat;
};

// Speaks the relay protocol straight over TCP, as an engine library would, without one.
class RelayTestClient
{
public:
    explicit RelayTestClient(RelayChannel channel = RelayChannel::Chat);

    // Connects and sends the hello.
    bool connectTo(quint16 port);
    void send(const google::protobuf::MessageLite& message);
    // Serializes without the required-field check: a request the client must never send.
    void sendPartial(const google::protobuf::MessageLite& message);
    void sendPayload(const std::string& payload, RelayChannel channel);
    void sendRawBytes(const QByteArray& bytes);
    void sendDone();

    // The next event, waiting up to `timeoutMs`; false on time-out or a closed connection.
    bool next(ReceivedEvent* event, int timeoutMs = 3000);
    // Events up to and including the first of `type`; empty when it never came.
    std::vector<ReceivedEvent> until(int type, int timeoutMs = 3000);
    // Reads the next event and requires it to be of `type` and to parse completely into `out`.
    ::testing::AssertionResult expect(int type, google::protobuf::MessageLite* out, int timeoutMs = 3000);
    bool waitForClosed(int timeoutMs = 3000);
    // Drops the connection, as a crashed engine would.
    void disconnect();

    // Start-up, then sign-in with the sequence read to its end (type 111).
    ::testing::AssertionResult startUp();
    ::testing::AssertionResult signIn(const QString& nickname, const QString& password);

private:
    QTcpSocket socket_;
    RelayChannel channel_;
    RelayFrameDecoder decoder_;
};

std::vector<int> typesOf(const std::vector<ReceivedEvent>& events);

} // namespace sim::testing
