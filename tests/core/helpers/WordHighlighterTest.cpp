/*
 * Checks which words of a text the highlighter finds, and where. The highlighter takes its word
 * list from the settings when it is built and later through setWords, and it depends on the global
 * parser factory, which the fixture creates on the emoji storage. The last test does without the
 * fixture to show the result when there is no factory.
 */
#include "core/helpers/WordHighlighter.h"
#include "duzi/emojione/Emoji.h"
#include "duzi/emojione/EmojiStorage.h"
#include "duzi/parser/EntryPart.h"
#include "duzi/parser/ParserFactory.h"

#include "support/NullSettingsRepository.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using core::helpers::WordHighlighter;

class HighlightWordsSettings : public testsupport::NullSettingsRepository
{
public:
    QStringList wordsToHighlightInRoom() const override { return stored; }
    void setWordsToHighlightInRoom(const QStringList& words) override { stored = words; }
    QStringList stored;
};

class WordHighlighterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        storage = std::make_unique<duzi::emojione::EmojiStorage>(QStringLiteral(":/test/helpers/emoji/"));
        ASSERT_NE(storage->emojiByText(grinning), nullptr) << "fixture not loaded";
        // No test looks at rendered emoji, so the renderer returns an empty string.
        duzi::parser::createParserFactory(
            storage.get(), [](duzi::emojione::Emoji*, const QSize&, bool) { return QString(); });
    }
    void TearDown() override
    {
        // The factory points into the storage and has to go before it.
        duzi::parser::destroyParserFactory();
        storage.reset();
    }

    // "text@start-end" of every part.
    static QStringList partsOf(const WordHighlighter::HighlightResult& result)
    {
        QStringList list;
        // The end is the index of the last letter, not one past it: "CAKE" at the start of a text
        // gives "CAKE@0-3".
        for (const auto& part : result.parts)
            list << QStringLiteral("%1@%2-%3").arg(part->text).arg(part->start).arg(part->end);
        return list;
    }

    const QString grinning = QString::fromUtf8("\xF0\x9F\x98\x80");
    std::unique_ptr<duzi::emojione::EmojiStorage> storage;
    HighlightWordsSettings settings;
};

struct HighlightCase
{
    const char* name;
    QStringList stored;
    QString text;
    // The first match as the text spells it, not as it is stored; empty when nothing matches.
    QString word;
    QStringList parts;
};

TEST_F(WordHighlighterTest, FindsWholeWordsWithoutRegardToCase)
{
    const std::vector<HighlightCase> cases = {
        { "no words", {}, "cake for all", "", {} },
        { "one-letter words never", { "a" }, "a cake", "", {} },
        { "twice with and without capitals counts once; the text keeps its capitals", { "Cake", "cake" },
            "CAKE for all", "CAKE", { "CAKE@0-3" } },
        { "only whole words", { "cat" }, "a category", "", {} },
        { "every occurrence, the first is the word", { "cake" }, "Cake or cake", "Cake",
            { "Cake@0-3", "cake@8-11" } },
    };
    for (const HighlightCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to come before the highlighter is built, since a later change of the settings goes
        // unnoticed.
        settings.stored = c.stored;
        WordHighlighter highlighter(&settings);
        const WordHighlighter::HighlightResult result = highlighter.highlight(c.text);
        EXPECT_EQ(result.word, c.word);
        EXPECT_EQ(testsupport::lines(partsOf(result)), testsupport::lines(c.parts));
    }
}

TEST_F(WordHighlighterTest, WordsWithAnEmojiAreNeverHighlighted)
{
    settings.stored = QStringList { "cake" + grinning };
    WordHighlighter highlighter(&settings);
    // Neither the whole entry nor its "cake" part may match, although the text contains both.
    EXPECT_TRUE(highlighter.highlight("cake" + grinning + " please").parts.isEmpty());
}

TEST_F(WordHighlighterTest, TheListChangesThroughSetWordsOnly)
{
    settings.stored = QStringList { "cake" };
    WordHighlighter highlighter(&settings);
    EXPECT_EQ(highlighter.highlight("cake and tea").word, QStringLiteral("cake"));
    // Edited elsewhere: not seen until the next setWords.
    settings.stored = QStringList { "tea" };
    EXPECT_EQ(highlighter.highlight("cake and tea").word, QStringLiteral("cake"));
    // setWords trims the entry, writes it to the settings and uses it at once, replacing the old
    // list.
    highlighter.setWords({ "  tea " });
    EXPECT_EQ(settings.stored, QStringList({ "tea" }));
    EXPECT_EQ(highlighter.words(), QStringList({ "tea" }));
    EXPECT_EQ(highlighter.highlight("cake and tea").word, QStringLiteral("tea"));
}

// A plain TEST, so no factory exists: even a stored word that equals the text gives an empty
// result.
TEST(WordHighlighterWithoutParser, FindsNothing)
{
    HighlightWordsSettings settings;
    settings.stored = QStringList { "cake" };
    WordHighlighter highlighter(&settings);
    EXPECT_TRUE(highlighter.highlight("cake").word.isEmpty());
}

} // namespace
