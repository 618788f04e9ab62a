// The shared words and pictures for user statuses, room admin levels and the house-ad pages.

#include "ui/ads/HouseAd.h"
#include "ui/helpers/AdminLevel.h"
#include "ui/helpers/StatusName.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QTranslator>

namespace {

// Answers every text of the "General" context with a marked copy, as a loaded language file would.
class HelpersMarkingTranslator : public QTranslator
{
public:
    explicit HelpersMarkingTranslator(QString mark)
        : mark_(std::move(mark))
    {
    }
    // A QTranslator with no file loaded reports itself empty, and Qt sends no LanguageChange event
    // when an empty one is installed. This one answers from code, so it has to say that it has
    // content.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        // A null string means "no translation here": Qt then asks the next installed translator
        // and in the end falls back to the source text. Words looked up under another context
        // would therefore come out unmarked and fail the comparison.
        if (qstrcmp(context, "General") != 0)
            return {};
        return mark_ + QString::fromUtf8(sourceText);
    }

private:
    QString mark_;
};

// Keeps a marking translator installed for the length of a scope. Qt asks the latest installed
// translator first, so nested scopes act like switching to another language and back.
class HelpersInstalledTranslator
{
public:
    explicit HelpersInstalledTranslator(const QString& mark)
        : translator_(mark)
    {
        QCoreApplication::installTranslator(&translator_);
    }
    // Runs before translator_ is destroyed, so the application does not keep a pointer to a dead
    // translator.
    ~HelpersInstalledTranslator() { QCoreApplication::removeTranslator(&translator_); }

private:
    HelpersMarkingTranslator translator_;
};

// The expected texts are the untranslated English sources; the language test puts a mark in front
// of the same constants, so a changed wording needs changing here only once.
const QString helpersAdminText = QStringLiteral("Admin: Helps manage users and moderate the chat");
const QString helpersSuperAdminText
    = QStringLiteral("Super Admin: Leads the moderation team in this chat room");
const QString helpersStaffText
    = QStringLiteral("Brevont Admin: Part of the Brevont team; oversees all chat rooms across the platform");
const QString helpersOwnerText = QStringLiteral("Room Owner: Owns and manages this chat room");

TEST(SharedHelpersTest, StatusNamesForEveryValue)
{
    // One value beyond each end of the range 0 to 4 is included: both must give an empty name.
    // QString compares null and empty as equal, so either passes.
    const struct
    {
        int status;
        const char* name;
    } cases[] = { { -1, "" }, { 0, "Offline" }, { 1, "Online" }, { 2, "Away" }, { 3, "Do-Not-Disturb" },
        { 4, "Invisible" }, { 5, "" } };
    for (const auto& c : cases)
        EXPECT_EQ(ui::helpers::statusName(c.status), QString::fromLatin1(c.name)) << c.status;
}

TEST(SharedHelpersTest, AdminLevelDescriptionsForEveryLevel)
{
    // Levels 3 and 4 share one text, and the gap from 5 to 9 has none, so the levels cannot be
    // treated as one continuous range.
    const struct
    {
        int level;
        QString text;
    } cases[] = { { 0, QString() }, { 1, helpersAdminText }, { 2, helpersSuperAdminText },
        { 3, helpersStaffText }, { 4, helpersStaffText }, { 5, QString() }, { 9, QString() },
        { 10, helpersOwnerText }, { -1, QString() } };
    for (const auto& c : cases)
        EXPECT_EQ(ui::helpers::adminLevelDescription(c.level), c.text) << c.level;
}

TEST(SharedHelpersTest, AdminBadgesAreDrawnForTheKnownLevelsOnly)
{
    for (int level : { 0, 5, 11, -1 })
        EXPECT_TRUE(ui::helpers::adminLevelIcon(level).isNull()) << level;

    QVector<QImage> badges;
    for (int level : { 1, 2, 3, 10 }) {
        const QPixmap badge = ui::helpers::adminLevelIcon(level);
        // Stops the test at a missing badge, since the pixel reads below need a real image.
        ASSERT_FALSE(badge.isNull()) << level;
        EXPECT_EQ(badge.size(), QSize(16, 16)) << level;
        // Images in different formats compare as unequal, so one common format makes the pairwise
        // check below depend on the drawing alone.
        const QImage image = badge.toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "transparent background, level " << level;
        EXPECT_GT(qAlpha(image.pixel(8, 9)), 0) << "a drawn badge, level " << level;
        badges << image;
    }
    // Starting at i + 1 compares each pair once and no badge with itself: four badges give six
    // pairs.
    for (int i = 0; i < badges.size(); ++i)
        for (int j = i + 1; j < badges.size(); ++j)
            EXPECT_NE(badges[i], badges[j]) << "badges " << i << " and " << j << " look alike";
    EXPECT_EQ(ui::helpers::adminLevelIcon(4).toImage(), ui::helpers::adminLevelIcon(3).toImage());
}

TEST(SharedHelpersTest, HouseAdPagesPerSlotKind)
{
    const struct
    {
        int kind;
        const char* url;
    } cases[] = { { 0, "about:blank" }, { 1, "qrc:///resources/ads/housead_728_90.html" },
        { 2, "qrc:///resources/ads/housead_160_600.html" },
        { 3, "qrc:///resources/ads/housead_300_600.html" }, { 4, "about:blank" }, { -1, "about:blank" } };
    for (const auto& c : cases) {
        // Unknown kinds still get a valid address, about:blank, rather than an empty QUrl, which
        // would fail the isValid check.
        const QUrl url = ui::ads::houseAdUrl(c.kind);
        EXPECT_TRUE(url.isValid()) << c.kind;
        EXPECT_EQ(url, QUrl(QString::fromLatin1(c.url))) << c.kind;
    }
}

// Tooltips made after a language switch must speak the new language, like the status names do.
TEST(SharedHelpersTest, WordsFollowTheLanguageSwitches)
{
    // Without a translator the source text must come back; if that already fails, the marked
    // comparisons below would tell nothing.
    ASSERT_EQ(ui::helpers::adminLevelDescription(10), helpersOwnerText);
    {
        HelpersInstalledTranslator german(QStringLiteral("[de] "));
        EXPECT_EQ(ui::helpers::statusName(2), QStringLiteral("[de] Away"));
        EXPECT_EQ(ui::helpers::adminLevelDescription(10), QStringLiteral("[de] ") + helpersOwnerText);
        EXPECT_EQ(ui::helpers::adminLevelDescription(4), QStringLiteral("[de] ") + helpersStaffText);
        // An unknown level stays empty under a translator too. Sending an empty text through the
        // "General" context would return the bare mark "[de] ".
        EXPECT_EQ(ui::helpers::adminLevelDescription(7), QString());
        {
            HelpersInstalledTranslator french(QStringLiteral("[fr] "));
            EXPECT_EQ(ui::helpers::adminLevelDescription(1), QStringLiteral("[fr] ") + helpersAdminText);
        }
        // The inner scope has removed its translator, so the lookup reaches the German one again;
        // a text cached on first use would still carry "[fr] ".
        EXPECT_EQ(ui::helpers::adminLevelDescription(1), QStringLiteral("[de] ") + helpersAdminText);
    }
    EXPECT_EQ(ui::helpers::statusName(2), QStringLiteral("Away"));
    EXPECT_EQ(ui::helpers::adminLevelDescription(2), helpersSuperAdminText);
}

} // namespace
