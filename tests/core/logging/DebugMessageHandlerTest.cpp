#include "core/logging/DebugMessageHandler.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTime>
#include <gtest/gtest.h>

#include <thread>

using core::DebugMessageHandler;

namespace {
Q_LOGGING_CATEGORY(testCategory, "brevont.test")

class RecordingSink : public brevont::data::LoggerSink
{
public:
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
} // namespace

TEST(DebugMessageHandler, LineFormat)
{
    const QTime t(9, 5, 7, 42);
    struct Case
    {
        QtMsgType type;
        const char* expected;
    } cases[] = {
        { QtDebugMsg, "[09:05:07:042] [Debug] cat --> hello" },
        { QtWarningMsg, "[09:05:07:042] [Warning] cat --> hello" },
        { QtCriticalMsg, "[09:05:07:042] [Critical] cat --> hello" },
        { QtFatalMsg, "[09:05:07:042] [Fatal] cat --> hello" },
        { QtInfoMsg, "[09:05:07:042] [Unknown] cat --> hello" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(DebugMessageHandler::formatLine(c.type, "cat", "hello", t), c.expected);
}

TEST(DebugMessageHandler, SinksInOrderOnceEachWithoutRecursion)
{
    QStringList order;
    auto first = std::make_shared<RecordingSink>("first", &order);
    auto second = std::make_shared<RecordingSink>("second", &order);
    second->logWhileWriting = true;
    {
        DebugMessageHandler handler;
        handler.setDebuggerOutputEnabled(false);
        handler.addSink(first).addSink(second);
        qCWarning(testCategory) << "from the GUI thread";
        std::thread([] { qDebug("from another thread"); }).join();
    }
    qDebug("after the handler is gone"); // back to the previous handler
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

TEST(DebugMessageHandler, SecretsNeverReachASink)
{
    struct Case
    {
        const char* message;
        const char* secret;
        const char* kept;
    } cases[] = {
        { "GET https://x.test/page?lk=ABCDEF123&lang=en", "ABCDEF123", "lang=en" },
        { "deep link brevont://login?token=TOK999", "TOK999", "brevont://login?token=" },
        { "request {\"nickname\":\"bob\",\"password\":\"S3cr3t\"}", "S3cr3t", "\"nickname\":\"bob\"" },
        { "otp=482913 accepted", "482913", "accepted" },
        { "sign in with password: hunter2", "hunter2", "sign in with password" },
        { "args --open-brevont-file x --url=brevont://ctk?uid=1&token=QQQ", "QQQ", "uid=1" },
        { "{\"access_token\": \"eyJhbGci.x.y\"}", "eyJhbGci", "access_token" },
    };
    auto sink = std::make_shared<RecordingSink>("s", nullptr);
    DebugMessageHandler handler;
    handler.setDebuggerOutputEnabled(false);
    handler.addSink(sink);
    for (const auto& c : cases)
        qDebug("%s", c.message);
    ASSERT_EQ(sink->lines.size(), int(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_FALSE(sink->lines[int(i)].contains(cases[i].secret)) << sink->lines[int(i)].toStdString();
        EXPECT_TRUE(sink->lines[int(i)].contains(cases[i].kept)) << sink->lines[int(i)].toStdString();
    }
    // Ordinary text is left alone.
    EXPECT_EQ(DebugMessageHandler::redactSecrets("error code 404: not found, token expired"),
        "error code 404: not found, token expired");
}
