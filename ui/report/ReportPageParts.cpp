/*
 * Factory functions that give the report pages one look: buttons, the closing cross, plain texts
 * and labels with a link. Each creates a widget owned by the parent it is given, styles it and
 * returns it without text or layout, which are left to the page. Sizes are a point to watch:
 * margins and widths are passed as design pixels and scaled in here, while fonts come in already
 * scaled.
 */
#include "ui/report/ReportPageParts.h"

#include "diduda/FlatButton.h"
#include "diduda/IconedButton.h"
#include "diduda/PlainText.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "ui/style/Presets.h"
#include "ui/zez/LayeredWidget.h"

#include <QLabel>

namespace ui::report {

// Pass `textMargins` unscaled, or they are scaled twice. The primary look marks the button that
// moves a page on.
diduda::FlatButton* makeReportButton(QWidget* parent, bool primary, const QMargins& textMargins)
{
    auto* button = new diduda::FlatButton(parent);
    const int height = helpers::dpiScaledY(37);
    // Half the height turns the short sides into half circles: 37 gives 18 in integer division.
    button->setBorderRadius(height / 2);
    button->setFixedHeight(height);
    button->setTextContentsMargins(helpers::dpiScaledMargins(textMargins));
    button->setAnimationDuration(0);
    button->setContentAlignment(Qt::AlignCenter);
    button->setBackgroundVisible(true);
    button->setBorderVisible(true);
    if (primary) {
        button->setBackgroundColors(style::primaryButtonBackgroundColors());
        button->setBorderColors(style::primaryButtonBorderColors());
        button->setTextColors(style::primaryButtonTextColors());
    } else {
        button->setBackgroundColors(style::outlinedButtonBackgroundColors());
        button->setBorderColors(style::outlinedButtonBorderColors());
        button->setTextColors(style::outlinedButtonTextColors());
    }
    button->setFont(robotoNormalFontPx(helpers::dpiScaledY(15)));
    button->setCursor(Qt::PointingHandCursor);
    // Reached with Tab, so that a report can be made without a mouse.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

diduda::IconedButton* makeReportCloseButton(zez::LayeredWidget* page)
{
    // The page is both parent and receiver, so neither the button nor the connection outlives it.
    auto* button
        = new diduda::IconedButton(QStringLiteral(":/resources/images/common/report_button_close"), page);
    button->setCursor(Qt::PointingHandCursor);
    // The button has an icon and no text, so a screen reader needs this name.
    button->setAccessibleName(QStringLiteral("Close (X) Button"));
    // A keyboard user closes the card from it too, not only with Escape.
    button->setFocusPolicy(Qt::TabFocus);
    QObject::connect(button, &diduda::IconedButton::clicked, page, &zez::LayeredWidget::reject);
    return button;
}

diduda::PlainText* makeReportText(QWidget* parent, const QFont& font, const QColor& color)
{
    auto* text = new diduda::PlainText(parent);
    // Room names, nicknames and the service's messages go in here.
    text->setTextFormat(Qt::PlainText);
    text->setFont(font);
    text->setTextColor(color);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft);
    return text;
}

// What is set here later is parsed as HTML, so the pages give it just translated sentences with
// their own anchor. Names and typed text belong in makeReportText. Links are not opened by the
// label itself: linkActivated tells the page.
QLabel* makeReportLinkLabel(QWidget* parent, int fixedWidth, const QColor& textColor)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::RichText);
    label->setFixedWidth(helpers::dpiScaledX(fixedWidth));
    label->setWordWrap(true);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
    label->setFont(robotoNormalFontPx(helpers::dpiScaledY(15)));
    label->setContentsMargins(0, 0, 0, 0);
    label->setAlignment(Qt::AlignLeft);
    label->setCursor(Qt::ArrowCursor);
    QPalette palette = label->palette();
    // The pages repeat this colour inline in their anchors, so a change here has to be made there
    // too.
    palette.setColor(QPalette::Active, QPalette::Link, QColor(QStringLiteral("#5AB9FB")));
    palette.setColor(QPalette::WindowText, textColor);
    label->setPalette(palette);
    return label;
}

} // namespace ui::report
