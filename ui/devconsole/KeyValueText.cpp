#include "ui/devconsole/KeyValueText.h"

#include "core/utils/EventSpy.h"
#include "diduda/IconedButton.h"
#include "ui/helpers/Dpi.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace ui::widgets {

KeyValueText::KeyValueText(QWidget* parent)
    : QWidget(parent)
{
    copyButton_ = new diduda::IconedButton(QStringLiteral(":/resources/images/developer/dev_tools_copy_button"), this);
    copyButton_->setFixedSize(helpers::dpiScaledSize(QSize(18, 18)));
    keyLabel_ = new QLabel(this);
    keyLabel_->setTextFormat(Qt::PlainText);
    valueEdit_ = new QLineEdit(this);
    valueEdit_->setReadOnly(true);
    actionButton_ = new QPushButton(QStringLiteral("Test"), this);
    actionButton_->hide();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(helpers::dpiScaledX(2));
    layout->addWidget(copyButton_);
    layout->addWidget(keyLabel_);
    layout->addWidget(valueEdit_);
    layout->addWidget(actionButton_, 0, Qt::AlignRight);

    connect(valueEdit_, &QLineEdit::textEdited, this, &KeyValueText::valueChanged);
    connect(actionButton_, &QPushButton::clicked, this, &KeyValueText::actionButtonClicked);
    // After Qt's own focus handling, which would otherwise place the cursor over the selection.
    auto* focusSpy = new brevont::utils::EventSpy(valueEdit_, QEvent::FocusIn);
    QPointer<QLineEdit> edit(valueEdit_);
    connect(focusSpy, &brevont::utils::EventSpy::received, this, [edit] {
        QTimer::singleShot(0, edit, [edit] {
            if (edit)
                edit->selectAll();
        });
    });
    connect(this, &QObject::destroyed, focusSpy, &QObject::deleteLater);
    connect(copyButton_, &diduda::IconedButton::clicked, this,
        [this] { QGuiApplication::clipboard()->setText(valueEdit_->text(), QClipboard::Clipboard); });
}

KeyValueText::KeyValueText(const QString& key, QWidget* parent)
    : KeyValueText(parent)
{
    setKey(key);
}

void KeyValueText::setKey(const QString& key)
{
    keyLabel_->setText(key);
}

void KeyValueText::setValue(const QString& value)
{
    valueEdit_->setText(value);
}

void KeyValueText::setReadOnly(bool readOnly)
{
    valueEdit_->setReadOnly(readOnly);
}

void KeyValueText::setActionButtonVisible(bool visible)
{
    actionButton_->setVisible(visible);
}

} // namespace ui::widgets
