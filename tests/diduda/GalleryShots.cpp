/*
 * Draws the controls in their states, saves each picture, loads it back and compares chosen pixels
 * with the designed colours. Tests of ordinary controls fill a white page, settle it and sample
 * points given relative to a widget, while pop-ups, tool tips and menus are pictured as windows of
 * their own. Widgets for the modes are collected in the order they are made, and the checks find
 * their expected colours by that index. The fixture forces translucent windows on before a test
 * and drops the override after it.
 */
#include "support/Shots.h"

#include "diduda/AnimationClock.h"
#include "diduda/GalleryPage.h"

#include "diduda/Popup.h"
#include "diduda/base/Translucency.h"

#include "diduda/FlatButton.h"
#include "diduda/IconedButton.h"
#include "diduda/LineEdit.h"
#include "diduda/MultiStateImageWidget.h"
#include "diduda/PlainText.h"
#include "diduda/Separator.h"
#include "diduda/TextEdit.h"
#include "diduda/ToolButton.h"
#include "diduda/ToolTip.h"
#include "diduda/base/Presets.h"
#include "diduda/menu/Menu.h"

#include <QApplication>
#include <QDirIterator>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

// The gallery: every control of the library in each of its states, saved as pictures to compare
// with the design (./dev shots lists them).

namespace {

using testdiduda::GalleryPage;

// Shared ground for the tests here: a known answer to whether windows can be translucent, and an
// animation clock moved by hand, so pictures depend neither on the desktop nor on real time.
class GalleryShots : public ::testing::Test
{
protected:
    // The designed look; a test that shows the look without a compositor says so itself.
    void SetUp() override { diduda::base::overrideTranslucentWindows(true); }
    // Passes an empty optional rather than false, which removes the override instead of forcing
    // the other answer. This also undoes the change PopupFrames makes halfway through.
    void TearDown() override { diduda::base::overrideTranslucentWindows(std::nullopt); }

    // Lets every transition reach its end before a picture is taken.
    QWidget* settled(GalleryPage& page)
    {
        // The clock moves before the page is sized, so the layout is worked out from the controls
        // as they stand after their transitions.
        clock.advance(1000);
        clock.advance(1000);
        return page.settle();
    }

    // A fixture member, so each test starts with its own clock, and the clock outlives the widgets
    // that are local to a test's body.
    testdiduda::ManualAnimationClock clock;
};

// A pop-up frame's picture for 60 px high content with the arrow 20 px along its side: a 10 px margin
// for the shadow or the arrow (none without either), the body white, rounded when asked, the shadow
// below it and the arrow's middle 6 px in from its edge of the frame.
void expectPopupLook(const QImage& shot, bool shadow, bool arrow, diduda::Popup::ArrowSide side, int radius)
{
    // With a shadow or an arrow the picture is 60 + 2 * 10 = 80 px high; with neither it is just
    // the 60 px of the body.
    const int margin = shadow || arrow ? 10 : 0;
    ASSERT_EQ(shot.height(), 60 + 2 * margin);
    ASSERT_GE(shot.width(), 160 + 2 * margin) << "at least the content's size, wider for a long caption";
    // The bottom() of a QRect is its last row inside, not the one after it. With a margin of 10
    // the body covers rows 10 to 69, so the shadow sample at bottom() + 3 reads row 72, inside the
    // lower margin.
    const QRect body(margin, margin, shot.width() - 2 * margin, 60);
    const auto alphaAt = [&](int x, int y) { return shot.pixelColor(x, y).alpha(); };
    // Three columns in from the left is clear of the centred caption, and eight rows above the
    // last is just clear of a corner rounded by 8 px, which takes up the last eight rows.
    EXPECT_TRUE(testsupport::sameColour(shot.pixelColor(body.left() + 3, body.bottom() - 8), Qt::white)) << "body";
    EXPECT_TRUE(testsupport::sameColour(shot.pixelColor(body.center().x(), body.top() + 3), Qt::white)) << "body";
    // The body's outermost corner pixel tells the two shapes apart: a square corner covers it
    // fully, while a rounded one leaves it at least partly clear.
    if (radius > 0)
        EXPECT_LT(alphaAt(body.left(), body.top()), 255) << "rounded corner";
    else
        EXPECT_EQ(alphaAt(body.left(), body.top()), 255) << "square corner";
    // A body without a margin fills the whole picture, so the samples below, all taken for the
    // space around it, would land on the body itself.
    if (margin == 0)
        return;
    const int W = shot.width();
    const int H = shot.height();
    // The arrow's offset runs along the body, so the margin is added to get frame coordinates: 20
    // + 10 = 30. The sampled point is 7 px further along, at 37.
    const int o = 20 + margin;
    // Pixel W - 7 has six columns beyond it, just as pixel 6 has on the left, so the arrow is
    // sampled equally deep on all four sides.
    const QPoint arrowMiddle = side == diduda::Popup::Left ? QPoint(6, o + 7)
        : side == diduda::Popup::Top                        ? QPoint(o + 7, 6)
        : side == diduda::Popup::Right                      ? QPoint(W - 7, o + 7)
                                                            : QPoint(o + 7, H - 7);
    // Without an arrow the spot need not be empty, since a shadow may reach it; it only has to be
    // less than half opaque.
    if (arrow)
        EXPECT_TRUE(testsupport::sameColour(shot.pixelColor(arrowMiddle), Qt::white)) << "arrow";
    else
        EXPECT_LT(alphaAt(arrowMiddle.x(), arrowMiddle.y()), 128) << "no arrow";
    // With the arrow at the bottom, the margin under the body belongs to the arrow as well as the
    // shadow, so this sample is left out.
    if (!(arrow && side == diduda::Popup::Bottom)) {
        const int below = alphaAt(W / 2, body.bottom() + 3);
        if (shadow)
            EXPECT_GT(below, 0) << "shadow under the body";
        else
            EXPECT_EQ(below, 0) << "nothing under the body";
    }
    EXPECT_EQ(alphaAt(1, H - 1), 0) << "corner of the frame";
}

// Shows each look in a pop-up of its own and checks its picture, then repeats one arrow look with
// translucency off, where the window's geometry and mask are checked instead of its pixels.
TEST_F(GalleryShots, PopupFrames)
{
    const struct
    {
        const char* name;
        bool shadow;
        bool arrow;
        // Filled in for looks without an arrow too, where it picks the spot that must stay free of
        // one.
        diduda::Popup::ArrowSide side;
        // Corner radius in pixels; 0 asks for square corners, and the check then expects a fully
        // opaque corner pixel.
        int radius;
    } looks[] = {
        { "popup-shadow", true, false, diduda::Popup::Top, 0 },
        { "popup-shadow-radius-8", true, false, diduda::Popup::Top, 8 },
        { "popup-arrow-left", true, true, diduda::Popup::Left, 4 },
        { "popup-arrow-top", true, true, diduda::Popup::Top, 4 },
        { "popup-arrow-right", true, true, diduda::Popup::Right, 4 },
        { "popup-arrow-bottom", true, true, diduda::Popup::Bottom, 4 },
        { "popup-arrow-top-no-shadow", false, true, diduda::Popup::Top, 4 },
        { "popup-plain", false, false, diduda::Popup::Top, 0 },
    };
    for (const auto& look : looks) {
        // A new pop-up per look, so that no setting carries over from the look before.
        diduda::Popup popup;
        auto* label = new QLabel(QString::fromLatin1(look.name));
        label->setAlignment(Qt::AlignCenter);
        popup.setWidget(label);
        popup.setShadowVisible(look.shadow);
        popup.setArrowVisible(look.arrow);
        popup.setArrowPosition(look.side, 20);
        popup.setBorderRadius(look.radius);
        popup.setContentSize(QSize(160, 60));
        popup.showAt(QPoint(200, 200));
        // The checks read the picture back from what was saved, so they judge the same picture
        // that is compared with the design.
        const QImage shot
            = testsupport::loadShot(testsupport::saveShot(popup.frame(), QString::fromLatin1(look.name)));
        ASSERT_FALSE(shot.isNull());
        // A failed ASSERT inside the helper ends only the helper and the loop goes on, so the
        // trace is what tells which look a message belongs to.
        SCOPED_TRACE(look.name);
        expectPopupLook(shot, look.shadow, look.arrow, look.side, look.radius);
    }

    // An X11 screen without a compositor: no shadow; the arrow keeps its room and the window takes
    // the shape of the body and the arrow.
    diduda::base::overrideTranslucentWindows(false);
    diduda::Popup popup;
    auto* label = new QLabel(QStringLiteral("flat"));
    label->setAlignment(Qt::AlignCenter);
    popup.setWidget(label);
    popup.setArrowVisible(true);
    popup.setArrowPosition(diduda::Popup::Top, 20);
    popup.setContentSize(QSize(160, 60));
    popup.showAt(QPoint(200, 200));
    // showAt() places the content, not the frame: content of 160 x 60 at (200, 200) with 10 px
    // around it gives a frame that starts at 190 and measures 180 x 80.
    EXPECT_EQ(popup.frame()->geometry(), QRect(190, 190, 180, 80));
    // The body starts at row 10, so a mask that begins at row 3 leaves the arrow 7 rows above the
    // body and 3 empty rows over its tip.
    EXPECT_EQ(popup.frame()->mask().boundingRect().top(), 3) << "the arrow's tip";
    // The room kept for the arrow is cut away beside it; otherwise it would show as an opaque
    // strip along the body.
    EXPECT_FALSE(popup.frame()->mask().contains(QPoint(0, 0)));
    testsupport::saveShot(popup.frame(), QStringLiteral("popup-without-compositor"));
}

// Puts the labels on one page and judges fading by how dark the darkest pixel of a narrow strip
// is, since the exact place of a letter depends on the font.
TEST_F(GalleryShots, PlainTextLabels)
{
    GalleryPage page(260);
    const QString longText = QStringLiteral("A caption longer than its label can show");
    const struct
    {
        Qt::Alignment alignment;
        const char* note;
        // Start is the label's left edge and end its right one, whatever the alignment.
        bool startFades;
        bool endFades;
    } fades[] = { { Qt::AlignLeft, "left: fades at the right", false, true },
        { Qt::AlignRight, "right: fades at the left", true, false },
        { Qt::AlignHCenter, "centre: fades at both ends", true, true },
        { Qt::AlignVCenter, "no horizontal flag: cut", false, false } };
    // Filled in the order of the table above, so the same index names a case in both.
    std::vector<diduda::PlainText*> faded;
    for (const auto& fade : fades) {
        page.add(new QLabel(QString::fromLatin1(fade.note)));
        auto* label = page.add(new diduda::PlainText(longText));
        label->setTextColor(QColor(0, 0, 0, 204));
        label->setAlignment(fade.alignment);
        label->setFixedWidth(160);
        faded.push_back(label);
    }
    auto* wrapped = page.add(new diduda::PlainText(longText + QStringLiteral(", wrapped over two lines")));
    wrapped->setTextColor(QColor(0, 0, 0, 204));
    wrapped->setWordWrap(true);
    wrapped->setFixedWidth(160);
    auto* markup = page.add(new diduda::PlainText(QStringLiteral("<b>plain</b> <a href=\"x\">text</a>")));
    markup->setTextColor(Qt::black);
    auto* rich = page.add(new diduda::PlainText());
    rich->setTextFormat(Qt::RichText);
    rich->setText(QStringLiteral("<b>rich</b> text with a <a href=\"https://example.com\">link</a>"));
    rich->setTextColor(Qt::black);
    auto* separator = page.add(new diduda::Separator());
    // One pixel high, so the sample taken at row 0 further down can only hit the line.
    separator->setFixedHeight(1);
    QWidget* root = page.settle();
    const QImage shot = testsupport::loadShot(testsupport::saveShot(root, QStringLiteral("plain-text")));
    ASSERT_FALSE(shot.isNull());

    // Ink at full strength is (0, 0, 0, 204) over white, about grey 51; a faded edge's outer pixels
    // keep almost nothing of it.
    for (std::size_t i = 0; i < faded.size(); ++i) {
        const diduda::PlainText* label = faded[i];
        const int h = label->height();
        const int w = label->width();
        ASSERT_EQ(w, 160);
        // Columns 20 to 139 lie away from both edges, so the text there must have its full
        // strength whichever side fades.
        EXPECT_LT(testsupport::darkestGrey(shot, root, label, QRect(20, 0, w - 40, h)), 100) << fades[i].note;
        // A fading side keeps almost no ink on its outer two columns; a side that does not fade
        // has letters within six columns of its edge (the words overflow, or start there).
        const auto sideFades = [&](int outerTwo, int outerSix) {
            // Gives 1 for a fading side, 0 for one with strong ink, and -1 for anything between,
            // which matches neither expected value and so fails. For example, an outer grey of 240
            // gives 1; 200 there with 60 within six columns gives 0; 200 with 180 gives -1.
            const int faint = testsupport::darkestGrey(shot, root, label, QRect(outerTwo, 0, 2, h));
            const int ink = testsupport::darkestGrey(shot, root, label, QRect(outerSix, 0, 6, h));
            return faint > 220 ? 1 : ink < 150 ? 0 : -1;
        };
        EXPECT_EQ(sideFades(0, 0), fades[i].startFades ? 1 : 0) << fades[i].note << ", start";
        // For the right edge the two strips start at different columns so that both end at the
        // last one: 158 to 159 and 154 to 159.
        EXPECT_EQ(sideFades(w - 2, w - 6), fades[i].endFades ? 1 : 0) << fades[i].note << ", end";
    }
    // Wrapping: two lines or more, and no fade.
    EXPECT_GE(wrapped->height(), 2 * QFontMetrics(wrapped->font()).height());
    // Looks at the right end of the upper half, columns 130 to 159, where a fade would have left
    // the letters pale.
    EXPECT_LT(testsupport::darkestGrey(shot, root, wrapped, QRect(wrapped->width() - 30, 0, 30, wrapped->height() / 2)), 100);
    // Plain text shows its tags as typed, so it is wider than the same words as markup would be.
    EXPECT_GT(markup->width(), QFontMetrics(markup->font()).horizontalAdvance(QStringLiteral("plain text")) + 40);
    EXPECT_TRUE(testsupport::sameColour(testsupport::shotPixel(shot, root, separator, { 50, 0 }), QColor("#E4E4E4")));
}

// A tool tip's picture: dark fill "#393f41" at its edges' middles, white text inside 8 / 6 px margins.
void expectToolTipLook(const QImage& shot, const QWidget* tip, const QStringList& texts)
{
    // This fill has a grey value of about 61, so a pixel above 230 inside the margins can only
    // come from the text.
    const QColor fill(QStringLiteral("#393f41"));
    const int w = shot.width();
    const int h = shot.height();
    EXPECT_TRUE(testsupport::sameColour(shot.pixelColor(2, h / 2), fill)) << "left";
    EXPECT_TRUE(testsupport::sameColour(shot.pixelColor(w - 3, h / 2), fill)) << "right";
    EXPECT_TRUE(testsupport::sameColour(shot.pixelColor(w / 2, 2), fill)) << "top";
    EXPECT_TRUE(testsupport::sameColour(shot.pixelColor(w / 2, h - 2), fill)) << "bottom";
    int brightest = 0;
    for (int y = 6; y < h - 5; ++y)
        for (int x = 8; x < w - 8; ++x)
            brightest = std::max(brightest, qGray(shot.pixel(x, y)));
    EXPECT_GT(brightest, 230) << "white text";
    // An empty list skips the check of the wording, which the caller with the long, wrapped tip
    // makes use of.
    if (!texts.isEmpty()) {
        EXPECT_TRUE(testsupport::showsInOrder(tip, texts));
    }
}

// Covers both ways to a tip: a help event sent to a widget that has tool tip text, and a tip
// object shown directly. The second carries the long text that has to wrap.
TEST_F(GalleryShots, ToolTips)
{
    diduda::PlainText host(QStringLiteral("hover me"));
    host.setToolTip(QStringLiteral("A short tip"));
    host.resize(100, 20);
    // Sending the request by hand needs neither a pointer nor the hover delay. The first point is
    // relative to the widget, the second is on the screen and decides where the tip goes.
    QHelpEvent request(QEvent::ToolTip, QPoint(5, 5), QPoint(300, 300));
    QApplication::sendEvent(&host, &request);
    // The tip is a window of its own, so it is looked for among the top-level ones by type and
    // visibility. Should several match, the last one is taken.
    QWidget* tip = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->windowType() == Qt::ToolTip)
            tip = w;
    }
    ASSERT_TRUE(tip);
    // The tip keeps the requested x and stands 22 px below the requested y: 300 + 22 = 322.
    EXPECT_EQ(tip->pos(), QPoint(300, 322));
    const QImage shortTip = testsupport::loadShot(testsupport::saveShot(tip, QStringLiteral("tool-tip-short")));
    ASSERT_FALSE(shortTip.isNull());
    expectToolTipLook(shortTip, tip, { QStringLiteral("A short tip") });
    // An extra picture for the eye, taken where the screen can be captured; no check depends on
    // it.
    if (testsupport::screenShotsAvailable())
        testsupport::saveScreenShot(QStringLiteral("tool-tip-on-screen"));
    // Hidden before the long tip appears, so that the two are never on the screen together.
    tip->hide();

    diduda::ToolTip* longTip = new diduda::ToolTip();
    longTip->setText(
        QStringLiteral("A longer tip wraps at three hundred pixels, margins included, so that it "
                       "never grows wider than the design allows however much it says."));
    longTip->showAt(QPoint(100, 100));
    const QImage wrapped
        = testsupport::loadShot(testsupport::saveShot(longTip->window(), QStringLiteral("tool-tip-wrapped")));
    ASSERT_FALSE(wrapped.isNull());
    expectToolTipLook(wrapped, longTip->window(), {});
    // Wrapped at 300 px with its 8 + 8 margins: several lines, no wider.
    const diduda::PlainText* text = longTip->window()->findChild<diduda::PlainText*>();
    ASSERT_TRUE(text);
    EXPECT_LE(longTip->window()->width(), 300);
    EXPECT_LE(text->width(), 300 - 16);
    EXPECT_GE(text->height(), 2 * QFontMetrics(text->font()).height());
    longTip->hide();
    // Carries out deletions posted with deleteLater(), which would otherwise wait for an event
    // loop that this test does not run. Don't touch longTip after this point.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Leaves the caption width at the helper's default, so that the widgets of successive rows start
// at the same column.
template <typename Make> QWidget* modeRow(const QString& caption, Make make)
{
    return testdiduda::galleryModeRow(caption, make);
}

// Draws four rows of buttons but checks only the first and the last: the first for the default
// colours, the last for the absence of a frame.
TEST_F(GalleryShots, FlatButtons)
{
    GalleryPage page(600);
    page.add(new QLabel(QStringLiteral("normal / hover / pressed / disabled")));
    // Plain pointers for the checks: the layouts hand the buttons to the page as children, so they
    // stay valid as long as the page lives and must not be deleted here.
    std::vector<diduda::FlatButton*> framed;
    std::vector<diduda::FlatButton*> frameless;
    page.add(modeRow(QStringLiteral("text"), [&](diduda::base::VisualState mode) {
        auto* button = new diduda::FlatButton(QStringLiteral("Join room"));
        // Set before the state, so that the change to the wanted mode takes no time.
        button->setAnimationDuration(0);
        button->setState(diduda::ButtonState(0, mode));
        // The added room keeps the samples near the edge on the fill or border rather than on
        // letters.
        button->setFixedSize(button->sizeHint() + QSize(20, 12));
        framed.push_back(button);
        return button;
    }));
    // This row and the next are for the picture only: their buttons are not collected, so their
    // pixels are not checked.
    page.add(modeRow(QStringLiteral("icon + text"), [](diduda::base::VisualState mode) {
        auto* button
            = new diduda::FlatButton(QStringLiteral(":/assets/paginator_right_arrow"), 0, QStringLiteral("Next"));
        button->setAnimationDuration(0);
        button->setState(diduda::ButtonState(0, mode));
        button->setFixedSize(button->sizeHint() + QSize(8, 0));
        return button;
    }));
    page.add(modeRow(QStringLiteral("radius 8, border 2"), [](diduda::base::VisualState mode) {
        auto* button = new diduda::FlatButton(QStringLiteral("Send"));
        button->setAnimationDuration(0);
        button->setBorderRadius(8);
        button->setBorderWidth(2);
        button->setState(diduda::ButtonState(0, mode));
        button->setFixedSize(90, 32);
        return button;
    }));
    page.add(modeRow(QStringLiteral("no frame"), [&](diduda::base::VisualState mode) {
        auto* button = new diduda::FlatButton(QStringLiteral("Cancel"));
        button->setAnimationDuration(0);
        button->setBorderVisible(false);
        button->setBackgroundVisible(false);
        button->setState(diduda::ButtonState(0, mode));
        button->setFixedSize(90, 32);
        frameless.push_back(button);
        return button;
    }));
    QWidget* root = settled(page);
    const QImage shot = testsupport::loadShot(testsupport::saveShot(root, QStringLiteral("flat-buttons")));
    ASSERT_FALSE(shot.isNull());

    // The default tables: normal, hover, pressed, disabled.
    const QColor borders[] = { QColor("#cfd2d2"), QColor("#9dd6eb"), QColor("#9dd6eb"), QColor("#e7e8e8") };
    const QColor fills[] = { QColor("#ededed"), QColor("#ddf3fb"), QColor("#c8edfa"), QColor("#f6f6f6") };
    // The loop indexes four tables with one counter, which is sound only with four buttons in each
    // list, made in the order of the modes: index 2 is the pressed button, its fill and its
    // border.
    ASSERT_EQ(framed.size(), 4u);
    ASSERT_EQ(frameless.size(), 4u);
    for (std::size_t i = 0; i < framed.size(); ++i) {
        const diduda::FlatButton* button = framed[i];
        EXPECT_EQ(button->text(), QStringLiteral("Join room"));
        const int middle = button->height() / 2;
        EXPECT_TRUE(testsupport::sameColour(testsupport::shotPixel(shot, root, button, { 3, middle }), fills[i]))
            << "fill of mode " << i;
        EXPECT_TRUE(testsupport::sameColour(
            testsupport::shotPixel(shot, root, button, { button->width() / 2, 0 }), borders[i]))
            << "border of mode " << i;
        // Without border and background only the label shows: the page's white around it.
        EXPECT_TRUE(testsupport::sameColour(
            testsupport::shotPixel(shot, root, frameless[i], { 1, frameless[i]->height() / 2 }), Qt::white))
            << "frameless mode " << i;
    }
}

// Makes a row for each picture found among the resources, so an icon added there is covered
// without a change here.
TEST_F(GalleryShots, IconsAndIconedButtons)
{
    GalleryPage page(600);
    page.add(new QLabel(QStringLiteral("normal / hover / pressed / disabled")));
    QStringList icons;
    QDirIterator it(QStringLiteral(":/assets"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Everything under the assets except .svg files is taken as a button's picture.
        if (!path.endsWith(QLatin1String(".svg")))
            icons << path;
    }
    // The directory iterator promises no order; sorting keeps the rows in the same place from run
    // to run.
    icons.sort();
    std::vector<diduda::IconedButton*> buttons;
    for (const QString& path : icons) {
        // The caption drops the leading ":/", so ":/assets/checkmark" reads "assets/checkmark".
        page.add(modeRow(path.mid(2), [&buttons, path](diduda::base::VisualState mode) {
            auto* button = new diduda::IconedButton(path);
            buttons.push_back(button);
            button->setAnimationDuration(0);
            button->setState(diduda::ButtonState(0, mode));
            return button;
        }));
    }
    // Not added to the buttons, so the count of four per icon below still holds.
    page.add(modeRow(QStringLiteral("checkmark, checked"), [](diduda::base::VisualState mode) {
        auto* image = new diduda::MultiStateImageWidget(QStringLiteral(":/assets/checkmark"));
        // The checked look is chosen with 1 here, where the other rows pass 0.
        image->setState(diduda::ButtonState(1, mode));
        return image;
    }));
    QWidget* root = settled(page);
    const QImage shot = testsupport::loadShot(testsupport::saveShot(root, QStringLiteral("icons")));
    ASSERT_FALSE(shot.isNull());

    // Each button takes its picture's size; its hover picture shows on the white page (the window
    // buttons are white in their normal mode, for the coloured title bar), and its modes differ.
    ASSERT_EQ(buttons.size(), 4u * static_cast<std::size_t>(icons.size()));
    // Cuts one button out of the page's picture. The default point is (0, 0), so mapping it gives
    // the button's top left corner on the page, which is used directly as a pixel position.
    const auto picture = [&](const diduda::IconedButton* button) {
        return shot.copy(QRect(button->mapTo(root, QPoint()), button->size()));
    };
    // Each step covers one icon, whose four buttons stand side by side: i is normal, i + 1 hover
    // and i + 3 disabled. Button 5, for example, is the hover one of the icon at index 1.
    for (std::size_t i = 0; i < buttons.size(); i += 4) {
        const QString icon = icons.at(static_cast<int>(i / 4));
        for (std::size_t m = i; m < i + 4; ++m)
            EXPECT_EQ(buttons[m]->size(), buttons[m]->imageSize()) << icon.toStdString();
        const QImage hover = picture(buttons[i + 1]);
        // Counts the pixels that are not pure white; a single one is enough to prove that
        // something was drawn.
        int drawn = 0;
        for (int y = 0; y < hover.height(); ++y)
            for (int x = 0; x < hover.width(); ++x)
                drawn += hover.pixelColor(x, y) != QColor(Qt::white);
        EXPECT_GT(drawn, 0) << icon.toStdString();
        EXPECT_NE(picture(buttons[i]), picture(buttons[i + 3])) << icon.toStdString() << ": normal and disabled";
    }
}

// Checks the label through its darkest pixel, which separates disabled ink from normal ink without
// knowing where the letters fall.
TEST_F(GalleryShots, ToolButtons)
{
    GalleryPage page(600);
    std::vector<diduda::ToolButton*> tools;
    page.add(modeRow(QStringLiteral("tool button"), [&](diduda::base::VisualState mode) {
        auto* button = new diduda::ToolButton(QStringLiteral(":/assets/tab_button_right_arrow"));
        button->setText(QStringLiteral("Room settings and more"));
        // No animation duration of 0 is set in this row, so it counts on settled() to bring a
        // running transition to its end.
        button->setState(diduda::ButtonState(0, mode));
        // In this mode the widget itself is disabled as well, not only given the disabled state.
        if (mode == diduda::base::VisualState::Disabled)
            button->setEnabled(false);
        // Asked for after the text is set, because the label under the picture needs its share of
        // the height.
        button->setFixedHeight(button->sizeHint().height());
        tools.push_back(button);
        return button;
    }));
    QWidget* root = settled(page);
    const QImage shot = testsupport::loadShot(testsupport::saveShot(root, QStringLiteral("tool-buttons")));
    ASSERT_FALSE(shot.isNull());

    // 93 wide; the small label sits under the picture in (0, 0, 0, 180), disabled in (0, 0, 0, 102).
    ASSERT_EQ(tools.size(), 4u);
    for (std::size_t i = 0; i < tools.size(); ++i) {
        const diduda::ToolButton* button = tools[i];
        EXPECT_EQ(button->width(), 93);
        EXPECT_EQ(button->text(), QStringLiteral("Room settings and more"));
        const auto* label = button->findChild<diduda::PlainText*>();
        ASSERT_TRUE(label);
        EXPECT_GE(label->y(), 11) << "below the picture";
        // Light 8 pt strokes never cover a whole pixel: full-strength ink lands near grey 100.
        const int ink = testsupport::darkestGrey(shot, root, label, label->rect());
        // Compares two truths, so a pale label in another mode fails just as a dark one in the
        // disabled mode does. Solid ink would give 255 - 180 = 75, or 255 - 102 = 153 when
        // disabled; 140 lies between them, with space left for thin strokes.
        EXPECT_EQ(ink > 140, i == 3) << "mode " << i << " ink " << ink;
        EXPECT_GT(ink, 60) << "mode " << i;
    }
}

// Fills one menu with the kinds of entry it offers, shows it and measures rows through the
// geometry of their actions.
TEST_F(GalleryShots, Menus)
{
    // Declared before the menu so that it is destroyed after it; locals go in reverse order.
    QWidget owner;
    diduda::menu::Menu menu(&owner);
    menu.addSeparatorTitle(QStringLiteral("Room"));
    QAction* hovered = menu.addTextAction(QStringLiteral("Invite to room"));
    menu.addAction(QStringLiteral(":/assets/tab_button_right_arrow"), QStringLiteral("With an icon"));
    QAction* checked = menu.addTextAction(QStringLiteral("Mute sounds"));
    checked->setCheckable(true);
    checked->setChecked(true);
    QAction* unchecked = menu.addTextAction(QStringLiteral("Show video"));
    unchecked->setCheckable(true);
    menu.addSeparator();
    QAction* disabled = menu.addTextAction(QStringLiteral("Disabled item"));
    disabled->setEnabled(false);
    diduda::menu::Menu* more = menu.addMenu(QStringLiteral("More"));
    more->addTextAction(QStringLiteral("Inside"));
    menu.addModernSeparator();
    menu.addModernSeparatorTitle(QStringLiteral("Modern title"));
    menu.addTextAction(QStringLiteral("No icon column"), 0);
    menu.setBorderRadius(4);
    // popup() returns at once, where exec() would hold the test until the menu closed.
    menu.menu()->popup(QPoint(100, 100));
    // Makes the row active by hand, so the highlight does not depend on where the pointer is.
    menu.menu()->setActiveAction(hovered);
    QMenu* window = menu.menu();
    const QImage shot = testsupport::loadShot(testsupport::saveShot(window, QStringLiteral("menu")));
    ASSERT_FALSE(shot.isNull());
    // Here x counts from the row's left edge and dy from its middle row, downwards.
    const auto pixel = [&](QAction* action, int x, int dy = 0) {
        const QRect row = window->actionGeometry(action);
        return testsupport::shotPixel(shot, window, window, { row.left() + x, row.center().y() + dy });
    };
    // Gives the text's ink only for a row without an icon or a check mark, which could be darker
    // than the words. That is why the unchecked row stands for normal text below.
    const auto darkest = [&](QAction* action) {
        int grey = 255;
        const QRect row = window->actionGeometry(action);
        for (int y = row.top(); y <= row.bottom(); ++y)
            for (int x = row.left(); x <= row.right(); ++x)
                grey = std::min(grey, qGray(shot.pixel(x, y)));
        return grey;
    };
    const QList<QAction*> actions = window->actions();
    QStringList texts;
    for (QAction* action : actions)
        texts << action->text();
    // Titles and separators have empty action texts, here entries 0, 5, 8 and 9. Entry 5 is the
    // plain separator that is fetched by index further down, so a new entry above it moves that
    // index.
    EXPECT_EQ(texts,
        QStringList({ "", "Invite to room", "With an icon", "Mute sounds", "Show video", "", "Disabled item", "More",
            "", "", "No icon column" }));
    // The hovered row is filled #EDF9FF from edge to edge; the others stay white.
    EXPECT_TRUE(testsupport::sameColour(pixel(hovered, 2), QColor("#EDF9FF")));
    // Two pixels in is left of the icon column, so the sample meets only the row's fill.
    EXPECT_TRUE(testsupport::sameColour(pixel(unchecked, 2), QColor(Qt::white)));
    // The check mark sits in the 14 px icon column 6 px in; the unchecked row's column stays empty.
    const auto columnInk = [&](QAction* action) {
        int grey = 255;
        const QRect row = window->actionGeometry(action);
        for (int y = row.top(); y <= row.bottom(); ++y)
            for (int x = row.left() + 6; x < row.left() + 20; ++x)
                grey = std::min(grey, qGray(shot.pixel(x, y)));
        return grey;
    };
    EXPECT_LT(columnInk(checked), 200);
    // Exactly 255, so a single tinted pixel in the column fails.
    EXPECT_EQ(columnInk(unchecked), 255);
    // Row text (0, 0, 0, 153) over white, disabled (0, 0, 0, 51).
    EXPECT_NEAR(darkest(unchecked), 102, 15);
    // Black at alpha 51 over white gives 255 - 51 = 204, and normal text at 153 gives 255 - 153 =
    // 102. The tolerances allow for strokes that do not cover a whole pixel.
    EXPECT_NEAR(darkest(disabled), 204, 10);
    EXPECT_FALSE(disabled->isEnabled());
    // The plain separator: a 1 px line of (0, 0, 0, 39) 20 px in from both sides, below the middle.
    QAction* separator = actions.at(5);
    const QRect line = window->actionGeometry(separator);
    // Black at alpha 39 over white is 255 - 39 = 216.
    EXPECT_TRUE(testsupport::sameColour(pixel(separator, line.width() / 2, 1), QColor(216, 216, 216), 4));
    // Ten pixels in is still outside the line, which starts at 20, so a line running from edge to
    // edge would fail here.
    EXPECT_TRUE(testsupport::sameColour(pixel(separator, 10, 1), QColor(Qt::white)));
    if (testsupport::screenShotsAvailable())
        testsupport::saveScreenShot(QStringLiteral("menu-on-screen"));
    menu.menu()->hide();
}

// The standard look of an input line edit on the screens.
diduda::LineEdit* inputLineEdit(const QString& text, const QString& placeholder)
{
    // Comes back without a parent; adding it to a page makes it the page's child, and the page
    // then deletes it.
    auto* edit = new diduda::LineEdit(text);
    edit->setPlaceholderText(placeholder);
    edit->setTextColors(diduda::translucentBlackColors());
    edit->setPlaceholderColors(diduda::inputPlaceholderColors());
    edit->setBorderColors(diduda::inputBorderColors());
    edit->setFocusedBorderColors(diduda::inputFocusedBorderColors());
    edit->setBackgroundColors(diduda::fieldBackgroundColors());
    edit->setFocusedBackgroundColors(diduda::inputFocusedBackgroundColors());
    edit->setFixedSize(220, 32);
    return edit;
}

// Shows the states of both kinds of edit on one page. Unlike the button tests, it needs a shown
// and active window, because one of the edits must really have the focus.
TEST_F(GalleryShots, Edits)
{
    GalleryPage page(260);
    page.add(new QLabel(QStringLiteral("line edit: normal")));
    page.add(inputLineEdit(QStringLiteral("Typed text"), QString()));
    page.add(new QLabel(QStringLiteral("placeholder")));
    page.add(inputLineEdit(QString(), QStringLiteral("Search rooms")));
    page.add(new QLabel(QStringLiteral("hover")));
    auto* hovered = page.add(inputLineEdit(QStringLiteral("Under the pointer"), QString()));
    // Hover is brought about by an enter event rather than by moving the pointer.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(hovered, &enter);
    page.add(new QLabel(QStringLiteral("focused")));
    auto* focused = page.add(inputLineEdit(QStringLiteral("With focus"), QString()));
    page.add(new QLabel(QStringLiteral("disabled")));
    page.add(inputLineEdit(QStringLiteral("Disabled"), QString()))->setEnabled(false);
    page.add(new QLabel(QStringLiteral("text edit: normal / invalid")));
    auto* text = page.add(new diduda::TextEdit());
    text->setPlainText(QStringLiteral("A few lines\nof a message"));
    text->setFixedSize(220, 50);
    auto* invalid = page.add(new diduda::TextEdit());
    invalid->setPlainText(QStringLiteral("Too long"));
    invalid->setInvalid(true);
    invalid->setFixedSize(220, 50);
    page.show();
    // Only a widget in the active window can hold the keyboard focus, so the page is shown and
    // made active before the focus is set.
    QApplication::setActiveWindow(&page);
    focused->setFocus();
    // Comes after the hover and the focus changes, so that the transitions they start are over
    // when the picture is taken.
    QWidget* root = settled(page);
    const QImage shot = testsupport::loadShot(testsupport::saveShot(root, QStringLiteral("edits")));
    ASSERT_FALSE(shot.isNull());
    // Stops here when the focus did not arrive, as the focused colours below would then fail for a
    // misleading reason.
    ASSERT_TRUE(focused->hasFocus());

    // Border at the top edge's middle and fill beside the text, over the white page: unfocused
    // borders black at 39 / hover 76 / disabled 18 over #F8F8F8; the focused one #71C5FF over white.
    const auto edits = root->findChildren<diduda::LineEdit*>();
    // The edits are found as children in the order they were added, which is the order of the
    // table below; the count guards the shared index. Text edits are a different type and are not
    // among them.
    ASSERT_EQ(edits.size(), 5);
    const struct
    {
        const char* state;
        // The grey borders equal black at their alpha over white: 255 - 39 = 216, 255 - 76 = 179
        // and 255 - 18 = 237.
        QColor border;
        QColor fill;
    } looks[] = {
        { "normal", QColor(216, 216, 216), QColor("#F8F8F8") },
        { "placeholder", QColor(216, 216, 216), QColor("#F8F8F8") },
        { "hover", QColor(179, 179, 179), QColor("#F8F8F8") },
        { "focused", QColor("#71C5FF"), QColor("#FFFFFF") },
        { "disabled", QColor(237, 237, 237), QColor("#F8F8F8") },
    };
    for (int i = 0; i < edits.size(); ++i) {
        const diduda::LineEdit* edit = edits.at(i);
        EXPECT_TRUE(testsupport::sameColour(
            testsupport::shotPixel(shot, root, edit, { edit->width() / 2, 0 }), looks[i].border, 4))
            << looks[i].state;
        // Four pixels from the right edge the fill is free of text, since the short words start at
        // the left.
        EXPECT_TRUE(testsupport::sameColour(
            testsupport::shotPixel(shot, root, edit, { edit->width() - 4, edit->height() / 2 }), looks[i].fill))
            << looks[i].state;
    }
    EXPECT_FALSE(edits.at(4)->isEnabled());
    // The text edit's own tables: #F2F2F2 border and fill, invalid #fff1ed.
    EXPECT_TRUE(testsupport::sameColour(
        testsupport::shotPixel(shot, root, text, { text->width() / 2, text->height() - 4 }), QColor("#F2F2F2")));
    // Sampled near the bottom, below the single line of text, so that only the fill is met.
    EXPECT_TRUE(testsupport::sameColour(
        testsupport::shotPixel(shot, root, invalid, { invalid->width() / 2, invalid->height() - 4 }),
        QColor("#fff1ed")));
}

} // namespace
