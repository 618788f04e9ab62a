// Sticker, system and spacer rows: each row agrees with its size function, hover and failure
// states, button placement, painting.

#include "ui/chatlog/SpacerBetweenMessageGroupsWidget.h"
#include "ui/chatlog/StickerMessageWidget.h"
#include "ui/chatlog/StickerMessageWidget_p.h"
#include "ui/chatlog/SystemMessageWidget.h"
#include "ui/chatlog/SystemMessageWidget_p.h"

#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "diduda/Separator.h"
#include "diduda/animation/AnimationPlayer.h"
#include "diduda/animation/LottieAnimation.h"
#include "duzi/display/DisplayScale.h"
#include "support/Shots.h"
#include "ui/chatlog/AvatarWidget.h"
#include "ui/chatlog/Button.h"
#include "ui/chatlog/ChatlogMessageLabel.h"
#include "ui/chatlog/ChatlogMetrics.h"
#include "ui/chatlog/MessageStateWidgets.h"
#include "ui/chatlog/UsernameWidget.h"
#include "ui/widgets/PixmapWidget.h"

#include <QApplication>
#include <QBoxLayout>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QTranslator>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using ui::chatlog::FontScale;
using ui::chatlog::MessageBackgroundStyle;
using ui::chatlog::StickerMessageWidget;
using ui::chatlog::StickerMessageWidgetPrivate;
using ui::chatlog::SystemMessageIconType;
using ui::chatlog::SystemMessageWidget;
using ui::chatlog::SystemMessageWidgetPrivate;

namespace {

// Every visible child lies inside the row and every text label holds its whole document.
void expectStickerSystemRowFits(QWidget* row, const std::string& what)
{
    // Drain queued show and layout events first, then activate the layout, so that the geometry
    // read below is the final one and not what the children had before the row was resized.
    QApplication::processEvents();
    if (row->layout())
        row->layout()->activate();
    // The search is recursive, so widgets nested inside containers such as the text and button box
    // are checked as well as direct children.
    for (QWidget* child : row->findChildren<QWidget*>()) {
        // isVisibleTo asks whether the child would show if the row did, so this filter also works
        // for a row that is not on screen. Children of zero width take up no room and are passed
        // over.
        if (!child->isVisibleTo(row) || child->width() == 0)
            continue;
        // A nested child's own geometry is relative to its parent, so its origin is mapped into
        // row coordinates before the comparison with the row's rectangle.
        const QRect inRow(child->mapTo(row, QPoint(0, 0)), child->size());
        EXPECT_TRUE(row->rect().contains(inRow))
            << what << ": " << child->metaObject()->className() << " at " << inRow.y() << "+"
            << inRow.height() << " outside a row of height " << row->height();
        // The document height is fractional while the label height is whole pixels. Half a pixel
        // of slack lets a 30.4 pixel document pass in a 30 pixel label, but 31 still fails.
        if (auto* label = qobject_cast<QTextEdit*>(child)) {
            EXPECT_LE(label->document()->size().height(), label->height() + 0.5)
                << what << ": text cut off in " << child->metaObject()->className();
        }
    }
}

// Builds a Lottie animation of the given number of frames: a 40 by 40 opaque red square centred on
// a 50 by 50 canvas. Nothing in it is keyframed, so every frame looks the same and a test can look
// for red without knowing which frame was rendered.
std::shared_ptr<diduda::animation::Animation> stickerRowsSquare(int frames)
{
    // The count goes in twice, as the end of the composition and as the end of its only layer.
    // Were the layer to end sooner, the later frames would be empty.
    const QByteArray out = QByteArray::number(frames);
    return std::make_shared<diduda::animation::LottieAnimation>(
        QByteArray(R"({"v":"5.7.4","fr":30,"ip":0,"op":)") + out
        + R"(,"w":50,"h":50,"ddd":0,"assets":[],"layers":[{"ddd":0,"ind":1,"ty":4,"nm":"sq","sr":1,"ao":0,"ip":0,"op":)"
        + out
        + R"(,"st":0,"bm":0,"ks":{"o":{"a":0,"k":100},"r":{"a":0,"k":0},"p":{"a":0,"k":[25,25,0]},"a":{"a":0,"k":[0,0,0]},)"
          R"("s":{"a":0,"k":[100,100,100]}},"shapes":[{"ty":"gr","it":[{"ty":"rc","d":1,"s":{"a":0,"k":[40,40]},)"
          R"("p":{"a":0,"k":[0,0]},"r":{"a":0,"k":0}},{"ty":"fl","c":{"a":0,"k":[1,0,0,1]},"o":{"a":0,"k":100},"r":1},)"
          R"({"ty":"tr","p":{"a":0,"k":[0,0]},"a":{"a":0,"k":[0,0]},"s":{"a":0,"k":[100,100]},"r":{"a":0,"k":0},)"
          R"("o":{"a":0,"k":100}}]}]}]})");
}

// Translates one single string, the sticker button's caption, so a language switch can be tested
// without a compiled translation file.
class StickerRowsTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "General") == 0 && qstrcmp(source, "Get sticker") == 0)
            return "Sticker holen";
        // A null string tells Qt that this translator has no entry, so the lookup goes on and ends
        // at the source text.
        return {};
    }
    // The base class reports empty when no file was loaded, and Qt sends no LanguageChange event
    // for an empty translator. Without this override the button would never be told to update its
    // text.
    bool isEmpty() const override { return false; }
};

class StickerAndSystemRowsTest : public ::testing::Test
{
protected:
    // The tests compare against fixed pixel numbers such as 111 or 150, so the display is pinned
    // to 96 dpi at a factor of 1 whatever screen they run on. TearDown undoes it, so the override
    // does not leak into other tests of the process.
    void SetUp() override { overrideDisplayMetrics(96, 96, 1.0); }
    void TearDown() override { resetDisplayMetrics(); }
};

// One combination of the row states that affect its height or the sticker's left edge. The name is
// used only in failure messages.
struct StickerRowCase
{
    const char* name;
    bool grouped;
    bool avatarHidden;
    bool failed;
};

const StickerRowCase stickerRowCases[] = {
    { "plain", false, false, false },
    { "grouped", true, false, false },
    { "no avatars", false, true, false },
    { "grouped, no avatars", true, true, false },
    { "failed", false, false, true },
    { "grouped and failed", true, false, true },
};

TEST_F(StickerAndSystemRowsTest, StickerRowHeightsAtScaleTwo)
{
    using ui::chatlog::StickerRowData;
    // The requested width comes back unchanged. From the 111 pixels of a plain row, grouping takes
    // off 21 (90) and the failure strip adds 20 (131).
    EXPECT_EQ(ui::chatlog::stickerRowSize(StickerRowData { "bob", false, FontScale(2), 300, false }),
        QSize(300, 111));
    EXPECT_EQ(
        ui::chatlog::stickerRowSize(StickerRowData { "bob", true, FontScale(2), 300, false }).height(), 90);
    EXPECT_EQ(
        ui::chatlog::stickerRowSize(StickerRowData { "bob", false, FontScale(2), 300, true }).height(), 131);
    // At scale 0 the strip's 18 pixel icon is taller than the 15 pixel chat line.
    EXPECT_EQ(ui::chatlog::stickerFailureStripHeight(FontScale(0)), 18);
    // Compares with the row's own height without failure, so the test pins the strip's 18 pixels
    // without fixing the total at scale 0.
    EXPECT_EQ(ui::chatlog::stickerRowSize(StickerRowData { "bob", false, FontScale(0), 300, true }).height(),
        ui::chatlog::stickerRowSize(StickerRowData { "bob", false, FontScale(0), 300, false }).height() + 18);
    EXPECT_EQ(
        ui::chatlog::stickerRowSize(StickerRowData { "a much longer name", false, FontScale(2), 300, false }),
        QSize(300, 111))
        << "the name takes no part";
}

// Builds a real row for every scale, width and case, 36 in all, gives it exactly the size that
// stickerRowSize computed, and checks that the contents fit. A change to the widget's layout has
// to be matched in the size function, and the other way round, or this test fails.
TEST_F(StickerAndSystemRowsTest, StickerRowAgreesWithItsSizeFunction)
{
    for (const int level : { 0, 2, 6 }) {
        for (const int width : { 320, 640 }) {
            for (const StickerRowCase& c : stickerRowCases) {
                const std::string what = std::string(c.name) + " scale " + std::to_string(level) + " width "
                    + std::to_string(width);
                const FontScale scale = FontScale(level);
                // The list lives on the stack and owns the row, so each combination starts with a
                // fresh widget, and the pointers taken below are valid for this pass only.
                QWidget list;
                auto* row = new StickerMessageWidget(&list);
                row->setFontScale(scale);
                row->setUsername("bob");
                row->setTime("10:42", "Thursday");
                // With no sticker data the row is in its loading state, and the image area must
                // still have the full sticker size, as checked below.
                row->setSticker(nullptr, 0);
                row->setAvatarHidden(c.avatarHidden);
                row->setGroupedWithPrevious(c.grouped);
                row->setActionFailed(c.failed);
                row->setActionFailedText(c.failed ? "Send failed" : QString());
                const QSize size = ui::chatlog::stickerRowSize({ "bob", c.grouped, scale, width, c.failed });
                row->setGeometry(QRect(QPoint(0, 0), size));
                list.resize(size);
                list.show();
                expectStickerSystemRowFits(row, what);
                auto* d = StickerMessageWidgetPrivate::get(row);
                EXPECT_EQ(d->image->size(), ui::chatlog::metrics::stickerSize(scale)) << what;
                // Hidden avatars win over grouping, so the "grouped, no avatars" case also expects
                // 16. A grouped row shows no avatar but keeps its column free, two margins plus
                // the avatar's width, so its sticker lines up with the ungrouped row above it.
                const int expectedLeft = c.avatarHidden ? 16
                    : c.grouped                         ? 2 * ui::chatlog::metrics::avatarMargin(scale)
                        + ui::chatlog::metrics::avatarSize(scale).width()
                                : d->avatar->width();
                EXPECT_EQ(d->image->x(), expectedLeft) << what;
                // The strip must exist exactly when the action failed. This is an ASSERT because
                // the next line dereferences the pointer.
                ASSERT_EQ(d->errorWidget != nullptr, c.failed) << what;
                const int failure = c.failed ? d->errorWidget->height() : 0;
                // QRect::bottom() is the last pixel inside the rectangle, y + height - 1, so the 1
                // added here gives the first pixel below the sticker.
                EXPECT_LE(
                    d->image->geometry().bottom() + 1 + ui::chatlog::metrics::rowMargin(scale) + failure,
                    size.height())
                    << what << ": the sticker ends at least one row margin above the strip or the row's end";
                EXPECT_EQ(d->avatar->isVisible(), !c.avatarHidden && !c.grouped) << what;
                EXPECT_EQ(d->username->isVisible(), !c.grouped) << what;
            }
        }
    }
}

// Walks one row through enter, failure, recovery and leave, then regrouping. The steps build on
// each other: the row must still be hovered when the failure is removed, and no longer hovered
// when grouping is switched off.
TEST_F(StickerAndSystemRowsTest, StickerHoverFailureAndTime)
{
    QWidget list;
    auto* row = new StickerMessageWidget(&list);
    auto* d = StickerMessageWidgetPrivate::get(row);
    row->setGroupedWithPrevious(true);
    // The row never gets a font scale of its own here, so the height computed for scale 2 relies
    // on that being the widget's default.
    row->setGeometry(0, 0, 300, ui::chatlog::stickerRowSize({ {}, true, FontScale(2), 300, false }).height());
    list.show();
    EXPECT_FALSE(d->timeLabel->isVisible()) << "a grouped row shows its time only under the mouse";
    EXPECT_FALSE(d->getStickerButton->isVisible());

    // sendEvent delivers synchronously, so the hover state can be checked on the next line without
    // moving a real pointer.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(row, &enter);
    EXPECT_TRUE(d->timeLabel->isVisible());
    EXPECT_TRUE(d->getStickerButton->isVisible());
    EXPECT_TRUE(d->menuButton->isVisible());
    EXPECT_LE(d->getStickerButton->maximumWidth(), 150) << "half of a 300 pixel row";
    // right() is the last pixel inside the button, so a 12 pixel margin in a 300 pixel row puts it
    // at 287.
    EXPECT_EQ(d->menuButton->geometry().right(), 300 - 12 - 1);

    // Set twice on purpose: repeating the same state must keep the one strip and not stack a
    // second one on top.
    row->setActionFailed(true);
    row->setActionFailed(true);
    EXPECT_EQ(row->findChildren<ui::chatlog::MessageErrorWidget*>().size(), 1);
    EXPECT_FALSE(d->menuButton->isVisible()) << "the failure strip replaces the menu button";
    row->setActionFailed(false);
    EXPECT_TRUE(d->menuButton->isVisible()) << "removing the strip while hovered shows it again";

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(row, &leave);
    EXPECT_FALSE(d->timeLabel->isVisible());
    EXPECT_FALSE(d->getStickerButton->isVisible());
    EXPECT_FALSE(d->menuButton->isVisible());

    // A refilled row that is not grouped shows its time again, whatever the hover left behind.
    row->setGroupedWithPrevious(false);
    EXPECT_TRUE(d->timeLabel->isVisible());

    QSignalSpy menus(row, &QWidget::customContextMenuRequested);
    // A click on the avatar is turned into a context menu request of the row. The position is the
    // avatar's centre in row coordinates, and exactly one request may arrive.
    emit d->avatar->clicked();
    ASSERT_EQ(menus.size(), 1);
    EXPECT_EQ(menus.at(0).at(0).toPoint(), d->avatar->geometry().center());
}

// "Get sticker" comes under the pointer only while it is offered, asked anew at each coming: a
// pack the user has gets no offer, one he does not has it.
TEST_F(StickerAndSystemRowsTest, GetStickerOnlyWhereOffered)
{
    QWidget list;
    auto* row = new StickerMessageWidget(&list);
    auto* d = StickerMessageWidgetPrivate::get(row);
    row->setGeometry(
        0, 0, 300, ui::chatlog::stickerRowSize({ {}, false, FontScale(2), 300, false }).height());
    list.show();
    // The callback captures this flag by reference, so the test can change the answer later
    // without touching the row.
    bool owned = true;
    row->setGetStickerOffered([&owned] { return !owned; });
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(row, &enter);
    EXPECT_FALSE(d->getStickerButton->isVisible()) << "the pack is the user's";
    EXPECT_TRUE(d->menuButton->isVisible()) << "the menu is still there";
    QApplication::sendEvent(row, &leave);
    // Only the flag changes here, no setter is called. The button can appear after the next enter
    // only if the row calls the callback again instead of keeping its first answer.
    owned = false;
    QApplication::sendEvent(row, &enter);
    EXPECT_TRUE(d->getStickerButton->isVisible());
    // Refilled for a sticker of an owned pack while the pointer is on it.
    row->setGetStickerOffered([] { return false; });
    EXPECT_FALSE(d->getStickerButton->isVisible());
}

TEST_F(StickerAndSystemRowsTest, StickerButtonFollowsTheLanguage)
{
    QWidget list;
    auto* row = new StickerMessageWidget(&list);
    auto* d = StickerMessageWidgetPrivate::get(row);
    EXPECT_EQ(d->getStickerButton->text(), "Get sticker");
    StickerRowsTranslator translator;
    QApplication::installTranslator(&translator);
    // The application reacts to a new translator by posting LanguageChange events to the top-level
    // widgets, which pass them on to their children. The caption changes only once those have been
    // processed, and the same holds after removing the translator.
    QApplication::processEvents();
    EXPECT_EQ(d->getStickerButton->text(), "Sticker holen");
    QApplication::removeTranslator(&translator);
    QApplication::processEvents();
    EXPECT_EQ(d->getStickerButton->text(), "Get sticker");
}

// The list is never shown, so visibility is asked relative to the row with isVisibleTo; isVisible
// would be false for everything here.
TEST_F(StickerAndSystemRowsTest, StickerFrameStaysInsideTheNewData)
{
    QWidget list;
    auto* row = new StickerMessageWidget(&list);
    auto* d = StickerMessageWidgetPrivate::get(row);
    row->setSticker(stickerRowsSquare(30), 20);
    EXPECT_EQ(row->stickerFrame(), 20);
    EXPECT_TRUE(d->image->player->isVisibleTo(row));
    // Frames count from 0, so data of 10 frames ends at frame 9 and the requested 25 comes back as
    // 9.
    row->setSticker(stickerRowsSquare(10), 25);
    EXPECT_EQ(row->stickerFrame(), 9) << "a frame saved for longer data is clamped";
    row->setSticker(nullptr, 0);
    EXPECT_FALSE(d->image->player->isVisibleTo(row));
    EXPECT_TRUE(d->image->loadingWidget->isVisibleTo(row)) << "the spinner waits at sticker size";
}

// Layers all the states at once and reads the result from a corner pixel: the selection must cover
// the highlight, and the hover overlay must lie on top of the selection.
TEST_F(StickerAndSystemRowsTest, StickerPaintingOrder)
{
    QWidget list;
    auto* row = new StickerMessageWidget(&list);
    row->setGeometry(0, 0, 400, 111);
    row->setBackgroundStyle(MessageBackgroundStyle::Highlighted);
    row->setSelected(true);
    list.show();
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(row, &enter);
    const QImage picture = row->grab().toImage();
    const QColor corner = picture.pixelColor(1, 1);
    // Black at an alpha of 5 takes red from 158 to about 155 and blue from 255 to 250, both within
    // the tolerance of 6. The plain selection colour would pass these two checks as well, which is
    // why the comparison after them demands a difference.
    EXPECT_NEAR(corner.red(), 0x9E, 6) << "selection, then the hover overlay";
    EXPECT_NEAR(corner.blue(), 0xFF, 6);
    EXPECT_NE(corner, QColor("#9EDEFF")) << "the overlay darkens the selection";
    // This is the pixel at 386, 18. It must differ from the selected background, so the icon has
    // to be painted above the selection and the overlay.
    EXPECT_NE(picture.pixelColor(400 - 24 + 10, 8 + 10), corner) << "the highlight icon";

    // Selection and hover both have to go before the last grab, since either would change the
    // marked colour, which is compared exactly.
    row->setSelected(false);
    row->setBackgroundStyle(MessageBackgroundStyle::MarkedOwn);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(row, &leave);
    EXPECT_EQ(row->grab().toImage().pixelColor(1, 1), QColor("#FFE69C"));
}

// A null text stands for the long text of the test, and an empty button string means no button.
// buttonBelow holds for scale 2 only, because a larger or smaller font changes what fits on one
// line.
struct SystemRowsCase
{
    const char* text;
    const char* button;
    int width;
    bool buttonBelow;
};

// The counterpart of the sticker test above for system rows. It also checks that the widget places
// its button beside or under the text by the same rule that the size function's helpers give.
TEST_F(StickerAndSystemRowsTest, SystemRowAgreesWithItsSizeFunction)
{
    const QString longText = "bob is now live in the room. Everybody who follows bob gets a notification, "
                             "and the room shows the camera to all of its members.";
    const SystemRowsCase cases[] = {
        { "Welcome", "", 400, false },
        { "bob is now live", "View Webcam", 600, false },
        { "bob is now live", "View Webcam", 200, true },
        { nullptr, "Upgrade to see who!", 420, true },
        { nullptr, "", 320, false },
    };
    for (const int level : { 0, 2, 6 }) {
        const FontScale scale = FontScale(level);
        for (const SystemRowsCase& c : cases) {
            const QString text = c.text ? QString(c.text) : longText;
            const std::string what = text.left(20).toStdString() + " width " + std::to_string(c.width)
                + " scale " + std::to_string(level);
            QWidget list;
            auto* row = new SystemMessageWidget(&list);
            row->setFontScale(scale);
            row->setIcon(SystemMessageIconType::Webcam);
            row->setText(text);
            row->setButtonText(c.button);
            const QSize size = ui::chatlog::systemRowSize({ text, c.button, scale, c.width });
            row->setGeometry(QRect(QPoint(0, 0), size));
            list.resize(size);
            list.show();
            expectStickerSystemRowFits(row, what);
            auto* d = SystemMessageWidgetPrivate::get(row);
            // Rows without a button have no placement to check; for them the fit check above is
            // the whole test.
            if (*c.button) {
                const int available = ui::chatlog::systemTextAvailableWidth(c.width, scale);
                // The button stays beside the text only if text, button and a 6 pixel gap fit in
                // the available width together; an exact fit still counts as beside. The button's
                // real width is used, so this has to come after the row was shown and laid out.
                const bool below
                    = available < ui::chatlog::systemTextWidth(text, scale) + d->button->width() + 6;
                EXPECT_EQ(
                    d->textButtonBox->direction(), below ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight)
                    << what;
                // The rule above is computed from the same helpers at every scale. The fixed
                // answers in the table guard against those helpers being wrong together with the
                // widget.
                if (level == 2) {
                    EXPECT_EQ(below, c.buttonBelow) << what;
                }
                if (below) {
                    EXPECT_GE(d->button->y(), d->label->geometry().bottom())
                        << what << ": the button under the text";
                }
            }
        }
    }
}

TEST_F(StickerAndSystemRowsTest, SystemRowTextIconAndSignals)
{
    QWidget list;
    auto* row = new SystemMessageWidget(&list);
    auto* d = SystemMessageWidgetPrivate::get(row);
    // Runs of blanks and line breaks become single spaces. The size function has to do the same to
    // its input, or a raw string would be measured with more lines than the row draws.
    row->setText("bob   is\n now   live");
    EXPECT_EQ(d->text, "bob is now live");
    EXPECT_EQ(d->label->document()->toPlainText(), "bob is now live");
    EXPECT_EQ(ui::chatlog::systemRowSize({ "bob   is\n now   live", {}, FontScale(2), 400 }),
        ui::chatlog::systemRowSize({ "bob is now live", {}, FontScale(2), 400 }));

    // At 200 pixels the button goes under the text and costs its own height plus the 6 pixel gap.
    // At 600 it sits beside the text, and the row is no taller than one without a button.
    const int withButton
        = ui::chatlog::systemRowSize({ "bob is now live", "View Webcam", FontScale(2), 200 }).height();
    const int without = ui::chatlog::systemRowSize({ "bob is now live", {}, FontScale(2), 200 }).height();
    EXPECT_EQ(withButton, without + ui::chatlog::metrics::buttonHeight(FontScale(2)) + 6);
    EXPECT_EQ(ui::chatlog::systemRowSize({ "hi", "View Webcam", FontScale(2), 600 }).height(),
        ui::chatlog::systemRowSize({ "hi", {}, FontScale(2), 600 }).height())
        << "a button beside the text adds no height";

    // The icon checks use isVisible, which is true only when the parent chain is shown too, so the
    // list has to be shown first.
    list.show();
    row->setIcon(SystemMessageIconType::None);
    EXPECT_FALSE(d->icon->isVisible());
    row->setIcon(SystemMessageIconType::Joined);
    EXPECT_TRUE(d->icon->isVisible());
    EXPECT_FALSE(d->icon->pixmap().isNull());
    // A value outside the known kinds must give a null pixmap. The loop below then checks that
    // each value from 0 to 8 yields a picture of 20 by 20 at scale 2.
    EXPECT_TRUE(ui::chatlog::systemIconPixmap(SystemMessageIconType(12), FontScale(2)).isNull());
    for (int type = 0; type <= 8; ++type) {
        EXPECT_EQ(
            ui::chatlog::systemIconPixmap(SystemMessageIconType(type), FontScale(2)).size(), QSize(20, 20))
            << "icon " << type;
    }

    QSignalSpy buttons(row, &SystemMessageWidget::buttonClicked);
    QSignalSpy links(row, &SystemMessageWidget::linkClicked);
    // The caption is set before the button's signal is emitted, since a row without a caption need
    // not have a button at all.
    row->setButtonText("View Webcam");
    emit d->button->clicked();
    // Emitting the children's signals directly tests the forwarding alone: the row must emit its
    // own signal once for each and hand on the link's address unchanged.
    emit d->label->anchorClicked(QUrl("https://example.test/"));
    EXPECT_EQ(buttons.size(), 1);
    ASSERT_EQ(links.size(), 1);
    EXPECT_EQ(links.at(0).at(0).toUrl(), QUrl("https://example.test/"));
    // An empty caption hides the button but leaves the object in place, so the pointer is still
    // valid in the next line.
    row->setButtonText({});
    EXPECT_FALSE(d->button->isVisible());
}

// The row covers y 0 to 29 and the spacer y 40 to 47, so samples at y 1 and y 44 each hit one of
// them. Grabbing the white list instead of the widgets shows where a widget paints nothing, as the
// white comes through.
TEST_F(StickerAndSystemRowsTest, SystemAndSpacerPainting)
{
    QWidget list;
    auto* row = new SystemMessageWidget(&list);
    row->setGeometry(0, 0, 300, 30);
    auto* spacer = new ui::chatlog::SpacerBetweenMessageGroupsWidget(&list);
    spacer->setGeometry(0, 40, 300, 8);
    list.setAutoFillBackground(true);
    QPalette palette = list.palette();
    palette.setColor(QPalette::Window, Qt::white);
    list.setPalette(palette);
    list.resize(300, 60);
    list.show();
    row->setBackgroundStyle(MessageBackgroundStyle::Marked);
    EXPECT_EQ(list.grab().toImage().pixelColor(1, 1), QColor(Qt::white)) << "marked paints nothing here";
    row->setBackgroundStyle(MessageBackgroundStyle::Highlighted);
    const QImage highlighted = list.grab().toImage();
    // The highlight is a horizontal gradient, so both edge pixels are checked: pink at x 0 and
    // light blue at x 299.
    EXPECT_EQ(highlighted.pixelColor(0, 1), QColor("#FFD5E3"));
    EXPECT_EQ(highlighted.pixelColor(299, 1), QColor("#DBF3FF"));
    row->setSelected(true);
    EXPECT_EQ(list.grab().toImage().pixelColor(1, 1), QColor("#9EDEFF"));

    // Selecting the row must not colour the spacer; each widget keeps a selection of its own.
    EXPECT_EQ(list.grab().toImage().pixelColor(1, 44), QColor(Qt::white));
    spacer->setSelected(true);
    EXPECT_EQ(list.grab().toImage().pixelColor(1, 44), QColor("#9EDEFF"));
}

// Unlike the fixture above, this one does not override the display metrics, so the sheets are
// rendered with whatever the display has.
class StickerAndSystemRowsShots : public ::testing::Test
{
};

// Prepares an empty white sheet and hands its column back through the pointer. Margins and spacing
// are 0, so the sheet's height is exactly the sum of its rows' heights. The layout belongs to the
// sheet.
QWidget* stickerSystemShotSheet(QWidget* sheet, QVBoxLayout** column)
{
    // The palette's window colour is painted only with this switched on. The pixel checks rely on
    // pure white behind the rows.
    sheet->setAutoFillBackground(true);
    QPalette palette = sheet->palette();
    palette.setColor(QPalette::Window, Qt::white);
    sheet->setPalette(palette);
    *column = new QVBoxLayout(sheet);
    (*column)->setContentsMargins(0, 0, 0, 0);
    (*column)->setSpacing(0);
    return sheet;
}

TEST_F(StickerAndSystemRowsShots, RowsAtScales)
{
    testsupport::registerBundledFonts();
    const int width = 560;
    for (const int level : { 0, 2, 6 }) {
        const FontScale scale = FontScale(level);
        QWidget sheet;
        QVBoxLayout* column = nullptr;
        stickerSystemShotSheet(&sheet, &column);
        int height = 0;
        // The fixed height keeps the column from stretching or squeezing a row away from its
        // computed size, and the running sum becomes the sheet's height. Adding a row to the
        // column makes the sheet its owner.
        const auto addRow = [&](QWidget* row, int rowHeight) {
            row->setFixedHeight(rowHeight);
            column->addWidget(row);
            height += rowHeight;
        };
        // A flat colour of its own lets the checks find the avatar by counting pixels.
        QPixmap avatar(ui::chatlog::metrics::avatarSize(scale));
        avatar.fill(QColor("#7FB3D5"));
        const struct
        {
            bool grouped;
            bool failed;
            bool selected;
            MessageBackgroundStyle style;
        } stickers[] = {
            { false, false, false, MessageBackgroundStyle::None },
            { true, false, false, MessageBackgroundStyle::None },
            { false, true, false, MessageBackgroundStyle::Highlighted },
            { false, false, true, MessageBackgroundStyle::Marked },
        };
        // These vectors do not own the rows. They follow the order of the tables below, so an
        // index finds both a row and the entry it was built from.
        std::vector<StickerMessageWidget*> stickerRows;
        std::vector<SystemMessageWidget*> systemRows;
        for (const auto& s : stickers) {
            auto* row = new StickerMessageWidget;
            stickerRows.push_back(row);
            row->setFontScale(scale);
            row->setUsername("bob");
            row->setUsernameColor(QColor("#2E86C1"));
            row->setTime("10:42", {});
            row->setAvatar(avatar);
            row->setSticker(stickerRowsSquare(30), 0);
            row->setGroupedWithPrevious(s.grouped);
            row->setActionFailed(s.failed);
            row->setActionFailedText(s.failed ? "Send failed" : QString());
            row->setBackgroundStyle(s.style);
            row->setSelected(s.selected);
            addRow(row, ui::chatlog::stickerRowSize({ "bob", s.grouped, scale, width, s.failed }).height());
        }
        const struct
        {
            SystemMessageIconType icon;
            const char* text;
            const char* button;
            int width;
        } systems[] = {
            { SystemMessageIconType::Admin, "carol made you an admin of the room", "", width },
            { SystemMessageIconType::Video, "bob started a video: Some song", "", width },
            { SystemMessageIconType::Follow, "dave followed you", "", width },
            { SystemMessageIconType::Highlight, "Your message was highlighted", "", width },
            { SystemMessageIconType::CallEnded, "Call ended", "", width },
            { SystemMessageIconType::Joined, "alice joined the room", "", width },
            { SystemMessageIconType::Viewed, "3 people viewed your profile", "Upgrade to see who!", width },
            { SystemMessageIconType::Warning, "This message type is not supported", "", width },
            { SystemMessageIconType::Webcam, "bob is now live in the room, come and watch", "View Webcam",
                width },
        };
        for (const auto& s : systems) {
            auto* row = new SystemMessageWidget;
            systemRows.push_back(row);
            row->setFontScale(scale);
            row->setIcon(s.icon);
            row->setText(s.text);
            row->setButtonText(s.button);
            addRow(row, ui::chatlog::systemRowSize({ s.text, s.button, scale, width }).height());
        }
        auto* spacer = new ui::chatlog::SpacerBetweenMessageGroupsWidget;
        spacer->setSelected(true);
        addRow(spacer, 8);
        sheet.resize(width, height);
        sheet.show();
        QEvent enter(QEvent::Enter);
        // Item 1 is the second sticker row, the grouped one. Hovering it is what makes the second
        // expected fill 250 instead of white.
        QApplication::sendEvent(column->itemAt(1)->widget(), &enter);
        // The sticker frames are rendered on the thread pool: shoot once every sticker shows its red square.
        const auto stickerCentre = [](StickerMessageWidget* row) {
            QWidget* player = StickerMessageWidgetPrivate::get(row)->image->player;
            return player->grab().toImage().pixelColor(player->width() / 2, player->height() / 2);
        };
        // Keeps the event loop running and tries again until every centre is red; on a timeout it
        // fails and leaves the test.
        QTRY_VERIFY(std::all_of(stickerRows.begin(), stickerRows.end(),
            [&](StickerMessageWidget* row) { return testsupport::sameColour(stickerCentre(row), Qt::red, 8); }));
        // The checks below read the image back from the saved file, so they judge what was stored
        // and not the live widgets.
        const QImage shot
            = testsupport::loadShot(testsupport::saveShot(&sheet, QString("sticker_system_rows_scale_%1").arg(level)));
        ASSERT_FALSE(shot.isNull());
        SCOPED_TRACE(level);
        const auto pixel = [&](const QWidget* w, QPoint at) { return testsupport::shotPixel(shot, &sheet, w, at); };
        // Counts the pixels of a widget that are within 6 of the colour, so smoothed edges and
        // small rounding differences do not matter much.
        const auto count = [&](const QWidget* w, const QColor& c) {
            int n = 0;
            for (int y = 0; y < w->height(); ++y)
                for (int x = 0; x < w->width(); ++x)
                    n += testsupport::sameColour(pixel(w, { x, y }), c, 6);
            return n;
        };

        // Stickers: the red square drawn; the avatar on a group's first row only; the error strip
        // on the failed one; fills white, hovered (black at 5 over white), highlighted (from pink)
        // and selected.
        const QColor fills[] = { Qt::white, QColor(250, 250, 250), QColor("#FFD5E3"), QColor("#9EDEFF") };
        for (std::size_t i = 0; i < stickerRows.size(); ++i) {
            auto* d = StickerMessageWidgetPrivate::get(stickerRows[i]);
            EXPECT_GT(count(d->image->player, Qt::red), 100) << i;
            // Both halves are needed: a visible avatar widget that draws nothing must fail as
            // well. The threshold of 50 pixels allows for the picture being cropped or rounded.
            EXPECT_EQ(d->avatar->isVisible() && count(d->avatar, QColor("#7FB3D5")) > 50, !stickers[i].grouped) << i;
            EXPECT_EQ(d->errorWidget && d->errorWidget->isVisible(), stickers[i].failed) << i;
            // Sampled one pixel from the left edge and just above the bottom, where no content
            // covers the background. That is also the pink end of the highlight gradient.
            EXPECT_TRUE(testsupport::sameColour(pixel(stickerRows[i], { 1, stickerRows[i]->height() - 2 }), fills[i], 6))
                << i;
        }
        // System rows: the text, the kind's icon drawn, a button only where the row has one.
        for (std::size_t i = 0; i < systemRows.size(); ++i) {
            auto* d = SystemMessageWidgetPrivate::get(systemRows[i]);
            EXPECT_EQ(d->label->document()->toPlainText(), QString::fromUtf8(systems[i].text)) << i;
            int drawn = 0;
            // These rows have no background style, so each pixel of the icon that is not white was
            // drawn by the icon itself.
            for (int y = 0; y < d->icon->height(); ++y)
                for (int x = 0; x < d->icon->width(); ++x)
                    drawn += pixel(d->icon, { x, y }) != QColor(Qt::white);
            EXPECT_GT(drawn, 10) << "icon of row " << i;
            const bool hasButton = *systems[i].button != 0;
            // The button may be null in a row that never had a caption, so the pointer is tested
            // before it is used. Absent and hidden count as the same.
            EXPECT_EQ(d->button && d->button->isVisible(), hasButton) << i;
            EXPECT_EQ(d->button ? d->button->text() : QString(), hasButton ? QString::fromUtf8(systems[i].button) : QString())
                << i;
        }
        EXPECT_TRUE(testsupport::sameColour(pixel(spacer, { 4, 4 }), QColor("#9EDEFF")));
    }
    // A narrow system row puts its button under the text.
    QWidget sheet;
    QVBoxLayout* column = nullptr;
    stickerSystemShotSheet(&sheet, &column);
    auto* row = new SystemMessageWidget;
    row->setIcon(SystemMessageIconType::Webcam);
    row->setText("bob is now live");
    row->setButtonText("View Webcam");
    // The row was given no font scale, so this height for scale 2 again relies on the default.
    const int height
        = ui::chatlog::systemRowSize({ "bob is now live", "View Webcam", FontScale(2), 200 }).height();
    // Sized as the list sizes its rows: width and height at once.
    row->setFixedSize(200, height);
    column->addWidget(row);
    sheet.resize(200, height);
    sheet.show();
    // Showing places the button, which lays the row out again on the next turn of the loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    EXPECT_FALSE(testsupport::saveShot(&sheet, "system_row_button_under_text").isEmpty());
    auto* d = SystemMessageWidgetPrivate::get(row);
    ASSERT_TRUE(d->button);
    EXPECT_TRUE(d->button->isVisible());
    // Both positions are mapped to the row, so the comparison holds whichever container the label
    // and the button sit in. The check after it makes sure the button also ends inside the row and
    // is not cut off.
    EXPECT_GE(d->button->mapTo(row, QPoint()).y(), d->label->mapTo(row, QPoint()).y() + d->label->height());
    EXPECT_LE(d->button->mapTo(row, QPoint()).y() + d->button->height(), row->height());
}

} // namespace
