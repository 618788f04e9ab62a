#include "core/Core.h"
#include "data/qos/Manager.h"

#include "QosLogMessage.pb.h"
#include "QosMessages.pb.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using core::qos::QosEventData;

namespace {

QosLogMessage parseQosRecord(const std::string& bytes)
{
    QosLogMessage m;
    EXPECT_TRUE(m.ParseFromString(bytes));
    return m;
}

QJsonObject qosDetails(const QosLogMessage& m)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(m.details())).object();
}

} // namespace

TEST(QosLogRecord, BareEventCarriesTheFourNumbersAndEmptyDetails)
{
    const QosLogMessage m = parseQosRecord(brevont::data::qos::makeQosLogMessage(QosEventData(4, 12, 10, 8)));
    EXPECT_EQ(m.type(), 1u);
    EXPECT_EQ(m.category(), 4);
    EXPECT_EQ(m.event(), 12);
    EXPECT_EQ(m.severity(), 10);
    EXPECT_EQ(m.value(), 8);
    EXPECT_TRUE(m.has_param());
    EXPECT_FALSE(m.has_text());
    EXPECT_FALSE(m.has_room_id());
    EXPECT_FALSE(m.has_server_host());
    EXPECT_FALSE(m.has_server_port());
    EXPECT_FALSE(m.has_extra_text());
    EXPECT_EQ(m.details(), "{}");
}

TEST(QosLogRecord, SetFieldsAndDetailsAreCarried)
{
    QosEventData e(1, 5, 1, 32);
    e.message = QStringLiteral("voice group connected");
    e.groupId = 77;
    e.roomId = 77;
    e.server = QStringLiteral("voice.test");
    e.port = 30077;
    e.texts[0] = QStringLiteral("extra");
    e.texts[2] = QStringLiteral("first detail");
    e.texts[10] = QLatin1String(""); // empty but set: kept
    e.detailInts[0] = 0;
    e.detailInts[8] = -3;
    const QosLogMessage m = parseQosRecord(brevont::data::qos::makeQosLogMessage(e));
    EXPECT_EQ(m.text(), "voice group connected");
    EXPECT_EQ(m.room_id(), 77);
    EXPECT_EQ(m.server_host(), "voice.test");
    EXPECT_EQ(m.server_port(), 30077);
    EXPECT_EQ(m.extra_text(), "extra");
    const QJsonObject details = qosDetails(m);
    EXPECT_EQ(details.value("details_str_1").toString(), "first detail");
    EXPECT_TRUE(details.contains("details_str_9"));
    EXPECT_FALSE(details.contains("details_str_2"));
    EXPECT_EQ(details.value("details_int_1").toInt(), 0);
    EXPECT_EQ(details.value("details_int_9").toInt(), -3);
    EXPECT_FALSE(details.contains("details_int_2"));
}

TEST(QosManager, RestartSendsFiltersAndStartupThenEventsGoOut)
{
    std::vector<std::string> sent;
    brevont::data::qos::Manager manager([&sent](const std::string& bytes) {
        sent.push_back(bytes);
        return true;
    });
    manager.setLevel(3);
    ASSERT_EQ(sent.size(), 2u);
    QosFilters filters;
    ASSERT_TRUE(filters.ParseFromString(sent[0]));
    EXPECT_EQ(filters.type(), QosMsgType_SetFilters);
    EXPECT_EQ(filters.level(), 3);
    QosStartup startup;
    ASSERT_TRUE(startup.ParseFromString(sent[1]));
    EXPECT_EQ(startup.type(), QosMsgType_Startup);
    EXPECT_FALSE(startup.has_user_id());

    manager.setUserId(42);
    ASSERT_EQ(sent.size(), 4u);
    ASSERT_TRUE(startup.ParseFromString(sent[3]));
    EXPECT_EQ(startup.user_id(), 42);

    EXPECT_TRUE(manager.log(QosEventData(1, 5, 5, 8)));
    ASSERT_EQ(sent.size(), 5u);
    EXPECT_EQ(parseQosRecord(sent[4]).severity(), 5);
}

TEST(QosManager, FreeLogReachesTheLocatorsManagerAndIsDroppedWithoutOne)
{
    // No locator: nothing happens.
    core::qos::log(QosEventData(1, 1, 1, 1));

    std::vector<std::string> sent;
    brevont::data::qos::Manager manager([&sent](const std::string& bytes) {
        sent.push_back(bytes);
        return false; // an engine that is not loaded
    });
    EXPECT_FALSE(manager.log(QosEventData(1, 1, 1, 1)));
    core::Core::init();
    core::Core::Services services;
    services.qosManager = &manager;
    core::Core::instance()->publish(services);
    core::qos::log(QosEventData(2, 3, 4, 5));
    core::Core::destroy();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(parseQosRecord(sent[1]).category(), 2);
}
