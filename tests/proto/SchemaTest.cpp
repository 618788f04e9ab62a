// Every message of the engine schemas: complete instances round-trip, missing required
// fields fail the full parse, header views keep the rest, registries match the type enums.
#include "tests/proto/MessageCatalog.h"
#include "tests/proto/TypeRegistries.h"
#include "tests/support/Hex.h"

#include "AudioCommands.pb.h"
#include "AudioEvents.pb.h"
#include "ChatShared.pb.h"
#include "ClientRequests.pb.h"
#include "QosLogMessage.pb.h"
#include "QosMessages.pb.h"
#include "ServerEvents.pb.h"
#include "VideoCommands.pb.h"
#include "VideoEvents.pb.h"

#include <QByteArray>
#include <functional>
#include <google/protobuf/stubs/logging.h>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

using google::protobuf::MessageLite;
using testsupport::hex;
using testsupport::unhex;

namespace {

std::string completeBytes(const MessageCase& c)
{
    auto m = c.make();
    c.fillComplete(*m);
    std::string bytes;
    if (m->IsInitialized())
        m->SerializeToString(&bytes);
    return bytes;
}

// Header views: parse any message of the channel, report its type, keep the rest.
struct HeaderView
{
    std::unique_ptr<MessageLite> (*make)();
    bool (*hasType)(const MessageLite&);
    int (*type)(const MessageLite&);
};

template <typename H> HeaderView headerView()
{
    return { [] { return std::unique_ptr<MessageLite>(new H); },
        [](const MessageLite& m) { return static_cast<const H&>(m).has_type(); },
        [](const MessageLite& m) { return static_cast<int>(static_cast<const H&>(m).type()); } };
}

const std::map<std::string, HeaderView>& headers()
{
    static const std::map<std::string, HeaderView> views = {
        { "SvrMsg", headerView<SvrMsg>() },
        { "CliMsg", headerView<CliMsg>() },
        { "AudioMsg", headerView<AudioMsg>() },
        { "AudioEvt", headerView<AudioEvt>() },
        { "VideoMsg", headerView<VideoMsg>() },
        { "VideoEvt", headerView<VideoEvt>() },
        { "QosMsg", headerView<QosMsg>() },
    };
    return views;
}

TEST(Schema, CatalogCoversEveryMessageOnce)
{
    std::map<std::string, int> perFile;
    std::set<std::string> names;
    for (const MessageCase& c : messageCatalog()) {
        EXPECT_TRUE(names.insert(c.typeName).second) << c.typeName;
        ++perFile[c.schemaFile];
    }
    const std::map<std::string, int> expected = {
        { "ChatShared", 1 },
        { "ServerEvents", 193 },
        { "ClientRequests", 127 },
        { "AudioCommands", 26 },
        { "AudioEvents", 22 },
        { "VideoCommands", 23 },
        { "VideoEvents", 19 },
        { "QosMessages", 8 },
        { "QosLogMessage", 1 },
    };
    EXPECT_EQ(perFile, expected);
}

TEST(Schema, CompleteInstancesRoundTrip)
{
    for (const MessageCase& c : messageCatalog()) {
        SCOPED_TRACE(c.typeName);
        auto m = c.make();
        EXPECT_EQ(m->GetTypeName(), c.typeName);
        c.fillComplete(*m);
        ASSERT_TRUE(m->IsInitialized());
        std::string bytes;
        ASSERT_TRUE(m->SerializeToString(&bytes));

        auto parsed = c.make();
        ASSERT_TRUE(parsed->ParseFromString(bytes));
        EXPECT_EQ(hex(parsed->SerializeAsString()), hex(bytes));
    }
}

TEST(Schema, MissingRequiredFieldFailsTheFullParse)
{
    google::protobuf::LogSilencer quiet; // these parses are meant to fail
    int drops = 0;
    int nested = 0;
    for (const MessageCase& c : messageCatalog()) {
        for (const RequiredDrop& d : c.drops) {
            SCOPED_TRACE(std::string(c.typeName) + " without " + d.field);
            auto m = c.make();
            c.fillComplete(*m);
            d.drop(*m);
            EXPECT_FALSE(m->IsInitialized());
            std::string bytes;
            ASSERT_TRUE(m->SerializePartialToString(&bytes));

            auto full = c.make();
            EXPECT_FALSE(full->ParseFromString(bytes));
            // The partial parse would accept it: receivers must never use it.
            auto partial = c.make();
            EXPECT_TRUE(partial->ParsePartialFromString(bytes));
            ++drops;
            if (std::string(d.field).find('.') != std::string::npos)
                ++nested;
        }
    }
    EXPECT_GT(drops, 500);
    EXPECT_GT(nested, 15);
}

TEST(Schema, HeaderViewsReadTheTypeAndKeepTheRest)
{
    int checked = 0;
    for (const MessageCase& c : messageCatalog()) {
        if (!c.header)
            continue;
        SCOPED_TRACE(c.typeName);
        const std::string bytes = completeBytes(c);
        ASSERT_FALSE(bytes.empty());
        const HeaderView& view = headers().at(c.header);
        auto header = view.make();
        ASSERT_TRUE(header->ParseFromString(bytes));
        EXPECT_TRUE(view.hasType(*header));
        EXPECT_EQ(view.type(*header), c.typeNumber);
        EXPECT_EQ(hex(header->SerializeAsString()), hex(bytes));
        ++checked;
    }
    EXPECT_EQ(checked, 379); // all but the 41 records without a type
}

TEST(Schema, LogRecordParsesOnEveryChannel)
{
    google::protobuf::LogSilencer quiet; // these parses are meant to fail
    QosLogMessage record;
    record.set_type(9001);
    record.set_category(1);
    record.set_event(2);
    record.set_severity(3);
    record.set_value(4);
    record.set_flag(true);
    const std::string bytes = record.SerializeAsString();

    SvrMsg svr;
    ASSERT_TRUE(svr.ParseFromString(bytes));
    EXPECT_EQ(svr.type(), Svr_QosLogMessage);
    AudioEvt audio;
    ASSERT_TRUE(audio.ParseFromString(bytes));
    EXPECT_EQ(audio.type(), AudioEvtType_QosLogMessage);
    VideoEvt video;
    ASSERT_TRUE(video.ParseFromString(bytes));
    EXPECT_EQ(video.type(), Video_QosLogMessage);
    QosMsg qos;
    ASSERT_TRUE(qos.ParseFromString(bytes));
    EXPECT_EQ(qos.type(), QosMsgType_QosLogMessage);

    // An engine record with only fields 1 to 4 is not a record.
    QosLogMessage shortRecord;
    EXPECT_FALSE(shortRecord.ParseFromString(unhex("08 A9 46 10 01 18 02 20 03")));
}

// The enum behind each registry, seen through its generated functions.
struct EnumFunctions
{
    bool (*isValid)(int);
    const std::string& (*name)(int);
};

template <typename E, bool (*Valid)(int), const std::string& (*Name)(E)> EnumFunctions enumFunctions()
{
    return { Valid, [](int v) -> const std::string& { return Name(static_cast<E>(v)); } };
}

TEST(Schema, TypeRegistriesMatchTheEnumsOneForOne)
{
    google::protobuf::LogSilencer quiet; // these parses are meant to fail
    const std::map<std::string, EnumFunctions> enumsByName = {
        { "SvrMsgType", enumFunctions<SvrMsgType, SvrMsgType_IsValid, SvrMsgType_Name>() },
        { "CliMsgType", enumFunctions<CliMsgType, CliMsgType_IsValid, CliMsgType_Name>() },
        { "AudioMsgType", enumFunctions<AudioMsgType, AudioMsgType_IsValid, AudioMsgType_Name>() },
        { "AudioEvtType", enumFunctions<AudioEvtType, AudioEvtType_IsValid, AudioEvtType_Name>() },
        { "VideoMsgType", enumFunctions<VideoMsgType, VideoMsgType_IsValid, VideoMsgType_Name>() },
        { "VideoEvtType", enumFunctions<VideoEvtType, VideoEvtType_IsValid, VideoEvtType_Name>() },
        { "QosMsgType", enumFunctions<QosMsgType, QosMsgType_IsValid, QosMsgType_Name>() },
    };
    // The first value of each type enum, the default of every type field of its channel.
    const std::map<std::string, int> firstValue
        = { { "SvrMsgType", 1 }, { "CliMsgType", 1 }, { "AudioMsgType", 1 }, { "AudioEvtType", 1 },
              { "VideoMsgType", 1 }, { "VideoEvtType", 1 }, { "QosMsgType", 1 } };
    std::map<std::string, const MessageCase*> byName;
    for (const MessageCase& c : messageCatalog())
        byName[c.typeName] = &c;

    const std::map<std::string, size_t> expectedSizes
        = { { "SvrMsgType", 160 }, { "CliMsgType", 128 }, { "AudioMsgType", 25 }, { "AudioEvtType", 23 },
              { "VideoMsgType", 22 }, { "VideoEvtType", 19 }, { "QosMsgType", 11 } };
    ASSERT_EQ(typeRegistries().size(), enumsByName.size());
    for (const Registry& r : typeRegistries()) {
        SCOPED_TRACE(r.enumName);
        const EnumFunctions& e = enumsByName.at(r.enumName);
        EXPECT_EQ(r.rows.size(), expectedSizes.at(r.enumName));
        std::set<int> numbers;
        for (const RegistryRow& row : r.rows) {
            SCOPED_TRACE(row.valueName);
            numbers.insert(row.number);
            EXPECT_TRUE(e.isValid(row.number));
            EXPECT_EQ(e.name(row.number), row.valueName);
            if (!row.message)
                continue;
            auto it = byName.find(row.message);
            ASSERT_NE(it, byName.end()) << row.message;
            const MessageCase& c = *it->second;
            if (!c.typeOf) {
                // A record that only travels inside another message (its number is never sent).
                EXPECT_EQ(std::string(c.typeName), "CliDeviceInfo");
                continue;
            }
            // A concrete message of this type, read by its channel's header, reports this number.
            auto m = c.make();
            std::string typeOnly = unhex("08");
            uint64_t v = static_cast<uint64_t>(static_cast<int64_t>(row.number));
            do {
                char b = static_cast<char>(v & 0x7F);
                v >>= 7;
                if (v)
                    b = static_cast<char>(b | 0x80);
                typeOnly.push_back(b);
            } while (v);
            ASSERT_TRUE(m->ParsePartialFromString(typeOnly));
            EXPECT_EQ(c.typeOf(*m), row.number) << row.message << " does not take type " << row.number;
            std::string again;
            ASSERT_TRUE(m->SerializePartialToString(&again));
            EXPECT_EQ(hex(again), hex(typeOnly));
            // The type field defaults to the enum's first value, never to the message's own number;
            // the log record's plain number defaults to 0.
            EXPECT_EQ(c.typeOf(*c.make()),
                std::string(c.typeName) == "QosLogMessage" ? 0 : firstValue.at(r.enumName));
            if (c.header && std::string(c.typeName) != "QosLogMessage") {
                auto header = headers().at(c.header).make();
                ASSERT_TRUE(header->ParsePartialFromString(again));
                EXPECT_EQ(headers().at(c.header).type(*header), row.number);
                EXPECT_EQ(
                    headers().at(c.header).type(*headers().at(c.header).make()), firstValue.at(r.enumName));
            }
        }
        // Nothing valid outside the table.
        int valid = 0;
        for (int n = -20; n <= 10000; ++n)
            valid += e.isValid(n) ? 1 : 0;
        EXPECT_EQ(valid, static_cast<int>(numbers.size()));
        EXPECT_EQ(numbers.size(), r.rows.size());
    }
}

} // namespace
