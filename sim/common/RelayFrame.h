#pragma once

// Relay frame between the engine libraries and the simulated service.
//
//   offset 0: payload length, 4 bytes, big-endian (bytes after the channel byte)
//   offset 4: channel, 1 byte (0 chat, 1 audio, 2 video, 3 QoS, 4 control)
//   offset 5: payload, the serialized message unchanged (may be empty)
//
// Each engine channel opens its own connection and, once connected, first sends an
// empty frame of its channel (the hello): it tells the service which channel that
// connection carries, so events can be pushed before the client has sent anything.
// Control frames (channel 4) carry one ASCII line about the relay itself, never a message:
//   "done <channel name> [argument]"  sent by a relay just before it closes in done,
//                                      e.g. "done qos 1000", "done chat".
//   "fps N"                            sent by the service to the video engines: the stand-in
//                                      draws N pictures a second (1 to 60); the client never sees it.
// No real message serializes to zero bytes (field 1, the type, is required), so an
// empty payload is never a message in either direction; receivers skip it.
//
// Qt-free on purpose: the same code is compiled into the engine libraries,
// which are loaded into the client and must not create Qt objects.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

namespace sim {

enum class RelayChannel : std::uint8_t { Chat = 0, Audio = 1, Video = 2, Qos = 3, Control = 4 };

constexpr std::size_t kRelayHeaderSize = 5;
// A peer announcing more than this is broken or hostile: drop the connection.
constexpr std::uint32_t kRelayMaxPayload = 16u * 1024u * 1024u;

bool isValidRelayChannel(std::uint8_t value);
const char* relayChannelName(RelayChannel channel);

struct RelayFrame
{
    RelayChannel channel = RelayChannel::Chat;
    std::string payload;
};

// Appends one frame to `out`. Returns false (and leaves `out` untouched) when the
// payload is larger than kRelayMaxPayload.
bool appendRelayFrame(std::string& out, RelayChannel channel, const char* data, std::size_t size);
// Convenience form; returns an empty string when the payload is too large.
std::string encodeRelayFrame(RelayChannel channel, const std::string& payload);

// Incremental decoder: feed whatever arrived from the socket, then take complete frames.
// Never allocates more than what was actually received; a header announcing more than
// kRelayMaxPayload or naming an unknown channel puts the decoder into the failed state,
// after which it accepts nothing (the connection should be closed).
class RelayFrameDecoder
{
public:
    // Returns false once the stream is malformed.
    bool feed(const char* data, std::size_t size);
    // Moves the next complete frame into `frame`; false when none is complete.
    bool next(RelayFrame& frame);

    bool failed() const { return failed_; }
    const std::string& errorString() const { return error_; }
    // Bytes received but not yet part of a complete frame.
    std::size_t pendingBytes() const { return buffer_.size(); }
    void reset();

private:
    void parse();

    std::string buffer_;
    std::deque<RelayFrame> frames_;
    bool failed_ = false;
    std::string error_;
};

} // namespace sim
