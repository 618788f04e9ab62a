#include "ui/zez/BoxLook.h"

#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "duzi/display/Colors.h"
#include "duzi/display/DisplayScale.h"
#include "duzi/display/Fonts.h"

#include <QVBoxLayout>

namespace ui::zez::boxlook {

QVBoxLayout* cardLayout(QWidget* card)
{
    card->setFixedWidth(dpiScaledX(kCardWidth));
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(dpiScaledMargins(QMargins(30, 28, 30, 24)));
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

diduda::FlatButton* button(const QString& text, QWidget* parent)
{
    auto* b = new diduda::FlatButton(text, parent);
    b->setBackgroundColors(diduda::StateColors(QColor::fromRgba(0x00FFFFFF), QColor::fromRgba(0xFF71c5ff),
        QColor::fromRgba(0xFF51b0f2), QColor::fromRgba(0x00FFFFFF)));
    b->setTextColors(diduda::StateColors(QColor::fromRgba(0xFF59baff), QColor::fromRgba(0xFFFFFFFF),
        QColor::fromRgba(0xFFFFFFFF), QColor::fromRgba(0xFFFFFFFF)));
    b->setBorderColors(diduda::StateColors(QColor::fromRgba(0xFF98d5f1)));
    b->setBorderVisible(true);
    b->setBackgroundVisible(true);
    b->setBorderRadius(static_cast<int>(dpiScaledXF(11.5)));
    b->setFont(robotoLightFontPt(10));
    b->setFixedHeight(dpiScaledY(23));
    b->setMinimumWidth(dpiScaledX(101));
    b->setContentsMargins(dpiScaledMargins(QMargins(14, 0, 14, 0)));
    return b;
}

} // namespace ui::zez::boxlook
