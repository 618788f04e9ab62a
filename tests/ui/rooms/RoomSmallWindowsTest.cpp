// The room's small windows: the muted pop-up, the muted notification and the info tool tip.

#include "diduda/CheckBox.h"
#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "ui/rooms/muted/MutedNotificationWidget.h"
#include "ui/rooms/muted/MutedPopUp.h"
#include "ui/rooms/tooltips/InfoTooltipWidget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {

using ui::rooms::InfoTooltipWidget;
using ui::rooms::MutedNotificationWidget;
using ui::rooms::MutedPopUp;

// Checks three small windows without pictures: where they place themselves, how wide and high they
// become, which signals they send and which text they show. Controls are worked through click() or
// by emitting a child's signal, and QSignalSpy counts what the window passes on. QPointer guards
// tell when a closed window has really been deleted, which happens on a later turn of the event
// loop and is therefore waited for. Table-driven tests build a new widget for each row, so no
// state carries over.
TEST(MutedPopUp, SignalsAndPlacement)
{
    QWidget parent;
    parent.show();
    auto* popUp = new MutedPopUp(&parent);
    QPointer<MutedPopUp> guard = popUp;
    ui::rooms::Content* content = popUp->content();
    EXPECT_EQ(content->width(), 356);
    EXPECT_EQ(content->settingsLine->width(), 304);
    EXPECT_EQ(content->accessibleName(), QStringLiteral("Audio is now muted by default"));
    EXPECT_EQ(content->dismissButton->accessibleName(), QStringLiteral("Dismiss (Button)"));

    QSignalSpy toggled(popUp, &MutedPopUp::dontShowAgainToggled);
    QSignalSpy dismissed(popUp, &MutedPopUp::dismissClicked);
    QSignalSpy settings(popUp, &MutedPopUp::settingsClicked);
    popUp->showBelow(QRect(500, 100, 40, 30));
    // For the button at x 500, 40 wide, the centre is 520, and 246 and 4 less give 270. Its last
    // row is 100 + 29 = 129, and 10 more give 139, so the content starts at (270, 139) on the
    // screen.
    EXPECT_EQ(content->mapToGlobal(QPoint()), QPoint(500 + 20 - 246 - 4, 100 + 29 + 10));
    // Two clicks turn the box on and off again, so the spy must hold true first and false second.
    content->checkBox->click();
    content->checkBox->click();
    ASSERT_EQ(toggled.count(), 2);
    EXPECT_TRUE(toggled.at(0).at(0).toBool());
    EXPECT_FALSE(toggled.at(1).at(0).toBool());
    EXPECT_TRUE(popUp->isVisible()) << "the check box neither hides nor closes";
    emit content->settingsLine->linkActivated(QStringLiteral("openSettings"));
    EXPECT_EQ(settings.count(), 1);
    EXPECT_TRUE(content->settingsLine->text().contains(QStringLiteral("<a href=\"openSettings\"")));
    content->dismissButton->click();
    EXPECT_EQ(dismissed.count(), 1);

    popUp->close();
    EXPECT_FALSE(popUp->isVisible());
    // close() hides at once but deletes later, so the guard is polled while events run.
    QTRY_VERIFY(guard.isNull());
}

TEST(MutedPopUp, HeightFollowsTheWrappedTexts)
{
    QWidget parent;
    auto* popUp = new MutedPopUp(&parent);
    ui::rooms::Content* content = popUp->content();
    const int shortHeight = content->height();
    // Three repeats make a title far too long for one line; retranslate() must then put the proper
    // text back and fit the height again in the same call, as nothing runs the event loop before
    // the check.
    content->title->setText(QString(QStringLiteral("A much longer title in another language ")).repeated(3));
    content->retranslate(); // the texts come back, so the height does too
    EXPECT_EQ(content->height(), shortHeight);
    EXPECT_GT(shortHeight, 47 + 7 + 15 + 21 + 3 * 16);
    // This pop-up was never shown or closed, so it is deleted by hand.
    delete popUp;
}

TEST(MutedNotificationWidget, MessageNamesTheRoomOnceAndAsTyped)
{
    const struct
    {
        // The rows probe the insertion of the name: a name that looks like the placeholder stays
        // as typed instead of being replaced again, markup stays plain characters, and a reason
        // outside the enumeration (7) gives an empty message.
        MutedNotificationWidget::MuteReason reason;
        QString room;
        QString message;
    } rows[] = {
        { MutedNotificationWidget::SelfMuted, "Lounge",
            "You are muted in the Lounge. Click on the microphone icon to unmute yourself." },
        { MutedNotificationWidget::MutedByAdmin, "%ROOMNAME%", "The Admin has muted you in the %ROOMNAME%." },
        { MutedNotificationWidget::MutedByAdmin, "<b>Big</b>", "The Admin has muted you in the <b>Big</b>." },
        { static_cast<MutedNotificationWidget::MuteReason>(7), "Lounge", "" },
    };
    for (const auto& row : rows) {
        MutedNotificationWidget widget(nullptr, row.reason);
        widget.setRoomName(row.room);
        EXPECT_EQ(widget.message(), row.message);
    }
}

TEST(MutedNotificationWidget, LongNamesWrapAtAFixedWidthWithoutTakingFocus)
{
    QWidget room;
    room.show();
    room.activateWindow();
    // Another window is made active first, so the last check can tell whether showing the
    // notification took that over.
    QApplication::setActiveWindow(&room);
    MutedNotificationWidget widget(nullptr, MutedNotificationWidget::SelfMuted);
    widget.setRoomName(QStringLiteral("Lounge"));
    widget.show();
    const int shortHeight = widget.height();
    EXPECT_EQ(widget.width(), 464);
    // Six times 22 characters, 132 in all, which cannot fit one line of a 464 pixel wide panel.
    widget.setRoomName(QString(QStringLiteral("A very long room name ")).repeated(6));
    widget.adjustSize();
    EXPECT_EQ(widget.width(), 464);
    EXPECT_GT(widget.height(), shortHeight);
    EXPECT_TRUE(widget.testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_NE(QApplication::activeWindow(), &widget);

    const QImage image = widget.grab().toImage();
    const QColor corner = image.pixelColor(2, 2);
    // 0.8 * 255 = 204; one step of rounding is allowed.
    EXPECT_NEAR(corner.alpha(), 204, 1) << "black at 0.8 opacity";
}

TEST(InfoTooltipWidget, FixedWidthAndBottomOnThePoint)
{
    QWidget window;
    window.resize(600, 400);
    window.show();
    // The one-line row has to come first: it sets oneLineHeight, against which the wrapped row is
    // compared.
    const struct
    {
        QString text;
        bool wraps;
    } rows[]
        = { { "Hi", false }, { QString("Many words that wrap onto several lines here ").repeated(3), true } };
    int oneLineHeight = 0;
    for (const auto& row : rows) {
        auto* tip = new InfoTooltipWidget;
        QPointer<InfoTooltipWidget> guard = tip;
        tip->setText(row.text);
        tip->setParent(&window);
        tip->showAt(QPoint(300, 250));
        // 170 + 30 + 18 = 218 for both rows, so the tip starts at x = 300 - 109 = 191 whatever the
        // text.
        EXPECT_EQ(tip->width(), 170 + 15 + 15 + 9 + 9);
        EXPECT_EQ(tip->x() + tip->width() / 2, 300);
        EXPECT_EQ(tip->y() + tip->height(), 250);
        if (row.wraps)
            EXPECT_GT(tip->height(), oneLineHeight);
        else
            oneLineHeight = tip->height();
        const QImage image = tip->grab().toImage();
        // Samples x = 109 - 8 + 6 = 107, six rows above the lower edge, where the arrow must be
        // painted.
        EXPECT_EQ(image.pixelColor(tip->width() / 2 - 8 + 6, tip->height() - 6), QColor(Qt::white))
            << "the arrow stands below the body";
        EXPECT_EQ(image.pixelColor(tip->width() / 2, 20), QColor(Qt::white));
        tip->close();
        QTRY_VERIFY(guard.isNull());
    }
}

} // namespace
