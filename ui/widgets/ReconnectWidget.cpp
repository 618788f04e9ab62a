/*
 * Builds an application-modal panel with a spinner, a title, an explanation and two buttons, all
 * in the constructor. The buttons do nothing themselves: their clicks are passed on as signals,
 * and the owner decides what hiding or exiting means. No child pointers are kept afterwards; the
 * texts and buttons carry object names by which they can be found. The three overrides answer with
 * constants, whatever state the panel is in.
 */
#include "ui/widgets/ReconnectWidget.h"

#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "diduda/Spinner.h"
#include "diduda/base/StateColors.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace ui::widgets {

namespace {

// A row holding one widget centred, 35 pixels in from each side.
QHBoxLayout* centredRow(QWidget* widget)
{
    // The row is made without a parent and gets one when it is added to the main layout. The equal
    // stretches on both sides are what centres the widget.
    auto* row = new QHBoxLayout();
    row->setContentsMargins(
        helpers::dpiScaledX(35), helpers::dpiScaledY(0), helpers::dpiScaledX(35), helpers::dpiScaledY(0));
    row->setSpacing(0);
    row->addStretch();
    row->addWidget(widget);
    row->addStretch();
    return row;
}

// Gives both buttons the same look, so that they differ just in text and object name. The name is
// set here because the caller keeps the button in a local variable only.
diduda::FlatButton* reconnectButton(const QString& text, const QString& objectName, QWidget* parent)
{
    auto* button = new diduda::FlatButton(text, parent);
    button->setObjectName(objectName);
    // Eight-digit colours put the alpha first: #00FFFFFF is fully transparent, so the button shows
    // no fill in the first and last slot, while the two in the middle are opaque blues.
    button->setBackgroundColors(diduda::StateColors(
        QColor("#00FFFFFF"), QColor("#FF71c5ff"), QColor("#FF51b0f2"), QColor("#00FFFFFF")));
    button->setTextColors(diduda::StateColors(
        QColor("#FF59baff"), QColor("#FFFFFFFF"), QColor("#FFFFFFFF"), QColor("#FFFFFFFF")));
    button->setBorderColors(diduda::StateColors(QColor("#FF98d5f1")));
    // Half the height of 23 set below, which makes the ends semicircles; change the two together.
    button->setBorderRadius(helpers::dpiScaledXF(11.5));
    button->setFont(robotoLightFontPt(10));
    button->setFixedHeight(helpers::dpiScaledY(23));
    button->setMinimumWidth(helpers::dpiScaledX(101));
    return button;
}

} // namespace

ReconnectWidget::ReconnectWidget()
{
    // Blocks input to the application's other windows while the panel is shown as a window.
    setWindowModality(Qt::ApplicationModal);
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    setObjectName(QStringLiteral("ReconnectWidget"));
    // The width may vary between 404 and 504 scaled pixels. The lower limit less the row margins
    // of 35 on each side leaves 334, enough for the explanation at its full width of 300.
    setMinimumWidth(helpers::dpiScaledX(404));
    setMaximumWidth(helpers::dpiScaledX(504));

    const QColor textColor(0, 0, 0, 180);
    auto* spinner = new diduda::Spinner(1, QColor(QStringLiteral("#DFDFDF")), Qt::transparent, this);

    auto* title = new diduda::PlainText(this);
    title->setObjectName(QStringLiteral("ReconnectWidget_Title"));
    title->setText(QCoreApplication::translate("General", "Reconnecting"));
    title->setTextColor(textColor);
    title->setFont(robotoLightFontPt(20));

    auto* text = new diduda::PlainText(this);
    text->setObjectName(QStringLiteral("ReconnectWidget_Text"));
    text->setText(QCoreApplication::translate(
        "General", "Hold tight while we attempt to get you back online and chatting."));
    // Wrapping and the width limit belong together: without wrapping, the sentence would be cut
    // off at the limit below.
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    text->setMaximumWidth(helpers::dpiScaledX(300));
    text->setTextColor(textColor);
    text->setFont(robotoLightFontPt(10));

    auto* hide = reconnectButton(QCoreApplication::translate("General", "Hide App"),
        QStringLiteral("ReconnectWidget_HideButton"), this);
    auto* close = reconnectButton(QCoreApplication::translate("General", "Exit Brevont"),
        QStringLiteral("ReconnectWidget_CloseAppButton"), this);
    // The two buttons stay together in the middle, 10 pixels apart, between equal stretches. At
    // their minimum widths they take 101 + 10 + 101 = 212 pixels, which fits the narrowest panel.
    auto* buttons = new QHBoxLayout();
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    buttons->addStretch();
    buttons->addWidget(hide);
    buttons->addSpacing(helpers::dpiScaledX(10));
    buttons->addWidget(close);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The stretches at the top and bottom share spare height equally, but the fixed gaps beside
    // them are 75 and 28. With spare height, the content therefore sits about (75 - 28) / 2 = 23.5
    // scaled pixels below the middle.
    layout->addStretch();
    layout->addSpacing(helpers::dpiScaledY(75));
    layout->addLayout(centredRow(spinner));
    layout->addSpacing(helpers::dpiScaledY(20));
    layout->addLayout(centredRow(title));
    layout->addSpacing(helpers::dpiScaledY(10));
    layout->addLayout(centredRow(text));
    layout->addSpacing(helpers::dpiScaledY(34));
    layout->addLayout(buttons);
    layout->addStretch();
    layout->addSpacing(helpers::dpiScaledY(28));

    // Signal connected to signal: the click is passed on, and the panel stays open until its owner
    // acts.
    connect(hide, &diduda::FlatButton::clicked, this, &ReconnectWidget::hideButtonClicked);
    connect(close, &diduda::FlatButton::clicked, this, &ReconnectWidget::closeButtonClicked);
}

ReconnectWidget::~ReconnectWidget() = default;

bool ReconnectWidget::handlesKeys() const
{
    return false;
}

bool ReconnectWidget::closesOtherOverlays() const
{
    return true;
}

bool ReconnectWidget::rejectsOnClose() const
{
    return false;
}

} // namespace ui::widgets
