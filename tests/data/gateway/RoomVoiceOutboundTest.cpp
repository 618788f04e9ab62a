// The bytes of the own voice requests, compared byte for byte.

#include "data/gateway/BvlibGateway.h"
#include "tests/support/OutboundBytes.h"
#include "tests/support/TestNames.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using brevont::data::BvlibGateway;
using brevont::domain::RoomId;
using namespace std::string_literals;

using RoomVoiceRequest = testsupport::OutboundCase<BvlibGateway>;
using RoomVoiceOutbound = testsupport::OutboundTest<BvlibGateway>;

namespace {

std::vector<RoomVoiceRequest> roomVoiceRequests()
{
    const RoomId room = RoomId::fromGroupId(1234); // the varint D2 09
    return {
        { "mute", [=](BvlibGateway& g) { g.groupMuteStateChange(room, true); },
            "\x08\x96\x01\x10\xD2\x09\x18\x01"s },
        { "unmute writes false", [=](BvlibGateway& g) { g.groupMuteStateChange(room, false); },
            "\x08\x96\x01\x10\xD2\x09\x18\x00"s },
        { "ask for the microphone", [=](BvlibGateway& g) { g.groupVoiceMikeRequest(room); },
            "\x08\x64\x10\xD2\x09"s },
        { "ask in a room without a group id",
            [](BvlibGateway& g) { g.groupVoiceMikeRequest(RoomId::fromTableId(3)); }, "\x08\x64\x10\x00"s },
        { "withdraw the own request names user 0",
            [=](BvlibGateway& g) { g.groupVoiceCancelMikeRequest(room); }, "\x08\x65\x10\xD2\x09\x18\x00"s },
        { "withdraw in a room without any id",
            [](BvlibGateway& g) { g.groupVoiceCancelMikeRequest(RoomId()); }, "\x08\x65\x10\x00\x18\x00"s },
    };
}

TEST_P(RoomVoiceOutbound, SendsExactlyItsBytes)
{
    testsupport::expectSendsExactly(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Requests, RoomVoiceOutbound, ::testing::ValuesIn(roomVoiceRequests()),
    testsupport::rowNamedBy(&RoomVoiceRequest::label));

} // namespace
