// Pictures of the room widget's pages and of each overlay at 96 DPI, with labelled stand-ins for
// the widgets the controllers make.

#include "support/Shots.h"
#include "ui/rooms/RoomWidget.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

using ui::rooms::RoomWidget;

// Makes a plain coloured block with its label in the centre. The flat colour is what the pixel
// checks look for, and a height of 0 leaves the block free to stretch. It has no parent yet: the
// room widget takes it in.
QWidget* roomShotsStandIn(const QString& text, const QColor& colour, int fixedHeight = 0)
{
    auto* w = new QWidget;
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
    if (fixedHeight > 0)
        w->setFixedHeight(fixedHeight);
    auto* label = new QLabel(text, w);
    label->setStyleSheet(QStringLiteral("color: #707478; font-family: Roboto; font-size: 12px;"));
    (new QVBoxLayout(w))->addWidget(label, 0, Qt::AlignCenter);
    return w;
}

// The stand-ins the room widget places, by what they stand for.
struct RoomShotsParts
{
    QWidget* topPanel = nullptr;
    QWidget* chatlog = nullptr;
    QWidget* talkingNow = nullptr;
    QWidget* memberList = nullptr;
    QWidget* videoGrid = nullptr;
    QWidget* privateBar = nullptr;
};

std::unique_ptr<RoomWidget> roomShotsWidget(RoomShotsParts* parts = nullptr)
{
    // Registered before any label is made, so that the text is laid out in the bundled font.
    testsupport::registerBundledFonts();
    RoomShotsParts made;
    // The top panel and the talking-now strip get fixed heights of 64 and 120; the other blocks
    // take what the layout leaves them.
    made.topPanel = roomShotsStandIn(QStringLiteral("(top panel)"), QColor("#1795D2"), 64);
    made.chatlog = roomShotsStandIn(QStringLiteral("(chat-log area)"), QColor("#FAFAFA"));
    made.talkingNow = roomShotsStandIn(QStringLiteral("(talking now)"), QColor("#F3F5F6"), 120);
    made.memberList = roomShotsStandIn(QStringLiteral("(member list)"), QColor("#FFFFFF"));
    made.videoGrid = roomShotsStandIn(QStringLiteral("(video grid)"), QColor("#2B2F33"));
    made.privateBar = roomShotsStandIn(QStringLiteral("(private video bar)"), QColor("#2B2F33"));
    auto room = std::make_unique<RoomWidget>(
        made.topPanel, made.chatlog, made.talkingNow, made.memberList, made.videoGrid, made.privateBar);
    // Wide enough for all columns of the standard page to stand side by side.
    room->resize(1100, 700);
    room->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(room.get()));
    if (parts)
        *parts = made;
    return room;
}

// The buttons' colour transitions (200 ms) have ended.
void roomShotsSettle(RoomWidget* room)
{
    EXPECT_TRUE(testsupport::waitUntilStill(room));
}

// Walks one widget through its four page states and compares, for each, which parts are shown,
// what is painted and how the parts lie to each other.
TEST(RoomLayoutShots, Pages)
{
    RoomShotsParts parts;
    auto room = roomShotsWidget(&parts);
    // Which stand-ins each page shows; each shown one is in the picture in its own colour.
    const auto check = [&](const QString& name, std::initializer_list<QWidget*> shown) {
        // Saved and read back, so the pixels checked are those of the stored picture.
        const QImage shot = testsupport::loadShot(testsupport::saveShot(room.get(), name));
        // A failed ASSERT leaves this lambda, not the test, so the remaining pages are still
        // checked.
        ASSERT_FALSE(shot.isNull());
        // The video grid and the private bar share one colour, so a pixel cannot tell them apart;
        // the visibility check does that.
        const std::pair<QWidget*, QColor> all[] = { { parts.topPanel, QColor("#1795D2") },
            { parts.chatlog, QColor("#FAFAFA") }, { parts.talkingNow, QColor("#F3F5F6") },
            { parts.memberList, QColor("#FFFFFF") }, { parts.videoGrid, QColor("#2B2F33") },
            { parts.privateBar, QColor("#2B2F33") } };
        // Each part is checked both ways: a part not in the list must be hidden, one in the list
        // must be visible and painted. The pixel is taken 4 px in from the bottom left corner,
        // clear of the centred label: for the 64 px top panel that is (4, 60).
        for (const auto& [part, colour] : all) {
            const bool expected = std::find(shown.begin(), shown.end(), part) != shown.end();
            // Names the page and the part in a failure, for example "standard: (member list)".
            const std::string what = name.toStdString() + ": " + part->findChild<QLabel*>()->text().toStdString();
            // isVisibleTo asks about the chain of parents up to the room, so it does not depend on
            // the window being on screen.
            EXPECT_EQ(part->isVisibleTo(room.get()), expected) << what;
            // Hidden parts are skipped on purpose: they are in no picture.
            const bool drawn = !expected
                || testsupport::sameColour(testsupport::shotPixel(shot, room.get(), part, { 4, part->height() - 4 }), colour);
            EXPECT_TRUE(drawn) << what;
        }
    };
    // No layout has been chosen yet: this is the page a new room widget starts with, the chat
    // alone under the top panel.
    roomShotsSettle(room.get());
    check(QStringLiteral("only_chatlog"), { parts.topPanel, parts.chatlog });
    room->showStandardLayout();
    roomShotsSettle(room.get());
    check(QStringLiteral("standard"),
        { parts.topPanel, parts.chatlog, parts.talkingNow, parts.memberList, parts.videoGrid });
    // The standard page: video grid on the left, then the chat, then talking now above the member list.
    EXPECT_LT(parts.videoGrid->mapTo(room.get(), QPoint()).x(), parts.chatlog->mapTo(room.get(), QPoint()).x());
    // Positions are mapped into the room first, because x() and y() are relative to parents that
    // differ between the parts.
    EXPECT_LT(parts.chatlog->mapTo(room.get(), QPoint()).x(), parts.memberList->mapTo(room.get(), QPoint()).x());
    EXPECT_LT(parts.talkingNow->mapTo(room.get(), QPoint()).y(), parts.memberList->mapTo(room.get(), QPoint()).y());
    room->showPrivateLayout();
    roomShotsSettle(room.get());
    check(QStringLiteral("private_chat_shown"), { parts.topPanel, parts.chatlog, parts.privateBar });
    EXPECT_LT(parts.privateBar->mapTo(room.get(), QPoint()).x(), parts.chatlog->mapTo(room.get(), QPoint()).x());
    // Changes the private page already on screen, so the bar must stay and the chat alone must go.
    room->setPrivateLayoutChatlogVisible(false);
    roomShotsSettle(room.get());
    check(QStringLiteral("private_chat_hidden"), { parts.topPanel, parts.privateBar });
}

// Shows every overlay in turn on the same widget, without hiding the one before. The texts that
// must be absent therefore also prove that an earlier state has left nothing behind.
TEST(RoomLayoutShots, Overlays)
{
    RoomShotsParts parts;
    auto room = roomShotsWidget(&parts);
    // A row holds the picture's name, the call that brings the overlay up, and texts that must and
    // must not be seen afterwards.
    const struct
    {
        QString name;
        std::function<void()> show;
        QStringList shownTexts;
        QStringList absentTexts;
    } overlays[] = {
        { QStringLiteral("password_ready"),
            [&] { room->showPasswordRequiredOverlay(RoomWidget::Ready, QString(), Qt::gray, QString()); },
            { "This room requires a password", "Enter", "Cancel" }, { "Incorrect password" } },
        { QStringLiteral("password_incorrect"),
            [&] {
                room->showPasswordRequiredOverlay(
                    RoomWidget::IncorrectPassword, QString(), Qt::gray, QString());
            },
            { "This room requires a password", "Incorrect password" }, {} },
        { QStringLiteral("password_verifying"),
            [&] {
                // Comes after the wrong password on purpose of the check: "Incorrect password" was
                // on screen one row earlier and has to be gone while verifying.
                room->showPasswordRequiredOverlay(RoomWidget::Verifying, QString(), Qt::gray, QString());
            },
            { "This room requires a password", "Verifying..." }, { "Incorrect password" } },
        // A room name is other people's text: escaped into the bold name, never markup of its own.
        { QStringLiteral("banned"),
            [&] { room->showRoomBannedOverlay(QStringLiteral("Lounge <b>&</b>"), QStringLiteral("bob")); },
            { "You have been banned from <b>Lounge &lt;b&gt;&amp;&lt;/b&gt;</b> by <b>bob</b>.", "Close Room" },
            { "Lounge <b>&</b>" } },
        { QStringLiteral("bounced"),
            [&] { room->showRoomBouncedOverlay(QStringLiteral("Lounge"), QStringLiteral("bob")); },
            { "You have been bounced from <b>Lounge</b> by <b>bob</b>.", "Close Room" }, { "banned" } },
        { QStringLiteral("join_failed"),
            [&] { room->showJoinRoomFailedOverlay(QStringLiteral("You were kicked: <b>spamming</b>")); },
            { "You were kicked: <b>spamming</b>", "Close Room" }, {} },
        { QStringLiteral("webcam_required"), [&] { room->showWebcamRequiredOverlay(); },
            { "Webcam required Chat Room", "Start Webcam", "Exit Room" }, {} },
        { QStringLiteral("webcam_turned_off"), [&] { room->showWebcamTurnedOffOverlay(); },
            { "Turning your webcam off will exit this chat room.", "Keep webcam on", "Yes, Exit" }, {} },
    };
    for (const auto& overlay : overlays) {
        overlay.show();
        // Without this wait the picture could show the buttons halfway between two colours.
        roomShotsSettle(room.get());
        const QImage shot = testsupport::loadShot(testsupport::saveShot(room.get(), overlay.name));
        ASSERT_FALSE(shot.isNull());
        // The overlay covers the chat's place; its texts are the state's.
        const QString texts = testsupport::shownTexts(room.get()).join(QLatin1Char('|'));
        // The texts of all visible widgets are joined with '|', so an expected text may be a part
        // of a longer one but cannot match across two neighbours.
        for (const QString& text : overlay.shownTexts)
            EXPECT_TRUE(texts.contains(text)) << overlay.name.toStdString() << " lacks " << text.toStdString() << " in " << texts.toStdString();
        // For "bounced" this looks for "banned", a word the earlier row had on screen.
        for (const QString& text : overlay.absentTexts)
            EXPECT_FALSE(texts.contains(text)) << overlay.name.toStdString() << " shows " << text.toStdString();
        EXPECT_FALSE(texts.contains(QStringLiteral("(chat-log area)"))) << overlay.name.toStdString();
    }
}

} // namespace
