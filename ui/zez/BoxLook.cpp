/*
 * Builds the pieces of a message card with shared fonts, colours and scaled sizes. cardLayout
 * prepares the card itself, the label functions make its texts, and both button functions start
 * from boxButton and add only their colours and fill.
 */
#include "ui/zez/BoxLook.h"

#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "duzi/display/Colors.h"
#include "duzi/display/DisplayScale.h"
#include "duzi/display/Fonts.h"
#include "ui/style/Presets.h"

#include <QVBoxLayout>

namespace ui::zez::boxlook {

QVBoxLayout* cardLayout(QWidget* card)
{
    card->setFixedWidth(dpiScaledX(kCardWidth));
    // Constructing the layout on the card installs it there, so the card must not have one yet,
    // and the card owns it. The side margins leave 400 - 30 - 30 = 340 unscaled units for the
    // content.
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(dpiScaledMargins(QMargins(30, 28, 30, 24)));
    // No automatic gaps: each card adds its own spacing between parts.
    layout->setSpacing(0);
    return layout;
}

diduda::PlainText* titleLabel(QWidget* parent)
{
    auto* label = new diduda::PlainText(parent);
    label->setFont(robotoLightFontPt(16));
    label->setTextColor(blackAlpha180());
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

diduda::PlainText* bodyLabel(QWidget* parent)
{
    auto* label = new diduda::PlainText(parent);
    label->setFont(robotoLightFontPt(10));
    label->setTextColor(blackAlpha180());
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

namespace {

diduda::FlatButton* boxButton(const QString& text, QWidget* parent)
{
    auto* b = new diduda::FlatButton(text, parent);
    b->setBorderVisible(true);
    // Half the height of 23, which rounds the ends fully. The cast cuts the fraction: 11.5 becomes
    // 11.
    b->setBorderRadius(static_cast<int>(dpiScaledXF(11.5)));
    b->setFont(robotoLightFontPt(10));
    b->setFixedHeight(dpiScaledY(23));
    b->setMinimumWidth(dpiScaledX(101));
    b->setContentsMargins(dpiScaledMargins(QMargins(14, 0, 14, 0)));
    // Tab reaches every answer of a card, and the ring shows which one Return takes.
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

} // namespace

diduda::FlatButton* button(const QString& text, QWidget* parent)
{
    diduda::FlatButton* b = boxButton(text, parent);
    b->setBackgroundColors(style::messageBoxPrimaryBackgroundColors());
    b->setBorderColors(style::messageBoxPrimaryBorderColors());
    b->setTextColors(style::messageBoxPrimaryTextColors());
    b->setBackgroundVisible(true);
    return b;
}

diduda::FlatButton* secondaryButton(const QString& text, QWidget* parent)
{
    diduda::FlatButton* b = boxButton(text, parent);
    b->setBorderColors(style::messageBoxSecondaryBorderColors());
    b->setTextColors(style::messageBoxSecondaryTextColors());
    // Without a fill the card shows through, leaving only outline and text.
    b->setBackgroundVisible(false);
    return b;
}

} // namespace ui::zez::boxlook
