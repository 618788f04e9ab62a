// The room invite window: rows and ticks, what a press does on tickable and untickable rows,
// Invite and the description's elision.

#include "ui/rooms/invite/RoomInviteWidget.h"
#include "core/IZul.h"
#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "support/OthersText.h"
#include "support/Shots.h"
#include "ui/rooms/invite/InviteList.h"
#include "ui/widgets/InviteCodeWidget.h"

#include "diduda/base/ScreenArea.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>

namespace {

using ui::rooms::RoomInviteWidget;

// The smallest contact a row can be built from: id and nickname are fixed at construction and the
// role is ZulRole for every instance, so tests differ in nothing but ids and names.
class InviteTestZul : public core::IZul
{
public:
    InviteTestZul(int id, QString nickname)
        : id_(id)
        , nickname_(std::move(nickname))
    {
    }
    brevont::domain::UserId userId() const override { return id_; }
    QString nickname() const override { return nickname_; }
    int roles() const override { return ZulRole; }

private:
    int id_;
    QString nickname_;
};

// Keeps the order of the given pairs, because the tests compare userIds() with the order in which
// contacts were handed over. Names are read as UTF-8.
std::vector<QSharedPointer<core::IZul>> inviteTestZuls(
    std::initializer_list<std::pair<int, const char*>> rows)
{
    std::vector<QSharedPointer<core::IZul>> zuls;
    for (const auto& [id, name] : rows)
        zuls.push_back(QSharedPointer<core::IZul>(new InviteTestZul(id, QString::fromUtf8(name))));
    return zuls;
}

// Finds a row by its user id at any depth below the window and gives nullptr when there is none.
// Callers that use the result unchecked must have passed that id to setUsers() first.
ui::rooms::itr::Item* inviteRow(RoomInviteWidget& window, int userId)
{
    for (auto* row : window.findChildren<ui::rooms::itr::Item*>())
        if (row->userId() == userId)
            return row;
    return nullptr;
}

// Compares the stored text for equality, so a cut description has to be looked up by what
// description() returns, not by the name that was set. The first match wins.
diduda::PlainText* inviteLabelWithText(QWidget& parent, const QString& text)
{
    for (auto* label : parent.findChildren<diduda::PlainText*>())
        if (label->text() == text)
            return label;
    return nullptr;
}

diduda::FlatButton* inviteButtonWithText(RoomInviteWidget* window, const QString& text)
{
    for (auto* button : window->findChildren<diduda::FlatButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

TEST(RoomInviteWidget, RowsOrderAndTicks)
{
    RoomInviteWidget window(nullptr);
    EXPECT_EQ(window.size(), QSize(428, 571));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Invite zuls to Room"));
    window.setUsers(inviteTestZuls({ { 3, "carol" }, { 4, "dave" } }));
    // A second call adds to the list instead of replacing it. The new batch goes on top and keeps
    // its own order: { 3, 4 } followed by { 1, 2 } reads 1, 2, 3, 4.
    window.setUsers(inviteTestZuls({ { 1, "alice" }, { 2, "<b>bob</b>" } }));
    EXPECT_EQ(window.userIds(), (QVector<int> { 1, 2, 3, 4 })) << "new rows go above the old ones";

    // The ids come in neither row order nor fully known: 99 has no row and is dropped, and the
    // other two are read back in row order, 2 before 4.
    window.setSelectedUserIds({ 4, 2, 99 });
    EXPECT_EQ(window.selectedUserIds(), (QVector<int> { 2, 4 }));
    window.setSelectedUserIds({ 99 });
    EXPECT_EQ(window.selectedUserIds(), (QVector<int> { 2, 4 })) << "unknown ids change nothing";

    window.removeUser(3);
    // No row has id 77, so this removal must leave the list as the previous one left it.
    window.removeUser(77);
    EXPECT_EQ(window.userIds(), (QVector<int> { 1, 2, 4 }));
    window.clearUsers();
    EXPECT_TRUE(window.userIds().isEmpty());
}

TEST(RoomInviteWidget, PressesTickOnlyTickableRows)
{
    RoomInviteWidget window(nullptr);
    window.setUsers(inviteTestZuls({ { 1, "alice" }, { 2, "bob" }, { 3, "carol" } }));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Attached after the rows are set up, so the counts below cover the presses alone.
    QSignalSpy changed(&window, &RoomInviteWidget::selectedUserIdsChanged);

    // The full press and release yields one signal, so a click toggles once. The later presses are
    // sent without a release and still count, which pins the toggle to the press.
    QTest::mousePress(inviteRow(window, 1), Qt::LeftButton);
    QTest::mouseRelease(inviteRow(window, 1), Qt::LeftButton);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(window.selectedUserIds(), QVector<int> { 1 });

    // This locks rows that are unticked at the moment: bob's press does nothing, while alice,
    // already ticked, can still be unticked.
    window.setUncheckedUsersEnabled(false);
    QTest::mousePress(inviteRow(window, 2), Qt::LeftButton);
    EXPECT_EQ(changed.count(), 1) << "an untickable row emits nothing";
    EXPECT_EQ(window.selectedUserIds(), QVector<int> { 1 });
    QTest::mousePress(inviteRow(window, 1), Qt::LeftButton);
    EXPECT_EQ(changed.count(), 2) << "a ticked row stays tickable";
    EXPECT_TRUE(window.selectedUserIds().isEmpty());
}

TEST(RoomInviteWidget, InviteSendsTheTickedIdsAndCloses)
{
    // Created on the heap because the window deletes itself once the invitation is sent. The
    // QPointer turns null at that moment, which is how the end of the test sees it.
    auto* window = new RoomInviteWidget(nullptr);
    QPointer<RoomInviteWidget> guard = window;
    window->setUsers(inviteTestZuls({ { 5, "erin" }, { 6, "frank" }, { 7, "gina" } }));
    window->setSelectedUserIds({ 7, 5 });
    window->show();
    diduda::FlatButton* invite = inviteButtonWithText(window, QStringLiteral("Invite"));
    ASSERT_NE(invite, nullptr);
    // Two rows are ticked already, yet the button is disabled: ticking does not enable it,
    // setInviteEnabled() does.
    EXPECT_FALSE(invite->isEnabled());
    window->setInviteEnabled(true);
    QSignalSpy invited(window, &RoomInviteWidget::invited);
    invite->click();
    ASSERT_EQ(invited.count(), 1);
    // Ticked as 7, 5 but sent as 5, 7: the signal carries the ids in row order, not in the order
    // of selection.
    EXPECT_EQ(invited.at(0).at(0).value<std::vector<qint32>>(), (std::vector<qint32> { 5, 7 }));
    // The deletion may need a turn of the event loop, so this keeps processing events until the
    // pointer is null or the time runs out.
    QTRY_VERIFY(guard.isNull());
}

TEST(RoomInviteWidget, TheDescriptionKeepsAnOverrideInsideTheRoomsName)
{
    for (const testsupport::HostileText& hostile : testsupport::hostileTexts()) {
        SCOPED_TRACE(hostile.label);
        // A new window for every text, so that nothing from the previous name can help the next
        // one pass.
        RoomInviteWidget window(nullptr);
        window.setRoomName(hostile.text);
        EXPECT_TRUE(testsupport::shownAsOthersText(window.description(),
            QStringLiteral("Invite your online zuls to join you in %1. Choose one or more zuls from the list below."),
            hostile.visible));
    }
}

TEST(RoomInviteWidget, LongRoomNamesAreCutAndNamesStayPlain)
{
    RoomInviteWidget window(nullptr);
    window.setRoomName(QStringLiteral("<i>Lounge</i>"));
    EXPECT_TRUE(window.description().contains(QStringLiteral("<i>Lounge</i>")));
    // What is drawn, not only what is stored: markup in a name shows as typed.
    auto* description = inviteLabelWithText(window, window.description());
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->textFormat(), Qt::PlainText);
    // Had the label read the name as rich text, its document would give back "Lounge" without the
    // tags. Finding the tags here shows that they are drawn as characters.
    EXPECT_TRUE(description->document()->toPlainText().contains(QStringLiteral("<i>Lounge</i>")));
    window.setUsers(inviteTestZuls({ { 2, "<b>bob</b>" } }));
    // The search is confined to the row, so the match can't come from a label elsewhere in the
    // window.
    auto* nickname = inviteLabelWithText(*inviteRow(window, 2), QStringLiteral("<b>bob</b>"));
    ASSERT_NE(nickname, nullptr);
    EXPECT_EQ(nickname->textFormat(), Qt::PlainText);
    EXPECT_EQ(nickname->document()->toPlainText(), QStringLiteral("<b>bob</b>"));
    window.setRoomName(QString(300, QLatin1Char('w')));
    EXPECT_TRUE(window.description().contains(QChar(0x2026))) << window.description().toStdString();
    // The sentence around the name takes 85 characters, so a limit below 200 leaves at most 114 of
    // the 300 for the name.
    EXPECT_LT(window.description().size(), 200);

    QSignalSpy add(&window, &RoomInviteWidget::addZulsRequested);
    window.setEmpty(true);
    auto* empty = window.findChild<ui::rooms::RoomInviteEmptyWidget*>();
    ASSERT_NE(empty, nullptr);
    // The window is never shown in this test, so isVisible() would be false whatever setEmpty()
    // did. isHidden() looks at the widget's own state instead.
    EXPECT_FALSE(empty->isHidden());
    emit empty->addZulsClicked();
    EXPECT_EQ(add.count(), 1);
}

TEST(RoomInviteWidgetShots, Window)
{
    testsupport::registerBundledFonts();
    auto* box = new ui::widgets::InviteCodeWidget(nullptr, 1);
    // As long as the service's short links come.
    box->setLink(QStringLiteral("http://127.0.0.1:18640/l/room-invite-5002-7f3a9c2e1b4d6a8f0e2c4b6d8a0f1e3c5b7d"));
    RoomInviteWidget window(box);
    // The window lives on the stack here, so closing it must not delete it too.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    // One flat colour makes the picture countable in the screenshot further down.
    QPixmap picture(35, 35);
    picture.fill(QColor("#F2C94C"));
    window.setRoomPicture(picture);
    window.setRoomName(QStringLiteral("Lounge"));
    window.setUsers(inviteTestZuls({ { 1, "alice" }, { 2, "bob" }, { 3, "carol" }, { 4, "dave" } }));
    window.setSelectedUserIds({ 2 });
    window.setInviteEnabled(true);
    window.setUncheckedUsersEnabled(true);
    window.show();
    EXPECT_TRUE(testsupport::waitUntilStill(&window));
    const QImage listShot = testsupport::loadShot(testsupport::saveShot(&window, QStringLiteral("invite_list")));
    ASSERT_FALSE(listShot.isNull());
    // The four contacts, bob ticked; the room's picture; Invite enabled; the link box shows the link.
    for (int id : { 1, 2, 3, 4 }) {
        auto* row = inviteRow(window, id);
        ASSERT_NE(row, nullptr) << id;
        EXPECT_TRUE(row->isVisible()) << id;
        EXPECT_EQ(row->isChecked(), id == 2) << id;
    }
    EXPECT_NE(inviteLabelWithText(window, QStringLiteral("carol")), nullptr);
    auto* invite = inviteButtonWithText(&window, QStringLiteral("Invite"));
    auto* cancel = inviteButtonWithText(&window, QStringLiteral("Cancel"));
    ASSERT_TRUE(invite && cancel);
    EXPECT_TRUE(invite->isEnabled());
    EXPECT_TRUE(box->shownLink().startsWith(QStringLiteral("http://127.0.0.1:18640/l/room-invite-5002")));
    int yellow = 0;
    for (int y = 0; y < listShot.height(); ++y)
        for (int x = 0; x < listShot.width(); ++x)
            yellow += testsupport::sameColour(listShot.pixelColor(x, y), QColor("#F2C94C"), 4);
    // The threshold is 1225 / 2 = 612 pixels. Asking for half of the picture leaves room for edges
    // that are clipped or blended with the background.
    EXPECT_GT(yellow, 35 * 35 / 2) << "the room's picture";
    EXPECT_FALSE(window.findChild<ui::rooms::RoomInviteEmptyWidget*>()->isVisible());

    window.clearUsers();
    window.setEmpty(true);
    window.setInviteEnabled(false);
    EXPECT_TRUE(testsupport::waitUntilStill(&window));
    EXPECT_FALSE(testsupport::saveShot(&window, QStringLiteral("invite_empty")).isEmpty());
    // No contacts: the empty card instead of the list, Invite disabled.
    EXPECT_TRUE(window.findChild<ui::rooms::RoomInviteEmptyWidget*>()->isVisible());
    // Holds whether the row is already gone or merely hidden: a missing row counts as not visible.
    EXPECT_EQ(inviteRow(window, 2) ? inviteRow(window, 2)->isVisible() : false, false);
    EXPECT_FALSE(invite->isEnabled());
}

// A window of its own, asked for below the screen's bottom: its Invite and Cancel row comes up inside.
TEST(RoomInviteWidget, OpensInsideTheScreen)
{
    const QRect area(0, 0, 800, 600);
    diduda::base::overrideAvailableArea(area);
    auto* window = new RoomInviteWidget(nullptr);
    // The window is 571 high, so from y = 400 it would end at 971, well below the area's 600.
    // Horizontally it fits, from 100 to 528.
    window->move(100, 400);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // frameGeometry() includes the window frame, so a title bar pushed off the top would fail as
    // well.
    EXPECT_TRUE(area.contains(window->frameGeometry())) << window->frameGeometry().y();
    window->close();
    // The override outlives the window, so it is taken back for the tests that run after this one.
    diduda::base::overrideAvailableArea(std::nullopt);
}

} // namespace
