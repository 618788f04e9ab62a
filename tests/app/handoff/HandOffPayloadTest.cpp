#include "app/handoff/HandOffPayload.h"
#include "app/handoff/HandOffConstants.h"

#include <QDataStream>
#include <QIODevice>

#include <gtest/gtest.h>

using handoff::decodeArguments;
using handoff::encodeArguments;

namespace {

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

TEST(HandOffPayload, EncodesTheDocumentedBytes)
{
    // Two strings: "ab" and "€" (one code unit), then a null and an empty string.
    const QStringList list { QStringLiteral("ab"), QString(QChar(0x20AC)), QString(), QLatin1String("") };
    EXPECT_EQ(encodeArguments(list).toHex(),
        QByteArray("00000004"
                   "00000004"
                   "00610062"
                   "00000002"
                   "20ac"
                   "ffffffff"
                   "00000000"));
}

TEST(HandOffPayload, RoundTripsAndMatchesTheStreamReader)
{
    const QStringList list { QStringLiteral("/usr/bin/brevont"), QStringLiteral("--url"),
        QStringLiteral("brevont://join/42?x=\u00e4\U0001F600"), QString(), QLatin1String("") };
    const QByteArray payload = encodeArguments(list);
    const QStringList decoded = decodeArguments(payload);
    EXPECT_EQ(decoded, list);
    ASSERT_EQ(decoded.size(), 5);
    EXPECT_TRUE(decoded.at(3).isNull());
    EXPECT_FALSE(decoded.at(4).isNull());

    // Whatever Qt's own reader makes of it, ours makes the same.
    QStringList streamed;
    QDataStream stream(payload);
    stream >> streamed;
    EXPECT_EQ(decoded, streamed);
}

struct DecodeCase
{
    const char* name;
    QByteArray payload;
    QStringList expected;
};

void PrintTo(const DecodeCase& c, std::ostream* os)
{
    *os << c.name;
}

class DecodeArguments : public ::testing::TestWithParam<DecodeCase>
{
};

TEST_P(DecodeArguments, GivesTheExpectedList)
{
    EXPECT_EQ(decodeArguments(GetParam().payload), GetParam().expected);
}

QByteArray announcing(quint32 count, const QByteArray& rest)
{
    QByteArray payload;
    QDataStream stream(&payload, QIODevice::WriteOnly);
    stream << count;
    return payload + rest;
}

QByteArray oneString(int bytes)
{
    QByteArray payload;
    QDataStream stream(&payload, QIODevice::WriteOnly);
    stream << quint32(1) << quint32(bytes);
    return payload + QByteArray(bytes, 'a');
}

QStringList emptyStrings(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QLatin1String("");
    return list;
}

const DecodeCase decodeCases[] = {
    { "Empty", QByteArray(), {} },
    { "ShortCount", hex("000000"), {} },
    { "ZeroCount", hex("00000000"), {} },
    { "HugeCountNothingAfter", hex("10000000"), {} },
    { "AllOnesCount", hex("ffffffff"), {} },
    { "ThreeAnnouncedTwoPresent",
        announcing(3,
            hex("00000002"
                "0061"
                "00000002"
                "0062")),
        {} },
    { "OddByteLength",
        hex("00000001"
            "00000003"
            "006100"),
        {} },
    { "LengthBeyondData",
        hex("00000001"
            "00000008"
            "0061"),
        {} },
    { "LengthWithoutData",
        hex("00000001"
            "000000"),
        {} },
    { "NullString",
        hex("00000001"
            "ffffffff"),
        QStringList { QString() } },
    { "TrailingBytesIgnored",
        hex("00000001"
            "00000002"
            "0061"
            "deadbeef"),
        QStringList { QStringLiteral("a") } },
    { "CountAtCap",
        announcing(handoff::maxHandOffArguments, QByteArray(4 * handoff::maxHandOffArguments, '\0')),
        emptyStrings(handoff::maxHandOffArguments) },
    { "CountOverCap",
        announcing(
            handoff::maxHandOffArguments + 1, QByteArray(4 * (handoff::maxHandOffArguments + 1), '\0')),
        {} },
    { "PayloadOverCap", oneString(handoff::maxHandOffPayloadBytes - 8 + 2), {} },
    { "PayloadAtCap", oneString(handoff::maxHandOffPayloadBytes - 8),
        QStringList { QString((handoff::maxHandOffPayloadBytes - 8) / 2, QChar(0x6161)) } },
};

INSTANTIATE_TEST_SUITE_P(Table, DecodeArguments, ::testing::ValuesIn(decodeCases),
    [](const ::testing::TestParamInfo<DecodeCase>& info) { return info.param.name; });

} // namespace
