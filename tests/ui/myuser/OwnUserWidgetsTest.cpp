// The own-user header (badge variants, status icons, hover, search slide, keys, language), the
// status pop-up (choices close first, the broadcast row, height, corner, shadow) and the clickable
// frame that carries the broadcast row.

#include "tests/support/Shots.h"

#include "diduda/CheckBox.h"
#include "diduda/IconedButton.h"
#include "diduda/Scroll.h"
#include "diduda/ScrollArea.h"
#include "diduda/base/Translucency.h"
#include "ui/controls/SearchEditWidget.h"
#include "ui/myuser/ClickableFrame.h"
#include "ui/myuser/MyStatusMessageWidget.h"
#include "ui/myuser/MyStatusWidget.h"
#include "ui/myuser/MyUserWidget.h"
#include "ui/widgets/AchievementWidget.h"
#include "ui/widgets/Avatar.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <memory>

namespace {

using ui::widgets::ClickableFrame;
using ui::widgets::MyStatusWidget;
using ui::widgets::MyUserWidget;

// Checks the own-user header, the status pop-up, its message section and the clickable frame as
// separate widgets, with no controller or services behind them. Small fixtures build the widgets,
// and the tests call setters or send mouse, key and change events. Outcomes are read from children
// found by object name or type, from signal spies and from grabbed pixels. Height checks add up
// fixed rows and margins, so a changed row shows as a sum that no longer fits. Slides, relayouts
// and scroll bars settle over time, so the tests wait for them or flush the layouts first.
struct OwnHeaderFixture
{
    // Created without a parent and never deleted here: the header takes it as its child and
    // destroys it.
    QWidget* edit = new QWidget;
    MyUserWidget header { edit };

    OwnHeaderFixture() { header.resize(245, 93); }

    // Searches the whole tree below the header and gives null when the name or type does not
    // match. Without a type argument any widget with that name is found.
    template <class T = QWidget> T* child(const char* name) const
    {
        return header.findChild<T*>(QString::fromLatin1(name));
    }
    diduda::IconedButton* badge() const
    {
        return child<diduda::IconedButton>("MyUserFull_SubscriptionButton");
    }
};

TEST(MyUserWidgetTest, SubscriptionVariantAndStatusIconTables)
{
    struct TierRow
    {
        int tier;
        bool hovered;
        int variant;
    };
    // Tiers outside 0 to 5, such as 6 and -1, fall back to variant 1, the same as tier 0. With the
    // hover flag set, tiers 0 and 5 both give 0. The table itself makes no exception for unpaid
    // tiers; the header does that, as the hover test below shows.
    const TierRow tiers[] = { { 0, false, 1 }, { 1, false, 6 }, { 2, false, 2 }, { 3, false, 3 },
        { 4, false, 4 }, { 5, false, 5 }, { 6, false, 1 }, { -1, false, 1 }, { 0, true, 0 }, { 5, true, 0 } };
    for (const TierRow& r : tiers)
        EXPECT_EQ(MyUserWidget::subscriptionVariant(r.tier, r.hovered), r.variant) << r.tier << r.hovered;

    struct IconRow
    {
        int status;
        bool broadcast;
        const char* icon;
    };
    // Statuses 0 and 4 share one icon, and 5 and -1 have none. While broadcasting the room icon
    // replaces the status icon whatever the status, even for 9.
    const IconRow icons[]
        = { { 0, false, "ico_invisible" }, { 1, false, "ico_online" }, { 2, false, "ico_away" },
              { 3, false, "ico_dnd" }, { 4, false, "ico_invisible" }, { 5, false, "" }, { -1, false, "" },
              { 1, true, "status_room_3" }, { 3, true, "status_room_3" }, { 9, true, "status_room_3" } };
    for (const IconRow& r : icons) {
        // An empty icon name stands for an empty path; the resource prefix must not come back on
        // its own.
        const QString expected
            = *r.icon ? QStringLiteral(":/resources/images/common/") + QLatin1String(r.icon) : QString();
        EXPECT_EQ(MyUserWidget::statusIconPath(r.status, r.broadcast), expected) << r.status << r.broadcast;
    }
}

TEST(MyUserWidgetTest, BuildsTheHeaderWithItsSizesNamesAndBand)
{
    OwnHeaderFixture f;
    EXPECT_EQ(f.header.height(), 93);
    // The search box passed to the constructor becomes the header's child and starts hidden,
    // already at its final size.
    EXPECT_EQ(f.edit->parentWidget(), &f.header);
    EXPECT_TRUE(f.edit->isHidden());
    EXPECT_EQ(f.edit->size(), QSize(245, 39));
    EXPECT_EQ(f.header.avatarSize(), QSize(80, 80));
    EXPECT_EQ(f.header.flairSize(), QSize(32, 32));
    EXPECT_EQ(f.badge()->size(), QSize(71, 21));
    // No tier has been set yet, so the badge shows the variant of tier 0.
    EXPECT_EQ(f.badge()->variant(), 1);
    struct NameRow
    {
        const char* name;
        const char* toolTip;
        QSize size;
    };
    const NameRow rows[] = { { "MyUserFull_SettingsButton", "Change your settings", QSize(24, 24) },
        { "MyUserFull_SearchButton", "Search your Zul List or find new Zuls and chat rooms", QSize(24, 24) },
        { "MyUserFull_AddZulButton", "Add Zul", QSize(24, 24) },
        { "MyUserFull_SubscriptionButton", "Upgrade your account", QSize(71, 21) } };
    for (const NameRow& r : rows) {
        auto* b = f.child(r.name);
        ASSERT_TRUE(b) << r.name;
        EXPECT_EQ(b->toolTip(), QLatin1String(r.toolTip));
        EXPECT_EQ(b->size(), r.size) << r.name;
    }
    EXPECT_TRUE(f.child("tst_myuserwidget_nickname"));
    EXPECT_EQ(f.child("MyUserFull_Status_StatusButton")->toolTip(),
        QStringLiteral("Change status or set a custom message"));

    f.header.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.header));
    // The band fills rows 0 to 52 and white starts at row 53, the same row at which the opened
    // search box comes to rest. Column 242 is near the right edge, away from the avatar and the
    // buttons.
    const QImage shot = f.header.grab().toImage();
    EXPECT_EQ(shot.pixelColor(242, 2), QColor("#1795D2"));
    EXPECT_EQ(shot.pixelColor(242, 52), QColor("#1795D2"));
    EXPECT_EQ(shot.pixelColor(242, 53), QColor(Qt::white));
    // The picture starts one pixel in from the avatar's own left edge, under the 9 px margin.
    EXPECT_EQ(f.child("MyUserFull_Avatar")->geometry().topLeft(), QPoint(9, 2));
}

// Right to left the picture leads from the right edge with the same margin, its badge on the
// picture's right corner; and back again.
TEST(MyUserWidgetTest, RightToLeftThePictureLeadsFromTheRightEdge)
{
    OwnHeaderFixture f;
    f.header.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.header));
    auto* avatar = f.child<ui::widgets::Avatar>("MyUserFull_Avatar");
    ASSERT_TRUE(avatar);
    // A solid red picture makes the one-pixel inset measurable as the single column that is not
    // red.
    QPixmap picture(80, 80);
    picture.fill(Qt::red);
    avatar->setPixmap(picture);
    f.header.setLayoutDirection(Qt::RightToLeft);
    // QRect::right() is the last column inside the rectangle, so in a header 245 wide a 9 px
    // margin puts it at 245 - 1 - 9 = 235. The new direction takes effect with a later relayout,
    // hence the wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return avatar->geometry().right() == f.header.width() - 1 - 9; }))
        << avatar->geometry().right();
    EXPECT_EQ(avatar->y(), 2);
    // The picture's own one-pixel inset is on its right side now.
    const QImage shot = avatar->grab().toImage();
    EXPECT_EQ(shot.pixelColor(0, 40), QColor(Qt::red));
    EXPECT_NE(shot.pixelColor(shot.width() - 1, 40), QColor(Qt::red));
    f.header.setLayoutDirection(Qt::LeftToRight);
    ASSERT_TRUE(QTest::qWaitFor([&] { return avatar->geometry().topLeft() == QPoint(9, 2); }));
}

TEST(MyUserWidgetTest, HoveringTheButtonsRowShowsTheHoverBadgeOnlyForPaidTiers)
{
    OwnHeaderFixture f;
    // The events go to the row that holds the badge, because hovering anywhere on that row counts
    // and not just on the badge.
    QWidget* row = f.badge()->parentWidget();
    struct Row
    {
        int tier;
        int resting;
        int hovered;
    };
    // Tier 2 rests at variant 2 and tier 1 at 6, and both switch to 0 under the mouse. Tiers 0 and
    // 6 rest at 1 and stay there.
    const Row rows[] = { { 2, 2, 0 }, { 1, 6, 0 }, { 0, 1, 1 }, { 6, 1, 1 } };
    for (const Row& r : rows) {
        f.header.setServiceTier(r.tier);
        EXPECT_EQ(f.badge()->variant(), r.resting) << r.tier;
        QEvent enter(QEvent::Enter);
        // Sent directly, so the test does not depend on where the real mouse pointer is.
        QCoreApplication::sendEvent(row, &enter);
        EXPECT_EQ(f.badge()->variant(), r.hovered) << r.tier;
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(row, &leave);
        EXPECT_EQ(f.badge()->variant(), r.resting) << r.tier;
    }
}

TEST(MyUserWidgetTest, AchievementZeroHidesTheBadgeAndTheGiftIconFollowsItsFlag)
{
    OwnHeaderFixture f;
    auto* achievement = f.header.findChild<ui::widgets::AchievementWidget*>();
    f.header.setAchievement(7);
    // The header is never shown in this test, so isVisible would be false throughout; isHidden
    // still tells whether the badge itself was hidden.
    EXPECT_FALSE(achievement->isHidden());
    EXPECT_EQ(achievement->achievement(), 7);
    // Zero means that there is no achievement, so the badge is hidden and not drawn with a 0.
    f.header.setAchievement(0);
    EXPECT_TRUE(achievement->isHidden());
    auto* gift = f.child("MyUserFull_GiftIcon");
    EXPECT_TRUE(gift->isHidden());
    f.header.setGiftIconVisible(true);
    EXPECT_FALSE(gift->isHidden());
}

TEST(MyUserWidgetTest, EscapeIsReportedAndStillReachesTheBaseHandler)
{
    OwnHeaderFixture f;
    QSignalSpy escape(&f.header, &MyUserWidget::escapeKeyPressed);
    // A QKeyEvent starts out accepted, so finding it not accepted below shows that a handler
    // ignored it.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&f.header, &esc);
    EXPECT_EQ(escape.count(), 1);
    // The base handler ignores keys, so they travel on to the parent.
    EXPECT_FALSE(esc.isAccepted());
    QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QCoreApplication::sendEvent(&f.header, &other);
    EXPECT_EQ(escape.count(), 1);
}

TEST(MyUserWidgetTest, ALanguageChangeRestoresTheToolTipsAndAsksForTheStatusText)
{
    OwnHeaderFixture f;
    QSignalSpy language(&f.header, &MyUserWidget::languageChanged);
    const char* names[]
        = { "MyUserFull_Status_StatusButton", "MyUserFull_SubscriptionButton", "MyUserFull_SettingsButton",
              "MyUserFull_AddZulButton", "MyUserFull_SearchButton", "MyUserFull_Avatar" };
    QStringList before;
    // The good tips are kept and then overwritten with "stale", so a tip that the language change
    // fails to set again is noticed.
    for (const char* n : names) {
        before << f.child(n)->toolTip();
        f.child(n)->setToolTip(QStringLiteral("stale"));
    }
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&f.header, &change);
    EXPECT_EQ(language.count(), 1);
    // The bound of 6 is the length of the names array above and has to change along with it.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(f.child(names[i])->toolTip(), before[i]) << names[i];
    // The avatar is the last entry in the names, so the last stored tip is the avatar's.
    EXPECT_EQ(before.last(), QStringLiteral("View/edit your account information or add a display picture"));
}

TEST(MyUserWidgetTest, StatusTextIsAlwaysSetAndTheColoursFollowTheWindowMode)
{
    OwnHeaderFixture f;
    auto* button = f.child("MyUserFull_Status_StatusButton");
    auto* text = f.child<QLabel>("MyUserFull_Status_StatusText");
    f.header.setStatus(QStringLiteral("Online"), 1, false, false);
    EXPECT_EQ(text->text(), QStringLiteral("Online"));
    EXPECT_TRUE(text->styleSheet().contains(QStringLiteral("#BECCDB"), Qt::CaseInsensitive));
    // Same icon again: only the colours move to the multi-window look.
    f.header.setStatus(QStringLiteral("Online"), 1, false, true);
    EXPECT_TRUE(text->styleSheet().contains(QStringLiteral("#B4DDF0"), Qt::CaseInsensitive));
    // Status 9 has no icon, yet the text must still be set.
    f.header.setStatus(QStringLiteral("Busy"), 9, false, false);
    EXPECT_EQ(text->text(), QStringLiteral("Busy"));
    // The room name arrives escaped and stays text.
    f.header.setStatus(QStringLiteral("&lt;b&gt;Loud&lt;/b&gt;"), 1, true, false);
    // Shown before the position is read, so that the layout has given the button its real place.
    f.header.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.header));
    EXPECT_EQ(text->text(), QStringLiteral("&lt;b&gt;Loud&lt;/b&gt;"));
    // The same offsets as in the controller: 10 px left of the button and 4 px below its bottom
    // edge.
    const QPoint at = f.header.statusPopupPosition();
    EXPECT_EQ(at, f.header.mapToGlobal(QPoint(button->x() - 10, button->y() + button->height() + 4)));
}

// A status line longer than the header stays inside it, drawn cut with an ellipsis, and the
// pill's tool tip holds it whole; a short one keeps the plain hint.
TEST(MyUserWidgetTest, ALongStatusLineStaysInTheHeaderWithItsWholeTextInTheToolTip)
{
    OwnHeaderFixture f;
    f.header.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.header));
    auto* button = f.child("MyUserFull_Status_StatusButton");
    auto* text = f.child<QLabel>("MyUserFull_Status_StatusText");
    QString message;
    // Builds groups of ten characters, "A23456789 ", "B23456789 " and so on, so 26 groups up to Z
    // make exactly 260. The differing letters show in a failure message where the text was cut.
    for (char part = 'A'; message.size() < 260; part = part == 'Z' ? 'A' : char(part + 1))
        message += QLatin1Char(part) + QStringLiteral("23456789 ");
    message.truncate(260);
    // The tool tip's text is passed separately and set first; setStatus then brings the line for
    // the label.
    f.header.setStatusLineText(message);
    f.header.setStatus(message, 1, false, false);
    // Positions and the tool tip depend on the width the label was given, so the pending layouts
    // are finished first.
    testsupport::flushLayouts();
    EXPECT_EQ(text->text(), message) << "the label keeps the whole line";
    EXPECT_LE(button->geometry().right(), f.header.width() - 1);
    EXPECT_LE(text->mapTo(&f.header, QPoint(text->width(), 0)).x(), f.header.width());
    EXPECT_TRUE(button->toolTip().contains(message)) << button->toolTip().toStdString();
    EXPECT_TRUE(button->toolTip().contains(QStringLiteral("Change status or set a custom message")));

    // Drawn cut: the ellipsis closes the line well inside the label, the rest is not drawn.
    const QImage shown = text->grab().toImage();
    // Measures an ellipsis in the label's own font, which gives the end check below a margin that
    // follows the font.
    QLabel ellipsis;
    ellipsis.setFont(text->font());
    ellipsis.setText(QString(QChar(0x2026)));
    const int dotsWidth = ellipsis.sizeHint().width();
    int lastInk = -1;
    // The top right corner serves as the background colour, so any pixel that differs from it
    // counts as ink.
    const QColor background = shown.pixelColor(shown.width() - 1, 0);
    // Columns are scanned from left to right, so lastInk ends as the rightmost inked column and
    // stays -1 when nothing was drawn.
    for (int x = 0; x < shown.width(); ++x)
        for (int y = 0; y < shown.height(); ++y)
            if (shown.pixelColor(x, y) != background)
                lastInk = x;
    EXPECT_GT(lastInk, shown.width() / 2);
    EXPECT_LE(lastInk, shown.width() - 1);
    // The line may stop short of the edge by two ellipsis widths and 12 px, because the cut falls
    // between characters. In a label 150 px wide with a 10 px ellipsis, the last ink must be at
    // column 117 or later.
    EXPECT_GE(lastInk, shown.width() - 1 - 2 * dotsWidth - 12);

    f.header.setStatusLineText(QStringLiteral("at lunch"));
    f.header.setStatus(QStringLiteral("at lunch"), 1, false, false);
    testsupport::flushLayouts();
    EXPECT_EQ(button->toolTip(), QStringLiteral("Change status or set a custom message"));
}

// The longest nickname sign-up allows stays inside the header beside its badges, cut, with the
// whole name in its tool tip.
TEST(MyUserWidgetTest, TheLongestNicknameStaysInTheHeaderWithItsWholeNameInTheToolTip)
{
    OwnHeaderFixture f;
    f.header.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.header));
    // Thirty characters without a space, so the name cannot wrap and has to be cut.
    const QString name = QStringLiteral("Abcdefghijklmnopqrstuvwxyz1234");
    f.header.setNickname(name);
    // The badge takes room in the same line, which leaves the nickname less width.
    f.header.setAchievement(4);
    testsupport::flushLayouts();
    auto* nickname = f.child("tst_myuserwidget_nickname");
    ASSERT_TRUE(nickname);
    EXPECT_LE(nickname->mapTo(&f.header, QPoint(nickname->width(), 0)).x(), f.header.width());
    auto* badge = f.header.findChild<ui::widgets::AchievementWidget*>();
    ASSERT_TRUE(badge);
    // The badge may give way to the name, so its position is checked just when it is on screen.
    if (badge->isVisible())
        EXPECT_LE(badge->mapTo(&f.header, QPoint(badge->width(), 0)).x(), f.header.width());
    QStringList tips;
    // Any inner part of the nickname widget may carry the tip, so the tips of its descendants are
    // gathered and searched.
    for (const QWidget* part : nickname->findChildren<QWidget*>())
        if (!part->toolTip().isEmpty())
            tips << part->toolTip();
    EXPECT_TRUE(tips.contains(name)) << tips.join(QLatin1Char('|')).toStdString();

    // A name that fits must also clear the tip the long one left behind.
    f.header.setNickname(QStringLiteral("alice"));
    testsupport::flushLayouts();
    for (const QWidget* part : nickname->findChildren<QWidget*>())
        EXPECT_TRUE(part->toolTip().isEmpty()) << part->toolTip().toStdString();
}

TEST(MyUserWidgetTest, TheSearchEditSlidesInAndCollapsesToTheRight)
{
    OwnHeaderFixture f;
    f.header.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.header));
    const char* buttons[] = { "MyUserFull_SubscriptionButton", "MyUserFull_SettingsButton",
        "MyUserFull_SearchButton", "MyUserFull_AddZulButton" };
    QTest::mouseClick(f.child("MyUserFull_SearchButton"), Qt::LeftButton);
    EXPECT_TRUE(f.edit->isVisible());
    // Right after the click the box is visible but still on its way in from the right, which tells
    // a slide from a jump. It ends at the left edge, just below the band.
    EXPECT_GT(f.edit->x(), 0);
    for (const char* b : buttons)
        EXPECT_TRUE(f.child(b)->isHidden()) << b;
    QTRY_COMPARE_WITH_TIMEOUT(f.edit->geometry(), QRect(0, 53, 245, 39), 1000);

    // Closing brings the buttons back at once while the box is still sliding out, and it hides
    // when the slide ends.
    f.header.hideSearchEdit();
    for (const char* b : buttons)
        EXPECT_FALSE(f.child(b)->isHidden()) << b;
    EXPECT_TRUE(f.edit->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(f.edit->isHidden(), 1000);
}

struct StatusPopupFixture
{
    QWidget parent;
    // Owned by the parent widget, which deletes it. Being part of its tree also makes the pop-up
    // hide along with it.
    MyStatusWidget* popup = new MyStatusWidget(&parent);

    StatusPopupFixture()
    {
        parent.resize(300, 100);
        parent.show();
    }
    template <class T = QWidget> T* child(const QString& name) const { return popup->findChild<T*>(name); }
};

TEST(MyStatusWidgetTest, AStatusChoiceHidesThePopupBeforeItsSignal)
{
    StatusPopupFixture f;
    // Pairs the ending of a button's object name with the signal that button must send.
    struct Row
    {
        const char* button;
        void (MyStatusWidget::*signal)();
    };
    const Row rows[] = { { "Online", &MyStatusWidget::onlineStatusButtonClicked },
        { "Away", &MyStatusWidget::awayStatusButtonClicked },
        { "Do-Not-Disturb", &MyStatusWidget::doNotDisturbStatusButtonClicked },
        { "Invisible", &MyStatusWidget::invisibleStatusButtonClicked } };
    for (const Row& r : rows) {
        f.popup->show();
        ASSERT_TRUE(f.popup->isVisible());
        int emitted = 0;
        // Starts as true, so a signal that never arrives fails this check as well as the count.
        bool visibleAtSignal = true;
        // Visibility is sampled while the signal is being handled. Looking after the click could
        // not tell whether the pop-up closed before or after it.
        auto c = QObject::connect(f.popup, r.signal, [&] {
            ++emitted;
            visibleAtSignal = f.popup->isVisible();
        });
        auto* b = f.child(QStringLiteral("MyUserFull_Status_Action") + QLatin1String(r.button));
        ASSERT_TRUE(b) << r.button;
        EXPECT_EQ(b->height(), 25);
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_EQ(emitted, 1) << r.button;
        EXPECT_FALSE(visibleAtSignal) << r.button;
        // The lambda refers to variables of this pass, so the connection has to end before they
        // do.
        QObject::disconnect(c);
    }
}

TEST(MyStatusWidgetTest, TheBroadcastRowTogglesOnAnyClickAndKeepsThePopupOpen)
{
    StatusPopupFixture f;
    f.popup->show();
    QSignalSpy spy(f.popup, &MyStatusWidget::roomBroadcastButtonClicked);
    auto* frame = f.popup->findChild<ClickableFrame*>();
    auto* box = f.child<diduda::CheckBox>(QStringLiteral("MyUserFull_Status_BroadcastCheckBox"));
    ASSERT_TRUE(frame && box);
    EXPECT_EQ(frame->height(), 39);
    EXPECT_EQ(box->text(), QStringLiteral("Broadcast the room I'm in"));
    // Aims 2 px from the frame's right edge and top, well away from the tick box, to show that the
    // whole row reacts.
    QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(frame->width() - 2, 2));
    ASSERT_EQ(spy.count(), 1);
    // The signal carries the state after the toggle: true for the first click and false for the
    // second.
    EXPECT_TRUE(spy.at(0).at(0).toBool());
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(f.popup->isVisible());
    QTest::mouseClick(frame, Qt::LeftButton);
    ASSERT_EQ(spy.count(), 2);
    EXPECT_FALSE(spy.at(1).at(0).toBool());
    // The controller syncs it before each opening.
    f.popup->setRoomBroadcast(true);
    EXPECT_TRUE(f.popup->isRoomBroadcastChecked());
}

TEST(MyStatusWidgetTest, GrowsWithItsMessageSectionButNeverWidens)
{
    StatusPopupFixture f;
    EXPECT_EQ(f.popup->width(), 216);
    const int resting = f.popup->height();
    auto* card = f.child(QStringLiteral("MyUserFull_Status_ActionOnline"))->parentWidget();
    // Four status rows of 25 px with 7 px above and below, 114 px together.
    EXPECT_EQ(card->height(), 25 * 4 + 7 + 7);
    auto* section = f.child(QStringLiteral("MyUserFull_Status_MessageSection"));
    // The message section, the 39 px broadcast row, the card and 2 px more, plus shadow margins of
    // 4 px above and 6 px below. With the section at its resting 53 px that is 53 + 39 + 114 + 2 +
    // 4 + 6 = 218.
    EXPECT_EQ(resting, section->height() + 39 + card->height() + 2 + 4 + 6);
    f.popup->show();
    // Editing adds the accept row; a long text wraps over more lines.
    QTest::mouseClick(f.child<QTextEdit>(QStringLiteral("MyUserFull_Status_CustomStatusLabel"))->viewport(),
        Qt::LeftButton);
    const int editing = f.popup->height();
    // Swaps the resting 53 px section for an editing row of at least 48 px and the 33 px accept
    // row, so the pop-up grows by 28 px or more.
    EXPECT_GE(editing, resting - 53 + 48 + 33);
    QTest::keyClicks(f.child<QTextEdit>(QStringLiteral("MyUserFull_Status_CustomStatusLabel")),
        QStringLiteral("a status long enough to wrap over three lines of the editor"));
    EXPECT_GT(f.popup->height(), editing);
    // The same sum must hold after the text has wrapped, so the growth comes from the message
    // section and nowhere else.
    EXPECT_EQ(f.popup->height(), section->height() + 39 + card->height() + 2 + 4 + 6);
    EXPECT_EQ(f.popup->width(), 216);
}

// A compositing manager that starts (or stops) under a running client changes the margins kept
// for the shadow: the rows keep their width, so the broadcast line is not cut short.
TEST(MyStatusWidgetTest, TheRowsKeepTheirWidthWhenACompositorStartsOrStops)
{
    // Both overrides are set before the fixture builds the pop-up, so it starts without
    // see-through windows whatever the display offers.
    diduda::base::overrideCompositorShadows(false);
    diduda::base::overrideTranslucentWindows(false);
    StatusPopupFixture f;
    f.popup->show();
    auto* frame = f.popup->findChild<ClickableFrame*>();
    ASSERT_TRUE(frame);
    const int rowWidth = frame->width();
    const int rowHeight = frame->height();
    // The 216 px window measured elsewhere, less 5 px of shadow margin on either side.
    EXPECT_EQ(rowWidth, 206);
    for (const bool seeThrough : { true, false }) {
        SCOPED_TRACE(seeThrough ? "a compositor started" : "it stopped");
        diduda::base::overrideTranslucentWindows(seeThrough);
        f.popup->show();
        QTRY_COMPARE(frame->width(), rowWidth);
        EXPECT_EQ(frame->height(), rowHeight) << "the line still fits one row";
        // Read from the layout because the margins differ between the two states. The rows stay
        // 206 px wide, so it is the window that must grow or shrink by the margins.
        const QMargins m = f.popup->layout()->contentsMargins();
        EXPECT_EQ(f.popup->width(), rowWidth + m.left() + m.right());
        auto* section = f.child(QStringLiteral("MyUserFull_Status_MessageSection"));
        // The resting sum again: message section, broadcast row, the card's 25 * 4 + 14, 2 px more
        // and the current margins.
        EXPECT_EQ(f.popup->height(), section->height() + rowHeight + 25 * 4 + 14 + 2 + m.top() + m.bottom());
    }
    // The overrides reach beyond this pop-up, so they are withdrawn for the tests that follow.
    diduda::base::overrideTranslucentWindows(std::nullopt);
    diduda::base::overrideCompositorShadows(std::nullopt);
}

TEST(MyStatusWidgetTest, TheCardCornerSitsOnTheRequestedPointInsideItsShadow)
{
    StatusPopupFixture f;
    f.popup->move(100, 120);
    f.popup->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.popup));
    // move() takes the point for the card's corner. The window itself lands 5 px further left and
    // 4 px higher to make room for the shadow, so (100, 120) becomes (95, 116).
    EXPECT_EQ(f.popup->pos(), QPoint(95, 116));
    const QImage shot = f.popup->grab().toImage();
    EXPECT_EQ(shot.pixelColor(5, 4), QColor(Qt::white));
    // The window's corner is almost clear. At half height, one pixel outside the card, the shadow
    // is neither clear nor solid.
    EXPECT_LT(shot.pixelColor(0, 0).alpha(), 20);
    EXPECT_GT(shot.pixelColor(4, shot.height() / 2).alpha(), 0);
    EXPECT_LT(shot.pixelColor(4, shot.height() / 2).alpha(), 255);
    // Hiding the parent takes the pop-up along.
    f.parent.hide();
    EXPECT_FALSE(f.popup->isVisible());
}

TEST(MyStatusWidgetTest, ALanguageChangeRenamesTheTextsButNotTheObjects)
{
    StatusPopupFixture f;
    auto* away = f.child<QWidget>(QStringLiteral("MyUserFull_Status_ActionAway"));
    // Goes through the property system, so the test needs no knowledge of the button's class.
    away->setProperty("text", QStringLiteral("stale"));
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(f.popup, &change);
    EXPECT_EQ(away->property("text").toString(), QStringLiteral("Away"));
    // Tests find the buttons by these names, so a translation must leave them alone.
    EXPECT_EQ(away->objectName(), QStringLiteral("MyUserFull_Status_ActionAway"));
}

// Holds a shown message section 206 px wide, the row width inside the pop-up, with "at lunch" as
// its saved text. The widget is declared first because the spies take its address. They count from
// construction on, so signals sent during setup are already in their totals.
struct StatusMessageFixture
{
    ui::widgets::MyStatusMessageWidget widget;
    QSignalSpy ok { &widget, &ui::widgets::MyStatusMessageWidget::okClicked };
    QSignalSpy browse { &widget, &ui::widgets::MyStatusMessageWidget::browseRoomsLinkClicked };
    QSignalSpy heights { &widget, &ui::widgets::MyStatusMessageWidget::heightChanged };

    StatusMessageFixture()
    {
        widget.resize(206, 53);
        widget.show();
        widget.setStatusMessage(QStringLiteral("at lunch"));
    }
    QTextEdit* editor() const
    {
        return widget.findChild<QTextEdit*>(QStringLiteral("MyUserFull_Status_CustomStatusLabel"));
    }
    QWidget* button(const char* name) const { return widget.findChild<QWidget*>(QLatin1String(name)); }
    // Clicks the viewport, which is where a QTextEdit receives the mouse.
    void clickText() const { QTest::mouseClick(editor()->viewport(), Qt::LeftButton); }
};

// A message taller than its box scrolls, and its lines end left of the scroll bar.
TEST(MyStatusMessageWidgetTest, ALongMessagesLinesEndLeftOfTheScrollBar)
{
    StatusMessageFixture f;
    QString message;
    // The same ten-character groups as in the header test. Their spaces give the text places to
    // wrap.
    for (char part = 'A'; message.size() < 260; part = part == 'Z' ? 'A' : char(part + 1))
        message += QLatin1Char(part) + QStringLiteral("23456789 ");
    f.widget.setStatusMessage(message.left(260));
    testsupport::flushLayouts();
    QTextEdit* editor = f.editor();
    auto* area = editor->parentWidget();
    // The scroll area may be several parents up, so the loop climbs until it finds one, and it
    // ends at null when there is none.
    while (area && !dynamic_cast<diduda::ScrollArea*>(area))
        area = area->parentWidget();
    ASSERT_TRUE(area);
    diduda::Scroll* bar = static_cast<diduda::ScrollArea*>(area)->verticalScroll();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->isVisible(); }, 2000)) << "the message does not scroll";
    // Skips the bar's left contents margin, so the text is measured against the part that is
    // drawn.
    const int barLeft = bar->mapTo(area, QPoint(bar->contentsMargins().left(), 0)).x();
    // The widest line of the text as laid out.
    qreal widest = 0;
    // Walks the lines as laid out. naturalTextWidth is the space the text really takes, not the
    // width the line was offered.
    for (QTextBlock block = editor->document()->begin(); block.isValid(); block = block.next())
        for (int i = 0; block.layout() && i < block.layout()->lineCount(); ++i)
            widest = qMax(widest, block.layout()->lineAt(i).naturalTextWidth());
    // The text starts at the viewport's left edge plus the document's own margin, given in the
    // scroll area's coordinates like the bar's edge.
    const int textLeft = editor->viewport()->mapTo(area, QPoint(0, 0)).x() + int(editor->document()->documentMargin());
    EXPECT_LE(textLeft + widest, barLeft) << "text to " << textLeft + widest << ", bar from " << barLeft;
}

TEST(MyStatusMessageWidgetTest, ClicksDependOnTheModeAndTheRoom)
{
    using Mode = ui::widgets::MyStatusMessageWidget::Mode;
    StatusMessageFixture f;
    EXPECT_EQ(f.widget.height(), 53);
    f.widget.showRoomInfo();
    f.widget.setInRoom(true);
    // In a room the room line leads nowhere, so the click sends no signal and does not start
    // editing.
    f.clickText();
    EXPECT_EQ(f.browse.count(), 0);
    EXPECT_EQ(f.widget.mode(), Mode::RoomInfo);
    f.widget.setInRoom(false);
    f.clickText();
    // Lands on the section's own corner, beside the text. Together with the click on the text this
    // makes two signals.
    QTest::mouseClick(&f.widget, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(f.browse.count(), 2);
    EXPECT_EQ(f.widget.mode(), Mode::RoomInfo);

    f.widget.showStatus();
    // Setup and the mode switches may have reported heights already, so the check compares against
    // this count.
    const int heightsBefore = f.heights.count();
    f.clickText();
    EXPECT_EQ(f.widget.mode(), Mode::Editing);
    EXPECT_GT(f.heights.count(), heightsBefore);
    EXPECT_FALSE(f.button("MyUserFull_Status_AcceptButton")->isHidden());
    // One line: the row is 24 px taller than the editor, at least 48, plus the accept row.
    EXPECT_EQ(f.widget.height(), qMax(48, 24 + f.editor()->height()) + 33);
    EXPECT_FALSE(f.editor()->isReadOnly());
    // Editing starts with the text selected, so the first key typed replaces it.
    EXPECT_EQ(f.editor()->textCursor().selectedText(), QStringLiteral("at lunch"));
}

TEST(MyStatusMessageWidgetTest, AcceptDeclineAndHideKeepTheSavedText)
{
    using Mode = ui::widgets::MyStatusMessageWidget::Mode;
    struct Row
    {
        const char* how;
        bool accepted;
    };
    // Accept and the Return key save; decline and hiding do not.
    const Row rows[] = { { "accept", true }, { "return", true }, { "decline", false }, { "hide", false } };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.how);
        // A new fixture for each row, so that neither spy counts nor the editing mode carry over.
        StatusMessageFixture f;
        f.clickText();
        QTest::keyClicks(f.editor(), QStringLiteral("gone"));
        // The owner's update does not disturb the editing.
        f.widget.setStatusMessage(QStringLiteral("from elsewhere"));
        EXPECT_EQ(f.widget.text(), QStringLiteral("gone"));
        const QString how = QLatin1String(r.how);
        if (how == QLatin1String("accept"))
            QTest::mouseClick(f.button("MyUserFull_Status_AcceptButton"), Qt::LeftButton);
        else if (how == QLatin1String("return"))
            QTest::keyClick(f.editor(), Qt::Key_Return);
        else if (how == QLatin1String("decline"))
            QTest::mouseClick(f.button("MyUserFull_Status_DeclineButton"), Qt::LeftButton);
        else
            f.widget.hide();
        // Asserted and not just expected, because the next check reads the first entry.
        ASSERT_EQ(f.ok.count(), r.accepted ? 1 : 0);
        if (r.accepted) {
            EXPECT_EQ(f.ok.at(0).at(0).toString(), QStringLiteral("gone"));
        }
        if (how == QLatin1String("hide")) {
            // Unsaved edits are dropped; editing goes on until the owner switches the mode.
            EXPECT_EQ(f.widget.text(), QStringLiteral("at lunch"));
            EXPECT_EQ(f.widget.mode(), Mode::Editing);
            f.widget.showStatus();
        }
        // Once editing ends the owner's newest text shows.
        EXPECT_EQ(f.widget.mode(), Mode::Status);
        // This holds for the accepted rows too: the section sends the typed text to its owner and
        // then shows what the owner last gave it. Nobody answers okClicked here, so "gone" does
        // not stay.
        EXPECT_EQ(f.widget.text(), QStringLiteral("from elsewhere"));
    }
}

TEST(MyStatusMessageWidgetTest, HoverHighlightsOnlyOutsideEditing)
{
    StatusMessageFixture f;
    // Grabs the widget anew at each call and reads a point near its top right corner, clear of the
    // text.
    const auto fillAt = [&f] { return f.widget.grab().toImage().pixelColor(f.widget.width() - 2, 2); };
    EXPECT_EQ(fillAt(), QColor("#F4F4F4"));
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&f.widget, &enter);
    EXPECT_EQ(fillAt(), QColor("#EDF9FF"));
    EXPECT_EQ(f.widget.cursor().shape(), Qt::PointingHandCursor);
    // No leave event has been sent, so the highlight and the hand cursor must go because of
    // editing alone.
    f.widget.startEditing();
    EXPECT_EQ(fillAt(), QColor("#F4F4F4"));
    EXPECT_EQ(f.widget.cursor().shape(), Qt::ArrowCursor);
}

TEST(ClickableFrameTest, ContentReplacementHeightAndClicks)
{
    ClickableFrame frame;
    QSignalSpy heights(&frame, &ClickableFrame::contentHeightChanged);
    QSignalSpy clicks(&frame, &ClickableFrame::clicked);
    // A QPointer turns null when its widget is deleted, which is how the test sees that the frame
    // owns its content.
    QPointer<QWidget> first = new QWidget;
    frame.setContentWidget(first);
    EXPECT_EQ(first->parentWidget(), &frame);
    first->setFixedHeight(30);
    frame.resize(100, 10);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    // The frame takes the content's fixed height of 30, not the 10 it was resized to.
    EXPECT_EQ(frame.height(), 30);
    // Setting up may report the height more than once, so the next check counts from here.
    const int before = heights.count();
    EXPECT_GE(before, 1);
    // Same height, other width: still reported.
    first->resize(first->width() + 5, 30);
    EXPECT_EQ(heights.count(), before + 1);

    QPointer<QWidget> second = new QWidget;
    // Replacing the content deletes the old widget immediately; no event loop runs before the
    // check.
    frame.setContentWidget(second);
    EXPECT_TRUE(first.isNull());
    // Null is a valid argument that removes and deletes the content and leaves the frame empty.
    frame.setContentWidget(nullptr);
    EXPECT_TRUE(second.isNull());
    EXPECT_EQ(frame.contentWidget(), nullptr);

    // Just the releases are sent, without a press before them, so a release of the left, right or
    // middle button is enough to count as a click.
    for (Qt::MouseButton b : { Qt::LeftButton, Qt::RightButton, Qt::MiddleButton })
        QTest::mouseRelease(&frame, b);
    EXPECT_EQ(clicks.count(), 3);

    frame.setBackgroundColor(QColor("#123456"));
    // The content was removed above, so nothing covers the frame's own background at this point.
    EXPECT_EQ(frame.grab().toImage().pixelColor(1, 1), QColor("#123456"));
}

} // namespace
