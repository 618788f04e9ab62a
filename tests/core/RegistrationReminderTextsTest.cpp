/*
 * Checks the reminder texts that registrationReminderTexts() returns for a language. Two tables
 * pin down single texts by position, in full for English and by samples for the other languages.
 * The plain tests after them check whole lists: eight different texts per language, no list shared
 * between languages, and English for a language without a list. The position matters to a caller
 * as much as the wording, so inserting or reordering texts breaks these tests.
 */
#include "core/RegistrationReminderTexts.h"

#include <QSet>

#include <gtest/gtest.h>

#include <string>

using core::registrationReminderTexts;

namespace {

struct EnglishText
{
    // Positions count from 1 as in the table, so the lookup subtracts 1: position 8 is index 7.
    int position; // from 1
    const char* text;
};

class RegistrationReminderEnglishText : public ::testing::TestWithParam<EnglishText>
{
};

TEST_P(RegistrationReminderEnglishText, StandsAtItsPosition)
{
    const QStringList english = registrationReminderTexts(QLocale::English);
    // Must be an ASSERT: it ends the test here, before at() is reached with an index that a
    // shorter list does not have.
    ASSERT_EQ(english.size(), 8);
    // The literals are UTF-8 bytes and are decoded explicitly before the comparison.
    EXPECT_EQ(english.at(GetParam().position - 1), QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Table, RegistrationReminderEnglishText,
    ::testing::Values(
        EnglishText { 1, "Don't forget to register! You're seconds away from meeting new friends!" },
        EnglishText { 2, "Your new friends miss you" },
        EnglishText { 3, "Don't forget to register! You're seconds away from watching live videos!" },
        EnglishText { 4, "Did you forget about your new friends on Brevont? Register now!" },
        EnglishText { 5, "Millions of people are waiting to chat with you now!" },
        EnglishText { 6, "What are you waiting for? Your new friends are HERE!" },
        EnglishText { 7, "You're missing out on some amazing live videos! Tap to start watching NOW!" },
        EnglishText { 8, "Did we lose you? You're seconds away from meeting new friends!" }),
    [](const ::testing::TestParamInfo<EnglishText>& info) {
        // Gives names such as "Text3". GoogleTest wants them unique within the suite and made of
        // letters and digits, so two rows with the same position would clash.
        return "Text" + std::to_string(info.param.position);
    });

// Samples from the other lists; the language is part of the row because the position alone no
// longer identifies a text.
struct TranslatedText
{
    QLocale::Language language;
    int position; // from 1
    const char* text;
};

class RegistrationReminderTranslatedText : public ::testing::TestWithParam<TranslatedText>
{
};

TEST_P(RegistrationReminderTranslatedText, StandsAtItsPosition)
{
    const QStringList texts = registrationReminderTexts(GetParam().language);
    // Guards the at() below, as in the English test.
    ASSERT_EQ(texts.size(), 8);
    EXPECT_EQ(texts.at(GetParam().position - 1), QString::fromUtf8(GetParam().text));
}

// The service's own wording; the German third text renders the English third one, not the fourth.
INSTANTIATE_TEST_SUITE_P(Table, RegistrationReminderTranslatedText,
    ::testing::Values(TranslatedText { QLocale::Arabic, 2, "أصدقاؤك الجدد مشتاقون إليك!" },
        TranslatedText { QLocale::Arabic, 7, "تعال واستمتع بمشاهدة فيديوهات مباشرة رائعة! اضغط لبدء" },
        TranslatedText { QLocale::German, 3,
            "Vergiss nicht, dich zu registrieren! In nur wenigen Sekunden kannst du Live-Videos schauen!" },
        TranslatedText { QLocale::German, 4,
            "Hast du deine neuen Freunde bei Brevont vergessen? Registriere dich jetzt!" },
        TranslatedText { QLocale::French, 8,
            "On vous a perdu ? Vous n'êtes qu'à quelques secondes de rencontrer de nouveaux amis !" },
        TranslatedText { QLocale::Vietnamese, 1,
            "Đừng quên đăng ký nhé! Chỉ còn vài giây nữa là bạn được gặp những người bạn mới rồi!" }),
    [](const ::testing::TestParamInfo<TranslatedText>& info) {
        // Gives names such as "GermanText3". Language and position together must be unique, so a
        // second row for the same text needs another name.
        return QLocale::languageToString(info.param.language).toStdString() + "Text"
            + std::to_string(info.param.position);
    });

// Each language of the table has a list of its own: no lookup answers with another's.
TEST(RegistrationReminderTexts, EveryLanguageHasItsOwnList)
{
    const QLocale::Language languages[]
        = { QLocale::English, QLocale::Arabic, QLocale::German, QLocale::French, QLocale::Vietnamese };
    for (auto a : languages) {
        for (auto b : languages) {
            // A list always equals itself, so a language is not compared with itself.
            if (a != b) {
                EXPECT_NE(registrationReminderTexts(a), registrationReminderTexts(b))
                    << QLocale::languageToString(a).toStdString() << " / "
                    << QLocale::languageToString(b).toStdString();
            }
        }
        // Eight different texts: no position repeats another.
        const QStringList texts = registrationReminderTexts(a);
        // The set drops repeats, so a list of eight with one text doubled would give 7.
        EXPECT_EQ(QSet<QString>(texts.begin(), texts.end()).size(), 8)
            << QLocale::languageToString(a).toStdString();
    }
}

TEST(RegistrationReminderTexts, EightTextsPerLanguageEnglishFallback)
{
    const QStringList english = registrationReminderTexts(QLocale::English);
    // Stops the test before the fixed indexes 0 and 7 are used.
    ASSERT_EQ(english.size(), 8);
    EXPECT_EQ(english[0], "Don't forget to register! You're seconds away from meeting new friends!");
    EXPECT_EQ(english[7], "Did we lose you? You're seconds away from meeting new friends!");

    for (auto lang : { QLocale::Arabic, QLocale::German, QLocale::French, QLocale::Vietnamese }) {
        const QStringList texts = registrationReminderTexts(lang);
        ASSERT_EQ(texts.size(), 8) << QLocale::languageToString(lang).toStdString();
        // An unknown language falls back to English, so a missing translation would show up here
        // as an equal list.
        EXPECT_NE(texts, english);
        // Only text 4 names the product, in every language.
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(texts[i].contains("Brevont"), i == 3) << i;
    }
    // English is checked apart because the loop above expects lists that differ from it. Index 3
    // is position 4.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(english[i].contains("Brevont"), i == 3) << i;

    // The Arabic first text also carries the second sentence.
    const QStringList arabic = registrationReminderTexts(QLocale::Arabic);
    // Index 1 holds the second text, so changing the wording of one means changing the end of the
    // other.
    EXPECT_TRUE(arabic[0].endsWith(arabic[1]));

    // Neither Spanish nor AnyLanguage has a list, so both get the English one rather than an empty
    // result.
    EXPECT_EQ(registrationReminderTexts(QLocale::Spanish), english);
    EXPECT_EQ(registrationReminderTexts(QLocale::AnyLanguage), english);
}

} // namespace
