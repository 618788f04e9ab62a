// The one rule for the cards nobody asked for: what holds them back, how long the program must be
// quiet, the order they come in, and where the input of a card's first moments goes.

#include "ui/zez/UserAttention.h"
#include "ui/zez/ZezInfoMessage.h"

#include "support/QuietFloor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <functional>
#include <memory>

namespace {

using ui::zez::UserAttention;

class UserAttentionTest : public ::testing::Test
{
protected:
    testsupport::NoQuietFloor noQuietFloor;

    void SetUp() override
    {
        window.setGeometry(60, 60, 700, 500);
        box = new QLineEdit(&window);
        box->setGeometry(20, 420, 400, 30);
        UserAttention::registerTextField(box);
        beneath = new QPushButton(QStringLiteral("Beneath"), &window);
        beneath->setGeometry(200, 150, 200, 100);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(&window);
        QTRY_COMPARE(QApplication::activeWindow(), &window);
        beneath->setFocus();
    }

    static UserAttention* attention() { return UserAttention::instance(); }

    // A card inside the window, over the button beneath.
    QWidget* makeCard(const QString& name)
    {
        auto* card = new QPushButton(name, &window);
        card->setObjectName(name);
        card->setGeometry(150, 100, 300, 200);
        cards.append(card);
        return card;
    }
    int request(const QString& name, int quietMs = 0, std::function<bool()> ready = {})
    {
        return attention()->requestSlot(
            &owner, quietMs,
            [this, name]() -> QWidget* {
                QWidget* card = makeCard(name);
                card->show();
                shown.append(name);
                return card;
            },
            std::move(ready));
    }
    QWidget* card(const QString& name) const { return window.findChild<QWidget*>(name); }

    QWidget window;
    QLineEdit* box = nullptr;
    QPushButton* beneath = nullptr;
    QObject owner;
    QStringList shown;
    QList<QPointer<QWidget>> cards;
};

// Each busy state holds a card back while it lasts, and the card comes once it is over; none
// lets it through on its way.
TEST_F(UserAttentionTest, EachBusyStateHoldsTheCardBackUntilItIsOver)
{
    QMenu menu;
    menu.addAction(QStringLiteral("Leave room"));
    QDialog modal;
    QWidget call;
    UserAttention::registerHoldingWindow(&call);
    QLineEdit unregistered(&window);
    unregistered.setGeometry(450, 420, 200, 30);
    unregistered.show();
    QPointer<ui::zez::ZezInfoMessage> message;
    struct Case
    {
        const char* name;
        std::function<void()> begin;
        std::function<void()> end;
    };
    const Case cases[] = {
        { "a line left in a message box, the keyboard elsewhere",
            [&] {
                box->setText(QStringLiteral("half a line"));
                beneath->setFocus();
            },
            [&] { box->clear(); } },
        { "a line in the field with the keyboard",
            [&] {
                unregistered.setFocus();
                unregistered.setText(QStringLiteral("hello"));
            },
            [&] { unregistered.clear(); } },
        { "a menu", [&] { menu.popup(window.mapToGlobal(QPoint(300, 300))); },
            [&] { menu.hide(); } },
        { "a modal window",
            [&] {
                modal.setModal(true);
                modal.show();
            },
            [&] { modal.hide(); } },
        { "a call window", [&] { call.show(); }, [&] { call.hide(); } },
        { "a card over the window",
            [&] {
                message = new ui::zez::ZezInfoMessage;
                message->setText(QStringLiteral("Your report was sent."));
                message->showOver(&window);
            },
            [&] {
                if (message)
                    message->reject();
            } },
        { "a mouse button held",
            [&] { QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, QPoint(600, 50)); },
            [&] { QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, QPoint(600, 50)); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shown.clear();
        c.begin();
        EXPECT_TRUE(UserAttention::busy());
        const int ticket = request(QStringLiteral("card"));
        QCoreApplication::processEvents();
        attention()->recheck();
        EXPECT_TRUE(shown.isEmpty()) << "held back";
        EXPECT_TRUE(attention()->isWaiting(ticket));
        c.end();
        QTRY_COMPARE(shown, QStringList { QStringLiteral("card") });
        delete card(QStringLiteral("card"));
        QTRY_VERIFY(!UserAttention::busy());
    }
}

// Every kind of input starts the one clock again: the card waits for the quiet it asks for (or
// the program's floor, if longer) counted from the last of them.
TEST_F(UserAttentionTest, EveryInputStartsTheQuietAgain)
{
    UserAttention::setMinimumQuiet(400);
    QWindow* handle = window.windowHandle();
    struct Case
    {
        const char* name;
        int cardQuietMs;
        std::function<void()> input;
    };
    const Case cases[] = {
        { "a key", 0, [&] { QTest::keyClick(handle, Qt::Key_Shift); } },
        { "a click", 0, [&] { QTest::mouseClick(handle, Qt::LeftButton, {}, QPoint(650, 30)); } },
        { "the pointer moving", 0,
            [&] {
                QTest::mouseMove(handle, QPoint(640, 40));
                QTest::mouseMove(handle, QPoint(645, 44));
            } },
        { "a longer quiet of the card's own", 900, [&] { QTest::keyClick(handle, Qt::Key_Shift); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shown.clear();
        c.input();
        QElapsedTimer since;
        since.start();
        EXPECT_LT(UserAttention::quietFor(), 200);
        request(QStringLiteral("card"), c.cardQuietMs);
        QTRY_COMPARE_WITH_TIMEOUT(shown, QStringList { QStringLiteral("card") }, 5000);
        EXPECT_GE(since.elapsed(), std::max(400, c.cardQuietMs) - 20);
        delete card(QStringLiteral("card"));
    }
}

// One card at a time, in the order asked; a card not ready lets those behind it go first, one no
// longer wanted passes its turn on, and one whose owner went is dropped.
TEST_F(UserAttentionTest, OneCardAtATimeInOrder)
{
    bool secondReady = false;
    // The floor is off here: a request made on a quiet program shows at once. A line holds them
    // back so the queue fills.
    box->setText(QStringLiteral("wait"));
    auto gone = std::make_unique<QObject>();
    attention()->requestSlot(gone.get(), 0, [this]() -> QWidget* {
        shown.append(QStringLiteral("orphan"));
        return makeCard(QStringLiteral("orphan"));
    });
    gone.reset();
    request(QStringLiteral("first"));
    request(QStringLiteral("second"), 0, [&] { return secondReady; });
    attention()->requestSlot(&owner, 0, [this]() -> QWidget* {
        shown.append(QStringLiteral("unwanted"));
        return nullptr;
    });
    request(QStringLiteral("third"));
    box->clear();

    QTRY_COMPARE(shown, QStringList { QStringLiteral("first") });
    attention()->recheck();
    EXPECT_EQ(shown, QStringList { QStringLiteral("first") }) << "the next waits while one is up";
    card(QStringLiteral("first"))->hide();
    QTRY_COMPARE(shown, (QStringList { QStringLiteral("first"), QStringLiteral("unwanted"), QStringLiteral("third") }));
    card(QStringLiteral("third"))->hide();
    secondReady = true;
    QTRY_COMPARE(shown.size(), 4);
    EXPECT_EQ(shown.last(), QStringLiteral("second"));
}

// A card just shown takes no click or key: in its first moments they go to what lay beneath and
// to the field that had the keyboard; after them, to the card.
TEST_F(UserAttentionTest, TheFirstMomentsInputGoesToWhatLiesBeneath)
{
    box->setFocus();
    QSignalSpy beneathClicks(beneath, &QPushButton::clicked);
    request(QStringLiteral("card"));
    auto* shownCard = qobject_cast<QPushButton*>(card(QStringLiteral("card")));
    ASSERT_NE(shownCard, nullptr);
    QSignalSpy cardClicks(shownCard, &QPushButton::clicked);
    ASSERT_TRUE(attention()->isFresh(shownCard));
    QWindow* handle = window.windowHandle();
    // Where card and button overlap.
    const QPoint spot(300, 200);
    QTest::mouseClick(handle, Qt::LeftButton, {}, spot);
    EXPECT_EQ(beneathClicks.count(), 1);
    EXPECT_EQ(cardClicks.count(), 0);
    // A key the card got (it took the keyboard) goes to the field that had it.
    shownCard->setFocus();
    QTest::keyClick(handle, Qt::Key_A);
    EXPECT_EQ(box->text(), QStringLiteral("a"));

    QTRY_VERIFY(!attention()->isFresh(shownCard));
    QTest::mouseClick(handle, Qt::LeftButton, {}, spot);
    EXPECT_EQ(cardClicks.count(), 1);
    EXPECT_EQ(beneathClicks.count(), 1);
}

// A key that works a shortcut never comes as a key press: it is the user's all the same.
TEST_F(UserAttentionTest, AKeyThatWorksAShortcutCountsAsInput)
{
    QShortcut shortcut(QKeySequence(Qt::Key_F5), &window);
    QSignalSpy worked(&shortcut, &QShortcut::activated);
    QTRY_VERIFY(UserAttention::quietFor() >= 200);
    QElapsedTimer sinceKey;
    sinceKey.start();
    QTest::keyClick(window.windowHandle(), Qt::Key_F5);
    ASSERT_EQ(worked.count(), 1);
    // Both clocks count whole milliseconds.
    EXPECT_LE(UserAttention::quietFor(), sinceKey.elapsed() + 1);
}

// The pointer went onto the button just as the card became due, its move not delivered yet: the
// quiet starts again, and the card does not come up under the pointer. A move over no window of
// the program's is none of its business.
TEST_F(UserAttentionTest, APointerMoveNotYetDeliveredHoldsTheCardBack)
{
    UserAttention::setMinimumQuiet(300);
    const QPoint elsewhere = window.geometry().bottomRight() + QPoint(300, 300);
    QCursor::setPos(elsewhere);
    // A call holds the card back past its quiet.
    QWidget call;
    call.setGeometry(800, 60, 100, 100);
    UserAttention::registerHoldingWindow(&call);
    call.show();
    request(QStringLiteral("card"));
    QTRY_VERIFY(UserAttention::quietFor() >= 300);
    ASSERT_EQ(card(QStringLiteral("card")), nullptr);
    call.hide();

    // Its turn is looked at each time before the move is delivered.
    QCursor::setPos(elsewhere + QPoint(40, 0));
    attention()->recheck();
    ASSERT_NE(card(QStringLiteral("card")), nullptr);
    cards.takeLast()->deleteLater();
    QTRY_COMPARE(card(QStringLiteral("card")), nullptr);

    call.show();
    request(QStringLiteral("card"));
    QTRY_VERIFY(UserAttention::quietFor() >= 300);
    call.hide();
    QCursor::setPos(window.mapToGlobal(beneath->geometry().center()));
    attention()->recheck();
    EXPECT_EQ(card(QStringLiteral("card")), nullptr);
    EXPECT_LT(UserAttention::quietFor(), 300);
    QTRY_VERIFY(card(QStringLiteral("card")) != nullptr);
}

} // namespace
