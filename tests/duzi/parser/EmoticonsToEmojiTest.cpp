// Copied chat text gives typed emoticons back as emoji, but only where the emoticon stands alone;
// and emoji pictures of rich text name the emoji or carry it as a PNG.

#include "duzi/emojione/Emoji.h"
#include "duzi/emojione/EmojiStorage.h"
#include "duzi/parser/EmojiImageHtml.h"
#include "duzi/parser/LinkDetection.h"
#include "duzi/parser/ParserFactory.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Spelled as UTF-8 bytes, the values do not depend on the encoding the compiler assumes for this
// source. Each lies above U+FFFF and so fills two UTF-16 units of its QString.
const QString smiling = QString::fromUtf8("\xF0\x9F\x99\x82"); // U+1F642
const QString sweat = QString::fromUtf8("\xF0\x9F\x98\x85"); // U+1F605
const QString confused = QString::fromUtf8("\xF0\x9F\x98\x95"); // U+1F615
const QString winking = QString::fromUtf8("\xF0\x9F\x98\x89"); // U+1F609
const QString bigEyes = QString::fromUtf8("\xF0\x9F\x98\x83"); // U+1F603

// GoogleTest makes a new fixture object for each test, so no test sees a catalogue that another
// one has already loaded.
class EmoticonsToEmojiTest : public ::testing::Test
{
protected:
    duzi::emojione::EmojiStorage catalogue { QStringLiteral(":/test/parser/emoticons/") };
};

TEST_F(EmoticonsToEmojiTest, AnEmoticonIsReplacedWhenItsFirstOccurrenceStandsAlone)
{
    // Without the fixture data the rows that expect unchanged text would pass and prove nothing,
    // so the test stops here.
    ASSERT_NE(catalogue.emojiByAsciiAlias(QStringLiteral(":)")), nullptr) << "fixture not loaded";
    // The first occurrence decides for the whole text. In ":) and later x:)" it stands alone, so
    // the one glued to x changes too; in "x:) then :)" it does not, so even the lone one stays. In
    // "':) :)" the ":)" inside the longer "':)" does not count as the first. A line break
    // separates as a space does.
    const struct
    {
        QString text;
        QString expected;
    } rows[] = {
        { ":)", smiling },
        { "hello :) world", "hello " + smiling + " world" },
        { "a:)", "a:)" },
        { ":)b", ":)b" },
        { ":) and later x:)", smiling + " and later x" + smiling },
        { "x:) then :)", "x:) then :)" },
        { "':)", sweat },
        { "':) :)", sweat + " " + smiling },
        { "first line\n:)", "first line\n" + smiling },
        { ":)\nnext line", smiling + "\nnext line" },
        { "no emoticons here", "no emoticons here" },
        { "", "" },
    };
    for (const auto& row : rows)
        EXPECT_EQ(duzi::parser::asciiEmoticonsToEmoji(row.text, &catalogue), row.expected)
            << row.text.toStdString();
}

// A lone ":/" turns its other occurrences into pictures too, but never those inside an address.
TEST_F(EmoticonsToEmojiTest, AnAddressIsNeverCutByAnEmoticon)
{
    ASSERT_NE(catalogue.emojiByAsciiAlias(QStringLiteral(":/")), nullptr) << "fixture not loaded";
    const struct
    {
        QString text;
        QString expected;
    } rows[] = {
        { "x :/ y http://example.test/a z", "x " + confused + " y http://example.test/a z" },
        { "x :/ y file:///x", "x " + confused + " y file:///x" },
        { ":/ see https://example.test/a:/b and ftp://example.test",
            confused + " see https://example.test/a:/b and ftp://example.test" },
        { ":/ (file:///tmp/a) then a:/b", confused + " (file:///tmp/a) then a" + confused + "b" },
        { ":) :/ x:/ y http://example.test/a:)",
            smiling + " " + confused + " x" + confused + " y http://example.test/a" + smiling },
        { "http://example.test/a z", "http://example.test/a z" },
        { "file:///x and x :/", "file:///x and x :/" },
        { "plain :/ text", "plain " + confused + " text" },
    };
    for (const auto& row : rows)
        EXPECT_EQ(duzi::parser::asciiEmoticonsToEmoji(row.text, &catalogue), row.expected)
            << row.text.toStdString();
}

// Links next to emoticons: the address found whole, an emoticon after it shown after it, and the
// emoticon's own rule for the rest.
TEST_F(EmoticonsToEmojiTest, LinksAndEmoticonsSideBySide)
{
    ASSERT_NE(catalogue.emojiByAsciiAlias(QStringLiteral(";)")), nullptr) << "fixture not loaded";
    const struct
    {
        QString text;
        QStringList links;
        QString shown;
    } rows[] = {
        { "https://x.example/:)/", { "https://x.example/:)/" }, "https://x.example/:)/" },
        { "https://x.example/:)", { "https://x.example/" }, "https://x.example/" + smiling },
        { "www.example.com;)", { "www.example.com" }, "www.example.com" + winking },
        { "see www.example.com;) ok", { "www.example.com" }, "see www.example.com" + winking + " ok" },
        { "www.example.com:D", { "www.example.com" }, "www.example.com" + bigEyes },
        { "example.com/a;-)", { "example.com/a" }, "example.com/a" + winking },
        { "(see example.com) ;)", { "example.com" }, "(see example.com) " + winking },
        { "example.com/wiki/Foo_(bar);)", { "example.com/wiki/Foo_(bar)" },
            "example.com/wiki/Foo_(bar)" + winking },
        { "example.com;x", {}, "example.com;x" },
        { "example.com/a;)b", { "example.com/a;)b" }, "example.com/a;)b" },
        { ":D:D", {}, ":D:D" },
        { ":D :D", {}, bigEyes + " " + bigEyes },
        { ":D www.example.com:D", { "www.example.com" }, bigEyes + " www.example.com" + bigEyes },
    };
    for (const auto& row : rows) {
        QStringList links;
        for (const auto& link : duzi::parser::findLinks(row.text, &catalogue))
            links << row.text.mid(link.first, link.second - link.first + 1);
        EXPECT_EQ(links, row.links) << row.text.toStdString();
        EXPECT_EQ(duzi::parser::asciiEmoticonsToEmoji(row.text, &catalogue), row.shown)
            << row.text.toStdString();
    }
}

TEST_F(EmoticonsToEmojiTest, TheParserFactorysCatalogueServesWhenNoneIsGiven)
{
    // No factory exists yet, so the call has no catalogue to use and gives the text back
    // unchanged.
    EXPECT_EQ(duzi::parser::asciiEmoticonsToEmoji(QStringLiteral("ok :)")), QStringLiteral("ok :)"));
    duzi::parser::createParserFactory(&catalogue, duzi::parser::emojiImageHtml);
    EXPECT_EQ(duzi::parser::asciiEmoticonsToEmoji(QStringLiteral("ok :)")), "ok " + smiling);
    // The factory is shared state; left in place, it would break the first expectation when the
    // tests are repeated in one process. The checks above are EXPECT, not ASSERT, so a failure
    // still reaches this call.
    duzi::parser::destroyParserFactory();
}

// The edit boxes ask for their text while still empty, at start-up; the catalogue is megabytes.
TEST(EmoticonsToEmojiLoadingTest, EmptyTextLeavesTheCatalogueUnread)
{
    // Resource files cannot be deleted, so the catalogue is copied to disk, where it can be taken
    // away later.
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString source = QStringLiteral(":/test/parser/emoticons/");
    QDirIterator files(source, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString from = files.next();
        // The source path ends in a slash, so what is left is relative and lands below root.
        const QString to = root.filePath(from.mid(source.size()));
        // QFile::copy creates no directories, so the target's must exist first.
        QDir().mkpath(QFileInfo(to).path());
        // An incomplete copy has to stop the test: a catalogue without files would satisfy the
        // last expectation for the wrong reason.
        ASSERT_TRUE(QFile::copy(from, to)) << to.toStdString();
    }
    duzi::emojione::EmojiStorage catalogue { root.path() + QLatin1Char('/') };
    EXPECT_EQ(duzi::parser::asciiEmoticonsToEmoji(QString(), &catalogue), QString());
    // Read only now, after its files went: nothing found shows nothing was read before.
    ASSERT_TRUE(root.remove());
    EXPECT_EQ(catalogue.emojiByAsciiAlias(QStringLiteral(":)")), nullptr);
}

TEST_F(EmoticonsToEmojiTest, EmojiImageHtmlNamesTheEmojiOrEmbedsItsPng)
{
    duzi::emojione::Emoji* emoji = catalogue.emojiByAsciiAlias(QStringLiteral(":)"));
    ASSERT_NE(emoji, nullptr);
    // The strings are compared exactly, including the space before the closing bracket, which the
    // embedded form below does not have.
    EXPECT_EQ(duzi::parser::emojiImageHtml(emoji, QSize(20, 20), false),
        "<img src=\"emote://emoji?codepoint=1f642\" width=\"20\" height=\"20\" >");
    const QString embedded = duzi::parser::emojiImageHtml(emoji, QSize(20, 20), true);
    const QRegularExpressionMatch match = QRegularExpression(
        "^<img src=\"data:image/png;base64,([A-Za-z0-9+/=]+)\" width=\"20\" height=\"20\">$")
                                              .match(embedded);
    ASSERT_TRUE(match.hasMatch()) << embedded.toStdString();
    QImage picture;
    // Naming the format makes data of another image type fail here, although the address claims
    // PNG.
    ASSERT_TRUE(picture.loadFromData(QByteArray::fromBase64(match.captured(1).toLatin1()), "PNG"));
    EXPECT_FALSE(picture.isNull());
}

} // namespace
