// Pictures of the private-message composer (writing with emoji and the focus frame, editing with
// Save, disabled), the emoji button's eight looks, "Send an image" over a conversation window, the
// blocked screen and the header buttons, for comparison with the design at 96 DPI.

#include "diduda/IconedButton.h"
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

namespace {

QWidget* composerShotStage(QWidget* stage, QWidget* content, const QSize& size)
{
    stage->setAutoFillBackground(true);
    QPalette p = stage->palette();
    p.setColor(QPalette::Window, Qt::white);
    stage->setPalette(p);
    auto* column = new QVBoxLayout(stage);
    column->setContentsMargins(0, 0, 0, 0);
    // At its own height, at the bottom, as under a conversation.
    column->addStretch(1);
    column->addWidget(content);
    stage->resize(size);
    stage->show();
    QApplication::setActiveWindow(stage);
    return stage;
}

TEST(ComposerShots, ComposerStates)
{
    testsupport::registerBundledFonts();
    // The tests' small catalogue (round pictures): the program's own is not in this test program.
    duzi::emojione::EmojiStorage catalogue(QStringLiteral(":/test/controls/emoji_box/"));
    const struct
    {
        const char* name;
        std::function<void(ui::im::ImEditMessageWidget*)> prepare;
    } shots[] = {
        { "composer_empty", [](ui::im::ImEditMessageWidget*) {} },
        { "composer_emoji_focus",
            [&catalogue](ui::im::ImEditMessageWidget* e) {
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
        QWidget stage;
        auto* editor = new ui::im::ImEditMessageWidget;
        editor->editField()->setEmojiStorage(&catalogue);
        editor->setEmojiSize(20);
        composerShotStage(&stage, editor, QSize(560, 150));
        shot.prepare(editor);
        QTRY_VERIFY(editor->editField()->height() > 0);
        QTest::qWait(50);
        testsupport::saveShot(&stage, QString::fromLatin1(shot.name));
    }
}

TEST(ComposerShots, EmojiButtonVariants)
{
    testsupport::registerBundledFonts();
    QWidget stage;
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setSpacing(8);
    for (int variant = 0; variant < 8; ++variant) {
        auto* button = ui::widgets::createOpenPickerButton(row);
        button->setVariant(variant);
        layout->addWidget(button);
    }
    auto* image = ui::widgets::createOpenImageSelectButton(row);
    layout->addWidget(image);
    auto* gift = ui::widgets::createSendGiftButton(row);
    layout->addWidget(gift);
    composerShotStage(&stage, row, QSize(460, 60));
    QTest::qWait(50);
    testsupport::saveShot(&stage, QStringLiteral("emoji_button_variants"));
}

TEST(ComposerShots, SendImageOverTheConversation)
{
    testsupport::registerBundledFonts();
    QTemporaryDir dir;
    const struct
    {
        const char* name;
        QSize size;
        QImageIOHandler::Transformations turn;
        const char* file;
    } shots[] = {
        { "send_image_wide", QSize(1600, 700), {}, "wide.png" },
        { "send_image_rotated_tall", QSize(300, 600), QImageIOHandler::TransformationRotate90, "turned.jpg" },
    };
    for (const auto& shot : shots) {
        QImage picture(shot.size, QImage::Format_RGB32);
        picture.fill(QColor(0x59, 0xBA, 0xFF));
        {
            QPainter painter(&picture);
            painter.fillRect(0, 0, shot.size.width() / 3, shot.size.height() / 3, QColor(0xE0, 0x24, 0x5E));
            painter.setPen(Qt::white);
            QFont f = painter.font();
            f.setPixelSize(shot.size.height() / 6);
            painter.setFont(f);
            painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("TOP"));
        }
        const QString path = dir.filePath(QString::fromLatin1(shot.file));
        QImageWriter writer(path);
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
        QPointer<ui::zez::SendImageConfirmation> guard(overlay);
        overlay->showOver(&window);
        QTRY_VERIFY(overlay->isVisible());
        QTRY_VERIFY(!overlay->isPreparingPreview());
        ASSERT_FALSE(overlay->preview().isNull());
        QTest::qWait(50);
        testsupport::saveShot(&window, QString::fromLatin1(shot.name));
        overlay->reject();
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
        QTest::qWait(50);
        testsupport::saveShot(&screen, QStringLiteral("blocked_screen"));
    }
    for (bool all : { true, false }) {
        QWidget stage;
        auto* holder = new QWidget;
        auto* row = new QHBoxLayout(holder);
        row->addStretch(1);
        auto* panel = new ui::im::ImWidgetButtonPanel;
        panel->setPeerName(QStringLiteral("bob"));
        panel->setAddZulButtonVisible(all);
        panel->setCallButtonVisible(all);
        row->addWidget(panel);
        composerShotStage(&stage, holder, QSize(300, 60));
        // White icons: on the conversation header's blue.
        QPalette blue = stage.palette();
        blue.setColor(QPalette::Window, QColor(0x18, 0x95, 0xD2));
        stage.setPalette(blue);
        QTest::qWait(50);
        testsupport::saveShot(&stage, QString::fromLatin1(all ? "header_buttons_all" : "header_buttons_menu_gift"));
    }
}

} // namespace
