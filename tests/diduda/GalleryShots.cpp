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

// The gallery: every control of the library in each of its states, saved as pictures to compare
// with the design (./dev shots lists them).

namespace {

using testdiduda::GalleryPage;

class GalleryShots : public ::testing::Test
{
protected:
    // The designed look; a test that shows the look without a compositor says so itself.
    void SetUp() override { diduda::base::overrideTranslucentWindows(true); }
    void TearDown() override { diduda::base::overrideTranslucentWindows(std::nullopt); }

    // Lets every transition reach its end before a picture is taken.
    QWidget* settled(GalleryPage& page)
    {
        clock.advance(1000);
        clock.advance(1000);
        return page.settle();
    }

    testdiduda::ManualAnimationClock clock;
};

TEST_F(GalleryShots, PopupFrames)
{
    const struct
    {
        const char* name;
        bool shadow;
        bool arrow;
        diduda::Popup::ArrowSide side;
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
        testsupport::saveShot(popup.frame(), QString::fromLatin1(look.name));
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
    EXPECT_EQ(popup.frame()->geometry(), QRect(190, 190, 180, 80));
    EXPECT_EQ(popup.frame()->mask().boundingRect().top(), 3) << "the arrow's tip";
    EXPECT_FALSE(popup.frame()->mask().contains(QPoint(0, 0)));
    testsupport::saveShot(popup.frame(), QStringLiteral("popup-without-compositor"));
}

TEST_F(GalleryShots, PlainTextLabels)
{
    GalleryPage page(260);
    const QString longText = QStringLiteral("A caption longer than its label can show");
    const struct
    {
        Qt::Alignment alignment;
        const char* note;
    } fades[] = { { Qt::AlignLeft, "left: fades at the right" },
        { Qt::AlignRight, "right: fades at the left" }, { Qt::AlignHCenter, "centre: fades at both ends" },
        { Qt::AlignVCenter, "no horizontal flag: cut" } };
    for (const auto& fade : fades) {
        page.add(new QLabel(QString::fromLatin1(fade.note)));
        auto* label = page.add(new diduda::PlainText(longText));
        label->setTextColor(QColor(0, 0, 0, 204));
        label->setAlignment(fade.alignment);
        label->setFixedWidth(160);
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
    separator->setFixedHeight(1);
    testsupport::saveShot(page.settle(), QStringLiteral("plain-text"));
}

TEST_F(GalleryShots, ToolTips)
{
    diduda::PlainText host(QStringLiteral("hover me"));
    host.setToolTip(QStringLiteral("A short tip"));
    host.resize(100, 20);
    QHelpEvent request(QEvent::ToolTip, QPoint(5, 5), QPoint(300, 300));
    QApplication::sendEvent(&host, &request);
    QWidget* tip = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->windowType() == Qt::ToolTip)
            tip = w;
    }
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->pos(), QPoint(300, 322));
    testsupport::saveShot(tip, QStringLiteral("tool-tip-short"));
    if (testsupport::screenShotsAvailable())
        testsupport::saveScreenShot(QStringLiteral("tool-tip-on-screen"));
    tip->hide();

    diduda::ToolTip* longTip = new diduda::ToolTip();
    longTip->setText(
        QStringLiteral("A longer tip wraps at three hundred pixels, margins included, so that it "
                       "never grows wider than the design allows however much it says."));
    longTip->showAt(QPoint(100, 100));
    testsupport::saveShot(longTip->window(), QStringLiteral("tool-tip-wrapped"));
    longTip->hide();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

template <typename Make> QWidget* modeRow(const QString& caption, Make make)
{
    return testdiduda::galleryModeRow(caption, make);
}

TEST_F(GalleryShots, FlatButtons)
{
    GalleryPage page(600);
    page.add(new QLabel(QStringLiteral("normal / hover / pressed / disabled")));
    page.add(modeRow(QStringLiteral("text"), [](diduda::base::VisualState mode) {
        auto* button = new diduda::FlatButton(QStringLiteral("Join room"));
        button->setAnimationDuration(0);
        button->setState(diduda::ButtonState(0, mode));
        button->setFixedSize(button->sizeHint() + QSize(20, 12));
        return button;
    }));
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
    page.add(modeRow(QStringLiteral("no frame"), [](diduda::base::VisualState mode) {
        auto* button = new diduda::FlatButton(QStringLiteral("Cancel"));
        button->setAnimationDuration(0);
        button->setBorderVisible(false);
        button->setBackgroundVisible(false);
        button->setState(diduda::ButtonState(0, mode));
        button->setFixedSize(90, 32);
        return button;
    }));
    testsupport::saveShot(settled(page), QStringLiteral("flat-buttons"));
}

TEST_F(GalleryShots, IconsAndIconedButtons)
{
    GalleryPage page(600);
    page.add(new QLabel(QStringLiteral("normal / hover / pressed / disabled")));
    QStringList icons;
    QDirIterator it(QStringLiteral(":/assets"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!path.endsWith(QLatin1String(".svg")))
            icons << path;
    }
    icons.sort();
    for (const QString& path : icons) {
        page.add(modeRow(path.mid(2), [path](diduda::base::VisualState mode) {
            auto* button = new diduda::IconedButton(path);
            button->setAnimationDuration(0);
            button->setState(diduda::ButtonState(0, mode));
            return button;
        }));
    }
    page.add(modeRow(QStringLiteral("checkmark, checked"), [](diduda::base::VisualState mode) {
        auto* image = new diduda::MultiStateImageWidget(QStringLiteral(":/assets/checkmark"));
        image->setState(diduda::ButtonState(1, mode));
        return image;
    }));
    testsupport::saveShot(settled(page), QStringLiteral("icons"));
}

TEST_F(GalleryShots, ToolButtons)
{
    GalleryPage page(600);
    page.add(modeRow(QStringLiteral("tool button"), [](diduda::base::VisualState mode) {
        auto* button = new diduda::ToolButton(QStringLiteral(":/assets/tab_button_right_arrow"));
        button->setText(QStringLiteral("Room settings and more"));
        button->setState(diduda::ButtonState(0, mode));
        if (mode == diduda::base::VisualState::Disabled)
            button->setEnabled(false);
        button->setFixedHeight(button->sizeHint().height());
        return button;
    }));
    testsupport::saveShot(settled(page), QStringLiteral("tool-buttons"));
}

TEST_F(GalleryShots, Menus)
{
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
    menu.menu()->popup(QPoint(100, 100));
    menu.menu()->setActiveAction(hovered);
    testsupport::saveShot(menu.menu(), QStringLiteral("menu"));
    if (testsupport::screenShotsAvailable())
        testsupport::saveScreenShot(QStringLiteral("menu-on-screen"));
    menu.menu()->hide();
}

// The standard look of an input line edit on the screens.
diduda::LineEdit* inputLineEdit(const QString& text, const QString& placeholder)
{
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

TEST_F(GalleryShots, Edits)
{
    GalleryPage page(260);
    page.add(new QLabel(QStringLiteral("line edit: normal")));
    page.add(inputLineEdit(QStringLiteral("Typed text"), QString()));
    page.add(new QLabel(QStringLiteral("placeholder")));
    page.add(inputLineEdit(QString(), QStringLiteral("Search rooms")));
    page.add(new QLabel(QStringLiteral("hover")));
    auto* hovered = page.add(inputLineEdit(QStringLiteral("Under the pointer"), QString()));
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
    QApplication::setActiveWindow(&page);
    focused->setFocus();
    testsupport::saveShot(settled(page), QStringLiteral("edits"));
}

} // namespace
