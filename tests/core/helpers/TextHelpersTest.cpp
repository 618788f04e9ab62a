/*
 * Compares the text helpers' results with exact strings: chat text turned into HTML, a paragraph
 * wrapper, URL query edits, file reading and the GUI thread check. The chat tests share a fixture
 * that loads the emoji storage and then builds the parser factory on it, undoing both after each
 * test. The other tests need no fixture and share no state.
 */
#include "tests/support/LogCapture.h"

#include "core/helpers/TextHelpers.h"
#include "core/helpers/UrlQueryItems.h"
#include "duzi/emojione/Emoji.h"
#include "duzi/emojione/EmojiStorage.h"
#include "duzi/parser/ParserFactory.h"

#include <QTemporaryDir>
#include <QThread>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <memory>

using namespace core::helpers;

namespace {

class StatusMessageHtmlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        storage = std::make_unique<duzi::emojione::EmojiStorage>(QStringLiteral(":/test/helpers/emoji/"));
        // A fatal failure here makes gtest skip the test body, so missing emoji data is not
        // mistaken for wrong HTML.
        ASSERT_NE(storage->emojiByText(grinning), nullptr) << "fixture not loaded";
        // The renderer prints its arguments, which shows that size and flag reach it unchanged: 16
        // by 16 with true gives "[1f600 16x16 1]".
        duzi::parser::createParserFactory(
            storage.get(), [](duzi::emojione::Emoji* emoji, const QSize& size, bool flag) {
                return QStringLiteral("[%1 %2x%3 %4]")
                    .arg(emoji->unicode())
                    .arg(size.width())
                    .arg(size.height())
                    .arg(flag);
            });
    }
    void TearDown() override
    {
        // The factory was given a raw pointer to the storage, so it goes first.
        duzi::parser::destroyParserFactory();
        storage.reset();
    }

    const QString grinning = QString::fromUtf8("\xF0\x9F\x98\x80");
    std::unique_ptr<duzi::emojione::EmojiStorage> storage;
};

TEST_F(StatusMessageHtmlTest, LinksGetTheColourOnlyInTheLastPass)
{
    // Outside a link "--" becomes a long dash; inside an address it must stay, in the href as in
    // the shown text.
    const QString html = chatTextToHtml(
        "hi\nsee www.example.com/a--b " + grinning, QColor(255, 255, 255, 163), QSize(16, 16), true);
    // Alpha comes first in the colour: 163 is a3 in hex, hence #a3ffffff.
    EXPECT_EQ(html,
        "hi<br>see <a href=\"http://www.example.com/a--b\" style=\"color: "
        "#a3ffffff\">www.example.com/a--b</a> "
        "[1f600 16x16 1]");
}

TEST_F(StatusMessageHtmlTest, InvalidColourAndSize)
{
    // An invalid colour leaves out the style attribute, and a default QSize reaches the renderer
    // as -1 by -1.
    const QString html = chatTextToHtml("www.example.com " + grinning, QColor(), QSize(), false);
    EXPECT_EQ(html, "<a href=\"http://www.example.com\">www.example.com</a> [1f600 -1x-1 0]");
}

TEST_F(StatusMessageHtmlTest, ALinkRightBeforeALineBreakKeepsItsAnchor)
{
    const QString anchor = "<a href=\"http://www.example.com\">www.example.com</a>";
    // "\r\n" counts as one break, while "\n\n" gives two.
    const struct
    {
        const char* text;
        QString html;
    } cases[] = {
        { "see www.example.com\nnext", "see " + anchor + "<br>next" },
        { "see www.example.com\r\nnext", "see " + anchor + "<br>next" },
        { "see www.example.com\rnext", "see " + anchor + "<br>next" },
        { "www.example.com\n\nwww.example.com", anchor + "<br><br>" + anchor },
        { "a -- b\nwww.example.com", QString("a ") + QChar(0x2014) + " b<br>" + anchor },
        { "www.example.com\n", anchor + "<br>" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(chatTextToHtml(QString::fromLatin1(c.text), QColor(), QSize(), false), c.html);
    }
}

TEST(TextHelpersTest, PreWrapParagraph)
{
    EXPECT_EQ(wrapPreWrapParagraph(QString()), "<style> p { white-space: pre-wrap; } </style><p></p>");
    EXPECT_EQ(wrapPreWrapParagraph("a  b"), "<style> p { white-space: pre-wrap; } </style><p>a  b</p>");
}

TEST(TextHelpersTest, QueryItems)
{
    // Only the first item of that name is extended, and a URL without it comes back unchanged. The
    // encoded %26 must stay encoded, or the value would split into two items.
    const struct
    {
        const char* url;
        const char* name;
        const char* expected;
    } appendCases[] = {
        { "https://h.test/p?ref=abc&x=1", "ref", "https://h.test/p?ref=abcchatlog&x=1" },
        { "https://h.test/p?ref=a&ref=b", "ref", "https://h.test/p?ref=achatlog&ref=b" },
        { "https://h.test/p?x=1", "ref", "https://h.test/p?x=1" },
        { "https://h.test/p", "ref", "https://h.test/p" },
        { "https://h.test/p?ref=a%26b&x=1", "ref", "https://h.test/p?ref=a%26bchatlog&x=1" },
    };
    for (const auto& c : appendCases)
        EXPECT_EQ(appendToUrlQueryItem(QUrl(c.url), c.name, "chatlog").toString(), QString(c.expected))
            << c.url;

    // The new item is added at the end and does not replace the one already there.
    const QUrl added = withQueryItem(QUrl("https://h.test/p?actionSource=a&x=1"), { "actionSource", "menu" });
    EXPECT_EQ(QUrlQuery(added).allQueryItemValues("actionSource"), QStringList({ "a", "menu" }));
    EXPECT_EQ(added.toString(), "https://h.test/p?actionSource=a&x=1&actionSource=menu");
}

TEST(TextHelpersTest, ReadTextFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("accounts.json");
    {
        // The block closes the file, and so flushes it, before it is read back.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QString::fromUtf8("{\"n\":\"J\xC3\xBCrgen\"}").toUtf8());
    }
    EXPECT_EQ(readTextFile(path), QString::fromUtf8("{\"n\":\"J\xC3\xBCrgen\"}"));

    testsupport::LogCapture log;
    EXPECT_TRUE(readTextFile(dir.filePath("missing.json")).isEmpty());
    EXPECT_EQ(log.text(), "Unable to open " + dir.filePath("missing.json"));
}

TEST(TextHelpersTest, GuiThread)
{
    EXPECT_TRUE(isGuiThread());
    // Starts as true so that a worker that never ran fails the test; wait() ends the thread before
    // the flag is read and the thread deleted.
    bool onWorker = true;
    QThread* worker = QThread::create([&] { onWorker = isGuiThread(); });
    worker->start();
    worker->wait();
    delete worker;
    EXPECT_FALSE(onWorker);
}

} // namespace
