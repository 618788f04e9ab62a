// The bytes of the video and shared-video requests, compared byte for byte.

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

TEST(RoomVideoOutbound, EachOperationSendsExactlyItsBytes)
{
    const RoomId room = RoomId::fromGroupId(12);
    const struct
    {
        const char* label;
        std::function<void(BvlibGateway&)> call;
        std::string expected;
    } cases[] = {
        // The user goes into field 2 and the room into field 3 for viewing.
        { "start viewing", [&](BvlibGateway& g) { g.startVideoViewing(room, 34); },
            "\x08\x07\x10\x22\x18\x0C"s },
        { "stop viewing", [&](BvlibGateway& g) { g.stopVideoViewing(room, 34); },
            "\x08\x09\x10\x22\x18\x0C"s },
        { "stop viewing in a room without a group id",
            [](BvlibGateway& g) { g.stopVideoViewing(RoomId::fromTableId(9), 0); },
            "\x08\x09\x10\x00\x18\x00"s },
        // ... and the room into field 2 for publishing, with the two fixed parameters.
        { "start publishing", [&](BvlibGateway& g) { g.startVideoPublishing(room); },
            "\x08\x08\x10\x0C\x18\x05\x20\x80\x05"s },
        { "start publishing in a room without a group id",
            [](BvlibGateway& g) { g.startVideoPublishing(RoomId()); },
            "\x08\x08\x10\x00\x18\x05\x20\x80\x05"s },
        { "stop publishing", [&](BvlibGateway& g) { g.videoStopPublishToGroup(room); }, "\x08\x5A\x10\x0C"s },
        { "first H.264 publishing", [](BvlibGateway& g) { g.videoH264Published(); }, "\x08\x6D"s },
        { "first H.264 viewing as a free user", [](BvlibGateway& g) { g.videoH264Viewed(true); },
            "\x08\x6E\x10\x00"s },
        { "first H.264 viewing as a paying user", [](BvlibGateway& g) { g.videoH264Viewed(false); },
            "\x08\x6E\x10\x01"s },
        { "shared video with a position",
            [&](BvlibGateway& g) {
                g.youTubeControl(room, 7, QStringLiteral("abc"), QStringLiteral("T"), true, 1.5);
            },
            // video: 1 id, 2 position (eight little-endian bytes of 1.5), 3 flag, 5 value, 6 title
            "\x08\x79\x10\x0C\x1A\x15"
            "\x0A\x03"
            "abc"
            "\x11\x00\x00\x00\x00\x00\x00\xF8\x3F"
            "\x18\x01"
            "\x28\x07"
            "\x32\x01"
            "T"s },
        { "shared video without a position leaves field 2 unset",
            [&](BvlibGateway& g) {
                g.youTubeControl(room, 7, QStringLiteral("abc"), QString(), false, std::nullopt);
            },
            "\x08\x79\x10\x0C\x1A\x0B"
            "\x0A\x03"
            "abc"
            "\x18\x00"
            "\x28\x07"
            "\x32\x00"s },
        { "shared video with an empty id and a negative value",
            [](BvlibGateway& g) {
                g.youTubeControl(RoomId(), -1, QString(), QString::fromUtf8("\xC3\xA9"), false, 0.0);
            },
            "\x08\x79\x10\x00\x1A\x1C"
            "\x0A\x00"
            "\x11\x00\x00\x00\x00\x00\x00\x00\x00"
            "\x18\x00"
            "\x28\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x01"
            "\x32\x02\xC3\xA9"s },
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
