/*
 * Draws combo boxes and their open pop-ups, saves the pictures, loads them back and checks chosen
 * pixels against the design's colours. The fixture forces translucent windows on for each test and
 * holds a manual animation clock, which the tests advance before taking a picture so that it shows
 * a settled state. One test puts boxes in four visual states on a page, another pictures the
 * pop-up's frame by itself in three looks, and the last lifts the override and compares the real
 * screen with what the pop-up draws. Pixel positions are worked out from the fixed box size of 180
 * by 30, so the helpers and the checks must change together.
 */
#include "support/Shots.h"

#include "diduda/AnimationClock.h"
#include "diduda/GalleryPage.h"

#include "diduda/ComboBox.h"
#include "diduda/ComboBoxItem.h"
#include "diduda/ComboBoxPopup.h"
#include "diduda/base/Translucency.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

// The combo box in each state and with its pop-up open, to compare with the design.

namespace {

// The translucency override is shared by the whole process, so TearDown gives it back; GoogleTest
// runs TearDown after a failed ASSERT too, and later tests do not inherit the forced value.
class ComboBoxShots : public ::testing::Test
{
protected:
    void SetUp() override { diduda::base::overrideTranslucentWindows(true); }
    void TearDown() override { diduda::base::overrideTranslucentWindows(std::nullopt); }

    // Two steps rather than one: whatever the first step sets going still gets a full step of time
    // before the picture is taken.
    void settle()
    {
        clock_.advance(1000);
        clock_.advance(1000);
    }

    // Being a member, the clock exists before the test body creates its first widget and outlives
    // the widgets the body owns.
    testdiduda::ManualAnimationClock clock_;
};

// Returns a box without a parent; the callers hand it to the gallery page or to a row of it. A
// current of -1 leaves no entry chosen. The fixed size is what the probe rectangles count on:
// QRect(2, 2, 100, 26) leaves two pixels free above and below in a height of 30.
diduda::ComboBox* shotComboBox(const QStringList& texts, int current)
{
    auto* box = new diduda::ComboBox();
    for (const QString& text : texts)
        box->addItem(text);
    box->setCurrentIndex(current);
    box->setFixedSize(180, 30);
    return box;
}

QPixmap shotDot(const QColor& color)
{
    QPixmap dot(16, 16);
    // A new QPixmap holds undefined pixels, so it is cleared first; the circle, 12 wide, then
    // keeps a clear edge of two pixels inside the 16.
    dot.fill(Qt::transparent);
    QPainter painter(&dot);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(QRectF(2, 2, 12, 12));
    return dot;
}

TEST_F(ComboBoxShots, BoxStates)
{
    testdiduda::GalleryPage page(1000);
    page.add(new QLabel(QStringLiteral("normal / hover / pressed / disabled")));
    // These collect the boxes in the order the row builder asks for them, so index m means the
    // same mode in each vector as in the colour table below, with 3 the disabled one.
    std::vector<diduda::ComboBox*> plain;
    std::vector<diduda::ComboBox*> empty;
    std::vector<diduda::ComboBox*> editable;
    page.add(testdiduda::galleryModeRow(QStringLiteral("plain"), [&](diduda::base::VisualState mode) {
        auto* box = shotComboBox({ QStringLiteral("English"), QStringLiteral("Deutsch") }, 0);
        box->setState(diduda::ButtonState(0, mode));
        // The disabled box is disabled as a widget as well as drawn so. The row without a current
        // item sets the drawn state alone, and the checks below expect the same frame and fill
        // from both.
        if (mode == diduda::base::VisualState::Disabled)
            box->setEnabled(false);
        plain.push_back(box);
        return box;
    }));
    page.add(
        testdiduda::galleryModeRow(QStringLiteral("no current item"), [&](diduda::base::VisualState mode) {
            auto* box = shotComboBox({ QStringLiteral("English") }, -1);
            box->setState(diduda::ButtonState(0, mode));
            empty.push_back(box);
            return box;
        }));
    page.add(
        testdiduda::galleryModeRow(QStringLiteral("long text, icon"), [](diduda::base::VisualState mode) {
            // These boxes are not collected, so no pixel check covers them; the row is there to be
            // looked at in the saved picture.
            auto* box = new diduda::ComboBox();
            box->addItem(
                QStringLiteral("A microphone with a very long device name"), 1, shotDot(Qt::darkGreen));
            box->setCurrentIndex(0);
            box->setFixedSize(180, 30);
            box->setState(diduda::ButtonState(0, mode));
            return box;
        }));
    page.add(testdiduda::galleryModeRow(QStringLiteral("editable"), [&](diduda::base::VisualState mode) {
        auto* box = shotComboBox({ QStringLiteral("alice"), QStringLiteral("bob") }, -1);
        box->setEditable(true);
        box->setPlaceholderText(QStringLiteral("Nickname"));
        // The normal box stays empty so that its placeholder shows, while the other three hold
        // text; the checks at the end rely on editable[0] being the empty one.
        if (mode != diduda::base::VisualState::Normal)
            box->setEditText(QStringLiteral("alice"));
        box->setState(diduda::ButtonState(0, mode));
        if (mode == diduda::base::VisualState::Disabled)
            box->setEnabled(false);
        editable.push_back(box);
        return box;
    }));
    page.add(new QLabel(QStringLiteral("focused")));
    auto* focused = page.add(shotComboBox({ QStringLiteral("Focused") }, 0));
    page.show();
    // A widget has the keyboard focus only while its window is active, so the page is activated
    // before the focus is set; otherwise the hasFocus check below would fail.
    QApplication::setActiveWindow(&page);
    focused->setFocus();
    settle();
    QWidget* root = page.settle();
    const QImage shot = testsupport::loadShot(testsupport::saveShot(root, QStringLiteral("combo-box-states")));
    ASSERT_FALSE(shot.isNull());
    ASSERT_TRUE(focused->hasFocus());

    // Frame line black at 39 / 76 / 39 / 18 by mode (over white, partly over the fill), fill #F8F8F8; the text (black at
    // 180, disabled 51) in the box's left part, the arrow in its right 18 px.
    const QColor borders[] = { QColor(216, 216, 216), QColor(179, 179, 179), QColor(216, 216, 216),
        QColor(237, 237, 237) };
    // Fatal checks, because the loop indexes both vectors up to 3 and a shorter one would be read
    // past its end.
    ASSERT_EQ(plain.size(), 4u);
    ASSERT_EQ(empty.size(), 4u);
    for (std::size_t m = 0; m < 4; ++m) {
        for (const diduda::ComboBox* box : { plain[m], empty[m] }) {
            // The expected greys are white darkened by the line's opacity: 255 - 39 = 216, 255 -
            // 76 = 179 and 255 - 18 = 237. The probe is the middle of the topmost pixel row, (90,
            // 0), away from the corners.
            EXPECT_TRUE(testsupport::sameColour(
                testsupport::shotPixel(shot, root, box, { box->width() / 2, 0 }), borders[m], 5))
                << "mode " << m;
            EXPECT_TRUE(testsupport::sameColour(
                testsupport::shotPixel(shot, root, box, { box->width() / 2, box->height() - 4 }), QColor("#F8F8F8")))
                << "mode " << m;
            // Covers x from 162 to 177. The fill there is 248, so a pixel darker than 230 can only
            // come from the arrow.
            EXPECT_LT(testsupport::darkestGrey(shot, root, box, QRect(box->width() - 18, 2, 16, box->height() - 4)), 230)
                << "the arrow, mode " << m;
        }
        EXPECT_EQ(plain[m]->currentText(), QStringLiteral("English"));
        const int text = testsupport::darkestGrey(shot, root, plain[m], QRect(2, 2, 100, plain[m]->height() - 4));
        // Compares two truths, so it fails both when an enabled text is too pale and when a
        // disabled one is too dark. Over the fill of 248, black at 180 of 255 gives about 73 and
        // at 51 about 198, and 160 lies between them.
        EXPECT_EQ(text > 160, m == 3) << "text ink " << text << ", mode " << m;
        // The darkest pixel being the fill itself means no ink at all. The area ends at x 142,
        // short of the arrow's 162.
        EXPECT_EQ(testsupport::darkestGrey(shot, root, empty[m], QRect(2, 2, 140, empty[m]->height() - 4)), qGray(0xF8F8F8))
            << "no current item shows no text, mode " << m;
    }
    // Editable: the placeholder or the typed text, both drawn in the field.
    ASSERT_EQ(editable.size(), 4u);
    EXPECT_EQ(editable[0]->currentText(), QString());
    EXPECT_LT(testsupport::darkestGrey(shot, root, editable[0], QRect(2, 2, 100, 26)), 200) << "the placeholder";
    EXPECT_LT(testsupport::darkestGrey(shot, root, editable[1], QRect(2, 2, 100, 26)), 130) << "typed text";
    EXPECT_FALSE(editable[3]->isEnabled());
}

TEST_F(ComboBoxShots, OpenPopup)
{
    const struct
    {
        const char* name;
        // Also decides the highlighted row: with a radius it is row 0, which touches the rounded
        // top corners, otherwise row 2.
        int radius;
        bool lastItem;
    } looks[] = { { "combo-popup", 0, false }, { "combo-popup-last-item", 0, true },
        { "combo-popup-radius-6", 6, true } };
    for (const auto& look : looks) {
        testdiduda::GalleryPage page(220);
        auto* box = page.add(shotComboBox({ QStringLiteral("Online"), QStringLiteral("Away"),
                                              QStringLiteral("Busy"), QStringLiteral("Invisible") },
            1));
        box->addItem(QStringLiteral("An entry wider than the box it drops from"), 9, shotDot(Qt::red));
        box->setPopupRadius(look.radius);
        if (look.lastItem)
            box->setLastItem(QStringLiteral("Add another"));
        page.settle();
        page.move(300, 200);
        page.show();
        box->showPopup();
        // Comes after showPopup, since opening highlights the current entry, here row 1; the other
        // order would lose this choice.
        box->highlightItem(look.radius ? 0 : 2);
        settle();
        QWidget* frame = box->findChild<diduda::ComboBoxPopup*>()->frame();
        const QImage shot = testsupport::loadShot(testsupport::saveShot(frame, QString::fromLatin1(look.name)));
        ASSERT_FALSE(shot.isNull());

        // Below the box, 4 px down, left-aligned with it, as wide as its widest row; one row per
        // entry (and the last item); the highlighted one #d0efff, the others white; a #71c5ff line
        // just outside the body's top-left.
        auto rows = frame->findChildren<diduda::ComboBoxItem*>();
        // findChildren promises no order on the screen, so the rows are sorted from top to bottom
        // before they are used by index.
        std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
        ASSERT_EQ(rows.size(), look.lastItem ? 6 : 5) << look.name;
        const QWidget* list = rows.first()->parentWidget();
        // The box is 30 high, so its last pixel row is 29 and the list begins at 29 + 4 = 33 in
        // the box's coordinates.
        EXPECT_EQ(rows.first()->mapToGlobal(QPoint()), box->mapToGlobal(QPoint(0, box->height() - 1 + 4)))
            << look.name;
        EXPECT_GT(rows.first()->width(), box->width()) << "the long entry widens the pop-up";
        const int highlighted = look.radius ? 0 : 2;
        // Goes through the five entries and leaves out the last item's row, which has a fill of
        // its own.
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(rows.at(i)->isHighlighted(), i == highlighted) << look.name << " row " << i;
            // Six pixels from the right edge and three down misses the text and still lies inside
            // a corner rounded by 6.
            const QColor fill = testsupport::shotPixel(shot, frame, rows.at(i), { rows.at(i)->width() - 6, 3 });
            EXPECT_TRUE(testsupport::sameColour(fill, i == highlighted ? QColor("#d0efff") : QColor(Qt::white)))
                << look.name << " row " << i;
        }
        const QPoint bodyTopLeft = list->mapTo(frame, QPoint());
        EXPECT_TRUE(testsupport::sameColour(
            shot.pixelColor(bodyTopLeft + QPoint(40, -1)), QColor("#71c5ff")))
            << look.name;
        box->hidePopup();
    }
}

// As the display really shows it: on an X server without a compositor the pop-up has no shadow.
TEST_F(ComboBoxShots, OpenPopupOnScreen)
{
    if (!testsupport::screenShotsAvailable())
        GTEST_SKIP() << "needs an X server (./dev shots)";
    // Lifts what SetUp forced, so that the real display decides about translucency; TearDown doing
    // so again changes nothing.
    diduda::base::overrideTranslucentWindows(std::nullopt);
    testdiduda::GalleryPage page(220);
    auto* box = page.add(shotComboBox({ QStringLiteral("Online"), QStringLiteral("Away") }, 0));
    box->setLastItem(QStringLiteral("Add another"));
    page.settle();
    page.move(300, 200);
    page.show();
    box->showPopup();
    box->highlightItem(1);
    settle();
    // Other tests' windows may stand on the same display for a moment: wait until the screen shows
    // this pop-up as it draws itself.
    QWidget* frame = box->findChild<diduda::ComboBoxPopup*>()->frame();
    frame->window()->raise();
    // Polls for up to five seconds. Both pictures are brought to the same format without alpha
    // first, because QImage's comparison would otherwise see a difference in format or opacity
    // rather than in what is shown.
    ASSERT_TRUE(QTest::qWaitFor(
        [frame] {
            const QImage own = frame->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QImage onScreen = QGuiApplication::primaryScreen()
                                        ->grabWindow(0, frame->mapToGlobal(QPoint()).x(), frame->mapToGlobal(QPoint()).y(),
                                            frame->width(), frame->height())
                                        .toImage()
                                        .convertToFormat(QImage::Format_RGB32);
            return own == onScreen;
        },
        5000));
    const QImage shot = testsupport::loadShot(testsupport::saveScreenShot(QStringLiteral("combo-popup-on-screen")));
    ASSERT_FALSE(shot.isNull());
    auto rows = box->findChild<diduda::ComboBoxPopup*>()->frame()->findChildren<diduda::ComboBoxItem*>();
    std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
    ASSERT_EQ(rows.size(), 3);
    // The picture is of the screen, so a row's global position is used directly as the pixel
    // position.
    const auto onScreen = [&](const QWidget* row) {
        return shot.pixelColor(row->mapToGlobal(QPoint(row->width() - 6, 3)));
    };
    EXPECT_TRUE(testsupport::sameColour(onScreen(rows.at(0)), Qt::white));
    EXPECT_TRUE(testsupport::sameColour(onScreen(rows.at(1)), QColor("#d0efff")));
}

} // namespace
