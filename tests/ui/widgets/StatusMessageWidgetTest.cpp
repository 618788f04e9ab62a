// A status line: the first line only, markup shown as typed, emoji pictures but no smiley or
// typography rewriting, presence dots, the link colour of the next message, the link picture at the
// size it is given, and links opened through the link checker.

#include "ui/widgets/StatusMessageWidget.h"

#include "diduda/PlainText.h"
#include "duzi/display/DisplayScale.h"
#include "duzi/emojione/EmojiStorage.h"
#include "duzi/parser/EmojiImageHtml.h"
#include "duzi/parser/ParserFactory.h"
#include "support/OthersText.h"
#include "support/Shots.h"
#include "ui/url/UrlOpener.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QLabel>
#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

class StatusMessageWidgetTest : public ::testing::Test
{
protected:
    StatusMessageWidgetTest() { duzi::parser::createParserFactory(&emoji_, duzi::parser::emojiImageHtml); }
    ~StatusMessageWidgetTest() override
    {
        duzi::parser::destroyParserFactory();
        ui::url::setLinkChecker({});
    }

    static QString shownText(ui::widgets::StatusMessageWidget& widget)
    {
        QTextDocument document;
        document.setHtml(widget.textLabel()->text());
        return document.toPlainText();
    }
    static QImage presenceDot(ui::widgets::StatusMessageWidget& widget, int presence)
    {
        widget.setStatus(presence);
        const QLabel* icon = widget.findChild<QLabel*>();
        return icon ? icon->pixmap(Qt::ReturnByValue).toImage() : QImage();
    }

    duzi::emojione::EmojiStorage emoji_ { QStringLiteral(":/test/myuser/emoji/") };
};

TEST_F(StatusMessageWidgetTest, ShowsTheFirstLineWithItsMarkupAsTyped)
{
    struct Row {
        QString message;
        QString shown;
    };
    const Row rows[] = {
        { QStringLiteral("first\nsecond"), QStringLiteral("first") },
        { QStringLiteral("<b>bold</b> & <a href=\"x\">y</a>"), QStringLiteral("<b>bold</b> & <a href=\"x\">y</a>") },
        { QString(), QString() },
    };
    ui::widgets::StatusMessageWidget widget;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.message.toStdString());
        widget.setMessage(row.message, QString(), QSize());
        EXPECT_EQ(shownText(widget), row.shown);
        EXPECT_EQ(widget.message(), row.message);
    }
}

// Only links and emoji are turned into markup; other people's ":D" and "--" read as they typed them.
// Others' status lines are rich text (links, emoji): their controls never reach the screen. The
// label holds only the message, so its own override may run to the end of it.
TEST_F(StatusMessageWidgetTest, OthersLinesShowNoControls)
{
    ui::widgets::StatusMessageWidget widget;
    for (const testsupport::HostileText& hostile : testsupport::hostileTexts()) {
        if (hostile.text.contains(QChar(0x202e)))
            continue;
        SCOPED_TRACE(hostile.label);
        widget.setMessage(hostile.text + QStringLiteral(" at www.example.com"), QString(), QSize());
        EXPECT_TRUE(testsupport::shownAsOthersText(widget.textLabel()->document()->toPlainText(),
            QStringLiteral("%1 at www.example.com"), hostile.visible, true));
        EXPECT_TRUE(widget.textLabel()->hasMouseTracking()) << "the link is kept";
    }
}

TEST_F(StatusMessageWidgetTest, OnlyEmojiBecomePictures)
{
    const QString grinning = QString::fromUcs4(U"\U0001F600");
    struct Row {
        QString message;
        bool picture;
        QString shown;
    };
    const Row rows[] = {
        { QStringLiteral("hi :D"), false, QStringLiteral("hi :D") },
        { QStringLiteral("wait -- <<now>>"), false, QStringLiteral("wait -- <<now>>") },
        { QStringLiteral("hi ") + grinning, true, QStringLiteral("hi ") },
    };
    ui::widgets::StatusMessageWidget widget;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.message.toStdString());
        widget.setMessage(row.message, QString(), QSize());
        EXPECT_EQ(widget.textLabel()->text().contains(QStringLiteral("<img")), row.picture)
            << widget.textLabel()->text().toStdString();
        EXPECT_EQ(shownText(widget).remove(QChar::ObjectReplacementCharacter), row.shown);
    }
}

// Contact rows show status lines as the main window opens; the emoji catalogue is megabytes.
TEST(StatusMessageWidgetLoadingTest, PlainAsciiLinesLeaveTheEmojiCatalogueUnread)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString source = QStringLiteral(":/test/myuser/emoji/");
    QDirIterator files(source, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString from = files.next();
        const QString to = root.filePath(from.mid(source.size()));
        QDir().mkpath(QFileInfo(to).path());
        ASSERT_TRUE(QFile::copy(from, to)) << to.toStdString();
    }
    duzi::emojione::EmojiStorage catalogue { root.path() + QLatin1Char('/') };
    duzi::parser::createParserFactory(&catalogue, duzi::parser::emojiImageHtml);
    ui::widgets::StatusMessageWidget widget;
    for (const QString& line : { QStringLiteral("Hello from the sim"), QStringLiteral("back at 5 :D <b>x</b>"),
             QStringLiteral("see https://example.test/plan") }) {
        widget.setMessage(line, QString(), QSize());
        EXPECT_FALSE(widget.textLabel()->text().contains(QStringLiteral("<img"))) << line.toStdString();
    }
    // Read only now, after its files went: no picture for the emoji shows nothing was read before.
    ASSERT_TRUE(root.remove());
    widget.setMessage(QStringLiteral("hi ") + QString::fromUcs4(U"\U0001F600"), QString(), QSize());
    EXPECT_FALSE(widget.textLabel()->text().contains(QStringLiteral("<img"))) << widget.textLabel()->text().toStdString();
    duzi::parser::destroyParserFactory();
}

// Callers give the picture's size for the screen already; the line does not scale it again.
TEST_F(StatusMessageWidgetTest, TheLinkPictureKeepsTheSizeItIsGiven)
{
    overrideDisplayMetrics(192, 192, 1.0);
    ui::widgets::StatusMessageWidget widget;
    widget.setMessage(QStringLiteral("see www.example.com"), QStringLiteral(":/resources/images/common/status_url_white.svg"),
        QSize(22, 22));
    resetDisplayMetrics();
    const QString html = widget.textLabel()->text();
    EXPECT_TRUE(html.contains(QStringLiteral("width=22 height=22"))) << html.toStdString();
}

TEST_F(StatusMessageWidgetTest, PresenceZeroAndFourAreOffline)
{
    ui::widgets::StatusMessageWidget widget;
    const QImage offline = presenceDot(widget, 0);
    ASSERT_FALSE(offline.isNull());
    EXPECT_EQ(offline.size(), QSize(6, 6));
    EXPECT_EQ(presenceDot(widget, 4), offline);
    EXPECT_EQ(presenceDot(widget, 9), offline);
    EXPECT_NE(presenceDot(widget, 1), offline);
    EXPECT_NE(presenceDot(widget, 2), presenceDot(widget, 3));
}

TEST_F(StatusMessageWidgetTest, TheLinkColourCountsFromTheNextMessage)
{
    ui::widgets::StatusMessageWidget widget;
    widget.setMessage(QStringLiteral("see www.example.com"), QString(), QSize());
    const QString before = widget.textLabel()->text();
    ASSERT_TRUE(before.contains(QStringLiteral("href"))) << before.toStdString();
    widget.setLinkColor(QColor(QStringLiteral("#ff1795d2")));
    EXPECT_EQ(widget.textLabel()->text(), before);
    widget.setMessage(QStringLiteral("see www.example.com"), QString(), QSize());
    EXPECT_TRUE(widget.textLabel()->text().contains(QStringLiteral("#ff1795d2"), Qt::CaseInsensitive));
}

TEST_F(StatusMessageWidgetTest, AClickedLinkGoesToTheLinkChecker)
{
    QList<QUrl> checked;
    QWidget* checkedFor = nullptr;
    ui::url::setLinkChecker([&](const QUrl& url, QWidget* parent) {
        checked << url;
        checkedFor = parent;
    });
    ui::widgets::StatusMessageWidget widget;
    widget.setMessage(QStringLiteral("see www.example.com/stage"), QString(), QSize());
    emit widget.textLabel()->linkActivated(QStringLiteral("www.example.com/stage"));
    ASSERT_EQ(checked.size(), 1);
    EXPECT_EQ(checked.first(), QUrl(QStringLiteral("http://www.example.com/stage")));
    EXPECT_EQ(checkedFor, &widget);
}

class StatusMessageWidgetShots : public StatusMessageWidgetTest
{
};

// The conversation header's line: white on the accent colour, a link with its picture in front.
TEST_F(StatusMessageWidgetShots, HeaderLineWithALinkAndAnEmoji)
{
    testsupport::registerBundledFonts();
    QWidget host;
    host.setAutoFillBackground(true);
    QPalette accent = host.palette();
    accent.setColor(QPalette::Window, QColor(QStringLiteral("#1795D2")));
    host.setPalette(accent);
    host.resize(420, 24);
    auto* line = new ui::widgets::StatusMessageWidget(&host);
    line->setStatus(1);
    line->setMessage(QStringLiteral("Back at 5 :D see https://example.test/plan ") + QString::fromUcs4(U"\U0001F600"),
        QStringLiteral(":/resources/images/common/status_url_white.svg"), QSize(11, 11));
    line->setGeometry(0, 0, 420, 24);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    const QString html = line->textLabel()->text();
    EXPECT_EQ(html.count(QStringLiteral("<img")), 2) << html.toStdString(); // the link's picture and the emoji
    EXPECT_TRUE(shownText(*line).contains(QStringLiteral(":D")));
    if (qFuzzyCompare(host.devicePixelRatioF(), 1.0)) {
        EXPECT_FALSE(testsupport::saveShot(&host, QStringLiteral("status_line_header")).isEmpty());
    } else {
        QDir().mkpath(testsupport::shotsFolder());
        EXPECT_TRUE(host.grab().save(testsupport::shotsFolder() + QStringLiteral("/status_line_header@x.png")));
    }
}

} // namespace
