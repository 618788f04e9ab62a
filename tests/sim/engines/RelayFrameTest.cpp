#include "sim/common/RelayFrame.h"
#include "tests/sim/engines/RelayFrameBytes.h"
#include "tests/support/TestNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using sim::RelayChannel;
using sim::RelayFrame;
using sim::RelayFrameDecoder;

namespace {

std::vector<RelayFrame> drain(RelayFrameDecoder& decoder)
{
    std::vector<RelayFrame> frames;
    RelayFrame f;
    while (decoder.next(f))
        frames.push_back(f);
    return frames;
}

TEST(RelayFrame, EncodesBigEndianLengthThenChannelThenPayload)
{
    const std::string payload("\x08\x68\x00\x01", 4);
    EXPECT_EQ(
        sim::encodeRelayFrame(RelayChannel::Video, payload), relaytest::relayFrameHeader(4, 2) + payload);
    EXPECT_EQ(sim::encodeRelayFrame(RelayChannel::Qos, std::string(300, 'x')).substr(0, 5),
        relaytest::relayFrameHeader(300, 3));
    EXPECT_EQ(sim::encodeRelayFrame(RelayChannel::Chat, {}), relaytest::relayFrameHeader(0, 0));
}

TEST(RelayFrame, RefusesToEncodeAbovePayloadLimit)
{
    std::string out = "keep";
    const std::string big(sim::kRelayMaxPayload + 1, 'a');
    EXPECT_FALSE(sim::appendRelayFrame(out, RelayChannel::Chat, big.data(), big.size()));
    EXPECT_EQ(out, "keep");
}

TEST(RelayFrame, DecodesFramesSplitAtEveryByte)
{
    const std::string stream = sim::encodeRelayFrame(RelayChannel::Audio, "first")
        + sim::encodeRelayFrame(RelayChannel::Chat, "")
        + sim::encodeRelayFrame(RelayChannel::Video, std::string("\0\xff\x10", 3));
    RelayFrameDecoder decoder;
    std::vector<RelayFrame> frames;
    for (char c : stream) {
        ASSERT_TRUE(decoder.feed(&c, 1));
        for (auto& f : drain(decoder))
            frames.push_back(f);
    }
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0].channel, RelayChannel::Audio);
    EXPECT_EQ(frames[0].payload, "first");
    EXPECT_EQ(frames[1].channel, RelayChannel::Chat);
    EXPECT_TRUE(frames[1].payload.empty());
    EXPECT_EQ(frames[2].channel, RelayChannel::Video);
    EXPECT_EQ(frames[2].payload, std::string("\0\xff\x10", 3));
    EXPECT_EQ(decoder.pendingBytes(), 0u);
}

struct MalformedHeaderCase
{
    const char* name;
    std::string bytes;
};

void PrintTo(const MalformedHeaderCase& c, std::ostream* os)
{
    *os << c.name;
}

class MalformedRelayHeader : public ::testing::TestWithParam<MalformedHeaderCase>
{
};

std::vector<MalformedHeaderCase> malformedHeaderCases()
{
    return {
        { "length above the limit", relaytest::relayFrameHeader(sim::kRelayMaxPayload + 1, 0) },
        { "length 0xffffffff", relaytest::relayFrameHeader(0xffffffffu, 1) },
        { "unknown channel", relaytest::relayFrameHeader(1, 9) + "x" },
    };
}

TEST_P(MalformedRelayHeader, FailsWithoutAllocatingTheAnnouncedSize)
{
    const MalformedHeaderCase& c = GetParam();
    RelayFrameDecoder decoder;
    // A good frame before the bad header is still delivered.
    const std::string stream = sim::encodeRelayFrame(RelayChannel::Chat, "ok") + c.bytes;
    EXPECT_FALSE(decoder.feed(stream.data(), stream.size()));
    EXPECT_TRUE(decoder.failed());
    EXPECT_FALSE(decoder.errorString().empty());
    EXPECT_EQ(decoder.pendingBytes(), 0u);
    auto frames = drain(decoder);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].payload, "ok");
    // Once failed, nothing more is accepted.
    const std::string good = sim::encodeRelayFrame(RelayChannel::Chat, "later");
    EXPECT_FALSE(decoder.feed(good.data(), good.size()));
    EXPECT_TRUE(drain(decoder).empty());
}

INSTANTIATE_TEST_SUITE_P(Headers, MalformedRelayHeader, ::testing::ValuesIn(malformedHeaderCases()),
    testsupport::rowNamedBy(&MalformedHeaderCase::name));

TEST(RelayFrame, FrameAtTheLimitIsAccepted)
{
    const std::string payload(sim::kRelayMaxPayload, 'z');
    const std::string stream = sim::encodeRelayFrame(RelayChannel::Qos, payload);
    ASSERT_EQ(stream.size(), payload.size() + sim::kRelayHeaderSize);
    RelayFrameDecoder decoder;
    EXPECT_TRUE(decoder.feed(stream.data(), stream.size() - 1));
    EXPECT_TRUE(drain(decoder).empty());
    EXPECT_TRUE(decoder.feed(stream.data() + stream.size() - 1, 1));
    auto frames = drain(decoder);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].payload.size(), payload.size());
}

} // namespace
