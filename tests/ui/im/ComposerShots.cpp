// Pictures of the private-message composer (writing with emoji and the focus frame, editing with
// Save, disabled), the emoji button's eight looks, "Send an image" over a conversation window, the
// blocked screen and the header buttons, for comparison with the design at 96 DPI.

#include "diduda/FlatButton.h"
#include "diduda/IconedButton.h"
#include "diduda/PlainText.h"
#include "duzi/emojione/EmojiStorage.h"
#include "ui/controls/EmojiTextEdit.h"
#include "ui/im/BlockedScreen.h"
#include "ui/im/ImEditMessageWidget.h"
#include "ui/im/ImWidgetButtonPanel.h"
#include "ui/im/SendImageConfirmation.h"
#include "ui/widgets/MessageEditWidgets.h"

#include "support/Shots.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QPainter>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <set>
#include <vector>

namespace {

// How many pixels of `part`, in the shot of `root`, are within `tolerance` of `colour`.
int shotPixelsLike(const QImage& shot, const QWidget* root, const QWidget* part, const QColor& colour, int tolerance)
{
    // The bool from sameColour adds as 0 or 1, so n is a count. Points are in the part's own
    // coordinates and shotPixel relates them to the root, so a part may sit at any depth below it.
    // A part of zero size counts 0.
    int n = 0;
    for (int y = 0; y < part->height(); ++y)
        for (int x = 0; x < part->width(); ++x)
            n += testsupport::sameColour(testsupport::shotPixel(shot, root, part, { x, y }), colour, tolerance);
    return n;
}

// The caller owns the stage; the layout makes the content its child, so the content has to be
// created with new and dies with the stage. The window is shown here but no events are processed,
// which is why callers wait or send the layout events themselves before they shoot or measure.
QWidget* composerShotStage(QWidget* stage, QWidget* content, const QSize& size)
{
    stage->setAutoFillBackground(true);
    QPalette p = stage->palette();
    p.setColor(QPalette::Window, Qt::white);
    stage->setPalette(p);
    auto* column = new QVBoxLayout(stage);
    // Without margins the content gets the full width of the stage, so a stage of 560 gives an
    // editor of 560.
    column->setContentsMargins(0, 0, 0, 0);
    // At its own height, at the bottom, as under a conversation.
    column->addStretch(1);
    column->addWidget(content);
    stage->resize(size);
    stage->show();
    // A widget has the keyboard focus only in the active window; without this the focus shot would
    // show the frame without focus.
    QApplication::setActiveWindow(stage);
    return stage;
}

TEST(ComposerShots, ComposerStates)
{
    testsupport::registerBundledFonts();
    // The tests' small catalogue (round pictures): the program's own is not in this test program.
    duzi::emojione::EmojiStorage catalogue(QStringLiteral(":/test/controls/emoji_box/"));
    // One row per picture: the file name and a step that brings a fresh editor into the wanted
    // state. The step that captures the catalogue by reference relies on it living longer than the
    // table and every editor.
    const struct
    {
        const char* name;
        std::function<void(ui::im::ImEditMessageWidget*)> prepare;
    } shots[] = {
        { "composer_empty", [](ui::im::ImEditMessageWidget*) {} },
        { "composer_emoji_focus",
            [&catalogue](ui::im::ImEditMessageWidget* e) {
                // The emoji are spelled as UTF-8 bytes, hence fromUtf8 and not QStringLiteral. A
                // hex escape takes every hex digit that follows it, so the space before "and" also
                // ends the escape.
                e->setText(QString::fromUtf8("See you at eight \xF0\x9F\x98\x80\xF0\x9F\x91\x8D and bring the cake \xE2\x9D\xA4"));
                e->editField()->setFocus();
            } },
        { "composer_no_focus",
            [](ui::im::ImEditMessageWidget* e) {
                e->setText(QStringLiteral("Typed, then the focus went elsewhere"));
                e->editField()->clearFocus();
            } },
        { "composer_long_text",
            [](ui::im::ImEditMessageWidget* e) {
                e->setText(QStringLiteral("A longer message that wraps over several lines of the box so that it grows "
                                          "up to its maximum height and stops there, the rest scrolling inside "
                                          "the box as the user types on and on and on without a break at all."));
            } },
        { "composer_editing_save",
            [](ui::im::ImEditMessageWidget* e) {
                e->setSaveButtonVisible(true);
                e->setText(QStringLiteral("The corrected message"));
            } },
        { "composer_disabled", [](ui::im::ImEditMessageWidget* e) { e->setEnabled(false); } },
    };
    for (const auto& shot : shots) {
        // Each row gets its own stage and editor, so no text, focus or Save button carries over
        // from the row before.
        QWidget stage;
        auto* editor = new ui::im::ImEditMessageWidget;
        // The catalogue and the emoji size are in place before the row's step puts any text in the
        // field.
        editor->editField()->setEmojiStorage(&catalogue);
        editor->setEmojiSize(20);
        composerShotStage(&stage, editor, QSize(560, 150));
        // The step runs only now because setFocus() needs the shown, active window to take effect.
        shot.prepare(editor);
        QTRY_VERIFY(editor->editField()->height() > 0);
        EXPECT_TRUE(testsupport::waitUntilStill(&stage)) << shot.name;
        const QImage picture = testsupport::loadShot(testsupport::saveShot(&stage, QString::fromLatin1(shot.name)));
        // A missing picture ends the whole test, later rows included, while the EXPECT checks
        // below let the other rows go on.
        ASSERT_FALSE(picture.isNull());
        SCOPED_TRACE(shot.name);
        // The frame: black at 127 with the focus, 51 without, 25 disabled (over white).
        const bool focused = editor->editField()->hasFocus();
        // Black at alpha a over white gives 255 - a: 128 with the focus, 204 without, 230
        // disabled. Disabled is asked first, so the focus plays no part then.
        const int frameGrey = !editor->isEnabled() ? 255 - 25 : focused ? 255 - 127 : 255 - 51;
        // The sample is the middle of the frame's top edge, one pixel inside the contents and away
        // from the corners. The tolerance of 8 accepts 120 to 136, 196 to 212 and 222 to 238,
        // which do not overlap, so one state cannot pass for another.
        const QRect frame = editor->contentsRect().adjusted(1, 1, -1, -1);
        EXPECT_NEAR(qGray(testsupport::shotPixel(picture, &stage, editor, { frame.center().x(), frame.top() }).rgb()),
            frameGrey, 8)
            << (focused ? "focused" : "not focused");
        // The two focus shots show what they are named after; the others may have it either way.
        const QLatin1String name(shot.name);
        // 1 demands the focus, 0 demands its absence and -1 accepts both. The names are compared
        // as QLatin1String because == on two const char pointers would compare addresses, not
        // text.
        const int wantFocus = name == QLatin1String("composer_emoji_focus") ? 1 : name == QLatin1String("composer_no_focus") ? 0 : -1;
        EXPECT_TRUE(wantFocus < 0 || focused == (wantFocus == 1));
        EXPECT_EQ(editor->isSaveButtonVisible(), QLatin1String(shot.name) == QLatin1String("composer_editing_save"));
        EXPECT_EQ(editor->editField()->placeholderText(), QStringLiteral("Write a message..."));
    }
}

TEST(ComposerShots, EmojiButtonVariants)
{
    testsupport::registerBundledFonts();
    QWidget stage;
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setSpacing(8);
    // The index is the variant number, which the waiting and the checks below rely on. The buttons
    // belong to the row; these are only pointers to them.
    std::vector<diduda::IconedButton*> pickers;
    for (int variant = 0; variant < 8; ++variant) {
        auto* button = ui::widgets::createOpenPickerButton(row);
        button->setVariant(variant);
        layout->addWidget(button);
        pickers.push_back(button);
    }
    auto* image = ui::widgets::createOpenImageSelectButton(row);
    layout->addWidget(image);
    auto* gift = ui::widgets::createSendGiftButton(row);
    layout->addWidget(gift);
    // Eight buttons of 36, one of 28 and nine gaps of 8 already take 388 of the 460 pixels, before
    // the gift button and the margins. Another button needs a wider stage.
    composerShotStage(&stage, row, QSize(460, 60));
    // Delivers the waiting layout requests of all widgets at once, so the buttons have their final
    // places without a turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // A new variant cross-fades in over 100 ms: shoot once the last one has arrived.
    const auto hasColour = [](QWidget* w, const QColor& c) {
        // Grabs the widget afresh at each call, so a repeated call sees the fade advance. One
        // matching pixel is enough.
        const QImage picture = w->grab().toImage();
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (testsupport::sameColour(picture.pixelColor(x, y), c, 12))
                    return true;
        return false;
    };
    // Variant 7 is both blue and dotted, so its two colours can be awaited together, and its fade
    // was started last.
    QTRY_VERIFY(hasColour(pickers[7], QColor("#1895D2")) && hasColour(pickers[7], QColor("#E0245E")));
    const QImage shot = testsupport::loadShot(testsupport::saveShot(&stage, QStringLiteral("emoji_button_variants")));
    ASSERT_FALSE(shot.isNull());

    // The picker button 36 x 36 in each of its eight looks: grey faces and stickers (0 to 3), blue
    // ones (4 to 7), the odd ones with the red unread dot; the picture button 28 x 36; all drawn.
    std::set<QByteArray> looks;
    for (int variant = 0; variant < 8; ++variant) {
        diduda::IconedButton* button = pickers[static_cast<std::size_t>(variant)];
        EXPECT_EQ(button->size(), QSize(36, 36));
        // The copy holds the button's own pixels only, so the bytes below contain nothing of its
        // neighbours.
        const QImage look = shot.copy(QRect(button->mapTo(&stage, QPoint()), button->size()));
        looks.insert(QByteArray(reinterpret_cast<const char*>(look.constBits()), static_cast<int>(look.sizeInBytes())));
        // Each comparison works both ways: a colour must be there when expected and all but absent
        // otherwise. Variant 5 needs more than 5 blue and more than 3 red pixels but at most 5
        // grey ones; the small allowance covers blended edge pixels.
        EXPECT_EQ(shotPixelsLike(shot, &stage, button, QColor("#8A8C8E"), 12) > 5, variant < 4) << variant;
        EXPECT_EQ(shotPixelsLike(shot, &stage, button, QColor("#1895D2"), 12) > 5, variant >= 4) << variant;
        EXPECT_EQ(shotPixelsLike(shot, &stage, button, QColor("#E0245E"), 12) > 3, variant % 2 == 1) << variant;
    }
    // Equal looks would fall together in the set, so 8 means that no two variants are drawn alike.
    EXPECT_EQ(looks.size(), 8u);
    EXPECT_EQ(image->size(), QSize(28, 36));
    // At least one pixel has to differ from the white stage. The casts give both pointers the one
    // type that the list needs.
    for (const QWidget* other : { static_cast<QWidget*>(image), static_cast<QWidget*>(gift) })
        EXPECT_LT(shotPixelsLike(shot, &stage, other, Qt::white, 10), other->width() * other->height()) << "drawn";
}

TEST(ComposerShots, SendImageOverTheConversation)
{
    testsupport::registerBundledFonts();
    // Declared outside the loop, so the picture files outlast the windows that read them, and
    // removed with their directory at the end.
    QTemporaryDir dir;
    const struct
    {
        const char* name;
        QSize size;
        // An empty value means no turn. The turned picture is a JPEG because that format can carry
        // the orientation as a tag; for a format that cannot, QImageWriter turns the pixels
        // itself.
        QImageIOHandler::Transformations turn;
        const char* file;
    } shots[] = {
        { "send_image_wide", QSize(1600, 700), {}, "wide.png" },
        { "send_image_rotated_tall", QSize(300, 600), QImageIOHandler::TransformationRotate90, "turned.jpg" },
    };
    for (const auto& shot : shots) {
        QImage picture(shot.size, QImage::Format_RGB32);
        // A new QImage has undefined pixels until it is filled.
        picture.fill(QColor(0x59, 0xBA, 0xFF));
        {
            // The inner block ends the painter before the picture is turned and written.
            QPainter painter(&picture);
            // The red block in the top left corner and the word in the middle make a wrong turn
            // visible. For 1600 x 700 the block is 533 x 233.
            painter.fillRect(0, 0, shot.size.width() / 3, shot.size.height() / 3, QColor(0xE0, 0x24, 0x5E));
            painter.setPen(Qt::white);
            QFont f = painter.font();
            f.setPixelSize(shot.size.height() / 6);
            painter.setFont(f);
            painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("TOP"));
        }
        const QString path = dir.filePath(QString::fromLatin1(shot.file));
        QImageWriter writer(path);
        // For the tall row, 300 x 600 is stored as 600 x 300, turned a quarter to the left, and
        // the tag asks the reader for a quarter to the right.
        writer.setTransformation(shot.turn);
        // The tag turns it back: write it turned the other way so it shows upright.
        ASSERT_TRUE(writer.write(shot.turn ? picture.transformed(QTransform().rotate(-90)) : picture));
        QWidget window;
        window.setAutoFillBackground(true);
        QPalette p = window.palette();
        p.setColor(QPalette::Window, QColor(0xF4, 0xF5, 0xF7));
        window.setPalette(p);
        window.resize(760, 600);
        window.show();
        auto* overlay = new ui::zez::SendImageConfirmation(path, &window);
        // Becomes null when the overlay is deleted, which is the only way to see that without
        // touching a dead object.
        QPointer<ui::zez::SendImageConfirmation> guard(overlay);
        overlay->showOver(&window);
        QTRY_VERIFY(overlay->isVisible());
        // The preview is not ready at once, so preview() is read only after the preparation has
        // ended.
        QTRY_VERIFY(!overlay->isPreparingPreview());
        ASSERT_FALSE(overlay->preview().isNull());
        // Lets the event loop run a little longer, so that the new preview can be laid out and
        // painted.
        QTest::qWait(50);
        testsupport::saveShot(&window, QString::fromLatin1(shot.name));
        overlay->reject();
        // Closing has to delete the overlay by itself. Waiting here, while the window is still
        // alive, keeps the window's own deletion of its children from hiding a leftover.
        QTRY_VERIFY(!guard);
    }
}

TEST(ComposerShots, BlockedScreenAndHeaderButtons)
{
    testsupport::registerBundledFonts();
    {
        // It fills the conversation's place: its own stretches centre it.
        ui::im::BlockedScreen screen;
        screen.setAutoFillBackground(true);
        QPalette p = screen.palette();
        p.setColor(QPalette::Window, Qt::white);
        screen.setPalette(p);
        screen.resize(560, 420);
        screen.show();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QImage shot = testsupport::loadShot(testsupport::saveShot(&screen, QStringLiteral("blocked_screen")));
        ASSERT_FALSE(shot.isNull());
        // The two grey lines and the blue "CLICK TO UNBLOCK", centred in the conversation's place.
        const auto texts = screen.findChildren<diduda::PlainText*>(QString(), Qt::FindDirectChildrenOnly);
        QStringList shown;
        for (const diduda::PlainText* text : texts) {
            shown << text->text();
            // The middle of the text against the middle of the screen: 560 wide gives 280, and 278
            // to 282 passes, which absorbs the halves lost in integer division.
            EXPECT_NEAR(text->mapTo(&screen, QPoint()).x() + text->width() / 2, screen.width() / 2, 2) << text->text().toStdString();
            EXPECT_GT(shotPixelsLike(shot, &screen, text, QColor(175, 175, 176), 40), 10) << "grey ink";
        }
        EXPECT_EQ(shown, QStringList({ QStringLiteral("YOU BLOCKED THIS USER."),
            QString::fromUtf16(u"THEY WILL NOT BE ABLE TO MESSAGE YOU AND YOU WON\u2019T BE ABLE TO MESSAGE THEM.") }));
        auto* unblock = screen.findChild<diduda::FlatButton*>();
        ASSERT_TRUE(unblock);
        EXPECT_EQ(unblock->text(), QStringLiteral("CLICK TO UNBLOCK"));
        EXPECT_GT(shotPixelsLike(shot, &screen, unblock, QColor(24, 149, 210), 30), 10);
        EXPECT_NEAR(unblock->mapTo(&screen, QPoint()).x() + unblock->width() / 2, screen.width() / 2, 2);
    }
    for (bool all : { true, false }) {
        QWidget stage;
        auto* holder = new QWidget;
        auto* row = new QHBoxLayout(holder);
        row->addStretch(1);
        auto* panel = new ui::im::ImWidgetButtonPanel;
        panel->setPeerName(QStringLiteral("bob"));
        // These two switches take the panel from four buttons to two.
        panel->setAddZulButtonVisible(all);
        panel->setCallButtonVisible(all);
        row->addWidget(panel);
        composerShotStage(&stage, holder, QSize(300, 60));
        // White icons: on the conversation header's blue.
        QPalette blue = stage.palette();
        blue.setColor(QPalette::Window, QColor(0x18, 0x95, 0xD2));
        stage.setPalette(blue);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QImage shot = testsupport::loadShot(
            testsupport::saveShot(&stage, QString::fromLatin1(all ? "header_buttons_all" : "header_buttons_menu_gift")));
        ASSERT_FALSE(shot.isNull());
        // Four 36 px buttons 14 px apart, or the menu and gift only; each a white icon on the blue.
        EXPECT_EQ(panel->width(), all ? 186 : 86);
        int shownButtons = 0;
        for (const QWidget* button : panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            // Hidden buttons are still children of the panel, so they are passed over here.
            if (!button->isVisible())
                continue;
            ++shownButtons;
            EXPECT_EQ(button->size(), QSize(36, 36)) << button->objectName().toStdString();
            EXPECT_GT(shotPixelsLike(shot, &stage, button, Qt::white, 30), 10) << button->objectName().toStdString();
        }
        EXPECT_EQ(shownButtons, all ? 4 : 2);
    }
}

} // namespace
