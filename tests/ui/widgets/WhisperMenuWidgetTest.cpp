// The whisper menu: order of its rows, the "All Admins" row, prefix filtering from typed keys,
// moving the highlight, picking, and rows kept between openings.

#include "ui/widgets/WhisperMenuWidget.h"
#include "diduda/List.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

using ui::widgets::NicknameItem;
using ui::widgets::WhisperMenuWidget;

// Drives the whisper menu by passing key events straight to its event filter and reads the outcome
// from its row widgets and signals. A test fills the menu with setItems(), opens it, sends keys,
// and compares the shown names and the current row. Row widgets are kept and reused, so rows()
// also returns hidden ones; currentIndex() counts those too, while shownNicknames() leaves them
// out. User ids are handed out from 1001 in the order given, before the menu sorts the names.
std::vector<WhisperMenuWidget::Item> whisperItems(const QStringList& nicknames)
{
    std::vector<WhisperMenuWidget::Item> items;
    int id = 1001;
    for (const QString& nickname : nicknames)
        items.push_back({ nickname, QColor("#333333"), id++ });
    return items;
}

// Sends one key to the menu's content widget; true when the menu consumed it.
bool whisperKey(WhisperMenuWidget& menu, int key, const QString& text = QString())
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    // A new key event starts out accepted; clearing that keeps the flag from looking like the
    // menu's answer, which is the filter's return value.
    event.ignore();
    // Calling the filter directly needs neither keyboard focus nor an active window.
    const bool consumed = menu.eventFilter(menu.contentWidget(), &event);
    return consumed;
}

class WhisperMenuWidgetTest : public ::testing::Test
{
protected:
    // Declared before menu, so the menu is destroyed first and its parent is still alive then.
    QWidget host;
    WhisperMenuWidget menu { &host };

    void SetUp() override { menu.retranslate(); }

    // Returns every row in list order, hidden leftovers included, so that positions match
    // currentIndex().
    QList<NicknameItem*> rows() const
    {
        QList<NicknameItem*> list;
        auto* rowList = menu.contentWidget()->findChild<diduda::List*>();
        for (int i = 0; i < rowList->count(); ++i)
            list << static_cast<NicknameItem*>(rowList->item(i));
        return list;
    }
    QStringList shownNicknames() const
    {
        QStringList names;
        for (NicknameItem* row : rows()) {
            if (row->isShownInList())
                names << row->nickname();
        }
        return names;
    }
    // A negative index means that no row is current and gives an empty string.
    QString currentNickname() const
    {
        return menu.currentIndex() < 0 ? QString() : rows().value(menu.currentIndex())->nickname();
    }
    // Found by its English text, null when no label starts with it.
    QLabel* noMatchLabel() const
    {
        for (auto* label : menu.contentWidget()->findChildren<QLabel*>()) {
            if (label->text().startsWith(QStringLiteral("No matching members")))
                return label;
        }
        return nullptr;
    }
    // Sends one event per character with key code 0, so the menu has to take the character from
    // the event's text.
    void type(const QString& text)
    {
        for (const QChar c : text)
            whisperKey(menu, 0, QString(c));
    }
    void open()
    {
        menu.setContentSize(QSize(200, 196));
        menu.showAt(QPoint(100, 100));
    }
};

TEST_F(WhisperMenuWidgetTest, RowsAreSortedWithAllAdminsFirstAndTheFirstHighlighted)
{
    // The names are given out of order and in mixed case: a case-sensitive sort would put "Bob"
    // before "alice".
    menu.setItems(
        whisperItems({ QStringLiteral("carol"), QStringLiteral("Bob"), QStringLiteral("alice") }), true);
    open();
    EXPECT_EQ(shownNicknames(),
        QStringList({ QStringLiteral("All Admins"), QStringLiteral("alice"), QStringLiteral("Bob"),
            QStringLiteral("carol") }));
    EXPECT_EQ(menu.currentIndex(), 0);
    EXPECT_EQ(rows().at(0)->userId(), WhisperMenuWidget::allAdminsUserId);
    EXPECT_TRUE(rows().at(0)->isHighlighted());

    // Filled again while still open: the "All Admins" row has to go and the highlight has to land
    // on the new first row.
    menu.setItems(whisperItems({ QStringLiteral("carol"), QStringLiteral("Bob") }), false);
    EXPECT_EQ(shownNicknames(), QStringList({ QStringLiteral("Bob"), QStringLiteral("carol") }));
    EXPECT_EQ(currentNickname(), QStringLiteral("Bob"));
}

TEST_F(WhisperMenuWidgetTest, TypedTextFiltersByTheBeginningWhateverTheCase)
{
    QSignalSpy pattern(&menu, &WhisperMenuWidget::patternChanged);
    menu.setItems(whisperItems({ QStringLiteral("Alice"), QStringLiteral("albert"), QStringLiteral("bob"),
                      QStringLiteral("Malice") }),
        true);
    open();
    // "Malice" contains the letters but does not begin with them, so it tells a prefix match from
    // a search inside the name.
    type(QStringLiteral("AL"));
    // "All Admins" is filtered by its text like the members.
    EXPECT_EQ(shownNicknames(),
        QStringList({ QStringLiteral("All Admins"), QStringLiteral("albert"), QStringLiteral("Alice") }));
    EXPECT_EQ(currentNickname(), QStringLiteral("All Admins"));
    type(QStringLiteral("i"));
    EXPECT_EQ(shownNicknames(), QStringList({ QStringLiteral("Alice") }));
    // One signal per typed character: "A", "AL" and "ALi", so index 2 holds the last pattern.
    ASSERT_EQ(pattern.count(), 3);
    EXPECT_EQ(pattern.at(2).at(0).toString(), QStringLiteral("ALi"));

    type(QStringLiteral("x"));
    EXPECT_TRUE(shownNicknames().isEmpty());
    EXPECT_FALSE(noMatchLabel()->isHidden());
    // Removing the "x" brings the pattern back to "ALi"; the match must reappear and become
    // current again, although no row was current-worthy in between.
    EXPECT_TRUE(whisperKey(menu, Qt::Key_Backspace));
    EXPECT_TRUE(noMatchLabel()->isHidden());
    EXPECT_EQ(currentNickname(), QStringLiteral("Alice"));
    EXPECT_EQ(menu.pattern(), QStringLiteral("ALi"));
}

TEST_F(WhisperMenuWidgetTest, ArrowsAndTabWrapOverTheShownRows)
{
    menu.setItems(
        whisperItems({ QStringLiteral("anna"), QStringLiteral("bob"), QStringLiteral("andy") }), false);
    open();
    EXPECT_EQ(currentNickname(), QStringLiteral("andy"));
    // The sorted rows are andy, anna, bob, so going up from the first one wraps to the last.
    whisperKey(menu, Qt::Key_Up);
    EXPECT_EQ(currentNickname(), QStringLiteral("bob"));
    whisperKey(menu, Qt::Key_Tab);
    EXPECT_EQ(currentNickname(), QStringLiteral("andy"));
    type(QStringLiteral("a"));
    whisperKey(menu, Qt::Key_Down);
    EXPECT_EQ(currentNickname(), QStringLiteral("anna"));
    whisperKey(menu, Qt::Key_Down); // bob is filtered out
    EXPECT_EQ(currentNickname(), QStringLiteral("andy"));
    // The pattern is now "and", which leaves andy alone; moving down wraps back onto the same row.
    type(QStringLiteral("nd"));
    whisperKey(menu, Qt::Key_Down); // only the current row is shown
    EXPECT_EQ(currentNickname(), QStringLiteral("andy"));
}

TEST_F(WhisperMenuWidgetTest, UpAndDownDoNothingWithOneRow)
{
    menu.setItems(whisperItems({ QStringLiteral("anna") }), false);
    open();
    // The keys are still consumed, though there is nowhere to move.
    EXPECT_TRUE(whisperKey(menu, Qt::Key_Up));
    EXPECT_TRUE(whisperKey(menu, Qt::Key_Down));
    EXPECT_EQ(menu.currentIndex(), 0);
}

TEST_F(WhisperMenuWidgetTest, TheLongestPatternSwallowsFurtherKeys)
{
    menu.setItems(whisperItems({ QStringLiteral("anna") }), false);
    open();
    // Fills the pattern exactly to its limit of 128, so the next character is the first one too
    // many.
    type(QString(128, QLatin1Char('a')));
    EXPECT_EQ(menu.pattern().size(), 128);
    // A character over the limit is dropped but still consumed, so it does not go on to another
    // widget.
    EXPECT_TRUE(whisperKey(menu, 0, QStringLiteral("b")));
    EXPECT_EQ(menu.pattern().size(), 128);
    // Keys the menu has no use for are passed on, even with a full pattern.
    EXPECT_FALSE(whisperKey(menu, Qt::Key_Shift));
    EXPECT_FALSE(whisperKey(menu, Qt::Key_Escape));
}

// One row of the table: the id given to the only member and how often each signal must fire for
// it.
struct WhisperPickRow
{
    const char* name;
    int userId;
    int userClicks;
    int allAdminsClicks;
};

class WhisperMenuPick : public ::testing::TestWithParam<WhisperPickRow>
{
};

TEST_P(WhisperMenuPick, ReturnPicksTheHighlightedRowAndCloses)
{
    const WhisperPickRow& row = GetParam();
    QWidget host;
    WhisperMenuWidget menu(&host);
    // The single row is highlighted as soon as the menu opens, so Return needs no arrow key first.
    menu.setItems({ { QStringLiteral("member"), Qt::black, row.userId } }, false);
    menu.setContentSize(QSize(200, 196));
    menu.showAt(QPoint(10, 10));
    QSignalSpy user(&menu, &WhisperMenuWidget::userClicked);
    QSignalSpy admins(&menu, &WhisperMenuWidget::allAdminsClicked);
    EXPECT_TRUE(whisperKey(menu, Qt::Key_Return));
    EXPECT_EQ(user.count(), row.userClicks);
    // Reading the first recorded signal is valid only when there is one.
    if (row.userClicks == 1) {
        EXPECT_EQ(user.at(0).at(0).toInt(), row.userId);
    }
    EXPECT_EQ(admins.count(), row.allAdminsClicks);
    EXPECT_FALSE(menu.isVisible());
    EXPECT_TRUE(menu.pattern().isEmpty());
}

// A positive id picks the member and -99 all admins; 0 and -5 emit nothing, yet Return is consumed
// and the menu closes. The name becomes part of the test's name, so it must consist of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Rows, WhisperMenuPick,
    ::testing::Values(WhisperPickRow { "member", 1002, 1, 0 }, WhisperPickRow { "allAdmins", -99, 0, 1 },
        WhisperPickRow { "zero", 0, 0, 0 }, WhisperPickRow { "otherNegative", -5, 0, 0 }),
    [](const ::testing::TestParamInfo<WhisperPickRow>& info) { return std::string(info.param.name); });

TEST_F(WhisperMenuWidgetTest, RowsAreReusedBetweenOpenings)
{
    menu.setItems(whisperItems({ QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") }), false);
    // A list of pointers, so the comparisons below check that the row objects are the same, not
    // merely their texts.
    const QList<NicknameItem*> first = rows();
    // "All Admins" and "d" need two of the three rows; the third stays in the list, hidden.
    menu.setItems(whisperItems({ QStringLiteral("d") }), true);
    EXPECT_EQ(rows(), first);
    EXPECT_EQ(shownNicknames(), QStringList({ QStringLiteral("All Admins"), QStringLiteral("d") }));
    menu.setItems(
        whisperItems({ QStringLiteral("e"), QStringLiteral("f"), QStringLiteral("g"), QStringLiteral("h") }),
        false);
    // Four names need one row more than exist: a single one is added behind the first three, which
    // stay as they are.
    EXPECT_EQ(rows().size(), 4);
    EXPECT_EQ(rows().mid(0, 3), first);
    EXPECT_EQ(shownNicknames().size(), 4);
    // A hidden leftover row is never picked by the arrows.
    menu.setItems(whisperItems({ QStringLiteral("x") }), false);
    whisperKey(menu, Qt::Key_Down);
    // Three hidden rows follow the shown one, so the index stays 0 only if the arrow skips them.
    EXPECT_EQ(menu.currentIndex(), 0);
}

TEST_F(WhisperMenuWidgetTest, HoveringARowMakesItCurrent)
{
    menu.setItems(whisperItems({ QStringLiteral("a"), QStringLiteral("b") }), false);
    open();
    QEvent enter(QEvent::Enter);
    // Sent directly to the second row, so the test does not depend on where the real pointer is.
    QCoreApplication::sendEvent(rows().at(1), &enter);
    EXPECT_EQ(menu.currentIndex(), 1);
    EXPECT_TRUE(rows().at(1)->isHighlighted());
    // The highlight set on opening must leave the first row, or two rows would look current.
    EXPECT_FALSE(rows().at(0)->isHighlighted());
}

} // namespace
