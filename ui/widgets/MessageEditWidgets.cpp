#include "ui/widgets/MessageEditWidgets.h"

#include "diduda/FlatButton.h"
#include "diduda/IconedButton.h"
#include "duzi/display/Fonts.h"
#include "ui/controls/EmojiTextEdit.h"
#include "ui/helpers/Dpi.h"

#include <QFont>

namespace ui::widgets {

using namespace ui::helpers;

diduda::IconedButton* createEmojiPickerButton(QWidget* parent)
{
    auto* button
        = new diduda::IconedButton(QStringLiteral(":/resources/images/common/open_picker_button"), parent);
    button->setAnimationDuration(100);
    button->setIconSize(dpiScaledSize(QSize(36, 36)));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

diduda::IconedButton* createSendGiftButton(QWidget* parent)
{
    auto* button
        = new diduda::IconedButton(QStringLiteral(":/resources/images/common/send_gift_button"), parent);
    button->setAnimationDuration(100);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

ui::controls::EmojiTextEdit* createMessageEditField(QWidget* parent)
{
    auto* field = new ui::controls::EmojiTextEdit(parent);
    field->setMaximumHeight(dpiScaledY(112));
    field->viewport()->setMaximumHeight(dpiScaledY(112));
    field->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    field->setContentsMargins(0, 0, 0, 0);
    field->setFrameShape(QFrame::NoFrame);
    field->setFont(robotoNormalFontPt(10));
    field->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    field->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    field->setWrapAnywhere(true);
    diduda::StateColors text;
    text.setColors(0, QColor(26, 29, 31, 229), QColor(26, 29, 31, 229), QColor(26, 29, 31, 229),
        QColor(0xCC, 0xCC, 0xCC));
    text.setColors(1, QColor(26, 29, 31, 229), QColor(26, 29, 31, 229), QColor(26, 29, 31, 229),
        QColor(0xCC, 0xCC, 0xCC));
    text.setColors(2, QColor(0xCC, 0xCC, 0xCC), QColor(0xCC, 0xCC, 0xCC), QColor(0xCC, 0xCC, 0xCC),
        QColor(0xCC, 0xCC, 0xCC));
    field->setTextColors(text);
    field->setBackgroundColors(diduda::StateColors(Qt::white));
    // The placeholder is drawn in the palette's placeholder colour: the second, paler set.
    QPalette palette = field->palette();
    palette.setColor(QPalette::PlaceholderText, QColor(26, 29, 31, 178));
    palette.setColor(QPalette::Disabled, QPalette::PlaceholderText, QColor(0x9A, 0x9A, 0x9A));
    field->setPalette(palette);
    field->setFocusPolicy(Qt::StrongFocus);
    return field;
}

diduda::FlatButton* createSaveButton(QWidget* parent)
{
    auto* button = new diduda::FlatButton(parent);
    button->setFixedHeight(dpiScaledY(36));
    QFont font = robotoBoldFontPx(dpiScaledY(15));
    font.setBold(true);
    button->setFont(font);
    const QColor blue(0x18, 0x95, 0xD2);
    const QColor dark(0x11, 0x6C, 0x99);
    QColor faded = blue;
    faded.setAlpha(127);
    button->setBorderVisible(true);
    button->setBorderWidth(dpiScaledX(2));
    button->setBorderColors(diduda::StateColors(blue, dark, dark, faded));
    button->setBackgroundVisible(true);
    button->setBackgroundColors(diduda::StateColors(blue, dark, blue, faded));
    button->setTextColors(diduda::StateColors(Qt::white));
    button->setBorderRadius(dpiScaledX(6));
    button->setAnimationDuration(100);
    button->setTextContentsMargins(dpiScaledMargins(QMargins(19, 0, 19, 0)));
    button->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QColor messageEditBorderColor(const QWidget* editField)
{
    if (!editField || !editField->isEnabled())
        return QColor(0, 0, 0, 25);
    return QColor(0, 0, 0, editField->hasFocus() ? 127 : 51);
}

} // namespace ui::widgets
