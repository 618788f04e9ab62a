#include "core/events/Bus.h"
#include "core/events/MainWindowEvents.h"
#include "data/analytics/BigQuerryApi.h"
#include "data/qos/DataQosUnits.h"
#include "testkit/EnginePump.h"

#include "ServerEvents.pb.h"

#include <QSignalSpy>
#include <QSslError>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

using core::qos::LogMsgData;

// Every record a unit emits, in order.
struct DataUnitRecords
{
    explicit DataUnitRecords(core::qos::IQosUnit* unit)
    {
        QObject::connect(unit, &core::qos::IQosUnit::message, [this](const LogMsgData& r) { records.push_back(r); });
    }
    int size() const { return int(records.size()); }
    void clear() { records.clear(); }
    std::vector<LogMsgData> records;
};

LogMsgData recordAt(const DataUnitRecords& spy, int i)
{
    return spy.records.at(size_t(i));
}

TEST(BigQueryUnit, UploaderErrorsWithoutTheirQuery)
{
    brevont::big_query_api::BigQuerryApi uploader;
    brevont::data::qos::BigQueryUnit unit(&uploader);
    DataUnitRecords spy(&unit);
    const QUrl url(QStringLiteral("https://bq.example.test/v2/core?key=SECRET#f"));

    emit uploader.qosHttpError(url, 503, 0);
    ASSERT_EQ(spy.size(), 1);
    LogMsgData http = recordAt(spy, 0);
    EXPECT_EQ(std::make_tuple(http.component, http.category, http.event, http.level), std::make_tuple(4, 12, 11, 8));
    EXPECT_EQ(http.summary, QStringLiteral("http_error"));
    EXPECT_EQ(http.details[0], QStringLiteral("https://bq.example.test/v2/core"));
    EXPECT_EQ(http.detailNumbers[0], 503);
    EXPECT_EQ(http.detailNumbers[1], 0);

    spy.clear();
    emit uploader.qosSslErrors(url, {});
    EXPECT_EQ(spy.size(), 0);
    emit uploader.qosSslErrors(url,
        { QSslError(QSslError::CertificateExpired), QSslError(QSslError::HostNameMismatch),
            QSslError(QSslError::SelfSignedCertificate) });
    ASSERT_EQ(spy.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(recordAt(spy, i).summary, QStringLiteral("ssl_error"));
        EXPECT_EQ(recordAt(spy, i).details[0], QStringLiteral("https://bq.example.test/v2/core"));
    }
    EXPECT_EQ(recordAt(spy, 1).detailNumbers[0], int(QSslError::HostNameMismatch));
    EXPECT_EQ(recordAt(spy, 1).details[1], QSslError(QSslError::HostNameMismatch).errorString());
}

// Counts the buddy lists the chat channel delivers; registered after the unit, it hears each in
// the same dispatch, so once it has counted one the unit has handled it.
class BuddyListProbe : public brevont::vesk::bvlib::IMessageListener
{
public:
    BuddyListProbe() { brevont::vesk::bvlib::BvlibWrapper::instance()->addListener(this); }
    ~BuddyListProbe() { brevont::vesk::bvlib::BvlibWrapper::instance()->removeListener(this); }
    std::vector<int> handledTypes() override { return { Svr_BuddyList }; }
    void onMessage(int, const unsigned char*, int) override { ++count; }
    int count = 0;
};

TEST(NegativeUserIdUnit, BuddyEntriesAndOpenRequestsOfUidMinusOne)
{
    testkit::EnginePump chat;
    const bool ownBus = !core::events::Bus::isInitialized();
    if (ownBus)
        core::events::Bus::init();
    {
        auto unit = std::make_unique<brevont::data::qos::NegativeUserIdUnit>();
        BuddyListProbe probe;
        DataUnitRecords spy(unit.get());

        const auto deliver = [&probe](const std::vector<int>& uids) {
            SvrBuddyList list;
            list.set_type(Svr_BuddyList);
            for (int uid : uids) {
                SvrBuddy* b = list.add_buddies();
                b->set_uid(uid);
                b->set_nickname("n");
            }
            const std::string bytes = list.SerializeAsString();
            const int before = probe.count;
            brevont::vesk::bvlib::onBvlibEngineMessage(
                reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()));
            return QTest::qWaitFor([&] { return probe.count > before; }, 10000);
        };
        struct Case
        {
            std::vector<int> uids;
            int records;
        };
        const Case cases[] = { { { 1001, 1002 }, 0 }, { { -1, 1001, -1 }, 2 }, { {}, 0 } };
        for (const Case& c : cases) {
            SCOPED_TRACE(&c - cases);
            spy.clear();
            ASSERT_TRUE(deliver(c.uids));
            ASSERT_EQ(spy.size(), c.records);
            for (int i = 0; i < c.records; ++i) {
                const LogMsgData r = recordAt(spy, i);
                EXPECT_EQ(std::make_tuple(r.component, r.category, r.event, r.level), std::make_tuple(4, 8, 11, 16));
                EXPECT_EQ(r.summary, QStringLiteral("negative_uid_in_buddy_list"));
                EXPECT_TRUE(r.details[0].isNull());
            }
        }

        spy.clear();
        core::events::Bus::send(new core::events::OpenIm(0, QStringLiteral("zero")));
        core::events::Bus::send(new core::events::OpenIm(1002, QStringLiteral("bob")));
        EXPECT_EQ(spy.size(), 0);
        core::events::Bus::send(new core::events::OpenIm(-1, QStringLiteral("ghost")));
        ASSERT_EQ(spy.size(), 1);
        EXPECT_EQ(recordAt(spy, 0).summary, QStringLiteral("negative_uid_openim_deeplink"));
        EXPECT_EQ(recordAt(spy, 0).details[0], QStringLiteral("ghost"));
        EXPECT_FALSE(recordAt(spy, 0).details[1].isNull()); // no page: an empty text, still sent
        EXPECT_TRUE(recordAt(spy, 0).details[1].isEmpty());

        // Gone: neither road reports any more.
        unit.reset();
        core::events::Bus::send(new core::events::OpenIm(-1, QStringLiteral("ghost")));
        ASSERT_TRUE(deliver({ -1 }));
    }
    if (ownBus)
        core::events::Bus::teardown();
}

} // namespace
