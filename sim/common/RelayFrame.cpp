/*
 * Turns payloads into length-prefixed frames and cuts a received byte stream back into them. The
 * decoder's feed() adds bytes to a buffer, parse() moves each complete frame to a queue, and
 * next() hands them out in arrival order. A bad header stops decoding until reset(), but frames
 * queued before it can still be taken. The decoder has no lock of its own.
 */
#include "sim/common/RelayFrame.h"

#include <utility>

namespace sim {

// One comparison is enough because the channel values run from 0 without gaps and Control is the
// highest; a channel added above it must be named here.
bool isValidRelayChannel(std::uint8_t value)
{
    return value <= static_cast<std::uint8_t>(RelayChannel::Control);
}

const char* relayChannelName(RelayChannel channel)
{
    switch (channel) {
    case RelayChannel::Chat:
        return "chat";
    case RelayChannel::Audio:
        return "audio";
    case RelayChannel::Video:
        return "video";
    case RelayChannel::Qos:
        return "qos";
    case RelayChannel::Control:
        return "control";
    }
    return "unknown";
}

bool appendRelayFrame(std::string& out, RelayChannel channel, const char* data, std::size_t size)
{
    // Null data is accepted only with size 0, which is how an empty frame is made.
    if (size > kRelayMaxPayload || (size > 0 && data == nullptr))
        return false;
    const auto length = static_cast<std::uint32_t>(size);
    // Shifting byte by byte gives big-endian order on any host: a length of 1000 becomes 00 00 03
    // E8.
    char header[kRelayHeaderSize] = {
        static_cast<char>((length >> 24) & 0xff),
        static_cast<char>((length >> 16) & 0xff),
        static_cast<char>((length >> 8) & 0xff),
        static_cast<char>(length & 0xff),
        static_cast<char>(channel),
    };
    out.reserve(out.size() + kRelayHeaderSize + size);
    out.append(header, kRelayHeaderSize);
    if (size > 0)
        out.append(data, size);
    return true;
}

std::string encodeRelayFrame(RelayChannel channel, const std::string& payload)
{
    std::string out;
    // The result can be ignored, since a refused payload leaves the string empty.
    appendRelayFrame(out, channel, payload.data(), payload.size());
    return out;
}

bool RelayFrameDecoder::feed(const char* data, std::size_t size)
{
    // Tested before the size, so even an empty feed reports an earlier failure.
    if (failed_)
        return false;
    if (size == 0)
        return true;
    if (data == nullptr) {
        failed_ = true;
        error_ = "null input";
        return false;
    }
    buffer_.append(data, size);
    parse();
    return !failed_;
}

void RelayFrameDecoder::parse()
{
    std::size_t pos = 0;
    while (buffer_.size() - pos >= kRelayHeaderSize) {
        // Read as unsigned, because a signed char of 0x80 or more would spoil the length when
        // widened.
        const auto* h = reinterpret_cast<const unsigned char*>(buffer_.data() + pos);
        const std::uint32_t length = (std::uint32_t(h[0]) << 24) | (std::uint32_t(h[1]) << 16)
            | (std::uint32_t(h[2]) << 8) | std::uint32_t(h[3]);
        // Both header checks come before the wait for the payload, so a bad frame is refused once
        // its five header bytes are in.
        if (length > kRelayMaxPayload) {
            failed_ = true;
            error_ = "frame length " + std::to_string(length) + " above limit";
            break;
        }
        if (!isValidRelayChannel(h[4])) {
            failed_ = true;
            error_ = "unknown channel " + std::to_string(h[4]);
            break;
        }
        // The loop condition keeps this subtraction from wrapping. With 12 bytes buffered and a
        // length of 10, only 7 payload bytes are there, so the header stays and is read again on
        // the next feed.
        if (buffer_.size() - pos - kRelayHeaderSize < length)
            break;
        RelayFrame frame;
        frame.channel = static_cast<RelayChannel>(h[4]);
        frame.payload.assign(buffer_, pos + kRelayHeaderSize, length);
        frames_.push_back(std::move(frame));
        pos += kRelayHeaderSize + length;
    }
    if (failed_) {
        buffer_.clear();
        buffer_.shrink_to_fit();
        return;
    }
    // Erasing once after the loop moves the leftover bytes once, not once per frame.
    if (pos > 0)
        buffer_.erase(0, pos);
}

bool RelayFrameDecoder::next(RelayFrame& frame)
{
    if (frames_.empty())
        return false;
    frame = std::move(frames_.front());
    frames_.pop_front();
    return true;
}

void RelayFrameDecoder::reset()
{
    // Also drops complete frames that nobody has taken yet.
    buffer_.clear();
    frames_.clear();
    failed_ = false;
    error_.clear();
}

} // namespace sim
