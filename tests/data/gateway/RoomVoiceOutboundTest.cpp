// The bytes of the own voice requests, compared byte for byte.

#include "data/gateway/BvlibGateway.h"
#include "tests/data/gateway/GatewayHarness.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using brevont::data::BvlibGateway;
using brevont::domain::RoomId;
using namespace std::string_literals;

using gatewaytest::hex;

namespace {

TEST(RoomVoiceOutbound, EachOperationSendsExactlyItsBytes)
{
    const RoomId room = RoomId::fromGroupId(1234); // the varint D2 09
    const struct
    {
        const char* label;
        std::function<void(BvlibGateway&)> call;
        std::string expected;
    } cases[] = {
        { "mute", [&](BvlibGateway& g) { g.groupMuteStateChange(room, true); },
            "\x08\x96\x01\x10\xD2\x09\x18\x01"s },
        { "unmute writes false", [&](BvlibGateway& g) { g.groupMuteStateChange(room, false); },
            "\x08\x96\x01\x10\xD2\x09\x18\x00"s },
        { "ask for the microphone", [&](BvlibGateway& g) { g.groupVoiceMikeRequest(room); },
            "\x08\x64\x10\xD2\x09"s },
        { "ask in a room without a group id",
            [](BvlibGateway& g) { g.groupVoiceMikeRequest(RoomId::fromTableId(3)); }, "\x08\x64\x10\x00"s },
        { "withdraw the own request names user 0",
            [&](BvlibGateway& g) { g.groupVoiceCancelMikeRequest(room); }, "\x08\x65\x10\xD2\x09\x18\x00"s },
        { "withdraw in a room without any id",
            [](BvlibGateway& g) { g.groupVoiceCancelMikeRequest(RoomId()); }, "\x08\x65\x10\x00\x18\x00"s },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<std::string> sent;
        BvlibGateway gateway([&sent](const std::string& b) { sent.push_back(b); });
        c.call(gateway);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(hex(sent[0]), hex(c.expected));
    }
}

} // namespace
