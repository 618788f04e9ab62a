/*
 * Builds the styled pieces that banners are put together from: icon, close button, text and text
 * button, along with the two background colours. The factories create each widget under the given
 * parent, which then owns it by Qt's parent rule, and leave placing it to the caller. Sizes are
 * passed in unscaled, since the factories apply the DPI scaling themselves.
 */
#include "ui/widgets/BannerParts.h"

#include "diduda/FlatButton.h"
#include "diduda/IconedButton.h"
#include "diduda/PlainText.h"
#include "duzi/display/Fonts.h"
#include "duzi/svg/CachedSvgPixmap.h"
#include "ui/helpers/Dpi.h"

#include <QLabel>

namespace ui::widgets::banner {

namespace {

// QColor reads eight hex digits as #AARRGGBB, so `#7Fffffff` is white with alpha 127 and
// `#00ffffff` is fully transparent.
QColor bannerPartColor(const char* name)
{
    return QColor(QLatin1String(name));
}

} // namespace

// The same colour appears in makeTextButton() as `#6ccbbf` (6c = 108, cb = 203, bf = 191), so
// change both together.
QColor stripColor()
{
    return QColor(108, 203, 191, 255);
}

QColor cardColor()
{
    return bannerPartColor("#5fdb90");
}

QLabel* makeIcon(const char* path, QSize size, QWidget* parent)
{
    auto* icon = new QLabel(parent);
    // From here on `size` is the scaled size, used for the label and the rendered picture alike so
    // that the two match.
    size = ui::helpers::dpiScaledSize(size);
    icon->setFixedSize(size);
    icon->setPixmap(cachedSvgPixmap(QLatin1String(path), size, Qt::transparent));
    return icon;
}

diduda::IconedButton* makeCloseButton(const char* path, QSize size, QWidget* parent)
{
    auto* close = new diduda::IconedButton(QLatin1String(path), parent);
    close->setFixedSize(ui::helpers::dpiScaledSize(size));
    close->setIconSize(close->imageSize());
    close->setCursor(Qt::PointingHandCursor);
    return close;
}

diduda::PlainText* makeText(bool wrap, QWidget* parent)
{
    auto* text = new diduda::PlainText(parent);
    // Cast texts come from the server: never let them turn into markup.
    text->setTextFormat(Qt::PlainText);
    text->setTextColor(bannerPartColor("#ffffff"));
    text->setFont(robotoNormalFontPt(10));
    text->setWordWrap(wrap);
    return text;
}

diduda::FlatButton* makeTextButton(ButtonColors colors, bool capWidth, QWidget* parent)
{
    auto* button = new diduda::FlatButton(parent);
    button->setFont(robotoNormalFontPt(10));
    button->setContentsMargins(ui::helpers::dpiScaledMargins(QMargins(15, 0, 15, 0)));
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    button->setFixedHeight(ui::helpers::dpiScaledY(23));
    button->setMinimumWidth(ui::helpers::dpiScaledX(71));
    // With the cap the width stays between 71 and 141 units before scaling, however long the text
    // is.
    if (capWidth)
        button->setMaximumWidth(ui::helpers::dpiScaledX(141));
    // 11 is just under half the height of 23, which makes the ends almost half circles.
    button->setBorderRadius(ui::helpers::dpiScaledX(11));
    button->setBorderVisible(true);
    button->setBackgroundVisible(true);
    const auto c = bannerPartColor;
    if (colors == ButtonColors::OnCard) {
        // The first background equals cardColor(), so in that state only the border and the text
        // stand out from the card; a new card colour has to be repeated here.
        button->setBackgroundColors(
            diduda::StateColors(c("#5fdb90"), c("#ffffff"), c("#56cf86"), c("#7Fffffff")));
        button->setBorderColors(
            diduda::StateColors(c("#C0ffffff"), c("#ffffff"), c("#56cf86"), c("#7Fffffff")));
        button->setTextColors(diduda::StateColors(c("#ffffff"), c("#5fdb90"), c("#ffffff"), c("#6ccbbf")));
    } else {
        // The first background has alpha 0, so whatever lies behind the button shows through it.
        button->setBackgroundColors(
            diduda::StateColors(c("#00ffffff"), c("#ffffff"), c("#D8ffffff"), c("#7Fffffff")));
        button->setBorderColors(
            diduda::StateColors(c("#C0ffffff"), c("#ffffff"), c("#D8ffffff"), c("#7Fffffff")));
        button->setTextColors(diduda::StateColors(c("#ffffff"), c("#6ccbbf"), c("#6ccbbf"), c("#6ccbbf")));
    }
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace ui::widgets::banner
