// The search field: layout and colours at 96 DPI, its signals, the assistive names and the focus
// hand-over through the event bus.

#include "ui/controls/SearchEditWidget.h"

#include "core/events/Bus.h"
#include "core/events/FocusUpdate.h"
#include "diduda/IconedButton.h"
#include "diduda/LineEdit.h"
#include "diduda/MultiStateImageWidget.h"
#include "support/Shots.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <vector>

namespace {

using ui::controls::SearchEditWidget;

// Records the focus updates announced on the bus.
class FocusUpdateListener : public QObject
{
public:
    // In order of arrival, so a test can compare the whole sequence.
    std::vector<int> values;

protected:
    void customEvent(QEvent* event) override
    {
        // The type is checked before the cast, because customEvent() receives every user-defined
        // event type and the static_cast does no check of its own.
        if (event->type() == core::events::FocusUpdate::kType)
            values.push_back(static_cast<core::events::FocusUpdate*>(event)->value());
    }
};

// Runs the event bus around each test, with a listener subscribed to it and a search field 200 px
// wide that is not yet shown. The expected positions in the layout test are worked out from that
// width.
class SearchEditWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        core::events::Bus::init();
        core::events::Bus::subscribe(&listener);
        search = std::make_unique<SearchEditWidget>();
        search->resize(200, 23);
    }
    void TearDown() override
    {
        // The field goes while the bus is still up, and the listener leaves the bus before the
        // fixture destroys it.
        search.reset();
        core::events::Bus::unsubscribe(&listener);
        core::events::Bus::teardown();
    }

    // Found by object name on each call; the result is null if no child has that name, which is
    // why the layout test asserts it first.
    diduda::LineEdit* edit() const { return search->findChild<diduda::LineEdit*>("searchInput"); }
    diduda::IconedButton* closeButton() const
    {
        return search->findChild<diduda::IconedButton*>("searchCloseButton");
    }

    FocusUpdateListener listener;
    std::unique_ptr<SearchEditWidget> search;
};

TEST_F(SearchEditWidgetTest, LaysOutIconEditAndCross)
{
    search->show();
    auto* icon = search->findChild<diduda::MultiStateImageWidget*>("searchIcon");
    ASSERT_TRUE(icon && edit() && closeButton());
    EXPECT_EQ(icon->geometry().topLeft().x(), 9);
    EXPECT_EQ(icon->size(), QSize(16, 16));
    EXPECT_EQ(edit()->x(), 9 + 16 + 1);
    EXPECT_EQ(edit()->height(), 21);
    EXPECT_EQ(closeButton()->size(), QSize(20, 20));
    // QRect::right() is the last pixel inside, hence the extra 1: with a 5 px margin it is 194, so
    // the 20 px cross starts at 175.
    EXPECT_EQ(closeButton()->geometry().right(), 200 - 5 - 1);
    // The first 1 turns the inclusive right side into an edge, the second is the gap. With the
    // cross at 175 the edit ends at 173 and, starting at 26, is 148 px wide.
    EXPECT_EQ(edit()->geometry().right() + 1 + 1, closeButton()->x());
    EXPECT_EQ(edit()->font().pixelSize(), 13);
    EXPECT_EQ(edit()->font().family(), "Roboto");
    EXPECT_EQ(search->palette().color(search->backgroundRole()), QColor(255, 255, 255, 242));
    // Without this the palette colour checked above would not be painted as the background.
    EXPECT_TRUE(search->autoFillBackground());
    EXPECT_EQ(edit()->palette().color(QPalette::Highlight), QColor(0, 161, 255, 153));
    EXPECT_FALSE(edit()->isBorderVisible());
}

TEST_F(SearchEditWidgetTest, ShowsTheWholeLineDescendersIncluded)
{
    testsupport::registerBundledFonts();
    search->show();
    // The capital and the descenders reach both ends of the line, so clipping at the top or the
    // bottom loses rows.
    const QString text = QStringLiteral("Lounge gjpqy");
    search->lineEdit()->setText(text);
    const QImage image = edit()->grab().toImage();
    int inkRows = 0;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        // One pixel darker than 160 is enough for a row to count, so the scan stops at the first.
        for (int x = 0; x < image.width() && !ink; ++x)
            ink = qGray(image.pixel(x, y)) < 160;
        inkRows += ink ? 1 : 0;
    }
    // Every row of the glyphs shows, from the capital's top to the descenders' bottom.
    const int glyphRows = QFontMetrics(edit()->font()).tightBoundingRect(text).height();
    // One row may be missing, as a faintly smoothed edge row can stay above the threshold.
    EXPECT_GE(inkRows, glyphRows - 1);
}

TEST_F(SearchEditWidgetTest, ReportsTypingClearingEnterAndClose)
{
    QSignalSpy edited(search.get(), &SearchEditWidget::textEdited);
    QSignalSpy enter(search.get(), &SearchEditWidget::enterKeyPressed);
    QSignalSpy closed(search.get(), &SearchEditWidget::closed);
    search->show();
    QTest::keyClicks(edit(), "bo");
    ASSERT_EQ(edited.count(), 2);
    // Each signal carries the whole text so far, not just the typed character.
    EXPECT_EQ(edited.at(1).at(0).toString(), "bo");
    QTest::keyClick(edit(), Qt::Key_Return);
    QTest::keyClick(edit(), Qt::Key_Enter);
    EXPECT_EQ(enter.count(), 2);

    // Clearing from code is reported like typing, with an empty text; a plain QLineEdit sends
    // textEdited only for the user's edits.
    search->clear();
    ASSERT_EQ(edited.count(), 3);
    EXPECT_EQ(edited.at(2).at(0).toString(), "");

    QTest::keyClicks(edit(), "x");
    QTest::mouseClick(closeButton(), Qt::LeftButton);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(search->text(), "x") << "closing clears nothing by itself";
    EXPECT_TRUE(search->isVisible());
}

TEST_F(SearchEditWidgetTest, MaxLengthTruncatesLikeALineEdit)
{
    search->lineEdit()->setText("abcdef");
    search->setMaxLength(3);
    EXPECT_EQ(search->text(), "abc");
    EXPECT_EQ(search->maxLength(), 3);
}

TEST_F(SearchEditWidgetTest, AccessibleNamesFollowTheLatestPrefix)
{
    // With no prefix set the name keeps its leading space, since the prefix is simply put in
    // front.
    EXPECT_EQ(edit()->accessibleName(), " Search Input Field");
    search->setAccessiblePrefix("Rooms");
    // The second prefix replaces the first instead of being added to it.
    search->setAccessiblePrefix("Contact List");
    EXPECT_EQ(edit()->accessibleName(), "Contact List Search Input Field");
    EXPECT_EQ(edit()->accessibleDescription(), "Contact List Search Input Field");
    EXPECT_EQ(closeButton()->accessibleName(), "Contact List Search Close Button");
    EXPECT_EQ(closeButton()->accessibleDescription(), "Contact List Search Close Button");
}

TEST_F(SearchEditWidgetTest, HidingAnnouncesThatTheFocusIsFree)
{
    search->show();
    edit()->clearFocus();
    search->hide();
    // Read straight after hide() without running the event loop, so the update has to arrive
    // during the call. Comparing the whole list also rules out a second one.
    EXPECT_EQ(listener.values, std::vector<int> { 1 }) << "even without the focus";
}

TEST_F(SearchEditWidgetTest, FocusUpdateZeroTakesTheFocusOnTheNextTurn)
{
    QWidget window;
    auto* other = new QLineEdit(&window);
    // Both fields must share a window for the focus to pass between them.
    search->setParent(&window);
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    other->setFocus();
    ASSERT_TRUE(other->hasFocus());

    core::events::Bus::send(new core::events::FocusUpdate(1));
    // Gives a scheduled hand-over its chance to run; without this turn the next check would pass
    // even if value 1 did move the focus.
    QCoreApplication::processEvents();
    EXPECT_TRUE(other->hasFocus()) << "value 1 is not for us";

    // The field starts hidden here, and a hidden widget cannot be the application's focus widget,
    // so value 0 must also bring it back into view.
    search->hide();
    other->setFocus();
    core::events::Bus::send(new core::events::FocusUpdate(0));
    EXPECT_TRUE(other->hasFocus()) << "scheduled, not at once";
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(edit()));
    // Takes the field back from the window, which would otherwise delete its child at the end of
    // the scope and leave the fixture's unique_ptr to delete it again.
    search->setParent(nullptr);
}

TEST(SearchEditWidgetShots, SearchEdit)
{
    testsupport::registerBundledFonts();
    QWidget sheet;
    sheet.setAutoFillBackground(true);
    sheet.setPalette(QPalette(QColor("#7b8ea8")));
    sheet.resize(245, 40);
    auto* search = new SearchEditWidget(&sheet);
    search->setGeometry(10, 8, 225, 23);
    search->lineEdit()->setText(QStringLiteral("alice"));
    sheet.show();
    const QImage shot = testsupport::loadShot(testsupport::saveShot(&sheet, QStringLiteral("search-edit")));
    ASSERT_FALSE(shot.isNull());

    // White at alpha 242 over the panel, the 16 px magnifier 9 px in, the 21 px edit with the typed
    // text, the 20 px cross at the right.
    const auto pixel = [&](const QWidget* w, QPoint at) { return testsupport::shotPixel(shot, &sheet, w, at); };
    // The point lies right of the short text and left of the cross, so only background shows. For
    // red, 255 at 242/255 over the panel's 123 at 13/255 gives about 248.
    EXPECT_TRUE(testsupport::sameColour(pixel(search, { 150, 12 }), QColor(248, 249, 250)));
    QWidget* edit = search->lineEdit();
    EXPECT_EQ(edit->height(), 21);
    EXPECT_EQ(edit->property("text").toString(), QStringLiteral("alice"));
    const auto parts = search->findChildren<QWidget*>();
    int icons = 0;
    for (QWidget* part : parts) {
        // Leaves out the edit and anything nested deeper, so only the field's own picture parts
        // are counted.
        if (part == edit || part->parentWidget() != search)
            continue;
        int drawn = 0;
        for (int y = 0; y < part->height(); ++y)
            for (int x = 0; x < part->width(); ++x)
                drawn += qGray(pixel(part, { x, y }).rgb()) < 225;
        // The background's grey is about 248, so pixels below 225 can only come from the picture;
        // more than three show that it was painted.
        EXPECT_GT(drawn, 3) << part->metaObject()->className() << " drawn";
        EXPECT_TRUE(part->size() == QSize(16, 16) || part->size() == QSize(20, 20)) << part->width();
        ++icons;
    }
    EXPECT_EQ(icons, 2) << "the magnifier and the cross";
    // Keeps the darkest grey found in the first 40 columns, where the text begins; an empty edit
    // would stay near the background's value.
    int ink = 255;
    for (int y = 0; y < edit->height(); ++y)
        for (int x = 0; x < 40; ++x)
            ink = std::min(ink, qGray(pixel(edit, { x, y }).rgb()));
    EXPECT_LT(ink, 120) << "the typed text";
}

} // namespace
