#include "ui/im/ImEditMessageWidget.h"

#include "diduda/FlatButton.h"
#include "diduda/IconedButton.h"
#include "diduda/base/StateColors.h"
#include "ui/controls/EmojiTextEdit.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/MessageEditWidgets.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QTextCursor>
#include <QTimer>

#include <algorithm>

namespace ui::im {

using helpers::dpiScaledX;
using helpers::dpiScaledY;

ImEditMessageWidget::ImEditMessageWidget(QWidget* parent)
    : QWidget(parent)
    , sendGiftButton_(widgets::createSendGiftButton(this))
    , emojiButton_(widgets::createEmojiPickerButton(this))
    , editField_(widgets::createMessageEditField(this))
    , saveButton_(widgets::createSaveButton(this))
{
    setObjectName(QStringLiteral("ImEditMessageWidget"));
    sendGiftButton_->setObjectName(QStringLiteral("ImEditSendGiftButton"));
    emojiButton_->setObjectName(QStringLiteral("ImEditEmojiButton"));
    editField_->setObjectName(QStringLiteral("ImEditField"));
    editField_->setAccessibleName(QStringLiteral("Send message"));
    saveButton_->setObjectName(QStringLiteral("ImEditSaveButton"));
    saveButton_->hide();
    setMinimumHeight(dpiScaledY(50));
    setFocusProxy(editField_);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(10, 7, 6, 7)));
    layout->setSpacing(dpiScaledX(4));
    layout->addWidget(sendGiftButton_, 0, Qt::AlignBottom);
    layout->addWidget(emojiButton_, 0, Qt::AlignBottom);
    layout->addWidget(editField_, 1, Qt::AlignVCenter);
    layout->addWidget(saveButton_, 0, Qt::AlignVCenter);

    connect(editField_, &controls::EmojiTextEdit::returnPressed, this, &ImEditMessageWidget::onReturnPressed);
    connect(saveButton_, &diduda::FlatButton::clicked, this, &ImEditMessageWidget::saveButtonClicked);
    connect(sendGiftButton_, &diduda::IconedButton::clicked, this, &ImEditMessageWidget::sendGiftButtonClicked);
    connect(emojiButton_, &diduda::IconedButton::clicked, this, &ImEditMessageWidget::emojiButtonClicked);
    connect(editField_, &controls::EmojiTextEdit::stateChanged, this, qOverload<>(&QWidget::update));
    connect(editField_, &controls::EmojiTextEdit::sizeHintChanged, this, &ImEditMessageWidget::updateHeight);
    retranslate();
    updateHeight();
}

ImEditMessageWidget::~ImEditMessageWidget() = default;

QString ImEditMessageWidget::text() const
{
    return editField_->text();
}

void ImEditMessageWidget::setText(const QString& text)
{
    editField_->setText(text);
    editField_->moveCursor(QTextCursor::End);
}

void ImEditMessageWidget::clear()
{
    editField_->clear();
}

void ImEditMessageWidget::setSaveButtonVisible(bool visible)
{
    saveButton_->setVisible(visible);
}

bool ImEditMessageWidget::isSaveButtonVisible() const
{
    return !saveButton_->isHidden();
}

void ImEditMessageWidget::setPeerDisplayName(const QString& name)
{
    peerDisplayName_ = name;
    retranslate();
}

void ImEditMessageWidget::insertEmoji(const duzi::emojione::Emoji* emoji)
{
    editField_->insertEmoji(emoji);
    editField_->setFocus();
}

void ImEditMessageWidget::setTextFont(const QFont& font)
{
    editField_->setFont(font);
    updateHeight();
}

void ImEditMessageWidget::setEmojiSize(int size)
{
    editField_->setEmojiSize(size);
}

void ImEditMessageWidget::setTextColor(const std::optional<QColor>& color)
{
    textColor_ = color;
    const QColor normal = color.value_or(QColor(26, 29, 31, 229));
    const QColor disabled(0xCC, 0xCC, 0xCC);
    diduda::StateColors colors;
    colors.setColors(0, normal, normal, normal, disabled);
    colors.setColors(1, normal, normal, normal, disabled);
    colors.setColors(2, disabled, disabled, disabled, disabled);
    editField_->setTextColors(colors);
}

void ImEditMessageWidget::onReturnPressed()
{
    if (isSaveButtonVisible()) {
        emit saveButtonClicked();
        return;
    }
    const QString typed = text();
    // Blank lines are not messages; what was typed stays for the user to finish.
    if (typed.trimmed().isEmpty())
        return;
    editField_->clear();
    emit sendingMessage(typed);
}

void ImEditMessageWidget::updateHeight()
{
    const int field = std::clamp(editField_->sizeHint().height(), dpiScaledY(26), dpiScaledY(112));
    editField_->setFixedHeight(field);
    const QMargins margins = layout()->contentsMargins();
    setFixedHeight(std::max(dpiScaledY(50), field + margins.top() + margins.bottom()));
}

void ImEditMessageWidget::retranslate()
{
    editField_->setPlaceholderText(QCoreApplication::translate("InstantMessage", "Write a message..."));
    // A nickname is the peer's own text: a tool tip would read it as markup.
    sendGiftButton_->setToolTip(peerDisplayName_.isEmpty()
            ? QCoreApplication::translate("InstantMessage", "Send a gift")
            : QCoreApplication::translate("InstantMessage", "Send a gift to %1").arg(peerDisplayName_.toHtmlEscaped()));
    saveButton_->setText(QCoreApplication::translate("InstantMessage", "Save"));
}

void ImEditMessageWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(widgets::messageEditBorderColor(editField_));
    pen.setWidth(dpiScaledX(2));
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const QRect frame = rect().marginsRemoved(helpers::dpiScaledMargins(QMargins(6, 4, 6, 4)));
    painter.drawRoundedRect(frame, helpers::dpiScaledXF(2), helpers::dpiScaledYF(2));
}

void ImEditMessageWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

} // namespace ui::im
