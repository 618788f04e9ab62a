/*
 * Takes one PageServices value before any service exists and checks that it follows the service
 * locator as it fills. The same value is called with nothing registered, then with a user object
 * and a log in place, and again after the gateway's signal has given that user its data. A value
 * that kept what it found when it was made would go on answering 0 and false to the end.
 */
#include "core/qos/QosLogger.h"
#include "core/session/MyUserInfo.h"
#include "domain/session/MyUserInfoData.h"
#include "tests/core/session/FakeSessionSettings.h"
#include "tests/support/ShellServices.h"
#include "ui/web/WebEngineLoader.h"
#include "ui/web/WebEngineModule.h"

#include <gtest/gtest.h>

namespace {

class RecordingQosLog : public core::qos::QosLogger
{
public:
    bool log(const core::qos::LogMsgData& record) override
    {
        records << record;
        return true;
    }
    QVector<core::qos::LogMsgData> records;
};

TEST(ProgramPageServices, ReadTheLocatorAtEachCall)
{
    const ui::widgets::web::PageServices pages = ui::widgets::web::programPageServices();
    // Before start-up fills the locator: nothing, and nothing breaks.
    EXPECT_FALSE(pages.isUserLoaded());
    EXPECT_EQ(pages.userId(), 0);
    EXPECT_EQ(pages.profileCacheVersion(), 0);
    // There are no settings to write to yet, so the write is lost: the version still reads 0
    // further down, once the settings exist.
    pages.setProfileCacheVersion(1);
    pages.qosLog(core::qos::QosEventData(4, 12, 10, 8));

    auto gateway = std::make_shared<testsupport::RecordingServerGateway>();
    core::MyUserInfo me(gateway, std::make_shared<sessiontest::FakeSessionSettings>());
    RecordingQosLog qos;
    testsupport::ShellServices services([&](core::Core::Services& s) {
        s.myUserInfo = &me;
        s.qosManager = &qos;
    });
    // A registered user object is not enough to count as loaded; the data sent through the gateway
    // below makes it so.
    EXPECT_FALSE(pages.isUserLoaded());
    brevont::domain::MyUserInfoData data;
    data.uid = 4242;
    data.userAgent = QStringLiteral("BrevontKV/5 (Windows NT 10.0; Win64)");
    data.userAgentMode = 3;
    emit gateway->myInfoChanged(data);
    EXPECT_TRUE(pages.isUserLoaded());
    EXPECT_EQ(pages.userId(), 4242);
    EXPECT_EQ(pages.userAgent(), me.userAgent());
    EXPECT_FALSE(pages.userAgent().isEmpty());

    EXPECT_EQ(pages.profileCacheVersion(), 0);
    pages.setProfileCacheVersion(1);
    EXPECT_EQ(services.settings->webProfileCacheVersion, 1);
    EXPECT_EQ(pages.profileCacheVersion(), 1);

    core::qos::QosEventData record(4, 12, 10, 8);
    record.summary = QStringLiteral("QWebEnginePage::RenderProcessTerminated:3;9;https://pages.test/");
    pages.qosLog(record);
    ASSERT_EQ(qos.records.size(), 1);
    EXPECT_EQ(qos.records.first().summary, record.summary);
    EXPECT_EQ(qos.records.first().component, 4);
}

} // namespace
