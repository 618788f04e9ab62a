// The own-user panel against the simulated service: a status chosen in the pop-up, a custom message
// and the room broadcast switch reach the service, and its answers come back into the status line.

#include "EndToEndFixture.h"

#include "core/session/MyUserInfo.h"
#include "core/session/SessionController.h"
#include "core/session/SessionState.h"
#include "data/gateway/BvlibGateway.h"
#include "diduda/CheckBox.h"
#include "sim/core/Recorder.h"
#include "sim/core/SimService.h"
#include "tests/core/session/FakeSessionSettings.h"
#include "ui/helpers/StatusName.h"
#include "ui/myuser/MyStatusWidget.h"
#include "ui/myuser/MyUserWidget.h"
#include "ui/myuser/MyUserWidgetController.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QTextEdit>

#include <memory>

namespace {

class OwnStatusEndToEnd : public e2etest::EndToEndClient
{
protected:
    void SetUp() override
    {
        EndToEndClient::SetUp();
        if (HasFatalFailure())
            return;
        myInfo_ = std::make_unique<core::MyUserInfo>(gateway_, settings_);
        ui::MyUserServices services;
        services.myUserInfo = myInfo_.get();
        services.sessionState = state_.get();
        panel_ = std::make_unique<ui::MyUserWidgetController>(services);
        panel_->widget()->show();
        signInAsAlice();
        ASSERT_TRUE(QTest::qWaitFor([this] { return myInfo_->isLoaded(); }, kWaitMs));
    }

    void TearDown() override
    {
        quitAsTheProgramDoes();
        panel_.reset();
        myInfo_.reset();
        EndToEndClient::TearDown();
    }

    QWidget* part(const char* name) const
    {
        return panel_->widget()->findChild<QWidget*>(QString::fromLatin1(name));
    }
    QString statusLine() const
    {
        return panel_->widget()->findChild<QLabel*>(QStringLiteral("MyUserFull_Status_StatusText"))->text();
    }
    QString lastSummary(const char* name)
    {
        QString summary;
        for (const auto& r : sim().recorder().requests()) {
            if (r.name == QLatin1String(name))
                summary = r.summary;
        }
        return summary;
    }

    std::unique_ptr<core::MyUserInfo> myInfo_;
    std::unique_ptr<ui::MyUserWidgetController> panel_;
};

TEST_F(OwnStatusEndToEnd, StatusMessageAndBroadcastReachTheServiceAndComeBack)
{
    // alice's own status message from the world; the line reads "Online" only until it arrives.
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return statusLine() == QStringLiteral("Hello from the sim"); }, kWaitMs))
        << statusLine().toStdString();

    QTest::mouseClick(part("MyUserFull_Status_StatusButton"), Qt::LeftButton);
    QTest::mouseClick(part("MyUserFull_Status_ActionAway"), Qt::LeftButton);
    ASSERT_TRUE(sim().recorder().waitForRequest(94, kWaitMs));
    EXPECT_TRUE(lastSummary("CliModeChange").startsWith(QStringLiteral("mode 5")))
        << lastSummary("CliModeChange").toStdString();
    // Away, with the message kept: the line goes on showing the message.
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return ui::helpers::statusName(myInfo_->status()) == QStringLiteral("Away"); }, kWaitMs));
    EXPECT_EQ(statusLine(), QStringLiteral("Hello from the sim"));

    QTest::mouseClick(part("MyUserFull_Status_StatusButton"), Qt::LeftButton);
    // A click opens the message for editing with its text selected; typing replaces it.
    auto* edit = static_cast<QTextEdit*>(part("MyUserFull_Status_CustomStatusLabel"));
    QTest::mouseClick(edit->viewport(), Qt::LeftButton);
    QTest::keyClicks(edit, QStringLiteral("at lunch"));
    QTest::mouseClick(part("MyUserFull_Status_AcceptButton"), Qt::LeftButton);
    ASSERT_TRUE(sim().recorder().waitForRequest(94, kWaitMs, 2));
    EXPECT_EQ(lastSummary("CliModeChange"), QStringLiteral("mode 5 \"at lunch\""));
    EXPECT_TRUE(QTest::qWaitFor([this] { return statusLine() == QStringLiteral("at lunch"); }, kWaitMs));

    // Broadcasting with no room: the status name; the message stays stored for later.
    QTest::mouseClick(part("MyUserFull_Status_StatusButton"), Qt::LeftButton);
    static_cast<diduda::CheckBox*>(part("MyUserFull_Status_BroadcastCheckBox"))->click();
    ASSERT_TRUE(sim().recorder().waitForRequest(95, kWaitMs));
    EXPECT_EQ(lastSummary("CliSetShowGroupsImIn"), QStringLiteral("show 1"));
    EXPECT_TRUE(QTest::qWaitFor([this] { return statusLine() == QStringLiteral("Away"); }, kWaitMs));
    static_cast<diduda::CheckBox*>(part("MyUserFull_Status_BroadcastCheckBox"))->click();
    ASSERT_TRUE(sim().recorder().waitForRequest(95, kWaitMs, 2));
    EXPECT_TRUE(QTest::qWaitFor([this] { return statusLine() == QStringLiteral("at lunch"); }, kWaitMs));
    EXPECT_EQ(myInfo_->statusMessage(), QStringLiteral("at lunch"));
}

} // namespace
