// Pictures of the chat-log area with a floating edit box, its Hide Chat header and presentation
// banner, the banner expanded, and the whisper menu open, filtered and without a match.

#include "diduda/PlainText.h"
#include "support/Shots.h"
#include "ui/rooms/chatlog/ChatlogAreaWidget.h"
#include "ui/rooms/chatlog/PresentationModeDescriptionWidget.h"
#include "ui/widgets/WhisperMenuWidget.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

using ui::rooms::ChatlogAreaWidget;

// Builds a flat coloured box with a centred grey caption to take the place of a real part of the
// area. The captions, such as "(chat log)", are what showsInOrder later looks for. The box is
// returned without a parent, so the caller has to hand it to something that takes it over.
QWidget* chatlogShotsStandIn(const QString& text, const QColor& colour, const QSize& fixed = QSize())
{
    auto* w = new QWidget;
    // A child widget does not paint its palette's Window colour unless this is on; without it the
    // box would show whatever lies behind it.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
    // The default QSize() is -1 by -1 and so invalid, which leaves the size to the layout.
    if (fixed.isValid())
        w->setFixedSize(fixed);
    auto* label = new QLabel(text, w);
    label->setStyleSheet(QStringLiteral("color: #707478; font-family: Roboto; font-size: 12px;"));
    (new QVBoxLayout(w))->addWidget(label, 0, Qt::AlignCenter);
    return w;
}

// The darkest pixel of the shot within `widget`: the ink of its text.
QColor darkestIn(const QImage& shot, const QWidget* root, const QWidget* widget)
{
    // White is the lightest start there is, so a widget with nothing darker in it yields white.
    QColor best(Qt::white);
    for (int y = 0; y < widget->height(); ++y)
        for (int x = 0; x < widget->width(); ++x) {
            const QColor c = testsupport::shotPixel(shot, root, widget, { x, y });
            // An invalid QColor reads as black; without the validity check one such pixel would
            // win over the real ink.
            if (c.isValid() && c.lightness() < best.lightness())
                best = c;
        }
    return best;
}

// Blends a translucent ink onto opaque paper, channel by channel, to get the colour a picture
// should hold. Black at alpha 153 gives a = 0.6, so over #F3F5F6 the red is 243 * 0.4 = 97.2,
// rounded to 97, and the whole result is (97, 98, 98). The paper's own alpha is not looked at.
QColor over(const QColor& ink, const QColor& paper)
{
    const double a = ink.alphaF();
    return QColor(qRound(ink.red() * a + paper.red() * (1 - a)),
        qRound(ink.green() * a + paper.green() * (1 - a)), qRound(ink.blue() * a + paper.blue() * (1 - a)));
}

// Follows one banner through both states: it checks geometry, texts and pixels collapsed, clicks
// it, then checks the same banner and title objects expanded.
TEST(ChatlogAreaShots, AreaWithHeaderBannerAndEditBox)
{
    testsupport::registerBundledFonts();
    auto* editBox = chatlogShotsStandIn(QStringLiteral("(edit box)"), QColor("#EEF3F6"));
    // Only the height is fixed, because the area itself sets the width of the box; the 40 comes
    // back in the expected geometry below.
    editBox->setFixedHeight(40);
    ChatlogAreaWidget area(chatlogShotsStandIn(QStringLiteral("(chat log)"), QColor("#FAFAFA")), nullptr,
        editBox, chatlogShotsStandIn(QStringLiteral("(mic)"), QColor("#D0ECFA"), QSize(72, 40)));
    area.resize(520, 600);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    area.showEditBox();
    area.setHideChatButtonVisible(true);
    area.setPresentationBannerVisible(true);
    // The three calls above each change the layout. Geometry and pixels are read only once the
    // area has settled, or they could belong to a state in between.
    testsupport::flushLayouts();
    ASSERT_TRUE(testsupport::waitUntilStill(&area));
    const QImage collapsed
        = testsupport::loadShot(testsupport::saveShot(&area, QStringLiteral("area_collapsed_banner")));
    ASSERT_FALSE(collapsed.isNull());

    auto* banner = area.findChild<ui::rooms::PresentationModeDescriptionWidget*>();
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->isVisible());
    EXPECT_FALSE(banner->isExpanded());
    // Header above the chat log, the edit box and the mic side by side below it.
    EXPECT_TRUE(testsupport::showsInOrder(&area,
        { QStringLiteral("Hide Chat"), QStringLiteral("(chat log)"), QStringLiteral("Presentation Mode"),
            QStringLiteral("(edit box)"), QStringLiteral("(mic)") }));
    // The banner 14 in from both sides, last in the column above the floating edit box at (11, height - 40 -
    // 10), which ends 8 before the 72 px side widget and 16 before the edge; the banner rests on it.
    const QRect bannerRect(banner->mapTo(&area, QPoint(0, 0)), banner->size());
    EXPECT_EQ(bannerRect.left(), 14);
    // QRect::right() is the last pixel inside, left + width - 1, hence the extra 1: 520 - 1 - 14 =
    // 505.
    EXPECT_EQ(bannerRect.right(), area.width() - 1 - 14);
    // The width comes to 520 - 96 - 11 = 413, so the box covers x from 11 up to 424. The mic
    // starts at 520 - 72 - 16 = 432, which leaves the gap of 8.
    EXPECT_EQ(editBox->geometry(), QRect(11, 600 - 40 - 10, 520 - (72 + 16 + 8) - 11, 40));
    // bottom() is inclusive as well: the banner's last row is 549 and the edit box starts at 550,
    // so they touch without overlapping.
    EXPECT_EQ(bannerRect.bottom(), editBox->y() - 1);
    const QStringList collapsedTexts = testsupport::shownTexts(&area);
    EXPECT_FALSE(collapsedTexts.join(QLatin1Char('|')).contains(QStringLiteral("All eyes on the presenter!")))
        << collapsedTexts.join(QLatin1Char('|')).toStdString();
    // Collapsed bar: #F3F5F6 with a #E6E6E6 edge; the title in black at alpha 153.
    const QColor collapsedFill("#F3F5F6");
    EXPECT_TRUE(testsupport::sameColour(
        testsupport::shotPixel(collapsed, &area, banner, { banner->width() - 40, banner->height() / 2 }),
        collapsedFill));
    // Row height - 1 is the banner's last line of pixels, where the edge is drawn.
    EXPECT_TRUE(testsupport::sameColour(
        testsupport::shotPixel(collapsed, &area, banner, { banner->width() / 2, banner->height() - 1 }),
        QColor("#E6E6E6"), 12));
    const auto* title = banner->findChild<diduda::PlainText*>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("Presentation Mode"));
    // Thin letter strokes are smoothed and may not reach the full ink colour, hence the tolerance
    // of 24 around the expected (97, 98, 98).
    EXPECT_TRUE(testsupport::sameColour(
        darkestIn(collapsed, &area, title), over(QColor(0, 0, 0, 153), collapsedFill), 24));
    const int collapsedHeight = banner->height();

    QTest::mouseClick(banner, Qt::LeftButton, {}, QPoint(100, 10));
    // Growth only shows that the expansion has begun, so the wait for stillness has to follow
    // before the second picture is taken.
    QTRY_VERIFY(banner->height() > collapsedHeight);
    ASSERT_TRUE(testsupport::waitUntilStill(&area));
    const QImage expanded
        = testsupport::loadShot(testsupport::saveShot(&area, QStringLiteral("area_expanded_banner")));
    ASSERT_FALSE(expanded.isNull());
    EXPECT_TRUE(banner->isExpanded());
    EXPECT_TRUE(testsupport::showsInOrder(&area,
        { QStringLiteral("Presentation Mode"),
            QStringLiteral("All eyes on the presenter! Access to the mic is controlled by the Admin, so the "
                           "presenter doesn\u2019t get distracted."),
            QStringLiteral("(edit box)") }));
    // Expanded: white, the title in #1A1D1F.
    EXPECT_TRUE(testsupport::sameColour(
        testsupport::shotPixel(expanded, &area, banner, { banner->width() - 60, 14 }), Qt::white));
    EXPECT_TRUE(testsupport::sameColour(darkestIn(expanded, &area, title), QColor("#1A1D1F"), 24));
}

// The rows have no meta-object of their own, so findChildren cannot pick them out.
QList<ui::widgets::NicknameItem*> nicknameRows(const QWidget* root)
{
    // Every descendant widget is tried with dynamic_cast, which needs no meta-object. The result
    // is in the order of the object tree, hidden rows included; shownRows does the filtering and
    // sorting.
    QList<ui::widgets::NicknameItem*> rows;
    for (QWidget* w : root->findChildren<QWidget*>())
        if (auto* row = dynamic_cast<ui::widgets::NicknameItem*>(w))
            rows << row;
    return rows;
}

// The names of the whisper menu's rows shown under `root`, top to bottom.
QStringList shownRows(const QWidget* root)
{
    QList<ui::widgets::NicknameItem*> rows;
    for (ui::widgets::NicknameItem* row : nicknameRows(root))
        if (row->isVisibleTo(root))
            rows << row;
    // The rows are compared by their y in the coordinates of `root`, so they need not share a
    // parent. Rows at the same height would have no defined order; the menu is taken to be a
    // single column.
    std::sort(rows.begin(), rows.end(), [root](const QWidget* a, const QWidget* b) {
        return a->mapTo(root, QPoint(0, 0)).y() < b->mapTo(root, QPoint(0, 0)).y();
    });
    QStringList names;
    for (const ui::widgets::NicknameItem* row : rows)
        names << row->nickname();
    return names;
}

TEST(ChatlogAreaShots, WhisperMenu)
{
    testsupport::registerBundledFonts();
    ChatlogAreaWidget area(
        chatlogShotsStandIn(QStringLiteral("(chat log)"), QColor("#FAFAFA")), nullptr, nullptr, nullptr);
    area.resize(520, 600);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    std::vector<ChatlogAreaWidget::WhisperMember> members;
    // The names are out of order and in mixed case, so a case-sensitive sort would show.
    // "<b>erin</b>" comes first when sorted because "<" precedes the letters.
    const QStringList names { QStringLiteral("alice"), QStringLiteral("Bob"), QStringLiteral("carol"),
        QStringLiteral("dave"), QStringLiteral("<b>erin</b>"), QStringLiteral("Albert"),
        QStringLiteral("zoe") };
    int id = 1001;
    // Braced lists are evaluated from left to right, so the colour test sees the id already
    // raised: alice gets 1001, then 1002 is even and she is #333333; Bob gets 1002 and #1895D2.
    for (const QString& name : names)
        members.push_back({ id++, name, id % 2 ? QColor("#1895D2") : QColor("#333333") });
    // The menu's height is known only to the menu, so the position comes from a callback. Taking
    // the height off puts the bottom edge 60 above the area's own: a height of 200 gives y = 600 -
    // 60 - 200 = 340.
    area.showWhisperMenu(members, true,
        [&area](int height) { return area.mapToGlobal(QPoint(11, area.height() - 60 - height)); });
    auto* menu = area.findChild<ui::widgets::WhisperMenuWidget*>();
    ASSERT_NE(menu, nullptr);
    // The rows and the title live in the frame, so pictures and searches start there and not at
    // the menu object.
    QWidget* frame = menu->frame();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
    testsupport::flushLayouts();
    ASSERT_TRUE(testsupport::waitUntilStill(frame));
    const QImage all = testsupport::loadShot(testsupport::saveShot(frame, QStringLiteral("whisper_all")));
    ASSERT_FALSE(all.isNull());
    // Title, then "All Admins", then the members sorted without regard to case (tags shown as typed).
    EXPECT_TRUE(testsupport::showsInOrder(frame, { QStringLiteral("Send a whisper to:") }));
    EXPECT_EQ(shownRows(frame),
        QStringList({ QStringLiteral("All Admins"), QStringLiteral("<b>erin</b>"), QStringLiteral("Albert"),
            QStringLiteral("alice"), QStringLiteral("Bob"), QStringLiteral("carol"), QStringLiteral("dave"),
            QStringLiteral("zoe") }));
    ui::widgets::NicknameItem* first = nullptr;
    for (ui::widgets::NicknameItem* row : nicknameRows(frame))
        if (row->nickname() == QStringLiteral("All Admins"))
            first = row;
    ASSERT_NE(first, nullptr);
    // Below the title.
    const QWidget* title = frame->findChild<QLabel*>();
    ASSERT_NE(title, nullptr);
    EXPECT_GE(first->mapTo(frame, QPoint(0, 0)).y(), title->mapTo(frame, QPoint(0, title->height())).y());
    EXPECT_TRUE(first->isHighlighted());
    // The highlighted row: #D0ECFA at alpha 128 over the white menu; its name in red.
    const QColor highlight = over(QColor(208, 236, 250, 128), Qt::white);
    // With a = 128 / 255 the expected colour over white is (231, 245, 252). It is sampled 6 in
    // from the left, at half the row's height.
    EXPECT_TRUE(testsupport::sameColour(
        testsupport::shotPixel(all, frame, first, { 6, first->height() / 2 }), highlight));
    const QColor redInk = darkestIn(all, frame, first);
    // Loose limits that tell the colours apart: black text would fail on red, and the pale row
    // itself, with a green of 245, would fail on green.
    EXPECT_GT(redInk.red(), 200);
    EXPECT_LT(redInk.green(), 120);

    // The keys go straight into the menu's event filter, as if its content widget had received
    // them, so the test does not depend on keyboard focus. The key code is 0; the letter is in the
    // event's text alone.
    for (const QString& key : { QStringLiteral("a"), QStringLiteral("l") }) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, key);
        menu->eventFilter(menu->contentWidget(), &press);
    }
    testsupport::flushLayouts();
    ASSERT_TRUE(testsupport::waitUntilStill(frame));
    testsupport::saveShot(frame, QStringLiteral("whisper_filtered"));
    EXPECT_EQ(menu->pattern(), QStringLiteral("al"));
    // "All Admins" fits "al" just as Albert and alice do, without regard to case.
    EXPECT_EQ(shownRows(frame),
        QStringList({ QStringLiteral("All Admins"), QStringLiteral("Albert"), QStringLiteral("alice") }));
    const QString filtered = testsupport::shownTexts(frame).join(QLatin1Char('|'));
    EXPECT_FALSE(filtered.contains(QStringLiteral("No matching members"))) << filtered.toStdString();

    // The pattern is now "alq", which fits no row.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("q"));
    menu->eventFilter(menu->contentWidget(), &press);
    testsupport::flushLayouts();
    ASSERT_TRUE(testsupport::waitUntilStill(frame));
    testsupport::saveShot(frame, QStringLiteral("whisper_no_match"));
    EXPECT_TRUE(testsupport::showsInOrder(frame,
        { QStringLiteral("Send a whisper to:"),
            QStringLiteral("No matching members in this room, please check your spelling") }));
    // "All Admins" is filtered like a name and goes too, leaving just the message.
    EXPECT_EQ(shownRows(frame), QStringList());
}

} // namespace
