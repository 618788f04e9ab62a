// The room's link boxes: the invite-code controller (request, copy, the "Copied" state, boxes
// deleted early) and the link-sharing dialog (elision, copy, closing).

#include "core/Core.h"
#include "data/deeplinks/DeepLinkUtilsImpl.h"
#include "diduda/FlatButton.h"
#include "support/Shots.h"
#include "ui/rooms/share/LinkSharingDialog.h"
#include "ui/widgets/InviteCodeWidget.h"
#include "ui/widgets/InviteCodeWidgetController.h"
#include "ui/widgets/LinkGeneratingWidget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {

using ui::rooms::LinkSharingEntireDialog;
using ui::widgets::InviteCodeWidget;
using ui::widgets::InviteCodeWidgetController;

// Publishes the deep-link service the controller asks for its links.
class RoomLinksTest : public ::testing::Test
{
protected:
    // The core must exist before the service can be published to it, and the service must be
    // published before a controller asks for a link. The two functions give fixed answers, so a
    // test can look for CODE7 in the link it gets.
    void SetUp() override
    {
        links_ = std::make_shared<brevont::data::DeepLinkUtilsImpl>(
            [](int) { return QStringLiteral("tok"); }, [] { return QStringLiteral("CODE7"); });
        core::Core::init();
        core::Core::Services services;
        services.deepLinkUtils = links_;
        core::Core::instance()->publish(services);
    }
    // Pairs with init() in SetUp, so that every test of this fixture starts with a core of its
    // own.
    void TearDown() override { core::Core::destroy(); }

    // The fixture's own reference keeps the service alive until after TearDown has destroyed the
    // core.
    std::shared_ptr<brevont::data::DeepLinkUtilsImpl> links_;
};

// Takes the first flat button found below the box, which relies on the copy button being that one.
// The result is null if there is none, and the callers use it without a check.
diduda::FlatButton* inviteCopyButton(QWidget* box)
{
    return box->findChild<diduda::FlatButton*>();
}

// Follows one box from the request to the link, the copy and the return to its first state. The
// link comes through the event loop, so the button is still disabled right after the box is made,
// and the test has to wait for the link.
TEST_F(RoomLinksTest, RoomLinkArrivesOnceAndIsCopied)
{
    QWidget parent;
    // The second argument picks the kind of box: 1 gives the room's link, 0 the link with the
    // invite code, and an unknown value such as 5 gives no box.
    InviteCodeWidgetController controller(nullptr, 1);
    controller.setRoomId(brevont::domain::RoomId::fromTableId(4242));
    QWidget* first = controller.widget(&parent);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(controller.widget(&parent), first) << "one box while it lives";
    auto* box = qobject_cast<InviteCodeWidget*>(first);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(inviteCopyButton(box)->isEnabled());
    QTRY_VERIFY(!controller.link().isEmpty());
    EXPECT_TRUE(controller.link().endsWith(QStringLiteral("/group/4242"))) << controller.link().toStdString();
    EXPECT_EQ(box->shownLink(), controller.link());
    EXPECT_TRUE(inviteCopyButton(box)->isEnabled());

    inviteCopyButton(box)->click();
    EXPECT_EQ(QApplication::clipboard()->text(), controller.link());
    EXPECT_EQ(box->state(), 1);
    EXPECT_EQ(inviteCopyButton(box)->text(), QStringLiteral("Copied"));
    // Other text is put on the clipboard first because a second copy of the same link could not be
    // told from no copy at all.
    QApplication::clipboard()->setText(QStringLiteral("other"));
    inviteCopyButton(box)->click();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("other"))
        << "clicks wait while it says Copied";
    // The box returns to state 0 by itself, through a timer. The wait is longer than the 2100 ms
    // that the next test takes as past that timer.
    QTRY_COMPARE_WITH_TIMEOUT(box->state(), 0, 3000);
    EXPECT_EQ(inviteCopyButton(box)->text(), QStringLiteral("Copy Link"));
}

// Takes the box away at two bad moments: before its link arrives, and while it says "Copied". The
// controller must survive both and be able to make a new box after the first.
TEST_F(RoomLinksTest, BoxClosedEarlyDropsTheReplyAndTheTimer)
{
    QWidget parent;
    InviteCodeWidgetController controller(nullptr, 0);
    QPointer<QWidget> box = controller.widget(&parent);
    delete box.data(); // gone before the link arrives
    QTest::qWait(20); // the link may not be taken: only a wait shows that
    // With its box gone the controller does not keep the link either, so the next box has to get
    // one anew.
    EXPECT_TRUE(controller.link().isEmpty());

    QPointer<QWidget> second = controller.widget(&parent);
    ASSERT_FALSE(second.isNull());
    QTRY_VERIFY(!controller.link().isEmpty());
    EXPECT_TRUE(controller.link().contains(QStringLiteral("invitecode=CODE7")));
    // The click starts the "Copied" timer, so that closing the box right after it leaves that
    // timer pending.
    inviteCopyButton(second)->click();
    second->close();
    QTRY_VERIFY(second.isNull());
    QTest::qWait(2100); // the "Copied" timer went with the box: a wait past it touches nothing

    InviteCodeWidgetController unknown(nullptr, 5);
    EXPECT_EQ(unknown.widget(&parent), nullptr);
}

TEST(LinkSharingDialog, LinkElisionCopyAndClosing)
{
    // Made with new and not held by an owning pointer, because the dialog deletes itself when it
    // is closed at the end of the test. The guard turns null when that has happened.
    auto* dialog = new LinkSharingEntireDialog;
    QPointer<LinkSharingEntireDialog> guard = dialog;
    EXPECT_EQ(dialog->size(), QSize(720, 290));
    EXPECT_FALSE(dialog->content()->isCopyEnabled());
    EXPECT_EQ(dialog->content()->shownLink(), QStringLiteral("Generating link"));
    EXPECT_FALSE(dialog->closesOnOutsideClick());
    EXPECT_FALSE(dialog->handlesKeys());

    const QString shortLink = QStringLiteral("brevont://group/4242");
    dialog->setLink(shortLink);
    EXPECT_EQ(dialog->content()->shownLink(), shortLink);
    EXPECT_TRUE(dialog->content()->isCopyEnabled());
    const QString longLink = QStringLiteral("brevont://join_private/") + QString(200, QLatin1Char('x'));
    dialog->setLink(longLink);
    const QString shown = dialog->content()->shownLink();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("...")));
    // Without its three dots the shown text must be the beginning of the link: it is cut at the
    // end, not in the middle.
    EXPECT_TRUE(longLink.startsWith(shown.chopped(3)));
    EXPECT_LE(QFontMetrics(dialog->font()).horizontalAdvance(shown), 435 * 2);

    // Two clicks in a row give two signals. Unlike the invite-code box, this dialog has no
    // "Copied" state that holds clicks back.
    QSignalSpy copied(dialog, &LinkSharingEntireDialog::copyLinkClicked);
    dialog->findChild<diduda::FlatButton*>()->click();
    dialog->findChild<diduda::FlatButton*>()->click();
    EXPECT_EQ(copied.count(), 2);

    dialog->show();
    // Return must not press a button or close the dialog; the guard staying set shows that it is
    // still there.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(dialog, &enter);
    EXPECT_FALSE(guard.isNull());
    // The closing cross has no name to search by, so it is found by its size of 14 by 14 pixels.
    // Another label of that size would make the choice depend on the order of the children.
    QLabel* cross = nullptr;
    for (QLabel* label : dialog->findChildren<QLabel*>())
        if (label->size() == QSize(14, 14))
            cross = label;
    ASSERT_NE(cross, nullptr);
    // The press alone closes the dialog, with no release needed. The deletion may come later
    // through the event loop, hence the wait.
    QTest::mousePress(cross, Qt::LeftButton);
    QTRY_VERIFY(guard.isNull());
}

TEST(LinkGeneratingWidget, TurnsOnlyWhileShown)
{
    ui::widgets::LinkGeneratingWidget spinner;
    QTest::qWait(120); // it may not turn: only a wait shows that
    EXPECT_EQ(spinner.angle(), 0);
    spinner.show();
    QTRY_VERIFY(spinner.angle() > 0);
    spinner.hide();
    const int stopped = spinner.angle();
    QTest::qWait(120); // it may not turn: only a wait shows that
    EXPECT_EQ(spinner.angle(), stopped);
    // The ring turns in steps of 25, so whichever step hide() stopped it at has to be a multiple
    // of 25.
    EXPECT_EQ(stopped % 25, 0);
}

TEST(RoomLinksShots, Boxes)
{
    // Comes before any widget is made, so that their texts are measured and painted with the
    // bundled fonts.
    testsupport::registerBundledFonts();
    QWidget host;
    host.setStyleSheet(QStringLiteral("background: white;"));
    host.resize(428, 120);
    auto* box = new InviteCodeWidget(&host, 1);
    box->resize(428, 90);
    host.show();
    // Generating: the turning ring, no link yet, nothing to copy.
    const auto* ring = box->findChild<ui::widgets::LinkGeneratingWidget*>();
    ASSERT_TRUE(ring);
    EXPECT_FALSE(testsupport::saveShot(&host, QStringLiteral("invite_code_generating")).isEmpty());
    EXPECT_TRUE(ring->isVisible());
    EXPECT_TRUE(box->shownLink().isEmpty());
    EXPECT_FALSE(inviteCopyButton(box)->isEnabled());
    box->setLink(QStringLiteral("brevont://group/4242"));
    // Lets the change of the button's look come to an end, so that the picture does not catch it
    // halfway.
    EXPECT_TRUE(testsupport::waitUntilStill(&host));
    EXPECT_FALSE(testsupport::saveShot(&host, QStringLiteral("invite_code_ready")).isEmpty());
    // Ready: the link shown, the ring gone, copying possible.
    EXPECT_EQ(box->shownLink(), QStringLiteral("brevont://group/4242"));
    EXPECT_FALSE(ring->isVisible());
    EXPECT_TRUE(inviteCopyButton(box)->isEnabled());

    // Lives on the stack, so this test must not close it: closing makes the dialog delete itself.
    LinkSharingEntireDialog dialog;
    dialog.setAttribute(Qt::WA_TranslucentBackground);
    dialog.show();
    EXPECT_FALSE(testsupport::saveShot(&dialog, QStringLiteral("link_sharing_generating")).isEmpty());
    QString shown = testsupport::shownTexts(&dialog).join(QLatin1Char('|'));
    EXPECT_TRUE(shown.contains(QStringLiteral("Invite friends to this room"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Copy and paste the link below into chats, emails or browsers.")));
    EXPECT_FALSE(dialog.content()->isCopyEnabled());
    // 23 characters of address and 80 more, 103 in all, which is more than the box can show.
    const QString link = QStringLiteral("brevont://join_private/") + QString(80, QLatin1Char('x'));
    dialog.setLink(link);
    EXPECT_TRUE(testsupport::waitUntilStill(&dialog)) << "the button's colour settles";
    EXPECT_FALSE(testsupport::saveShot(&dialog, QStringLiteral("link_sharing_elided")).isEmpty());
    // The long link: kept whole for copying, shown cut to the box.
    EXPECT_TRUE(dialog.content()->isCopyEnabled());
    shown = testsupport::shownTexts(&dialog).join(QLatin1Char('|'));
    EXPECT_TRUE(shown.contains(QStringLiteral("Copy Link"))) << shown.toStdString();
    EXPECT_FALSE(shown.contains(link)) << "elided";
    EXPECT_TRUE(shown.contains(QStringLiteral("brevont://join_private/xxxx"))) << shown.toStdString();
}

} // namespace

// The opposite of a box closed early: here the controller goes first, and the reply must still
// find the box. The parent keeps the box alive, and the wait below runs the event loop that brings
// the link.
TEST_F(RoomLinksTest, LinkArrivingAfterTheControllerIsGoneStillReachesTheBox)
{
    QWidget parent;
    auto controller = std::make_unique<InviteCodeWidgetController>(nullptr, 1);
    controller->setRoomId(brevont::domain::RoomId::fromTableId(77));
    auto* box = qobject_cast<InviteCodeWidget*>(controller->widget(&parent));
    ASSERT_NE(box, nullptr);
    controller.reset(); // the box stays with its parent
    QTRY_VERIFY(box->shownLink().endsWith(QStringLiteral("/group/77")));
    EXPECT_TRUE(inviteCopyButton(box)->isEnabled());
}
