/*
 * Checks the Qt message handler that stamps a log line, takes secrets out of it and hands it to
 * its sinks. A handler is in force from construction to destruction, so the tests build one in a
 * local scope, log through the usual Qt calls and look at what a RecordingSink received. The stamp
 * is checked apart from that through formatLine with a fixed time, also under foreign locales.
 * Further tests cover repeated sound service failures and text that must pass unchanged.
 */
#include "core/logging/DebugMessageHandler.h"
#include "tests/support/TestNames.h"

#include <QCoreApplication>
#include <QLocale>
#include <QLoggingCategory>
#include <QProcess>
#include <QRegularExpression>
#include <QTime>
#include <gtest/gtest.h>

#include <thread>

using core::DebugMessageHandler;

namespace {

Q_LOGGING_CATEGORY(testCategory, "brevont.test")

class RecordingSink : public brevont::domain::LoggerSink
{
public:
    // The order list is borrowed and may be shared by several sinks to show who was written to
    // first; null means the order is of no interest.
    RecordingSink(QString name, QStringList* order)
        : name_(std::move(name))
        , order_(order)
    {
    }
    void write(QtMsgType type, const QString& line) override
    {
        lines.append(line);
        types.append(type);
        if (order_)
            order_->append(name_);
        // Logs again while the handler is still delivering a line. If that message were passed on,
        // write would call itself without end.
        if (logWhileWriting)
            qWarning() << "sink logging from inside write";
    }
    QStringList lines;
    QList<QtMsgType> types;
    bool logWhileWriting = false;

private:
    QString name_;
    QStringList* order_;
};

struct LineFormatCase
{
    const char* label;
    QtMsgType type;
    const char* expected;
};

// gtest finds this overload by the argument's type and prints the label instead of the bytes of
// the struct.
void PrintTo(const LineFormatCase& c, std::ostream* os)
{
    *os << c.label;
}

class DebugLineFormat : public ::testing::TestWithParam<LineFormatCase>
{
};

TEST_P(DebugLineFormat, TimeTypeCategoryAndText)
{
    // Small parts show the zero padding: 9, 5, 7 and 42 ms must become 09:05:07:042.
    const QTime t(9, 5, 7, 42);
    EXPECT_EQ(DebugMessageHandler::formatLine(GetParam().type, "cat", "hello", t), GetParam().expected);
}

// QtInfoMsg has no word of its own and is written as Unknown.
INSTANTIATE_TEST_SUITE_P(Types, DebugLineFormat,
    ::testing::Values(LineFormatCase { "debug", QtDebugMsg, "[09:05:07:042] [Debug] cat --> hello" },
        LineFormatCase { "warning", QtWarningMsg, "[09:05:07:042] [Warning] cat --> hello" },
        LineFormatCase { "critical", QtCriticalMsg, "[09:05:07:042] [Critical] cat --> hello" },
        LineFormatCase { "fatal", QtFatalMsg, "[09:05:07:042] [Fatal] cat --> hello" },
        LineFormatCase { "info", QtInfoMsg, "[09:05:07:042] [Unknown] cat --> hello" }),
    testsupport::rowNamedBy(&LineFormatCase::label));

// Tools read the log: its stamps keep Latin digits whatever the language the program or the
// desktop is set to.
TEST(DebugLineFormat, StampIgnoresTheProgramsLocale)
{
    // The default locale belongs to the whole process, so it is saved here and put back before the
    // check, which keeps a failure from leaking into later tests.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    const QString line = DebugMessageHandler::formatLine(QtDebugMsg, "cat", "hello", QTime(11, 43, 48, 392));
    QLocale::setDefault(before);
    EXPECT_EQ(line, "[11:43:48:392] [Debug] cat --> hello");
}

// A helper for the next test, which runs it in a child process; the DISABLED_ prefix keeps it out
// of normal runs. The "line=" mark lets the parent find the text among gtest's own output.
TEST(DebugLineFormatChild, DISABLED_PrintLine)
{
    printf("line=%s\n",
        qPrintable(DebugMessageHandler::formatLine(QtDebugMsg, "cat", "hello", QTime(11, 43, 48, 392))));
}

TEST(DebugLineFormat, StampIgnoresTheDesktopsLocale)
{
    // The desktop's locale is taken from the environment of a starting process, so the check needs
    // a new one. This program starts itself, with a filter that picks only the helper above.
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LC_ALL outranks the other LC_ variables and those outrank LANG, so all are set; otherwise
    // one inherited from the machine could decide.
    for (const char* name : { "LC_ALL", "LC_TIME", "LC_NUMERIC", "LANG", "LANGUAGE" })
        env.insert(QString::fromLatin1(name), QStringLiteral("ar_EG.UTF-8"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
        { QStringLiteral("--gtest_also_run_disabled_tests"),
            QStringLiteral("--gtest_filter=DebugLineFormatChild.DISABLED_PrintLine") });
    ASSERT_TRUE(child.waitForFinished(30000));
    const QString output = QString::fromUtf8(child.readAllStandardOutput());
    EXPECT_TRUE(output.contains(QStringLiteral("line=[11:43:48:392] [Debug] cat --> hello"))) << qPrintable(output);
}

TEST(DebugMessageHandler, SinksInOrderOnceEachWithoutRecursion)
{
    QStringList order;
    auto first = std::make_shared<RecordingSink>("first", &order);
    auto second = std::make_shared<RecordingSink>("second", &order);
    // Only the second sink logs from within write. The order checked below has no extra entries,
    // so the nested message reached neither sink.
    second->logWhileWriting = true;
    {
        DebugMessageHandler handler;
        handler.setDebuggerOutputEnabled(false);
        handler.addSink(first).addSink(second);
        qCWarning(testCategory) << "from the GUI thread";
        // Joined inside the scope, so the handler is alive while the thread logs and this line
        // surely comes second.
        std::thread([] { qDebug("from another thread"); }).join();
    }
    qDebug("after the handler is gone"); // back to the previous handler
    // Two messages to two sinks make four entries; the line logged after the scope must not add a
    // fifth.
    EXPECT_EQ(order, (QStringList { "first", "second", "first", "second" }));
    ASSERT_EQ(first->lines.size(), 2);
    EXPECT_TRUE(
        QRegularExpression(R"(^\[\d\d:\d\d:\d\d:\d{3}\] \[Warning\] brevont\.test --> from the GUI thread$)")
            .match(first->lines[0])
            .hasMatch())
        << first->lines[0].toStdString();
    EXPECT_TRUE(first->lines[1].endsWith("[Debug] default --> from another thread"));
    EXPECT_EQ(first->lines, second->lines);
}

// Both parts are needed: secret must be gone, and kept must still be there, so blanking the whole
// line would fail as well.
struct SecretCase
{
    const char* label;
    const char* message;
    const char* secret;
    const char* kept;
};

void PrintTo(const SecretCase& c, std::ostream* os)
{
    *os << c.label;
}

class SecretsNeverReachASink : public ::testing::TestWithParam<SecretCase>
{
};

TEST_P(SecretsNeverReachASink, OnlyTheirSurroundingsAreWritten)
{
    const SecretCase& c = GetParam();
    auto sink = std::make_shared<RecordingSink>("s", nullptr);
    DebugMessageHandler handler;
    handler.setDebuggerOutputEnabled(false);
    handler.addSink(sink);
    // Passed as an argument to "%s", so a percent sign in a row would not be read as a format.
    qDebug("%s", c.message);
    ASSERT_EQ(sink->lines.size(), 1);
    EXPECT_FALSE(sink->lines[0].contains(c.secret)) << sink->lines[0].toStdString();
    EXPECT_TRUE(sink->lines[0].contains(c.kept)) << sink->lines[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(Messages, SecretsNeverReachASink,
    ::testing::Values(SecretCase { "login key in a query", "GET https://x.test/page?lk=ABCDEF123&lang=en",
                          "ABCDEF123", "lang=en" },
        SecretCase { "token of a deep link", "deep link brevont://login?token=TOK999", "TOK999",
            "brevont://login?token=" },
        SecretCase { "token in a deep link's path", "deep link brevont://login/TOK998/x?uid=1", "TOK998",
            "brevont://login/***?uid=1" },
        SecretCase { "token in a web address's path", "GET https://login/TOK997", "TOK997", "https://login/***" },
        SecretCase { "custom token in a path", "link brevont:CTK/TOK996 refused", "TOK996", "brevont:CTK/*** refused" },
        SecretCase { "password in JSON", "request {\"nickname\":\"bob\",\"password\":\"S3cr3t\"}", "S3cr3t",
            "\"nickname\":\"bob\"" },
        SecretCase { "one-time code", "otp=482913 accepted", "482913", "accepted" },
        SecretCase {
            "password after a colon", "sign in with password: hunter2", "hunter2", "sign in with password" },
        SecretCase { "token in forwarded arguments",
            "args --open-brevont-file x --url=brevont://ctk?uid=1&token=QQQ", "QQQ", "uid=1" },
        SecretCase {
            "access token in JSON", "{\"access_token\": \"eyJhbGci.x.y\"}", "eyJhbGci", "access_token" },
        SecretCase { "login key of a report address",
            "POST http://127.0.0.1:1/client/desktop/api/report/group?lang=en&bn=1&ct=2&ek=EK7Q2&id=5001",
            "EK7Q2", "&id=5001" }),
    testsupport::rowNamedBy(&SecretCase::label));

// With F and O for the two failures and d for the ordinary line, the input F F F d d F O O F must
// be written as F d d O F. Ordinary lines in between do not reset the memory of the last failure
// and are themselves repeated in full; only a different failure lets F through again.
TEST(DebugMessageHandler, ASoundServiceFailureRetriedOnItsTimerIsWrittenOnceUntilItChanges)
{
    auto sink = std::make_shared<RecordingSink>("s", nullptr);
    DebugMessageHandler handler;
    handler.setDebuggerOutputEnabled(false);
    handler.addSink(sink);
    const char* failed = "PulseAudioService: pa_context_connect() failed";
    const char* other = "PulseAudioService: Unable to create new pulseaudio context";
    // Two lines a try, and the tries go on; the library logs from its own thread too.
    qWarning("%s", failed);
    qWarning("%s", failed);
    std::thread([failed] { qWarning("%s", failed); }).join();
    qDebug("an ordinary line");
    qDebug("an ordinary line");
    qWarning("%s", failed);
    qWarning("%s", other);
    qWarning("%s", other);
    qWarning("%s", failed);
    QStringList texts;
    // Cuts off stamp, type and category, which vary or don't matter here; the 4 is the length of
    // "--> ".
    for (const QString& line : sink->lines)
        texts << line.mid(line.indexOf(QStringLiteral("--> ")) + 4);
    EXPECT_EQ(texts, (QStringList { failed, "an ordinary line", "an ordinary line", other, failed }))
        << texts.join('\n').toStdString();
}

// The words code and token alone must not trigger redaction. Here a plain space follows them,
// whereas the secrets above come after an equals sign, a colon or a slash.
TEST(DebugMessageHandler, OrdinaryTextIsLeftAlone)
{
    EXPECT_EQ(DebugMessageHandler::redactSecrets("error code 404: not found, token expired"),
        "error code 404: not found, token expired");
}

} // namespace
