// The link-sharing card's controller: the link goes to the newest card only, and copying puts the
// whole link on the clipboard with one confirmation per click.

#include "ui/rooms/share/LinkSharingDialogController.h"

#include "diduda/FlatButton.h"
#include "diduda/Popup.h"
#include "ui/rooms/share/LinkSharingDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {

using ui::rooms::LinkSharingEntireDialog;

const QString kLsdLongLink = QStringLiteral("brevont://join_private/") + QString(120, QLatin1Char('x'));

QList<diduda::Popup*> lsdShownPopups(QWidget* dialog)
{
    QList<diduda::Popup*> shown;
    for (diduda::Popup* popup : dialog->findChildren<diduda::Popup*>()) {
        if (popup->isVisible())
            shown << popup;
    }
    return shown;
}

TEST(LinkSharingDialogControllerTest, TheLinkGoesToTheNewestCardOnlyAndNeverToNone)
{
    ui::rooms::LinkSharingDialogController controller;
    controller.setLink(QStringLiteral("brevont://group/5001"));

    std::unique_ptr<QWidget> older(controller.createDialog());
    std::unique_ptr<QWidget> newer(controller.createDialog());
    controller.setLink(QStringLiteral("brevont://group/5001"));
    auto* olderCard = qobject_cast<LinkSharingEntireDialog*>(older.get());
    auto* newerCard = qobject_cast<LinkSharingEntireDialog*>(newer.get());
    ASSERT_TRUE(olderCard && newerCard);
    EXPECT_FALSE(olderCard->content()->isCopyEnabled());
    EXPECT_TRUE(newerCard->content()->isCopyEnabled());

    // A card closed before its link arrives drops it.
    newer.reset();
    controller.setLink(QStringLiteral("brevont://group/5002"));
    EXPECT_FALSE(olderCard->content()->isCopyEnabled());
}

TEST(LinkSharingDialogControllerTest, CopyPutsTheWholeLinkOnTheClipboardWithOneConfirmationPerClick)
{
    ui::rooms::LinkSharingDialogController controller;
    std::unique_ptr<QWidget> dialog(controller.createDialog());
    auto* card = qobject_cast<LinkSharingEntireDialog*>(dialog.get());
    dialog->resize(600, 400);
    dialog->show();
    // Set twice: still one copy per click.
    controller.setLink(QStringLiteral("brevont://group/1"));
    controller.setLink(kLsdLongLink);
    QApplication::clipboard()->clear();

    emit card->copyLinkClicked();
    EXPECT_EQ(QApplication::clipboard()->text(), kLsdLongLink);
    EXPECT_NE(card->content()->shownLink(), kLsdLongLink) << "the box elides a long link";
    ASSERT_EQ(lsdShownPopups(dialog.get()).size(), 1);
    emit card->copyLinkClicked();
    const QList<diduda::Popup*> shown = lsdShownPopups(dialog.get());
    ASSERT_EQ(shown.size(), 2);

    QPointer<diduda::Popup> first = shown.first();
    first->hide();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(lsdShownPopups(dialog.get()).size(), 1);
}

// After "Copy Link" on the card over the room, the first click on the card's x closes the card:
// the "Link Copied" tip takes no click and goes away with it.
TEST(LinkSharingDialogControllerTest, TheFirstClickAfterACopyIsTheCardsNotTheTips)
{
    QWidget room;
    room.resize(1000, 700);
    room.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&room));
    ui::rooms::LinkSharingDialogController controller;
    QPointer<LinkSharingEntireDialog> card = qobject_cast<LinkSharingEntireDialog*>(controller.createDialog());
    ASSERT_TRUE(card);
    QSignalSpy finished(card.data(), &ui::zez::LayeredWidget::finished);
    card->showOver(&room);
    controller.setLink(QStringLiteral("brevont://join_private/abc"));
    QTRY_VERIFY(card->isArmed());
    // Through the window the target lies in (the layer's own one where a compositor runs).
    const auto clickAt = [](QWidget* target) {
        QTest::mouseClick(target->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
            target->mapTo(target->window(), target->rect().center()));
    };
    diduda::FlatButton* copy = nullptr;
    for (auto* button : card->findChildren<diduda::FlatButton*>()) {
        if (button->text() == QStringLiteral("Copy Link"))
            copy = button;
    }
    ASSERT_TRUE(copy);
    clickAt(copy);
    QTRY_COMPARE(lsdShownPopups(card).size(), 1);
    QPointer<diduda::Popup> tip = lsdShownPopups(card).first();
    QLabel* cross = nullptr;
    for (auto* label : card->findChildren<QLabel*>()) {
        if (label->cursor().shape() == Qt::PointingHandCursor && !label->pixmap(Qt::ReturnByValue).isNull())
            cross = label;
    }
    ASSERT_TRUE(cross);
    clickAt(cross);
    QTRY_COMPARE(finished.count(), 1);
    EXPECT_TRUE(!tip || !tip->isVisible());
}

} // namespace
