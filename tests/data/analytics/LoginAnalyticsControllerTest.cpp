#include "data/analytics/LoginAnalyticsController.h"

#include "core/qos/QosLogger.h"
#include "support/RecordingAnalytics.h"
#include "support/ShellServices.h"

#include <gtest/gtest.h>

using brevont::domain::AuthFlow;
using brevont::domain::LoginError;
using brevont::domain::LoginType;

namespace {

class LoginQosRecorder : public core::qos::QosLogger
{
public:
    bool log(const core::qos::LogMsgData& record) override
    {
        records.push_back(record);
        return true;
    }
    std::vector<core::qos::LogMsgData> records;
};

class LoginAnalyticsControllerTest : public ::testing::Test
{
protected:
    testsupport::ShellServices shell;
    QStringList events;
    LoginQosRecorder qos;
    brevont::data::LoginAnalyticsController controller { nullptr, nullptr, nullptr,
        std::make_shared<testsupport::RecordingAnalytics>(&events), &qos, &shell.controller };
};

} // namespace

TEST_F(LoginAnalyticsControllerTest, SessionSignalsBecomeAnalyticsCalls)
{
    core::SessionController& s = shell.controller;
    emit s.analyticsLoggedInSuccessfully(1001, "alice", LoginType::Google);
    emit s.analyticsLoggingInNicknameLoaded("alice");
    emit s.analyticsLoggedOut("bye");
    emit s.analyticsSecretQuestionAsked();
    emit s.analyticsLoginFailed(LoginError::WrongCredentials, LoginType::Email);
    emit s.analyticsUserLogonHeartbeat(1001, "alice", LoginType::Phone);
    emit s.analyticsConnectionStateChanged("Failed", "e", "m");
    EXPECT_EQ(events,
        (QStringList { "userLoggedIn(1001,alice,0)", "loggingInNicknameLoaded(alice)", "userLoggedOut",
            "secretQuestionAsked", "loginFailed(0,4,true)", "userLogonHeartbeat(1001,alice,3)",
            "connectionStatusChanged(Failed,e,m)" }));
    EXPECT_TRUE(qos.records.empty());
}

// Which method starts are reported depends on the flow; the log-in flow holds until changed.
TEST_F(LoginAnalyticsControllerTest, FlowDecidesWhatIsReported)
{
    core::SessionController& s = shell.controller;
    struct Step
    {
        std::function<void()> emitIt;
        QStringList expected;
    };
    const std::vector<Step> steps {
        { [&] { emit s.analyticsSignupWithEmailStarted(); }, {} },
        { [&] { emit s.analyticsLoginWithEmailStarted(); }, { "loginMethodStarted(4)" } },
        { [&] { emit s.analyticsLoginWithPasswordStarted(); }, { "loginMethodStarted(5)" } },
        { [&] { emit s.analyticsRegistrationFailed("x"); }, { "loginFailed(12,5,true)" } },
        { [&] { emit s.firebaseUsersListLoaded({}, true, false); }, { "loginFailed(14,5,true)" } },
        { [&] { emit s.firebaseUsersListLoaded({ { 1, "a" } }, true, false); }, {} },
        { [&] { emit s.analyticsAuthFlowChanged(AuthFlow::SignUp); }, {} },
        { [&] { emit s.analyticsLoginWithEmailStarted(); }, {} },
        { [&] { emit s.analyticsSignupWithEmailStarted(); }, { "signUpMethodStarted(4)" } },
        { [&] { emit s.analyticsRegistrationFailed("x"); }, { "registrationFailed(12,5)" } },
        { [&] { emit s.firebaseUsersListLoaded({}, true, false); }, {} },
        { [&] { emit s.analyticsRegistrationSuccess(77, "newbie"); }, { "registrationCompleted(77,newbie,5)" } },
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        events.clear();
        steps[i].emitIt();
        EXPECT_EQ(events, steps[i].expected) << "step " << i;
    }
}

TEST_F(LoginAnalyticsControllerTest, FailedReauthenticationIsOneQosRecordOnly)
{
    emit shell.controller.analyticsReauthFailed();
    EXPECT_TRUE(events.isEmpty());
    ASSERT_EQ(qos.records.size(), 1u);
    const core::qos::LogMsgData& r = qos.records[0];
    EXPECT_EQ(r.component, 4);
    EXPECT_EQ(r.category, 8);
    EXPECT_EQ(r.event, 11);
    EXPECT_EQ(r.level, 16);
    EXPECT_EQ(r.value, 0);
    EXPECT_EQ(r.summary, "reauth_wrong");
    EXPECT_TRUE(r.details[0].isNull());
    EXPECT_EQ(r.detailNumbers[0], INT_MAX);
}
