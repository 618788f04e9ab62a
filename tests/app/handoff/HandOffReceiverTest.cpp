#include "HandOffTestSupport.h"
#include "tests/data/deeplinks/RecordingDeepLinkHandler.h"
#include "tests/support/LogCapture.h"

#include "app/handoff/HandOffPayload.h"
#include "app/handoff/HandOffReceiver.h"
#include "data/deeplinks/DeepLinkExecutorImpl.h"
#include "duzi/ipc/LocalMessaging.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using handoff::encodeArguments;
using handoff::HandOffReceiver;
using handofftest::Recorder;
using testsupport::LogCapture;

namespace {

const QString program = QStringLiteral("/opt/brevont/brevont");

class HandOffReceiverTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        name_ = handofftest::uniqueServerName();
        receiver_ = std::make_unique<HandOffReceiver>(name_);
        ASSERT_TRUE(receiver_->isListening());
    }

    void attach()
    {
        receiver_->setBringToFront([this] { recorder_.calls << QStringLiteral("front"); });
        receiver_->setRequestHandler(recorder_.handler());
    }

    void deliver(const QStringList& arguments) { receiver_->onHandOffData(1, encodeArguments(arguments)); }

    QString name_;
    Recorder recorder_;
    std::unique_ptr<HandOffReceiver> receiver_;
};

TEST_F(HandOffReceiverTest, RaisesTheWindowThenSwitchesConfigurationThenRunsTheDeepLink)
{
    attach();
    recorder_.answer = true;
    QSignalSpy received(receiver_.get(), &HandOffReceiver::dataReceived);
    const QStringList arguments { program, QStringLiteral("--url"), QStringLiteral("brevont://join/42"),
        QStringLiteral("--open-brevont-file"), QStringLiteral("/tmp/dev.json") };

    ASSERT_TRUE(duzi::ipc::sendMessage(name_, encodeArguments(arguments)));

    ASSERT_TRUE(QTest::qWaitFor([&] { return recorder_.calls.size() >= 4; }, 5000))
        << recorder_.calls.join(' ').toStdString();
    EXPECT_EQ(recorder_.calls,
        (QStringList { QStringLiteral("front"), QStringLiteral("ask:/tmp/dev.json"),
            QStringLiteral("config:/tmp/dev.json"), QStringLiteral("link:brevont://join/42") }));
    ASSERT_EQ(received.count(), 1);
    EXPECT_EQ(received.at(0).at(1).toByteArray(), encodeArguments(arguments));
}

TEST_F(HandOffReceiverTest, WindowComesUpInsideTheSignalAndTheActionsInALaterTurn)
{
    attach();
    QStringList seenDuringSignal;
    QObject::connect(receiver_.get(), &HandOffReceiver::dataReceived, receiver_.get(),
        [&] { seenDuringSignal = recorder_.calls; });

    ASSERT_TRUE(
        duzi::ipc::sendMessage(name_, encodeArguments({ program, QStringLiteral("--url=brevont://home") })));

    ASSERT_TRUE(QTest::qWaitFor([&] { return recorder_.calls.size() >= 2; }, 5000));
    EXPECT_EQ(seenDuringSignal, QStringList { QStringLiteral("front") });
    EXPECT_EQ(recorder_.calls.last(), QStringLiteral("link:brevont://home"));
}

TEST_F(HandOffReceiverTest, UndecodablePayloadOnlyRaisesTheWindow)
{
    attach();
    LogCapture log;
    // Three strings announced, two present.
    const QByteArray payload = QByteArray::fromHex("00000003"
                                                   "00000002"
                                                   "002d"
                                                   "00000002"
                                                   "002d");

    ASSERT_TRUE(duzi::ipc::sendMessage(name_, payload));

    ASSERT_TRUE(QTest::qWaitFor([&] { return log.text().contains("(decoded)"); }, 5000));
    EXPECT_EQ(recorder_.calls, QStringList { QStringLiteral("front") });
    EXPECT_TRUE(log.text().contains("Received data from LocalServer: 16 bytes"));
    EXPECT_TRUE(log.text().contains("Received data from LocalServer (decoded): ()"));
}

TEST_F(HandOffReceiverTest, CommandLinesArrivingBeforeTheServicesAreHeldNotLost)
{
    QSignalSpy received(receiver_.get(), &HandOffReceiver::dataReceived);
    ASSERT_TRUE(duzi::ipc::sendMessage(
        name_, encodeArguments({ program, QStringLiteral("--url"), QStringLiteral("brevont://join/1") })));
    ASSERT_TRUE(duzi::ipc::sendMessage(
        name_, encodeArguments({ program, QStringLiteral("--url"), QStringLiteral("brevont://join/2") })));
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.count() == 2; }, 5000));
    QCoreApplication::processEvents();
    EXPECT_TRUE(recorder_.calls.isEmpty());

    attach();

    ASSERT_TRUE(QTest::qWaitFor([&] { return recorder_.calls.size() >= 4; }, 5000));
    EXPECT_EQ(recorder_.calls,
        (QStringList { QStringLiteral("front"), QStringLiteral("link:brevont://join/1"),
            QStringLiteral("front"), QStringLiteral("link:brevont://join/2") }));
}

struct QuestionCase
{
    const char* name;
    bool answer;
    QStringList expected;
};

void PrintTo(const QuestionCase& c, std::ostream* os)
{
    *os << c.name;
}

class ConfigFileQuestion : public HandOffReceiverTest, public ::testing::WithParamInterface<QuestionCase>
{
};

TEST_P(ConfigFileQuestion, SwitchesOnlyWhenTheUserAgrees)
{
    attach();
    recorder_.answer = GetParam().answer;
    deliver({ program, QStringLiteral("--open-brevont-file"), QStringLiteral("/home/u/evil.json") });
    EXPECT_EQ(recorder_.calls, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Answers, ConfigFileQuestion,
    ::testing::Values(QuestionCase { "No", false, { QStringLiteral("ask:/home/u/evil.json") } },
        QuestionCase { "Yes", true,
            { QStringLiteral("ask:/home/u/evil.json"), QStringLiteral("config:/home/u/evil.json") } }),
    [](const ::testing::TestParamInfo<QuestionCase>& info) { return info.param.name; });

TEST(HandOffReceiverQuestion, WithoutAQuestionNothingIsSwitched)
{
    Recorder recorder;
    auto actions = recorder.actions();
    actions.confirmConfigFile = nullptr;
    HandOffReceiver receiver(handofftest::uniqueServerName());
    receiver.setRequestHandler(std::make_shared<const handoff::ExternalRequestHandler>(actions));
    receiver.onHandOffData(
        1, encodeArguments({ program, QStringLiteral("--open-brevont-file=/tmp/a.json") }));
    EXPECT_TRUE(recorder.calls.isEmpty());
}

TEST_F(HandOffReceiverTest, CommandLineArrivingDuringTheQuestionWaitsItsTurn)
{
    Recorder& r = recorder_;
    auto actions = r.actions();
    bool nested = false;
    actions.confirmConfigFile = [&](const QString& path) {
        r.calls << QStringLiteral("ask:") + path;
        if (!nested) {
            nested = true;
            // What a nested event loop of the question box would deliver.
            deliver({ program, QStringLiteral("--url"), QStringLiteral("brevont://join/2") });
            r.calls << QStringLiteral("answered");
        }
        return true;
    };
    receiver_->setRequestHandler(std::make_shared<const handoff::ExternalRequestHandler>(actions));

    deliver({ program, QStringLiteral("--open-brevont-file"), QStringLiteral("/tmp/a.json"),
        QStringLiteral("--url"), QStringLiteral("brevont://join/1") });

    EXPECT_EQ(r.calls,
        (QStringList { QStringLiteral("ask:/tmp/a.json"), QStringLiteral("answered"),
            QStringLiteral("config:/tmp/a.json"), QStringLiteral("link:brevont://join/1"),
            QStringLiteral("link:brevont://join/2") }));
}

TEST_F(HandOffReceiverTest, ReceiverDestroyedDuringTheQuestionStopsCleanly)
{
    auto actions = recorder_.actions();
    actions.confirmConfigFile = [this](const QString&) {
        receiver_.reset();
        return true;
    };
    receiver_->setRequestHandler(std::make_shared<const handoff::ExternalRequestHandler>(actions));
    HandOffReceiver* raw = receiver_.get();
    raw->onHandOffData(1,
        encodeArguments({ program, QStringLiteral("--open-brevont-file=/tmp/a.json"),
            QStringLiteral("--url=brevont://join/1") }));
    EXPECT_FALSE(receiver_);
    // The switch itself still happens (the user said yes); the rest of the command line does not.
    EXPECT_EQ(recorder_.calls, QStringList { QStringLiteral("config:/tmp/a.json") });
}

struct SignInCase
{
    const char* name;
    const char* url;
    QStringList awaited;
    // Empty: the executor runs nothing.
    const char* call;
};

void PrintTo(const SignInCase& c, std::ostream* os)
{
    *os << c.name;
}

class ForwardedSignInLink : public HandOffReceiverTest, public ::testing::WithParamInterface<SignInCase>
{
};

// A forwarded link reaches the real executor as another program's: sign-in words run only while
// that sign-in waits.
TEST_P(ForwardedSignInLink, RunsOnlyWhileThatSignInIsAwaited)
{
    QStringList handled;
    brevont::data::DeepLinkExecutorImpl executor(
        std::make_unique<deeplinktest::RecordingDeepLinkHandler>(&handled), nullptr, nullptr);
    const QStringList awaited = GetParam().awaited;
    executor.setSignInWaiting([awaited](const QString& word) { return awaited.contains(word); });
    recorder_.executor
        = [&executor](const QUrl& url, brevont::domain::LinkOrigin origin) { executor.execute(url, origin); };
    attach();
    deliver({ program, QStringLiteral("--url"), QString::fromUtf8(GetParam().url) });
    ASSERT_EQ(recorder_.origins.size(), 1u);
    EXPECT_EQ(recorder_.origins.front(), brevont::domain::LinkOrigin::OtherProgram);
    const QStringList expected
        = *GetParam().call ? QStringList { QString::fromUtf8(GetParam().call) } : QStringList {};
    EXPECT_EQ(handled, expected);
}

INSTANTIATE_TEST_SUITE_P(Words, ForwardedSignInLink,
    ::testing::Values(SignInCase { "LoginRefused", "brevont://login/TOKEN", {}, "" },
        SignInCase { "LoginUpperCaseRefused", "brevont://LOGIN/TOKEN", {}, "" },
        SignInCase { "LoginWithoutHostRefused", "brevont:login/TOKEN", { QStringLiteral("login") }, "" },
        SignInCase { "CustomTokenRefused", "brevont://ctk?uid=1&token=T", {}, "" },
        SignInCase { "AppleRedirectRefused", "brevont://apple_redirect?id_token=T", {}, "" },
        SignInCase { "FacebookRedirectRefused", "brevont://facebook_redirect#access_token=T", {}, "" },
        SignInCase { "OtherWordAwaitedStillRefused", "brevont://apple_redirect?id_token=T",
            { QStringLiteral("login") }, "" },
        SignInCase { "AwaitedLoginRuns", "brevont://login/TOKEN", { QStringLiteral("login") },
            "loginWithToken(TOKEN)" },
        SignInCase { "AwaitedRedirectRuns", "brevont://facebook_redirect#access_token=T",
            { QStringLiteral("facebook_redirect") },
            "facebookRedirect(brevont://facebook_redirect#access_token=T)" },
        SignInCase { "GroupRuns", "brevont://group/42", {}, "openGroup(42)" },
        SignInCase { "ExitRuns", "brevont://exit", {}, "exitApplication()" },
        SignInCase { "RegisterRuns", "brevont://register?actionSource=x", {}, "showRegistration(0,x)" }),
    [](const ::testing::TestParamInfo<SignInCase>& info) { return info.param.name; });

TEST_F(HandOffReceiverTest, LogsHoldNoTokenOrArgumentValues)
{
    recorder_.answer = false;
    attach();
    LogCapture log;
    const QStringList arguments { program, QStringLiteral("--open-brevont-file=/home/u/SECRET-path.json"),
        QStringLiteral("--url"), QStringLiteral("brevont://login/SECRET-TOKEN?token=SECRET-VALUE&uid=7"),
        QStringLiteral("brevont://ctk?token=SECRET-CTK") };

    ASSERT_TRUE(duzi::ipc::sendMessage(name_, encodeArguments(arguments)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorder_.calls.size() >= 3; }, 5000));

    const QString text = log.text();
    EXPECT_FALSE(text.contains(QLatin1String("SECRET"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral(
        "Received data from LocalServer (decoded): (\"/opt/brevont/brevont\", \"--open-brevont-file=***\", "
        "\"--url\", \"brevont://login/***?uid=7&token=***\", \"brevont://ctk?token=***\")")))
        << text.toStdString();
    // The token did reach the executor, which needs it.
    EXPECT_TRUE(recorder_.calls.last().contains(QLatin1String("SECRET-VALUE")));
}

// The forwarded command line is logged with each link whole, as it was handed over, and only its
// credentials masked.
struct LoggedLinkCase
{
    const char* name;
    const char* argument;
    const char* logged;
};

class HandOffReceiverLogTest : public HandOffReceiverTest,
                               public ::testing::WithParamInterface<LoggedLinkCase>
{
};

TEST_P(HandOffReceiverLogTest, LogsTheLinkWholeWithOnlyItsCredentialsMasked)
{
    recorder_.answer = false;
    attach();
    LogCapture log;
    ASSERT_TRUE(
        duzi::ipc::sendMessage(name_, encodeArguments({ program, QString::fromUtf8(GetParam().argument) })));
    const QString expected = QStringLiteral("Received data from LocalServer (decoded): (\"%1\", \"%2\")")
                                 .arg(program, QString::fromUtf8(GetParam().logged));
    EXPECT_TRUE(QTest::qWaitFor([&] { return log.text().contains(expected); }, 5000))
        << log.text().toStdString();
    EXPECT_FALSE(log.text().contains(QLatin1String("SECRET"))) << log.text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Links, HandOffReceiverLogTest,
    ::testing::Values(
        LoggedLinkCase { "GroupLink", "-url=brevont://group/5002", "-url=brevont://group/5002" },
        LoggedLinkCase { "LinkWithItsQuery", "-url=brevont://join/42?source=menu&ref=tray",
            "-url=brevont://join/42?source=menu&ref=tray" },
        LoggedLinkCase { "LoginToken", "-url=brevont://login/SECRET-T", "-url=brevont://login/***" },
        LoggedLinkCase {
            "TokenInTheQuery", "brevont://ctk?uid=9&token=SECRET-T", "brevont://ctk?uid=9&token=***" },
        LoggedLinkCase { "CodeInTheFragment", "brevont://facebook_redirect#state=1&access_token=SECRET-T",
            "brevont://facebook_redirect#state=1&access_token=***" },
        LoggedLinkCase { "PasswordInTheUserPart", "-url=https://bob:SECRET-P@pages.test/a",
            "-url=https://bob@pages.test/a" }),
    [](const ::testing::TestParamInfo<LoggedLinkCase>& info) { return info.param.name; });

} // namespace
