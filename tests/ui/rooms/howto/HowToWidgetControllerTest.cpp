// The room's video walkthrough controller: once ever by itself, only for a room in view (else when
// it next comes to the front), never for a private room, and not after its window went.

#include "ui/rooms/howto/HowToWidgetController.h"

#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/Session.h"
#include "core/rooms/SessionServices.h"
#include "ui/rooms/howto/HowToWidget.h"
#include "ui/zez/LayeredBackground.h"
#include "ui/zez/LayeredPresenter.h"
#include "ui/zez/LayeredWidget.h"
#include "ui/zez/ZezInfoMessage.h"

#include "support/NullSettingsRepository.h"
#include "support/RecordingMediaGateway.h"
#include "support/RecordingServerGateway.h"
#include "support/QuietFloor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

namespace {

using brevont::domain::RoomId;

class HtcSettings : public testsupport::NullSettingsRepository
{
public:
    bool roomVideoHowToShowed() const override { return shown; }
    void setRoomVideoHowToShowed() override { shown = true; }
    bool multiWindowMode() const override { return false; }
    bool shown = false;
};

int htcOpenWalkthroughs()
{
    int n = 0;
    for (auto* layered : ui::zez::LayeredWidget::allLayeredWidgets())
        n += qobject_cast<ui::rooms::HowToWidget*>(layered) != nullptr;
    return n;
}

void htcCloseWalkthroughs()
{
    for (auto* layered : ui::zez::LayeredWidget::allLayeredWidgets()) {
        if (qobject_cast<ui::rooms::HowToWidget*>(layered))
            delete layered;
    }
}

class HowToWidgetControllerTest : public ::testing::Test
{
protected:
    testsupport::NoQuietFloor noQuietFloor;
    QSharedPointer<core::rooms::Session> session(RoomId id)
    {
        core::rooms::SessionServices services;
        services.mediaGateway = media;
        services.audio.ownUserId = [] { return 10; };
        services.ownUserId = [] { return 10; };
        services.isAdministeredRoom = [](int) { return false; };
        services.joinToken = [](int) { return QString(); };
        services.muteSpeakerOnRoomJoin = [] { return false; };
        services.privateRoomsMuteMic = [] { return false; };
        return QSharedPointer<core::rooms::Session>::create(QSharedPointer<core::rooms::Info>::create(id),
            gateway, QSharedPointer<core::rooms::IgnoreList>::create(nullptr), false, 0, services);
    }
    ~HowToWidgetControllerTest() override { htcCloseWalkthroughs(); }

    HtcSettings settings;
    std::shared_ptr<testsupport::RecordingServerGateway> gateway
        = std::make_shared<testsupport::RecordingServerGateway>();
    std::shared_ptr<testsupport::RecordingMediaGateway> media
        = std::make_shared<testsupport::RecordingMediaGateway>(&gateway->calls);
    QWidget room;
};

TEST_F(HowToWidgetControllerTest, ShowsOnceForARoomInViewOrWhenItComesToTheFront)
{
    struct Case
    {
        const char* name;
        RoomId id;
        bool selected;
        bool shownBefore;
        int shownAfterDelay;
        bool pending;
    };
    const Case cases[] = {
        { "room in view", RoomId::fromTableId(5), true, false, 1, false },
        { "room behind another", RoomId::fromTableId(5), false, false, 0, true },
        { "shown before", RoomId::fromTableId(5), true, true, 0, false },
        { "private room", RoomId::fromPrivateId(9), true, false, 0, false },
    };
    room.resize(800, 600);
    room.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        htcCloseWalkthroughs();
        settings.shown = c.shownBefore;
        auto s = session(c.id);
        s->setSelected(c.selected);
        ui::rooms::HowToWidgetController controller(&settings, s);
        controller.setDelay(10);
        // The input of earlier tests holds nothing back here.
        controller.setInputPause(0);
        controller.scheduleHowTo(&room);
        EXPECT_TRUE(controller.isHowToScheduled());
        EXPECT_EQ(htcOpenWalkthroughs(), 0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !controller.isHowToScheduled(); }, 10000));
        EXPECT_EQ(htcOpenWalkthroughs(), c.shownAfterDelay);
        EXPECT_EQ(controller.isHowToPending(), c.pending);
        if (c.pending) {
            // Offered again while still behind: nothing; once in front: shown and remembered.
            controller.showPendingHowTo(&room);
            EXPECT_EQ(htcOpenWalkthroughs(), 0);
            s->setSelected(true);
            controller.showPendingHowTo(&room);
            EXPECT_EQ(htcOpenWalkthroughs(), 1);
            EXPECT_TRUE(settings.shown);
        }
    }
}

// The walkthrough comes a few seconds after the join, often while the user types: it does not
// open over a line being written, nor right after one was sent while the typing goes on; once the
// typing pauses it opens and takes the keys, none reaching the message box beneath.
TEST_F(HowToWidgetControllerTest, WaitsForTheTypingToPauseAndThenTakesTheKeys)
{
    room.resize(800, 600);
    auto* box = new QLineEdit(&room);
    QStringList sent;
    QObject::connect(box, &QLineEdit::returnPressed, box, [&] {
        sent << box->text();
        box->clear();
    });
    room.show();
    room.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&room));
    box->setFocus();
    auto s = session(RoomId::fromTableId(5));
    s->setSelected(true);
    ui::rooms::HowToWidgetController controller(&settings, s);
    controller.setInputPause(300);
    controller.setDelay(10);
    controller.scheduleHowTo(&room);
    for (const char c : QByteArray("hel"))
        QTest::keyClick(room.windowHandle(), c);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !controller.isHowToScheduled(); }, 10000));
    EXPECT_EQ(htcOpenWalkthroughs(), 0) << "over a line being written";
    EXPECT_TRUE(controller.isHowToPending());
    // Long after the last key, the line still in its field.
    QTest::qWait(400);
    EXPECT_EQ(htcOpenWalkthroughs(), 0) << "over a line left in its field";
    for (const char c : QByteArray("lo"))
        QTest::keyClick(room.windowHandle(), c);
    QTest::keyClick(room.windowHandle(), Qt::Key_Return);
    EXPECT_EQ(sent, QStringList({ "hello" }));
    EXPECT_EQ(htcOpenWalkthroughs(), 0) << "as the line goes out";
    ASSERT_TRUE(QTest::qWaitFor([&] { return htcOpenWalkthroughs() == 1; }, 5000))
        << "once the typing paused";
    // Inside the window, or a window of its own over it where a compositor runs.
    ui::zez::LayeredBackground* layer = ui::zez::LayeredBackground::existingFor(&room);
    ASSERT_TRUE(layer);
    ui::zez::LayeredPresenter* presenter = layer->presenter();
    QTRY_VERIFY(presenter->isIdle() && presenter->currentWidget() && presenter->currentWidget()->isArmed());
    // Where the display sends them: to the window that holds the keyboard.
    for (const char c : QByteArray("next"))
        QTest::keyClick(QGuiApplication::focusWindow(), c);
    EXPECT_TRUE(box->text().isEmpty());
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape);
    QTRY_COMPARE(htcOpenWalkthroughs(), 0);
    QTRY_VERIFY(box->hasFocus());
}

// The walkthrough comes a while after the join, often while the user works in the room: it waits
// while the pointer moves and the clicks come, every click reaching the control it was aimed at,
// and opens once the hands have rested for the pause.
TEST_F(HowToWidgetControllerTest, WaitsWhileTheRoomIsInUseAndNoClickIsLost)
{
    room.resize(800, 600);
    auto* viewAll = new QPushButton(QStringLiteral("View all"), &room);
    viewAll->setGeometry(600, 40, 120, 30);
    int clicks = 0;
    QObject::connect(viewAll, &QPushButton::clicked, [&clicks] { ++clicks; });
    room.show();
    room.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&room));
    auto s = session(RoomId::fromTableId(5));
    s->setSelected(true);
    const QPoint onButton = viewAll->geometry().center();
    struct Case
    {
        const char* name;
        bool click;
    };
    for (const Case c : { Case { "pointing", false }, Case { "clicking", true } }) {
        SCOPED_TRACE(c.name);
        htcCloseWalkthroughs();
        // The layer of the one before takes the clicks until it has faded.
        QTRY_VERIFY(!ui::zez::LayeredBackground::existingFor(&room));
        settings.shown = false;
        clicks = 0;
        ui::rooms::HowToWidgetController controller(&settings, s);
        controller.setInputPause(300);
        controller.setDelay(10);
        controller.scheduleHowTo(&room);
        // The user's hands at work past the delay, at the pace of a person.
        for (int i = 0; i < 8; ++i) {
            QTest::mouseMove(room.windowHandle(), onButton + QPoint(i % 2, 0));
            if (c.click)
                QTest::mouseClick(room.windowHandle(), Qt::LeftButton, {}, onButton);
            QTest::qWait(60);
        }
        EXPECT_FALSE(controller.isHowToScheduled());
        EXPECT_EQ(htcOpenWalkthroughs(), 0) << "while the room is in use";
        EXPECT_EQ(clicks, c.click ? 8 : 0) << "every click reached the room";
        EXPECT_TRUE(QTest::qWaitFor([&] { return htcOpenWalkthroughs() == 1; }, 5000))
            << "once the hands rest";
    }
}

TEST_F(HowToWidgetControllerTest, AControllerGoneBeforeTheDelayShowsNothing)
{
    auto s = session(RoomId::fromTableId(5));
    s->setSelected(true);
    {
        ui::rooms::HowToWidgetController controller(&settings, s);
        controller.setDelay(10);
        // The input of earlier tests holds nothing back here.
        controller.setInputPause(0);
        controller.scheduleHowTo(&room);
    }
    // Nothing may show: a wait past the delay is the only way to see that it does not.
    QTest::qWait(60);
    EXPECT_EQ(htcOpenWalkthroughs(), 0);
    EXPECT_FALSE(settings.shown);
}

// The selected room is not what the user looks at while its page is hidden behind a conversation
// or another of the program's windows is in front: the walkthrough waits and opens over the room
// once it is back.
TEST_F(HowToWidgetControllerTest, WaitsWhileAConversationCoversTheRoom)
{
    QWidget main;
    main.resize(800, 600);
    auto* page = new QWidget(&main);
    page->resize(800, 600);
    auto* conversation = new QWidget(&main);
    conversation->resize(800, 600);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    QApplication::setActiveWindow(&main);

    // The conversation's page in place of the room's.
    page->hide();
    auto s = session(RoomId::fromTableId(5));
    s->setSelected(true);
    {
        ui::rooms::HowToWidgetController controller(&settings, s);
        controller.setDelay(10);
        // The input of earlier tests holds nothing back here.
        controller.setInputPause(0);
        controller.scheduleHowTo(page);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !controller.isHowToScheduled(); }, 10000));
        EXPECT_EQ(htcOpenWalkthroughs(), 0) << "over a conversation";
        EXPECT_TRUE(controller.isHowToPending());
        conversation->hide();
        page->show();
        controller.showPendingHowTo(page);
        EXPECT_EQ(htcOpenWalkthroughs(), 1);
    }
    htcCloseWalkthroughs();
    settings.shown = false;

    // A conversation window of its own in front of the main window.
    QWidget window;
    window.resize(400, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::setActiveWindow(&window);
    ui::rooms::HowToWidgetController controller(&settings, s);
    controller.setDelay(10);
    // The input of earlier tests holds nothing back here.
    controller.setInputPause(0);
    controller.scheduleHowTo(page);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !controller.isHowToScheduled(); }, 10000));
    EXPECT_EQ(htcOpenWalkthroughs(), 0) << "over another window";
    EXPECT_TRUE(controller.isHowToPending());
    QApplication::setActiveWindow(&main);
    EXPECT_TRUE(QTest::qWaitFor([&] { return htcOpenWalkthroughs() == 1; }, 5000))
        << "the room back in front";
}

// A card over the room (a server's message, the report flow) is what the user is busy with: the
// walkthrough does not come up on top of it but once it is answered.
TEST_F(HowToWidgetControllerTest, WaitsForACardOverTheRoomToBeAnswered)
{
    room.resize(800, 600);
    room.show();
    room.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&room));
    auto* message = new ui::zez::ZezInfoMessage;
    message->setText(QStringLiteral("Your report was sent."));
    QPointer<ui::zez::LayeredWidget> card = message;
    card->showOver(&room);
    auto s = session(RoomId::fromTableId(5));
    s->setSelected(true);
    ui::rooms::HowToWidgetController controller(&settings, s);
    controller.setInputPause(100);
    controller.setDelay(10);
    controller.scheduleHowTo(&room);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !controller.isHowToScheduled(); }, 10000));
    EXPECT_EQ(htcOpenWalkthroughs(), 0) << "on top of the card";
    EXPECT_TRUE(controller.isHowToPending());
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape);
    QTRY_VERIFY(!card || card->isFinished());
    EXPECT_TRUE(QTest::qWaitFor([&] { return htcOpenWalkthroughs() == 1; }, 5000)) << "once the card went";
}

// A hint card is a window of its own and may be the active one. Without a window manager nobody
// hands the activation back when it goes, and no later event says so: the walkthrough that waited
// for the card opens as the card goes, not at some later click.
TEST_F(HowToWidgetControllerTest, OpensAsTheHintBeforeItGoesAlsoWhileThatHintIsStillTheActiveWindow)
{
    QWidget main;
    main.resize(800, 600);
    auto* page = new QWidget(&main);
    page->resize(800, 600);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    QWidget hint(&main, Qt::Tool | Qt::FramelessWindowHint);
    hint.resize(300, 120);
    hint.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&hint));
    QApplication::setActiveWindow(&hint);
    auto s = session(RoomId::fromTableId(5));
    s->setSelected(true);

    ui::rooms::HowToWidgetController controller(&settings, s);
    controller.setOtherHintOnScreen([&hint] { return hint.isVisible(); });
    controller.setDelay(10);
    // The input of earlier tests holds nothing back here.
    controller.setInputPause(0);
    controller.scheduleHowTo(page);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !controller.isHowToScheduled(); }, 10000));
    EXPECT_EQ(htcOpenWalkthroughs(), 0) << "not over the hint";
    ASSERT_TRUE(controller.isHowToPending());

    hint.hide();
    // The activation has not moved on yet, as on an X server without a window manager.
    QApplication::setActiveWindow(&hint);
    EXPECT_TRUE(QTest::qWaitFor([&] { return htcOpenWalkthroughs() == 1; }, 2000)) << "once the hint went";
    EXPECT_FALSE(controller.isHowToPending());
}

} // namespace
