// Numbers, ages and times in the UI language's own form: on one screen the chat's times, the
// directory's counts and ages and the contact list's ages all write their digits alike, and a
// name or a time set inside a sentence keeps its own reading order whichever way the sentence reads.

#include "core/chatlog/messages/HistoryCleared.h"
#include "core/languages/Languages.h"
#include "core/rooms/WaitingList.h"
#include "support/Shots.h"
#include "support/TestNames.h"
#include "ui/chatlog/ChatlogMessageTexts.h"
#include "ui/chatlog/MessageToTextConverter.h"
#include "ui/contact_list/ContactListItemDelegate.h"
#include "ui/rooms/member_list/MemberListItemWidgets.h"
#include "ui/rooms/microphone/MicButtonPopup.h"
#include "ui/rooms/microphone/MicButtonPopupController.h"
#include "ui/rooms/tiles/RoomTileTexts.h"
#include "ui/rooms/tiles/RoomTiles.h"
#include "ui/rooms/top_panel/RoomTopPanelWidget.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QTextLayout>
#include <QTextOption>
#include <QTranslator>

#include <algorithm>

#include <memory>

namespace {

class LanguageForms : public ::testing::Test
{
protected:
    void TearDown() override { core::setCurrentLanguage(core::English); }
};

// The digits of a text, as the families they come from (the value of their zero).
QSet<char16_t> digitFamilies(const QString& text)
{
    QSet<char16_t> families;
    for (const QChar c : text) {
        if (c.isDigit())
            families.insert(char16_t(c.unicode() - c.digitValue()));
    }
    return families;
}

struct FormRow
{
    const char* label;
    int language;
    char16_t zero;
};

class LanguageFormsTable : public LanguageForms, public ::testing::WithParamInterface<FormRow>
{
};

TEST_P(LanguageFormsTable, CountsAgesAndTimesWriteTheirDigitsAlike)
{
    core::setCurrentLanguage(GetParam().language);
    const QDateTime now(QDate(2026, 12, 31), QTime(9, 24), Qt::UTC);
    const QStringList shown {
        ui::chatlog::messageTimeText(now),
        ui::rooms::timeAgoText(now.addSecs(-14 * 60), now),
        ui::rooms::timeAgoText(now.addDays(-52 * 7), now),
        ui::rooms::shortCountText(1250),
        ui::rooms::unreadCountText(7),
        ui::contact_list::contactListTimeText(now.addSecs(-3700), now),
        core::localNumberText(1250),
    };
    for (const QString& text : shown) {
        EXPECT_EQ(digitFamilies(text), QSet<char16_t> { GetParam().zero }) << qPrintable(text);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageFormsTable,
    ::testing::Values(FormRow { "English", core::English, u'0' }, FormRow { "German", core::German, u'0' },
        FormRow { "Vietnamese", core::Vietnamese, u'0' }, FormRow { "Arabic", core::Arabic, u'\u0660' }),
    testsupport::rowNamedBy(&FormRow::label));

// A queue of n members, the signed-in user at place `mine` (0: not queued).
class QueueOf : public core::rooms::WaitingList
{
public:
    QueueOf(int n, int mine)
    {
        for (int i = 1; i <= n; ++i)
            uids << (i == mine ? 42 : 1000 + i);
    }
    bool isEmpty() const override { return uids.isEmpty(); }
    bool contains(int userId) const override { return uids.contains(userId); }
    int position(int userId) const override
    {
        const int index = uids.indexOf(userId);
        return index < 0 ? -1 : index + 1;
    }
    std::vector<QSharedPointer<core::rooms::IMember>> entries() const override
    {
        return std::vector<QSharedPointer<core::rooms::IMember>>(static_cast<size_t>(uids.size()));
    }
    QVector<int> uids;
};

// The counts the room's header, its member column, the microphone queue and the directory's tiles
// show, read off the widgets as the user sees them.
TEST_P(LanguageFormsTable, RoomWidgetsShowTheirCountsInTheLanguagesDigits)
{
    core::setCurrentLanguage(GetParam().language);
    QMap<QString, QStringList> shown;
    const auto withDigits = [](const QStringList& texts) {
        QStringList result;
        for (const QString& text : texts) {
            if (!digitFamilies(text).isEmpty())
                result << text;
        }
        return result;
    };

    ui::rooms::RoomTopPanelWidget header(false, false);
    header.setMemberCount(1);
    header.setPublisherCount(0);
    shown[QStringLiteral("room header")] = withDigits(testsupport::shownTexts(&header));

    ui::rooms::member_list::TitleItemWidget chatting;
    chatting.setTitle(QStringLiteral("Chatting"));
    chatting.setMemberCount(1);
    shown[QStringLiteral("member column title")] = withDigits(testsupport::shownTexts(&chatting));

    ui::rooms::member_list::MicQueueTitleItemWidget queueTitle;
    queueTitle.setTitle(QStringLiteral("Queue"));
    queueTitle.setMemberCount(0);
    shown[QStringLiteral("microphone queue title")] = withDigits(testsupport::shownTexts(&queueTitle));

    ui::rooms::RoomTiles tile;
    tile.setMemberCount(3);
    tile.setPublisherCount(2);
    tile.setFollowerCount(5);
    shown[QStringLiteral("directory tile")] = withDigits(testsupport::shownTexts(&tile));

    for (const auto& [queued, mine] : { std::pair { 3, 0 }, std::pair { 5, 5 }, std::pair { 5, 3 } }) {
        ui::rooms::MicButtonPopupController balloon(QSharedPointer<QueueOf>::create(queued, mine));
        balloon.setUserIdSource([] { return 42; });
        balloon.showAt(QPoint(300, 300));
        shown[QStringLiteral("microphone balloon %1/%2").arg(mine).arg(queued)] = withDigits({ balloon.popup()->text() });
    }

    for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
        EXPECT_FALSE(it.value().isEmpty()) << qPrintable(it.key()) << " shows no count";
        for (const QString& text : it.value())
            EXPECT_EQ(digitFamilies(text), QSet<char16_t> { GetParam().zero }) << qPrintable(it.key() + QStringLiteral(": ") + text);
    }
}

TEST_F(LanguageForms, NumbersHaveNoGroupSeparatorsInAnyLanguage)
{
    for (int language : core::supportedLanguages()) {
        core::setCurrentLanguage(language);
        EXPECT_EQ(core::localNumberText(1234567).size(), 7) << language;
    }
}

// The x positions of the characters from..to-1 of `text` laid out on one line, in the order of
// the text, from the leftmost of them.
QVector<qreal> positions(const QString& text, Qt::LayoutDirection direction, int from, int to)
{
    QTextLayout layout(text, QFont(QStringLiteral("Roboto"), 12));
    QTextOption option;
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(4000);
    layout.endLayout();
    QVector<qreal> xs;
    for (int i = from; i < to; ++i)
        xs << line.cursorToX(i);
    const qreal left = xs.isEmpty() ? 0 : *std::min_element(xs.begin(), xs.end());
    for (qreal& x : xs)
        x -= left;
    return xs;
}

// The sentence as an Arabic catalogue would write it: the name and the time side by side.
class SideBySideTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (QLatin1String(context) == QLatin1String("General")
            && QLatin1String(source) == QLatin1String("%1 cleared history at %2"))
            return QString::fromUtf8("\u0645\u0633\u062d %1 %2");
        return QString();
    }
};

struct ReadingRow
{
    const char* label;
    Qt::LayoutDirection sentence;
    bool translated;
    // Whose forms the time is written in, and which way it reads alone.
    int language;
    Qt::LayoutDirection time;
};

class LanguageFormsReading : public LanguageForms, public ::testing::WithParamInterface<ReadingRow>
{
};

TEST_P(LanguageFormsReading, ANameAndATimeInsideASentenceKeepTheirOwnOrder)
{
    core::setCurrentLanguage(GetParam().language);
    SideBySideTranslator arabic;
    if (GetParam().translated)
        QCoreApplication::installTranslator(&arabic);
    auto sender = std::make_shared<core::chatlog::ChatlogUserInfo>();
    const QString name = QStringLiteral("alice 42");
    sender->name = name;
    const auto message = core::chatlog::messages::HistoryCleared::create(
        std::nullopt, QDateTime(QDate(2026, 12, 31), QTime(8, 24), Qt::LocalTime), sender);
    const QString text = ui::chatlog::historyClearedText(*message);
    QCoreApplication::removeTranslator(&arabic);
    // The short date and the time as the log's rows write it.
    const QString time = core::localeForLanguage(GetParam().language).toString(message->time.date(), QLocale::ShortFormat)
        + QLatin1Char(' ') + ui::chatlog::messageTimeText(message->time);
    const int nameAt = text.indexOf(name);
    const int timeAt = text.indexOf(time);
    ASSERT_GE(nameAt, 0) << qPrintable(text);
    ASSERT_GE(timeAt, 0) << qPrintable(text);

    // Each reads inside the sentence as it reads alone.
    const Qt::LayoutDirection dir = GetParam().sentence;
    const QVector<qreal> nameInside = positions(text, dir, nameAt, nameAt + name.size());
    const QVector<qreal> nameAlone = positions(name, Qt::LeftToRight, 0, name.size());
    const QVector<qreal> timeInside = positions(text, dir, timeAt, timeAt + time.size());
    const QVector<qreal> timeAlone = positions(time, GetParam().time, 0, time.size());
    for (int i = 0; i < name.size(); ++i)
        EXPECT_NEAR(nameInside[i], nameAlone[i], 1.0) << "name character " << i << ": " << qPrintable(text);
    for (int i = 0; i < time.size(); ++i)
        EXPECT_NEAR(timeInside[i], timeAlone[i], 1.0) << "time character " << i << ": " << qPrintable(text);

    // Side by side in a sentence read right to left, the first of them is the rightmost.
    if (dir == Qt::RightToLeft && GetParam().translated) {
        const QVector<qreal> all = positions(text, dir, 0, text.size());
        const qreal nameLeft = *std::min_element(all.begin() + nameAt, all.begin() + nameAt + name.size());
        const qreal timeRight = *std::max_element(all.begin() + timeAt, all.begin() + timeAt + time.size());
        EXPECT_GT(nameLeft, timeRight) << qPrintable(text);
    }
}

INSTANTIATE_TEST_SUITE_P(Sentences, LanguageFormsReading,
    ::testing::Values(ReadingRow { "ArabicTimeInEnglish", Qt::LeftToRight, false, core::Arabic, Qt::RightToLeft },
        ReadingRow { "ArabicTimeInEnglishRightToLeft", Qt::RightToLeft, false, core::Arabic, Qt::RightToLeft },
        ReadingRow { "ArabicTimeInArabic", Qt::RightToLeft, true, core::Arabic, Qt::RightToLeft },
        // Latin digits beside a Latin name in a sentence read right to left: without their own
        // order they would run together into one left-to-right stretch.
        ReadingRow { "LatinTimeInArabic", Qt::RightToLeft, true, core::German, Qt::LeftToRight }),
    testsupport::rowNamedBy(&ReadingRow::label));

} // namespace
