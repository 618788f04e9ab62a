// The coach manager: the queue, read flags (with the categories hint marked by every "Got it!"),
// the cached groups, cards following their anchors, sign-out and the language.

#include "ui/coach/CoachPopupManager.h"
#include "ui/coach/CoachPopupWidget.h"

#include "core/session/SessionState.h"
#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "duzi/display/DisplayScale.h"
#include "support/NullSettingsRepository.h"
#include "support/QuietFloor.h"
#include "ui/widgets/SvgImage.h"
#include "ui/zez/LayeredWidget.h"
#include "ui/zez/UserAttention.h"
#include "ui/zez/ZezInfoMessage.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

namespace {

using core::CoachPopupType;

class CoachManagerFlags : public testsupport::NullSettingsRepository
{
public:
    QSet<int> read;
    mutable int lookups = 0;

#define COACH_MANAGER_FLAG(Name)                                                                             \
    bool readCoachPopups##Name() const override                                                              \
    {                                                                                                        \
        ++lookups;                                                                                           \
        return read.contains(int(CoachPopupType::Name));                                                     \
    }                                                                                                        \
    void setReadCoachPopups##Name() override                                                                 \
    {                                                                                                        \
        read.insert(int(CoachPopupType::Name));                                                              \
    }
    COACH_MANAGER_FLAG(AllRoomsTab)
    COACH_MANAGER_FLAG(SearchRooms)
    COACH_MANAGER_FLAG(HomeButton)
    COACH_MANAGER_FLAG(ActiveRoomsNode)
    COACH_MANAGER_FLAG(TalkingNow)
    COACH_MANAGER_FLAG(RoomToggleAudioButton)
    COACH_MANAGER_FLAG(RoomToggleVideoButton)
    COACH_MANAGER_FLAG(FollowRoomButton)
    COACH_MANAGER_FLAG(RoomMemberList)
    COACH_MANAGER_FLAG(RoomChatlog)
    COACH_MANAGER_FLAG(WaitingList)
    COACH_MANAGER_FLAG(MicButton)
    COACH_MANAGER_FLAG(RoomMenuButton)
    COACH_MANAGER_FLAG(RoomTitleInActiveRooms)
    COACH_MANAGER_FLAG(RearrangeVideoByDnd)
    COACH_MANAGER_FLAG(ImAddZulButton)
    COACH_MANAGER_FLAG(RecentsNode)
    COACH_MANAGER_FLAG(ImProfilePicture)
    COACH_MANAGER_FLAG(ImSendGiftButton)
#undef COACH_MANAGER_FLAG
};

class CoachManagerTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        return qstrcmp(context, "General") == 0 ? QStringLiteral("FR ") + QString::fromUtf8(sourceText)
                                                : QString();
    }
};

class CoachPopupManagerTest : public ::testing::Test
{
protected:
    testsupport::NoQuietFloor noQuietFloor;
    CoachManagerFlags flags;
    core::SessionState sessionState { nullptr };
    QWidget window;
    QWidget* panel = nullptr;
    QWidget* spots[3] = {};
    std::unique_ptr<ui::CoachPopupManager> manager;

    void SetUp() override
    {
        overrideDisplayMetrics(96, 96, 1.0);
        window.setGeometry(100, 100, 600, 400);
        panel = new QWidget(&window);
        panel->setGeometry(50, 40, 300, 200);
        for (int i = 0; i < 3; ++i) {
            spots[i] = new QWidget(panel);
            spots[i]->setGeometry(10 + 60 * i, 20, 40, 30);
        }
        window.show();
        // The user is in this window, as in the main window after sign-in.
        window.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &window);
        manager = std::make_unique<ui::CoachPopupManager>(
            &window, nullptr, ui::CoachPopupManagerServices { &flags, &sessionState });
        // The clicks and keys of these tests, and of earlier ones, hold no card back here.
        manager->setInputPause(0);
    }
    void TearDown() override
    {
        manager.reset();
        resetDisplayMetrics();
    }

    static ui::CoachPopupInfo entry(CoachPopupType type, QWidget* widget)
    {
        return { type, widget, QPoint(20, 30) };
    }
    int shown() const { return manager->currentType() ? int(*manager->currentType()) : -1; }
    void clickGotIt()
    {
        manager->popupWidget()
            ->findChild<diduda::FlatButton*>(QStringLiteral("CoachPopupWidget_GotItButton"))
            ->click();
    }
    // Where a TopRight card must sit for the anchor's point (20, 30).
    QPoint topRightCorner(QWidget* anchor) const
    {
        const QPoint tip = anchor->mapToGlobal(QPoint(20, 30));
        return QPoint(tip.x() + 38 - manager->popupWidget()->width() - 6, tip.y() - 2);
    }
};

TEST_F(CoachPopupManagerTest, ShowsTheFirstUnreadVisibleEntryAndGotItMovesOn)
{
    // All read: nothing at all.
    flags.read = { 9, 8, 4 };
    manager->showCoachPopups({ entry(CoachPopupType::RoomChatlog, spots[0]),
        entry(CoachPopupType::RoomMemberList, spots[1]), entry(CoachPopupType::TalkingNow, spots[2]) });
    EXPECT_EQ(shown(), -1);

    // The anchor of 9 is hidden: 8 first, then 4 after "Got it!".
    flags.read.clear();
    spots[0]->hide();
    manager->showCoachPopups({ entry(CoachPopupType::RoomChatlog, spots[0]),
        entry(CoachPopupType::RoomMemberList, spots[1]), entry(CoachPopupType::TalkingNow, spots[2]) });
    EXPECT_EQ(shown(), 8);
    EXPECT_EQ(qobject_cast<ui::widgets::CoachPopupWidget*>(manager->popupWidget())->arrowPosition(),
        ui::widgets::CoachPopupWidget::ArrowPosition::RightTop);
    EXPECT_EQ(manager->popupWidget()
                  ->findChild<diduda::PlainText*>(QStringLiteral("CoachPopupWidget_Title"))
                  ->text(),
        QStringLiteral("Chatters List"));
    clickGotIt();
    EXPECT_EQ(flags.read, (QSet<int> { 8, 0 }));
    EXPECT_EQ(shown(), 4);

    manager->hideIfShown(CoachPopupType::RoomChatlog);
    EXPECT_EQ(shown(), 4);
    manager->hideIfShown(CoachPopupType::TalkingNow);
    EXPECT_EQ(shown(), -1);
}

// Escape typed in the card's window closes the card as "Got it!" does, one card per Escape, and goes
// no further (the window's own Escape is not worked); Escape in another window leaves the card.
TEST_F(CoachPopupManagerTest, EscapeInItsWindowClosesTheCardOnTop)
{
    auto* field = new QLineEdit(&window);
    field->show();
    int windowEscapes = 0;
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
    QObject::connect(escape, &QShortcut::activated, [&windowEscapes] { ++windowEscapes; });
    QWidget other;
    auto* otherField = new QLineEdit(&other);
    other.show();
    // The platform hands the new window the activation; the user goes back to the first one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    window.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &window);
    manager->showCoachPopups(
        { entry(CoachPopupType::RoomMemberList, spots[1]), entry(CoachPopupType::TalkingNow, spots[2]) });
    ASSERT_EQ(shown(), 8);

    // Escape typed in the other window is not for the card, which waits there and comes back with
    // the user.
    other.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &other);
    QTest::keyClick(otherField, Qt::Key_Escape);
    window.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &window);
    EXPECT_TRUE(QTest::qWaitFor([this] { return shown() == 8; }));
    EXPECT_TRUE(flags.read.isEmpty());

    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_EQ(flags.read, (QSet<int> { 8, 0 }));
    EXPECT_EQ(shown(), 4);
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_EQ(shown(), -1);
    EXPECT_EQ(windowEscapes, 0);
    // With no card the window has its Escape back.
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_EQ(windowEscapes, 1);
}

// A hint comes by itself: it does not come up under a key or a click on its way, nor over a card,
// an open menu or a line being written, but waits for them; a card or a menu coming up, or the
// user starting to write, sends the card on screen back to the queue's front until they are gone.
TEST_F(CoachPopupManagerTest, WaitsForTheUserAndGivesWayToACardAMenuOrWriting)
{
    auto* field = new QLineEdit(&window);
    field->setGeometry(400, 300, 150, 30);
    field->show();
    QMenu menu;
    menu.addAction(QStringLiteral("Leave room"));
    QPointer<ui::zez::LayeredWidget> message;
    // A conversation window of its own, say, opened over the main window.
    QWidget other;
    QWidget over;
    const auto activate = [this] {
        // The offscreen platform activates every window shown, the coach card too, and nobody
        // hands the activation back.
        QApplication::setActiveWindow(&window);
        return QTest::qWaitFor([this] { return QApplication::activeWindow() == &window; });
    };
    struct Case
    {
        const char* name;
        int inputPauseMs;
        // Whether it also sends a card already on screen away.
        bool givesWay;
        std::function<void()> begin;
        std::function<void()> end;
    };
    const Case cases[] = {
        { "the pointer moving", 300, false,
            [&] {
                for (int i = 0; i < 5; ++i)
                    QTest::mouseMove(window.windowHandle(), QPoint(300 + 10 * i, 300));
            },
            [] {} },
        { "a card over the window", 0, true,
            [&] {
                auto* card = new ui::zez::ZezInfoMessage;
                card->setText(QStringLiteral("Your report was sent."));
                message = card;
                card->showOver(&window);
                QTRY_VERIFY(message && message->isVisible() && message->isArmed());
            },
            [&] {
                ASSERT_TRUE(activate());
                QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
                QTRY_VERIFY(!message || message->isFinished());
            } },
        { "a menu", 0, true,
            [&] {
                menu.popup(window.mapToGlobal(QPoint(300, 300)));
                QTRY_COMPARE(QApplication::activePopupWidget(), &menu);
            },
            [&] { QTest::keyClick(&menu, Qt::Key_Escape); } },
        { "another of the program's windows in use", 0, true,
            [&] {
                other.setGeometry(300, 200, 300, 200);
                other.show();
                // Through the platform, as a window manager or a click hands it over.
                other.activateWindow();
                QTRY_COMPARE(QApplication::activeWindow(), &other);
            },
            [&] {
                window.activateWindow();
                QTRY_COMPARE(QApplication::activeWindow(), &window);
            } },
        { "another of the program's windows over the spot it points at", 0, true,
            [&] {
                // Over the member list spot's point, raised and left by the user.
                over.setGeometry(spots[1]->mapToGlobal(QPoint(0, 0)).x(),
                    spots[1]->mapToGlobal(QPoint(0, 0)).y(), 200, 150);
                over.show();
                over.raise();
                ASSERT_TRUE(QTest::qWaitForWindowActive(&over));
                window.activateWindow();
                QTRY_COMPARE(QApplication::activeWindow(), &window);
            },
            [&] { over.hide(); } },
        { "a line being written", 0, true,
            [&] {
                ASSERT_TRUE(activate());
                field->setFocus();
                QTest::keyClick(field, 'h');
            },
            [&] { QTest::keyClick(field, Qt::Key_Backspace); } },
    };
    for (const Case& c : cases) {
        for (const bool shownFirst : { false, true }) {
            if (shownFirst && !c.givesWay)
                continue;
            SCOPED_TRACE(std::string(c.name) + (shownFirst ? ", card on screen" : ", card due"));
            flags.read.clear();
            manager->setInputPause(c.inputPauseMs);
            const QVector<ui::CoachPopupInfo> list { entry(CoachPopupType::RoomMemberList, spots[1]),
                entry(CoachPopupType::TalkingNow, spots[2]) };
            if (shownFirst) {
                manager->showCoachPopups(list);
                ASSERT_EQ(shown(), 8);
                c.begin();
                EXPECT_EQ(shown(), -1) << "gave way";
            } else {
                c.begin();
                manager->showCoachPopups(list);
                EXPECT_EQ(shown(), -1) << "held back";
            }
            c.end();
            EXPECT_TRUE(QTest::qWaitFor([this] { return shown() == 8; }, 5000)) << "once the way is clear";
            EXPECT_TRUE(flags.read.isEmpty()) << "nothing was read by the way";
            manager->hideAll();
        }
    }
}

TEST_F(CoachPopupManagerTest, GotItOnAnyHintRetiresTheCategoriesHint)
{
    flags.read = { 1, 2, 3 };
    EXPECT_FALSE(manager->isMainWindowGroupRead());
    manager->showCoachPopups({ entry(CoachPopupType::RoomToggleAudioButton, spots[0]) });
    clickGotIt();
    EXPECT_TRUE(manager->isMainWindowGroupRead());
}

TEST_F(CoachPopupManagerTest, SkipAllReadsEverythingAndCachesTheGroups)
{
    manager->showCoachPopups(
        { entry(CoachPopupType::ImAddZulButton, spots[0]), entry(CoachPopupType::RecentsNode, spots[1]) });
    ASSERT_EQ(shown(), 15);
    auto* skip = manager->popupWidget()->findChild<diduda::PlainText*>(
        QStringLiteral("CoachPopupWidget_SkipAllButton"));
    // A card just shown lets its first clicks through to what lies beneath.
    QTRY_VERIFY(!ui::zez::UserAttention::instance()->isFresh(manager->popupWidget()));
    QTest::mouseClick(skip, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(flags.read.size(), core::coachPopupTypeCount);
    EXPECT_EQ(shown(), -1);

    flags.read.clear();
    flags.lookups = 0;
    EXPECT_TRUE(manager->isMainWindowGroupRead());
    EXPECT_TRUE(manager->isRoomGroupRead());
    EXPECT_TRUE(manager->isImGroupRead());
    EXPECT_EQ(flags.lookups, 0);
    // The batches are never cached.
    EXPECT_FALSE(manager->isRoomFirstBatchRead());
}

TEST_F(CoachPopupManagerTest, TheCardFollowsItsAnchorAndItsParents)
{
    manager->showCoachPopups({ entry(CoachPopupType::SearchRooms, spots[1]) });
    ASSERT_EQ(shown(), 1);
    EXPECT_EQ(manager->popupWidget()->mapToGlobal(QPoint()), topRightCorner(spots[1]));

    window.move(160, 130);
    QCoreApplication::processEvents();
    EXPECT_EQ(manager->popupWidget()->mapToGlobal(QPoint()), topRightCorner(spots[1]));
    panel->move(70, 45);
    EXPECT_EQ(manager->popupWidget()->mapToGlobal(QPoint()), topRightCorner(spots[1]));
    spots[1]->move(90, 25);
    EXPECT_EQ(manager->popupWidget()->mapToGlobal(QPoint()), topRightCorner(spots[1]));
}

TEST_F(CoachPopupManagerTest, UnderRightToLeftTheCardAndItsArrowTurnRoundTheMirroredPoint)
{
    using Arrow = ui::widgets::CoachPopupWidget::ArrowPosition;
    window.setLayoutDirection(Qt::RightToLeft);
    manager->showCoachPopups({ entry(CoachPopupType::SearchRooms, spots[1]) });
    ASSERT_EQ(shown(), 1);
    auto* card = qobject_cast<ui::widgets::CoachPopupWidget*>(manager->popupWidget());
    ASSERT_TRUE(card);
    EXPECT_EQ(card->arrowPosition(), Arrow::TopLeft) << "left to right it points from the top right";
    // The point (20, 30) read from the anchor's right end, and the card opening from it inwards.
    const QPoint tip = spots[1]->mapToGlobal(QPoint(spots[1]->width() - 20, 30));
    const QRect frame(card->mapToGlobal(QPoint()), card->size());
    EXPECT_LT(frame.left(), tip.x());
    EXPECT_GT(frame.left() + frame.width() / 2, tip.x()) << "the card lies on the tip's trailing side";
    EXPECT_EQ(frame.top(), tip.y() - 2);

    window.move(160, 130);
    QCoreApplication::processEvents();
    EXPECT_EQ(card->mapToGlobal(QPoint()).x() - spots[1]->mapToGlobal(QPoint(spots[1]->width() - 20, 30)).x(),
        frame.left() - tip.x())
        << "it follows its anchor as before";
}

TEST_F(CoachPopupManagerTest, AnEarlierAnchorGoingAwayLeavesTheShownCardAlone)
{
    manager->showCoachPopups({ entry(CoachPopupType::SearchRooms, spots[0]) });
    manager->hideAll();
    manager->showCoachPopups({ entry(CoachPopupType::AllRoomsTab, spots[1]) });
    ASSERT_EQ(shown(), 0);
    delete spots[0];
    spots[0] = nullptr;
    panel->move(20, 10);
    EXPECT_EQ(manager->popupWidget()->mapToGlobal(QPoint()), topRightCorner(spots[1]));

    // Its own anchor going away leaves it where it is.
    const QPoint before = manager->popupWidget()->mapToGlobal(QPoint());
    delete spots[1];
    spots[1] = nullptr;
    panel->move(0, 0);
    EXPECT_EQ(manager->popupWidget()->mapToGlobal(QPoint()), before);
    EXPECT_EQ(shown(), 0);
}

TEST_F(CoachPopupManagerTest, SignOutHidesAndDropsTheQueue)
{
    manager->showCoachPopups(
        { entry(CoachPopupType::HomeButton, spots[0]), entry(CoachPopupType::ActiveRoomsNode, spots[1]) });
    QPointer<QWidget> card = manager->popupWidget();
    emit sessionState.loggedOut(QString());
    EXPECT_EQ(shown(), -1);
    EXPECT_FALSE(card->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(card.isNull());
}

TEST_F(CoachPopupManagerTest, LanguageChangeRetitlesTheShownCardAndTheDragHintHasItsIcon)
{
    manager->showCoachPopups({ entry(CoachPopupType::RearrangeVideoByDnd, spots[2]) });
    ASSERT_EQ(shown(), 14);
    auto* icon = manager->popupWidget()->findChild<ui::widgets::SvgImage*>();
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->isVisibleTo(manager->popupWidget()));

    CoachManagerTranslator translator;
    QCoreApplication::installTranslator(&translator);
    manager->retranslate();
    QCoreApplication::removeTranslator(&translator);
    auto* card = manager->popupWidget();
    EXPECT_EQ(card->findChild<diduda::PlainText*>(QStringLiteral("CoachPopupWidget_Title"))->text(),
        QStringLiteral("FR Drag and drop videos"));
    EXPECT_EQ(card->findChild<diduda::PlainText*>(QStringLiteral("CoachPopupWidget_Message"))->text(),
        QStringLiteral("FR Drag and drop videos to arrange them as you like."));
}

// After a reconnect the room offers its cards again, maybe from a second manager while the first
// one's card is up: the cards never come over each other, one waits for the other.
TEST_F(CoachPopupManagerTest, TwoManagersNeverShowTwoCardsAtOnce)
{
    auto again = std::make_unique<ui::CoachPopupManager>(
        &window, nullptr, ui::CoachPopupManagerServices { &flags, &sessionState });
    again->setInputPause(0);
    manager->showCoachPopups({ entry(CoachPopupType::RoomChatlog, spots[0]) });
    again->showCoachPopups({ entry(CoachPopupType::RoomMemberList, spots[1]) });
    ASSERT_EQ(shown(), 9);
    EXPECT_FALSE(again->currentType()) << "waits for the card on screen";
    EXPECT_EQ(ui::widgets::CoachPopupWidget::shownCards().size(), 1);
    clickGotIt();
    QTRY_VERIFY(again->currentType());
    EXPECT_EQ(*again->currentType(), CoachPopupType::RoomMemberList);
    EXPECT_EQ(ui::widgets::CoachPopupWidget::shownCards().size(), 1);
    again->hideAll();
}

TEST_F(CoachPopupManagerTest, AHostWindowClosedFirstTakesTheCardWithIt)
{
    auto host = std::make_unique<QWidget>();
    auto* button = new QWidget(host.get());
    button->setGeometry(10, 10, 40, 20);
    host->show();
    host->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), host.get());
    auto own = std::make_unique<ui::CoachPopupManager>(
        host.get(), nullptr, ui::CoachPopupManagerServices { &flags, &sessionState });
    own->setInputPause(0);
    own->showCoachPopups({ entry(CoachPopupType::HomeButton, button) });
    ASSERT_TRUE(own->currentType());
    host.reset();
    EXPECT_FALSE(own->currentType());
    own->hideAll();
    own.reset();
}

// The pointer goes onto a button the card would cover just as the card is due, and its move has
// not come in yet: the card waits, and the click that follows is the button's.
TEST_F(CoachPopupManagerTest, APointerOnItsWayToWhatTheCardWouldCoverHoldsTheCardBack)
{
    // The categories' icon, the card below it and to its left.
    auto* compass = new QWidget(&window);
    compass->setGeometry(450, 40, 30, 30);
    compass->show();
    const auto hint = entry(CoachPopupType::AllRoomsTab, compass);
    manager->showCoachPopups({ hint });
    ASSERT_EQ(shown(), int(CoachPopupType::AllRoomsTab));
    const QRect covered = manager->popupWidget()->geometry();
    ASSERT_TRUE(window.rect().contains(covered));
    manager->hideAll();
    auto* gear = new QPushButton(QStringLiteral("Settings"), &window);
    gear->setGeometry(QRect(covered.center() - QPoint(15, 15), QSize(30, 30)));
    gear->show();
    QSignalSpy gearClicks(gear, &QPushButton::clicked);

    // A call holds the card back past its quiet.
    QWidget call;
    ui::zez::UserAttention::registerHoldingWindow(&call);
    call.show();
    manager->setInputPause(300);
    manager->showCoachPopups({ hint });
    QTRY_VERIFY(ui::zez::UserAttention::quietFor() >= 300);
    ASSERT_EQ(shown(), -1);
    call.hide();
    ASSERT_TRUE(QTest::qWaitFor([this] {
        QApplication::setActiveWindow(&window);
        return QApplication::activeWindow() == &window;
    }));
    const QPoint onGear = gear->geometry().center();
    QCursor::setPos(window.mapToGlobal(onGear));
    // Its turn is looked at before the move is delivered.
    ui::zez::UserAttention::instance()->recheck();
    EXPECT_EQ(shown(), -1);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, onGear);
    EXPECT_EQ(gearClicks.count(), 1);
    // Once the pointer rests the card comes after all.
    QTRY_COMPARE(shown(), int(CoachPopupType::AllRoomsTab));
    EXPECT_EQ(manager->popupWidget()->geometry(), covered);
}

} // namespace
