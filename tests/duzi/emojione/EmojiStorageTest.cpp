/*
 * Reads a catalogue of emoji from mapping.json, emoji.json and a folder of SVG pictures below one
 * root, and checks what can be looked up in it. Most lookups run against a resource root with
 * known entries, while broken, late or altered files are written to a temporary folder. The JSON
 * supplies names, codes and tabs, the code is converted to the characters used as a key, and an
 * entry whose picture is missing is left out. The image cache takes an Emoji found this way and
 * returns it as a Base64 PNG. Emoji pointers are used here only while the storage they came from
 * is alive.
 */
#include "duzi/emojione/EmojiStorage.h"
#include "duzi/emojione/CodePoints.h"
#include "duzi/emojione/Emoji.h"
#include "duzi/emojione/EmojiImageCache.h"
#include "duzi/emojione/FileManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestNames.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using duzi::emojione::codePointsToText;
using duzi::emojione::EmojiImageCache;
using duzi::emojione::EmojiStorage;
using duzi::emojione::FileManager;

namespace {

// Ends in a slash, like the temporary roots further down, which get theirs appended.
const QString fixtureRoot = QStringLiteral(":/test/emojione/");

// Turns a list into names that can be compared and printed. A null entry becomes a visible text,
// so it shows up in the failure message instead of crashing the test.
QStringList names(const QList<duzi::emojione::Emoji*>& list)
{
    QStringList out;
    for (const duzi::emojione::Emoji* e : list)
        out << (e ? e->name() : QStringLiteral("<null>"));
    return out;
}

// The expected text is UTF-16, like QString, so a character beyond U+FFFF counts as two units in
// it.
struct CodePointCase
{
    const char* code;
    std::u16string expected;
};

class CodePointCodes : public ::testing::TestWithParam<CodePointCase>
{
};

std::vector<CodePointCase> codePointCases()
{
    // A code is a row of hexadecimal code points joined by hyphens, and one bad part empties the
    // whole result: "1f600-zz" must not come back as the face alone. The highest code point is
    // 10ffff, so 110000 is the first value refused for its size.
    return {
        { "1f600", u"\U0001F600" }, { "1F600", u"\U0001F600" }, // case does not matter
        { "0023-20e3", u"#\u20E3" }, // two units
        { "1f1fa-1f1f8", u"\U0001F1FA\U0001F1F8" }, { "2764", u"\u2764" },
        { "1f600-", u"" }, // trailing hyphen: an empty part
        { "-1f600", u"" }, { "1f600--1f601", u"" }, { "1f60g", u"" }, // not hexadecimal
        { "1f600-zz", u"" }, { "", u"" }, { "110000", u"" }, // beyond the last code point
    };
}

TEST_P(CodePointCodes, ConvertOrEmptyTheWholeCode)
{
    const CodePointCase& c = GetParam();
    const QString text = codePointsToText(QString::fromLatin1(c.code));
    EXPECT_EQ(text, QString::fromStdU16String(c.expected)) << c.code;
}

INSTANTIATE_TEST_SUITE_P(Codes, CodePointCodes, ::testing::ValuesIn(codePointCases()),
    [](const ::testing::TestParamInfo<CodePointCase>& info) {
        // The test name is built from the code, so no two rows may have the same one; "1f600" and
        // "1F600" differ by case.
        return "Code" + testsupport::verbatimName(info.param.code);
    });

TEST(CodePointsToText, CodesBeyondTheBasicPlaneTakeTwoUnits)
{
    // U+0023 and U+20E3 both fit in one UTF-16 unit: 1 + 1 = 2.
    EXPECT_EQ(codePointsToText(QStringLiteral("0023-20e3")).size(), 2);
    // Both regional indicators lie above U+FFFF and take a surrogate pair: 2 + 2 = 4.
    EXPECT_EQ(codePointsToText(QStringLiteral("1f1fa-1f1f8")).size(), 4);
}

TEST(EmojiFileManager, CleansThePathUnderItsRoot)
{
    const FileManager files(QStringLiteral(":/test/emojione/"));
    EXPECT_EQ(files.fullPath(QStringLiteral("emoji.json")), QStringLiteral(":/test/emojione/emoji.json"));
    // The leading "./" and the doubled slash disappear, and "svg/.." cancels itself out, leaving
    // one "svg".
    EXPECT_EQ(files.fullPath(QStringLiteral("./assets//svg/../svg/1f600.svg")),
        QStringLiteral(":/test/emojione/assets/svg/1f600.svg"));

    std::unique_ptr<QFile> present = files.file(QStringLiteral("mapping.json"));
    EXPECT_TRUE(present->open(QIODevice::ReadOnly));
    // A missing file still gives a QFile object; the failure shows only when it is opened.
    std::unique_ptr<QFile> absent = files.file(QStringLiteral("nothing.json"));
    EXPECT_FALSE(absent->isOpen());
    EXPECT_FALSE(absent->open(QIODevice::ReadOnly));

    EXPECT_FALSE(files.pixmap(QStringLiteral("assets/svg/1f600.svg"))->isNull());
    // A missing picture comes back as a null pixmap behind a valid pointer, so the result can be
    // dereferenced without a check.
    EXPECT_TRUE(files.pixmap(QStringLiteral("assets/svg/none.svg"))->isNull());
}

class EmojiStorageTest : public ::testing::Test
{
protected:
    // The test framework builds the fixture anew for each test, so no catalogue is carried over
    // from one test to the next.
    EmojiStorage storage_ { fixtureRoot };
};

TEST_F(EmojiStorageTest, TabsInTabOrderAndOutOfRangeEmpty)
{
    ASSERT_EQ(storage_.tabCount(), 5);
    EXPECT_EQ(storage_.tabName(0), QStringLiteral("smile"));
    EXPECT_EQ(storage_.tabName(1), QStringLiteral("nature"));
    EXPECT_EQ(storage_.tabName(4), QStringLiteral("objects"));
    // Tabs run from 0 to 4, so 5 is the first index past the end.
    for (const int outside : { 5, -1, 100 }) {
        EXPECT_TRUE(storage_.tabName(outside).isEmpty()) << outside;
        EXPECT_TRUE(storage_.emojisOfTab(outside).isEmpty()) << outside;
    }
}

TEST_F(EmojiStorageTest, TabsListTheirCategoriesByOrder)
{
    // The picture of "smile" is missing, so only "grinning" is left among the people.
    EXPECT_EQ(names(storage_.emojisOfTab(0)), QStringList { QStringLiteral("grinning face") });
    EXPECT_TRUE(storage_.emojisOfTab(1).isEmpty()); // categories without emoji add nothing
    EXPECT_EQ(names(storage_.emojisOfTab(2)), QStringList { QStringLiteral("keycap: #") });
    EXPECT_EQ(names(storage_.emojisOfTab(3)), QStringList { QStringLiteral("flag: United States") });

    // The skin-tone modifier sits in no tab but is found by its characters.
    for (int tab = 0; tab < storage_.tabCount(); ++tab)
        EXPECT_FALSE(names(storage_.emojisOfTab(tab)).contains(QStringLiteral("light skin tone")));
    // Membership in a tab and lookup by text are separate: the entry is in the catalogue although
    // the loop above finds it in none of the tabs.
    duzi::emojione::Emoji* tone = storage_.emojiByText(QString::fromStdU16String(u"\U0001F3FB"));
    ASSERT_NE(tone, nullptr);
    EXPECT_EQ(tone->category(), QStringLiteral("modifier"));
}

TEST_F(EmojiStorageTest, EntryFieldsAreRead)
{
    duzi::emojione::Emoji* e = storage_.emojiByText(QString::fromStdU16String(u"\U0001F600"));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->name(), QStringLiteral("grinning face"));
    EXPECT_EQ(e->unicode(), QStringLiteral("1f600"));
    EXPECT_EQ(e->category(), QStringLiteral("people"));
    // order() is a number, although the JSON written by the tests below holds emoji_order as a
    // string such as "1".
    EXPECT_EQ(e->order(), 2);
    EXPECT_EQ(e->aliasesAscii(), (QStringList { QStringLiteral(":D"), QStringLiteral("=D") }));
    EXPECT_EQ(e->keywords(), (QStringList { QStringLiteral("happy"), QStringLiteral("smiley") }));
    // The path is built from the root, the picture folder and the code, not read from a field of
    // its own in the JSON written below.
    EXPECT_EQ(e->imagePath(), QStringLiteral(":/test/emojione/assets/svg/1f600.svg"));
}

TEST_F(EmojiStorageTest, LookupsByCodeCharactersAndSmiley)
{
    duzi::emojione::Emoji* grinning = storage_.emojiByText(QString::fromStdU16String(u"\U0001F600"));
    ASSERT_NE(grinning, nullptr);
    EXPECT_EQ(storage_.emojiByUnicode(QStringLiteral("1f600")), grinning);
    // Hexadecimal digits match in either case and lead to the same object, not to an equal copy.
    EXPECT_EQ(storage_.emojiByUnicode(QStringLiteral("1F600")), grinning);

    duzi::emojione::Emoji* hash = storage_.emojiByUnicode(QStringLiteral("0023-20e3"));
    ASSERT_NE(hash, nullptr);
    EXPECT_EQ(hash->text().size(), 2);
    EXPECT_EQ(storage_.emojiByText(QStringLiteral("#\u20E3")), hash);

    // The first two begin with a valid code. They must find nothing rather than fall back to the
    // emoji of that first part.
    for (const char* bad : { "1f600-", "1f600-xyz", "", "-" })
        EXPECT_EQ(storage_.emojiByUnicode(QString::fromLatin1(bad)), nullptr) << bad;
    EXPECT_EQ(storage_.emojiByText(QString()), nullptr);
    EXPECT_EQ(storage_.emojiByText(QStringLiteral("\U0001F600 ")), nullptr); // exact match only

    EXPECT_EQ(storage_.emojiByAsciiAlias(QStringLiteral(":D")), grinning);
    EXPECT_EQ(storage_.emojiByAsciiAlias(QStringLiteral("=D")), grinning);
    EXPECT_EQ(storage_.emojiByAsciiAlias(QStringLiteral(":D ")), nullptr);
    EXPECT_EQ(storage_.emojiByAsciiAlias(QStringLiteral(":d")), nullptr); // case-sensitive
}

TEST_F(EmojiStorageTest, MissingPictureDropsTheEntryEverywhere)
{
    // The fixture lists 1f604 but has no picture for it. Its code and its smileys have to vanish
    // together, or a lookup would hand out an emoji that cannot be drawn.
    EXPECT_EQ(storage_.emojiByUnicode(QStringLiteral("1f604")), nullptr);
    EXPECT_EQ(storage_.emojiByAsciiAlias(QStringLiteral(":)")), nullptr);
    EXPECT_FALSE(storage_.allAsciiAliases().contains(QStringLiteral(":-)")));
    // The four left are the grinning face, the keycap, the flag and the skin tone.
    EXPECT_EQ(storage_.allTexts().size(), 4);

    // storage_ has read its files in the checks above, so the capture sees the messages of the
    // second storage alone.
    testsupport::LogCapture capture;
    EmojiStorage again(fixtureRoot);
    // The catalogue is read at the first question.
    again.allTexts();
    const QStringList lines = capture.messages();
    // One missing picture gives one line, which names the file.
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines.first().contains(QStringLiteral("1f604.svg"))) << qPrintable(lines.first());
}

TEST_F(EmojiStorageTest, TextsAndSmileysInKeyOrder)
{
    const QStringList texts = storage_.allTexts();
    QStringList sorted = texts;
    // QString sorts by UTF-16 unit, not by code point; the catalogue's order has to agree with
    // that.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(texts, sorted);
    // '#' is U+0023, far below D83C and D83D, the surrogates with which the other three texts
    // begin.
    EXPECT_EQ(texts.first(), QStringLiteral("#\u20E3"));
    EXPECT_EQ(storage_.allAsciiAliases(), (QStringList { QStringLiteral(":D"), QStringLiteral("=D") }));
}

TEST_F(EmojiStorageTest, EmojisByTextsKeepsInputOrderOrSorts)
{
    const QString us = QString::fromStdU16String(u"\U0001F1FA\U0001F1F8");
    const QString grinning = QString::fromStdU16String(u"\U0001F600");
    const QString hash = QStringLiteral("#\u20E3");
    // The second text belongs to no emoji. Both calls below leave it out of the result instead of
    // putting a null pointer in its place.
    const QVector<QString> texts { hash, QStringLiteral("no emoji"), grinning, us };

    EXPECT_EQ(names(storage_.emojisByTexts(texts, false)),
        (QStringList { QStringLiteral("keycap: #"), QStringLiteral("grinning face"),
            QStringLiteral("flag: United States") }));
    // This is not the order of the texts, in which the keycap would come first because of its '#'.
    EXPECT_EQ(names(storage_.emojisByTexts(texts, true)),
        (QStringList { QStringLiteral("flag: United States"), QStringLiteral("grinning face"),
            QStringLiteral("keycap: #") }));
    EXPECT_TRUE(storage_.emojisByTexts({}, true).isEmpty());
}

TEST_F(EmojiStorageTest, PixmapFollowsTheRatio)
{
    duzi::emojione::Emoji* e = storage_.emojiByUnicode(QStringLiteral("1f600"));
    ASSERT_NE(e, nullptr);
    // 20 logical pixels x 1.25 = 25 device pixels on each side.
    const QPixmap scaled = e->pixmap(QSize(20, 20), 1.25);
    EXPECT_EQ(scaled.size(), QSize(25, 25));
    EXPECT_DOUBLE_EQ(scaled.devicePixelRatio(), 1.25);
    // The whole logical rectangle is painted, not just the top-left 20 x 20 pixels.
    const QImage image = scaled.toImage();
    EXPECT_EQ(QColor(image.pixel(2, 2)), QColor(Qt::red));
    // Row and column 23 lie beyond 20, so painting in unscaled coordinates would leave this pixel
    // clear.
    EXPECT_EQ(QColor(image.pixel(23, 23)), QColor(Qt::red));

    const QPixmap plain = e->pixmap(QSize(16, 16));
    EXPECT_EQ(plain.size(), QSize(16, 16)); // the test application runs at ratio 1
}

TEST_F(EmojiStorageTest, PixmapOfAMissingPictureIsTransparent)
{
    // Built by hand, because the catalogue drops entries without a picture and so cannot supply
    // one.
    duzi::emojione::Emoji::Fields f;
    f.unicode = QStringLiteral("1f604");
    f.fileName = QStringLiteral("1f604.svg");
    f.imageFolder = QStringLiteral(":/test/emojione/assets/svg/");
    const duzi::emojione::Emoji orphan(f);
    // The pixmap keeps the requested size even though there is nothing to draw on it.
    const QImage image = orphan.pixmap(QSize(10, 10), 1.0).toImage();
    ASSERT_EQ(image.size(), QSize(10, 10));
    EXPECT_EQ(qAlpha(image.pixel(5, 5)), 0);
}

// The contents of the two files and what must be left of them: tabs counts the tabs of the
// mapping, texts the emoji that can be found.
struct BrokenFilesCase
{
    const char* label;
    const char* mapping; // nullptr: file absent
    const char* emoji;
    int tabs;
    int texts;
};

// The test framework finds this by argument-dependent lookup and prints the label in place of the
// raw bytes of the row.
void PrintTo(const BrokenFilesCase& c, std::ostream* os)
{
    *os << c.label;
}

class BrokenEmojiFiles : public ::testing::TestWithParam<BrokenFilesCase>
{
};

std::vector<BrokenFilesCase> brokenFilesCases()
{
    const char* goodMapping = R"({"smile": {"tab_order": 1, "emojione_categories": ["people"]}})";
    const char* goodEmoji
        = R"({"a": {"unicode": "1f600", "name": "grinning face", "category": "people", "emoji_order": "1"}})";
    // The files are judged separately. Without a mapping there are no tabs, yet the emoji is still
    // found by its code (0 tabs, 1 text); without an emoji list the tab remains (1 tab, 0 texts).
    // Valid JSON with an array at the top counts for nothing, as an object is expected.
    return {
        { "both good", goodMapping, goodEmoji, 1, 1 },
        { "no mapping", nullptr, goodEmoji, 0, 1 },
        { "no emoji list", goodMapping, nullptr, 1, 0 },
        { "invalid json", "{\"smile\": ", "[1, 2", 0, 0 },
        { "array at top", "[]", "[{\"unicode\": \"1f600\"}]", 0, 0 },
        { "empty files", "", "", 0, 0 },
    };
}

TEST_P(BrokenEmojiFiles, LeaveTheirPartEmpty)
{
    const BrokenFilesCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir(dir.path()).mkpath(QStringLiteral("assets/svg"));
    // A null content leaves the file absent, which is a different case from the empty file that ""
    // writes.
    auto write = [&](const QString& name, const char* content) {
        if (!content)
            return;
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    };
    write(QStringLiteral("mapping.json"), c.mapping);
    write(QStringLiteral("emoji.json"), c.emoji);
    // The picture has to be there in all rows. Otherwise the entry would be dropped for want of
    // it, and the count of texts would say nothing about the JSON.
    QFile::copy(QStringLiteral(":/test/emojione/assets/svg/1f600.svg"),
        dir.filePath(QStringLiteral("assets/svg/1f600.svg")));

    const EmojiStorage storage(dir.path() + QLatin1Char('/'));
    EXPECT_EQ(storage.tabCount(), c.tabs) << c.label;
    EXPECT_EQ(storage.allTexts().size(), c.texts) << c.label;
    if (c.texts == 1) {
        duzi::emojione::Emoji* e = storage.emojiByUnicode(QStringLiteral("1f600"));
        ASSERT_NE(e, nullptr) << c.label;
        EXPECT_EQ(e->imagePath(), dir.path() + QStringLiteral("/assets/svg/1f600.svg"));
    }
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenEmojiFiles, ::testing::ValuesIn(brokenFilesCases()),
    testsupport::rowNamedBy(&BrokenFilesCase::label));

// Made at start-up, the catalogue is read only when something first asks for an emoji: files
// that appear after construction are what it holds, and each question reads them at most once.
TEST(EmojiStorageLoading, ReadsTheCatalogueAtTheFirstQuestion)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir(dir.path()).mkpath(QStringLiteral("assets/svg"));
    // At this point the folder has no emoji.json. Had the constructor read the catalogue, the
    // lookup below would return null.
    const EmojiStorage storage(dir.path() + QLatin1Char('/'));
    QFile list(dir.filePath(QStringLiteral("emoji.json")));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write(R"({"a": {"unicode": "1f600", "name": "grinning face", "category": "people", "emoji_order": "1"}})");
    // Closing flushes the buffered JSON to disk before the storage reads it.
    list.close();
    QFile::copy(QStringLiteral(":/test/emojione/assets/svg/1f600.svg"),
        dir.filePath(QStringLiteral("assets/svg/1f600.svg")));
    ASSERT_NE(storage.emojiByUnicode(QStringLiteral("1f600")), nullptr);
    // Read once: a later change of the files is not picked up.
    QFile::remove(dir.filePath(QStringLiteral("emoji.json")));
    // The list is gone from the disk, so the one text can come only from what was read before.
    EXPECT_EQ(storage.allTexts().size(), 1);
}

TEST(EmojiStorageFailures, UnconvertibleCodeIsNeverFoundByText)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir(dir.path()).mkpath(QStringLiteral("assets/svg"));
    QFile list(dir.filePath(QStringLiteral("emoji.json")));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    // "12-" ends in an empty part and so converts to an empty text, which must not become a key of
    // the catalogue.
    list.write(R"({"odd": {"unicode": "12-", "name": "odd", "category": "people", "emoji_order": "x"}})");
    list.close();
    // An empty file under the expected name is there so that the entry is not left out merely
    // because its picture is missing.
    QFile picture(dir.filePath(QStringLiteral("assets/svg/12-.svg")));
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.close();

    const EmojiStorage storage(dir.path() + QLatin1Char('/'));
    // If the entry were filed under its empty text, this lookup would find it.
    EXPECT_EQ(storage.emojiByText(QString()), nullptr);
    EXPECT_EQ(storage.emojiByUnicode(QStringLiteral("zz")), nullptr);
    EXPECT_TRUE(storage.allTexts().isEmpty());
}

TEST(EmojiImageCache, EncodesOncePerCodeSizeAndRatio)
{
    const EmojiStorage storage(fixtureRoot);
    duzi::emojione::Emoji* e = storage.emojiByUnicode(QStringLiteral("1f600"));
    ASSERT_NE(e, nullptr);
    EmojiImageCache cache;

    const QString first = cache.pngBase64(*e, QSize(20, 20), 1.0);
    ASSERT_FALSE(first.isEmpty());
    QImage decoded;
    ASSERT_TRUE(decoded.loadFromData(QByteArray::fromBase64(first.toLatin1()), "PNG"));
    EXPECT_EQ(decoded.size(), QSize(20, 20));
    EXPECT_EQ(cache.count(), 1);

    // The same code, size and ratio give the stored string, and the count stays at 1.
    EXPECT_EQ(cache.pngBase64(*e, QSize(20, 20), 1.0), first);
    EXPECT_EQ(cache.count(), 1);

    const QString scaled = cache.pngBase64(*e, QSize(20, 20), 1.25);
    ASSERT_TRUE(decoded.loadFromData(QByteArray::fromBase64(scaled.toLatin1()), "PNG"));
    EXPECT_EQ(decoded.size(), QSize(25, 25));
    cache.pngBase64(*e, QSize(16, 16), 1.0);
    // The three entries are 20 x 20 at 1.0, 20 x 20 at 1.25 and 16 x 16 at 1.0; the repeated call
    // added none.
    EXPECT_EQ(cache.count(), 3);
}

TEST(EmojiImageCache, StaysWithinItsBudget)
{
    const EmojiStorage storage(fixtureRoot);
    duzi::emojione::Emoji* e = storage.emojiByUnicode(QStringLiteral("1f600"));
    ASSERT_NE(e, nullptr);
    EmojiImageCache cache(4096);
    // Fifty sizes, 10 to 59, are requested once each. A count below 50 afterwards shows that not
    // all were kept, while the caller still got a picture every time.
    for (int side = 10; side < 60; ++side)
        EXPECT_FALSE(cache.pngBase64(*e, QSize(side, side), 1.0).isEmpty());
    EXPECT_GT(cache.count(), 0);
    EXPECT_LT(cache.count(), 50);
}

TEST(EmojiImageCache, SameCodeFromAnotherCatalogueIsAnotherPicture)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir(dir.path()).mkpath(QStringLiteral("assets/svg"));
    QFile list(dir.filePath(QStringLiteral("emoji.json")));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    // The same code as in the fixture, but under another root and with a blue picture instead of a
    // red one.
    list.write(
        R"({"grinning": {"unicode": "1f600", "name": "grinning face", "category": "people", "emoji_order": "1"}})");
    list.close();
    QFile picture(dir.filePath(QStringLiteral("assets/svg/1f600.svg")));
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.write(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 36 36"><rect width="36" height="36" fill="#0000FF"/></svg>)");
    picture.close();

    const EmojiStorage red(fixtureRoot);
    const EmojiStorage blue(dir.path() + QLatin1Char('/'));
    ASSERT_NE(red.emojiByUnicode(QStringLiteral("1f600")), nullptr);
    ASSERT_NE(blue.emojiByUnicode(QStringLiteral("1f600")), nullptr);

    // Both requests below agree in code, size and ratio. A cache that told entries apart by these
    // three alone would answer the second with the red picture from the first.
    EmojiImageCache cache;
    QImage image;
    ASSERT_TRUE(image.loadFromData(QByteArray::fromBase64(
        cache.pngBase64(*red.emojiByUnicode(QStringLiteral("1f600")), QSize(8, 8), 1.0).toLatin1())));
    EXPECT_EQ(image.pixelColor(4, 4), QColor(Qt::red));
    ASSERT_TRUE(image.loadFromData(QByteArray::fromBase64(
        cache.pngBase64(*blue.emojiByUnicode(QStringLiteral("1f600")), QSize(8, 8), 1.0).toLatin1())));
    EXPECT_EQ(image.pixelColor(4, 4), QColor(Qt::blue));
}

} // namespace
