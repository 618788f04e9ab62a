/*
 * Builds the text box and buttons of a message composer and supplies their shared colours and
 * sizes. Two local helpers do the common work: one fills a colour table from an enabled and a
 * disabled colour, the other makes an icon button with the shared cursor, focus and animation
 * settings. The factories add what differs, such as the icon and its size. Nothing is remembered
 * between calls, and a widget made here belongs to the parent passed in.
 */
#include "ui/widgets/MessageEditWidgets.h"

#include "diduda/FlatButton.h"
#include "diduda/IconedButton.h"
#include "duzi/display/Fonts.h"
#include "ui/controls/EmojiTextEdit.h"
#include "ui/helpers/Dpi.h"
#include "ui/zez/UserAttention.h"

#include <QFont>

namespace ui::widgets {

using namespace ui::helpers;

namespace {

// Groups 0 and 1 get the enabled colour in all four slots and group 2 the disabled one, so the
// colour changes with the group and not with the slot.
diduda::StateColors messageEditTable(const QColor& enabled, const QColor& disabled)
{
    diduda::StateColors colors;
    colors.setColors(0, enabled, enabled, enabled, enabled);
    colors.setColors(1, enabled, enabled, enabled, enabled);
    colors.setColors(2, disabled, disabled, disabled, disabled);
    return colors;
}

diduda::IconedButton* messageEditIconButton(const QString& icon, QWidget* parent)
{
    auto* button = new diduda::IconedButton(icon, parent);
    button->setAnimationDuration(100);
    button->setCursor(Qt::PointingHandCursor);
    // Reached by Tab as by the pointer, ringed when reached so.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

} // namespace

diduda::StateColors messageEditTextColors()
{
    // An alpha of 229 out of 255 is about 90 per cent opaque; the placeholder uses the same dark
    // tone at 178, about 70 per cent, so it looks weaker than typed text.
    return messageEditTable(QColor(26, 29, 31, 229), QColor(QStringLiteral("#CCCCCC")));
}

diduda::StateColors messageEditPlaceholderColors()
{
    return messageEditTable(QColor(26, 29, 31, 178), QColor(QStringLiteral("#9a9a9a")));
}

ui::controls::EmojiTextEdit* createMessageTextEdit(QWidget* parent)
{
    auto* edit = new ui::controls::EmojiTextEdit(parent);
    // The widget and its content (below) share the limit of 112 scaled pixels. Change both
    // together: with the scroll bars off, nothing would show that text runs on beyond the visible
    // part.
    edit->setMaximumHeight(dpiScaledY(112));
    edit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    edit->setContentsMargins(0, 0, 0, 0);
    edit->setFont(robotoNormalFontPt(10));
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setWordWrap(true);
    edit->setMaximumContentHeight(dpiScaledY(112));
    edit->setTextColors(messageEditTextColors());
    edit->setPlaceholderColors(messageEditPlaceholderColors());
    // Creating the box also asks for the keyboard focus, so a window that makes several of these
    // ends up with the request of the last one.
    edit->setFocus();
    // A line left in a message box holds back every card nobody asked for, wherever the keyboard is.
    zez::UserAttention::registerTextField(edit);
    return edit;
}

diduda::IconedButton* createOpenPickerButton(QWidget* parent)
{
    auto* button = messageEditIconButton(QStringLiteral(":/resources/images/common/open_picker_button"), parent);
    button->setIconSize(dpiScaledSize(QSize(36, 36)));
    return button;
}

diduda::IconedButton* createSendGiftButton(QWidget* parent)
{
    // Sets no icon size, unlike the other two icon buttons, so this one keeps the button's own
    // default.
    return messageEditIconButton(QStringLiteral(":/resources/images/common/send_gift_button"), parent);
}

diduda::IconedButton* createOpenImageSelectButton(QWidget* parent)
{
    auto* button
        = messageEditIconButton(QStringLiteral(":/resources/images/common/open_image_select_dialog"), parent);
    button->setIconSize(dpiScaledSize(QSize(28, 36)));
    return button;
}

diduda::FlatButton* createSaveEditButton(QWidget* parent)
{
    auto* button = new diduda::FlatButton(parent);
    QFont font = robotoBoldFontPx(dpiScaledY(15));
    font.setBold(true);
    button->setFont(font);
    button->setFixedHeight(dpiScaledY(36));
    const QColor blue(24, 149, 210, 255);
    const QColor dark(17, 108, 153, 255);
    // The same blue at an alpha of 127, about half opaque.
    const QColor faded(24, 149, 210, 127);
    button->setBorderVisible(true);
    button->setBorderWidth(dpiScaledX(2));
    button->setBorderColors(diduda::StateColors(blue, dark, dark, faded));
    button->setBackgroundVisible(true);
    button->setBackgroundColors(diduda::StateColors(blue, dark, blue, faded));
    button->setTextColors(diduda::StateColors(Qt::white));
    button->setBorderRadius(dpiScaledXF(6.0));
    button->setAnimationDuration(100);
    // Leaves 19 scaled pixels on each side of the label; the button has no fixed width, so these
    // margins are part of what makes it wide.
    button->setTextContentsMargins(dpiScaledMargins(QMargins(19, 0, 19, 0)));
    // Maximum makes the size hint the upper limit of the width: a layout may squeeze the button
    // but won't stretch it past its label and margins.
    button->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QSize messageEditButtonSize()
{
    return dpiScaledSize(QSize(36, 36));
}

int messageEditButtonSpacing()
{
    return dpiScaledX(14);
}

QColor messageEditFrameColor(const QWidget* textEdit)
{
    // A null edit counts as disabled. The frame is black with an alpha of 25 when disabled, 51
    // when enabled and 127 with focus, or roughly 10, 20 and 50 per cent.
    if (!textEdit || !textEdit->isEnabled())
        return QColor(0, 0, 0, 25);
    return QColor(0, 0, 0, textEdit->hasFocus() ? 127 : 51);
}

} // namespace ui::widgets
