#include "core/RegistrationReminderTexts.h"

#include <gtest/gtest.h>

using core::registrationReminderTexts;

TEST(RegistrationReminderTexts, EightTextsPerLanguageEnglishFallback)
{
    const QStringList english = registrationReminderTexts(QLocale::English);
    ASSERT_EQ(english.size(), 8);
    EXPECT_EQ(english[0], "Don't forget to register! You're seconds away from meeting new friends!");
    EXPECT_EQ(english[7], "Did we lose you? You're seconds away from meeting new friends!");

    for (auto lang : { QLocale::Arabic, QLocale::German, QLocale::French, QLocale::Vietnamese }) {
        const QStringList texts = registrationReminderTexts(lang);
        ASSERT_EQ(texts.size(), 8) << QLocale::languageToString(lang).toStdString();
        EXPECT_NE(texts, english);
        // Only text 4 names the product, in every language.
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(texts[i].contains("Brevont"), i == 3) << i;
    }
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(english[i].contains("Brevont"), i == 3) << i;

    // The Arabic first text also carries the second sentence.
    const QStringList arabic = registrationReminderTexts(QLocale::Arabic);
    EXPECT_TRUE(arabic[0].endsWith(arabic[1]));

    EXPECT_EQ(registrationReminderTexts(QLocale::Spanish), english);
    EXPECT_EQ(registrationReminderTexts(QLocale::AnyLanguage), english);
}
