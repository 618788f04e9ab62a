/*
 * Configures a flat button as a checkable tab whose background follows its checked state. Two
 * colour sets are registered under variants 1 (on) and 0 (off), and the toggled signal switches
 * between them.
 */
#include "ui/widgets/PickerTabButton.h"

#include "diduda/base/StateColors.h"
#include "ui/helpers/Dpi.h"

namespace ui::widgets {

PickerTabButton::PickerTabButton(bool sticker, QWidget* parent)
    : diduda::FlatButton(parent)
{
    setBorderVisible(false);
    setBackgroundVisible(true);
    setCheckable(true);
    setIconVisible(true);
    setFixedSize(helpers::dpiScaledSize(QSize(158, 31)));
    // About half the height of 31, which gives the tab rounded ends.
    setBorderRadius(helpers::dpiScaledY(15));
    setIcon(sticker ? QStringLiteral(":/resources/images/common/picker_sticker_tab_icon")
                    : QStringLiteral(":/resources/images/common/picker_emoji_tab_icon"));
    diduda::StateColors background;
    const QColor on(26, 29, 31, 38);
    background.setColors(1, on, on, on, on);
    background.setColors(0, Qt::white, Qt::white, Qt::white, Qt::white);
    setBackgroundColors(background);
    setAnimationDuration(0);
    // toggled is emitted on a change and not for the initial state, so the unchecked look has to
    // be chosen here.
    setVariant(0);
    connect(this, &diduda::BaseButton::toggled, this, [this](bool checked) { setVariant(checked ? 1 : 0); });
}

} // namespace ui::widgets
