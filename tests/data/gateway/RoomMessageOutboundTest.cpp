// The bytes of the room text requests, compared byte for byte.

#include "data/gateway/BvlibGateway.h"
#include "tests/support/OutboundBytes.h"
#include "tests/support/TestNames.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QString>

#include <functional>
#include <limits>
#include <string>
#include <vector>

using brevont::data::BvlibGateway;
using brevont::domain::RoomId;
using namespace std::string_literals;

using testsupport::hex;

using RoomMessageRequest = testsupport::OutboundCase<BvlibGateway>;
using RoomMessageRequests = testsupport::OutboundTest<BvlibGateway>;

namespace {

const RoomId kRoom = RoomId::fromGroupId(1234); // group id 1234 is the varint D2 09

std::vector<RoomMessageRequest> roomMessageRequests()
{
    const std::string sticker = "<pembed id=\"12\" name=\"wave\"/>";
    return {
        { "status message", [](BvlibGateway& g) { g.groupStaticMessage(kRoom, QStringLiteral("Topic")); },
            "\x08\x3A\x10\xD2\x09\x1A\x05Topic"s },
        { "status message of a room without a group id",
            [](BvlibGateway& g) { g.groupStaticMessage(RoomId::fromTableId(5), QString()); },
            "\x08\x3A\x10\x00\x1A\x00"s },
        { "text without a colour has no field 5",
            [](BvlibGateway& g) { g.groupMessage(kRoom, QStringLiteral("hi"), std::nullopt, 7); },
            "\x08\x35\x10\xD2\x09\x1A\x02hi\x22\x01"s
            "7" },
        { "text with a colour in upper-case hexadecimal",
            [](BvlibGateway& g) {
                g.groupMessage(kRoom, QStringLiteral("hi"), QColor(0x12, 0xAB, 0xCD), 42);
            },
            "\x08\x35\x10\xD2\x09\x1A\x02hi\x22\x02"s
            "42\x2A\x07#12ABCD" },
        { "pure red", [](BvlibGateway& g) { g.groupMessage(kRoom, QStringLiteral("x"), QColor(Qt::red), 1); },
            "\x08\x35\x10\xD2\x09\x1A\x01x\x22\x01"s
            "1\x2A\x07#FF0000" },
        { "a colour with alpha sends only red, green and blue",
            [](BvlibGateway& g) { g.groupMessage(kRoom, QStringLiteral("x"), QColor(1, 2, 3, 4), 1); },
            "\x08\x35\x10\xD2\x09\x1A\x01x\x22\x01"s
            "1\x2A\x07#010203" },
        { "text is UTF-8 and a large client number is written digit for digit",
            [](BvlibGateway& g) {
                g.groupMessage(kRoom, QString::fromUtf8("\xC3\x9F"), std::nullopt,
                    std::numeric_limits<brevont::domain::ClientMessageId>::max());
            },
            "\x08\x35\x10\xD2\x09\x1A\x02\xC3\x9F\x22\x0A"s
            "2147483647" },
        { "a negative client number keeps its sign",
            [](BvlibGateway& g) {
                g.groupMessage(kRoom, QStringLiteral("x"), std::nullopt,
                    std::numeric_limits<brevont::domain::ClientMessageId>::min());
            },
            "\x08\x35\x10\xD2\x09\x1A\x01x\x22\x0B"s
            "-2147483648" },
        { "sticker markup and never a colour",
            [](BvlibGateway& g) {
                g.groupStickerMessage(kRoom, QStringLiteral("12"), QStringLiteral("wave"), 3);
            },
            "\x08\x35\x10\xD2\x09\x1A\x1D"s + sticker + "\x22\x01"s + "3" },
        { "whisper", [](BvlibGateway& g) { g.groupUserWhisper(kRoom, 77, QStringLiteral("psst")); },
            "\x08\xC1\x01\x10\xD2\x09\x18\x4D\x22\x04psst"s },
        { "edit of a number above 2^53",
            [](BvlibGateway& g) { g.editRoomMessage(kRoom, 9007199254740993LL, QStringLiteral("ok")); },
            "\x08\xBB\x01\x10\xD2\x09\x1A\x10"s
            "9007199254740993\x22\x02ok" },
        { "edit to an empty text still sends the text field",
            [](BvlibGateway& g) { g.editRoomMessage(kRoom, 5, QString()); },
            "\x08\xBB\x01\x10\xD2\x09\x1A\x01"s
            "5\x22\x00"s },
        { "delete keeps a minus sign", [](BvlibGateway& g) { g.deleteRoomMessage(kRoom, -5); },
            "\x08\xBA\x01\x10\xD2\x09\x1A\x02-5"s },
        { "report of the largest number in a room without a group id",
            [](BvlibGateway& g) {
                g.reportInappropriate(
                    RoomId::fromTableId(77), std::numeric_limits<brevont::domain::ServerMessageId>::max());
            },
            "\x08\xBE\x01\x10\x00\x1A\x13"s
            "9223372036854775807" },
    };
}

TEST_P(RoomMessageRequests, SendsExactlyItsBytes)
{
    testsupport::expectSendsExactly(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Requests, RoomMessageRequests, ::testing::ValuesIn(roomMessageRequests()),
    testsupport::rowNamedBy(&RoomMessageRequest::label));

TEST(RoomMessageOutbound, StickerMarkupCarriesTheTextsAsGiven)
{
    const std::vector<std::string> sent = testsupport::bytesSentBy<BvlibGateway>([](BvlibGateway& g) {
        g.groupStickerMessage(kRoom, QStringLiteral("a b"), QString::fromUtf8("\xC3\xA9t\xC3\xA9"), 9);
    });
    ASSERT_EQ(sent.size(), 1u);
    const std::string markup = "<pembed id=\"a b\" name=\"\xC3\xA9t\xC3\xA9\"/>";
    EXPECT_NE(sent[0].find(markup), std::string::npos) << hex(sent[0]);
}

} // namespace
