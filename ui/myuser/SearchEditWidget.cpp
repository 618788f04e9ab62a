#include "ui/myuser/SearchEditWidget.h"

#include "ui/helpers/Dpi.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace ui::controls {

using namespace ui::helpers;

SearchEditWidget::SearchEditWidget(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SearchEditWidget"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("ui--controls--SearchEditWidget { background: #FFFFFF; }"));
    edit_ = new QLineEdit(this);
    edit_->setObjectName(QStringLiteral("SearchEditWidget_Input"));
    edit_->setPlaceholderText(QCoreApplication::translate("General", "Search"));
    edit_->setStyleSheet(
        QStringLiteral("QLineEdit { border: 1px solid #D5D5D5; border-radius: %1px; padding: 0 %2px; "
                       "font-family: Roboto; font-size: %3px; color: #333333; }")
            .arg(dpiScaledX(4))
            .arg(dpiScaledX(6))
            .arg(dpiScaledY(13)));
    edit_->setFixedHeight(dpiScaledY(27));
    closeButton_ = new QToolButton(this);
    closeButton_->setObjectName(QStringLiteral("SearchEditWidget_CloseButton"));
    closeButton_->setText(QStringLiteral("\u2715"));
    closeButton_->setAutoRaise(true);
    closeButton_->setCursor(Qt::PointingHandCursor);
    closeButton_->setFixedSize(dpiScaledSize(QSize(22, 22)));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(dpiScaledMargins(QMargins(9, 6, 6, 6)));
    layout->setSpacing(dpiScaledX(4));
    layout->addWidget(edit_);
    layout->addWidget(closeButton_);
    connect(edit_, &QLineEdit::textEdited, this, &SearchEditWidget::textEdited);
    connect(edit_, &QLineEdit::returnPressed, this, &SearchEditWidget::enterKeyPressed);
    connect(closeButton_, &QToolButton::clicked, this, &SearchEditWidget::closed);
}

void SearchEditWidget::setAccessiblePrefix(const QString& prefix)
{
    const QString closeName = prefix + QStringLiteral(" Search Close Button");
    const QString inputName = prefix + QStringLiteral(" Search Input Field");
    closeButton_->setAccessibleName(closeName);
    closeButton_->setAccessibleDescription(closeName);
    edit_->setAccessibleName(inputName);
    edit_->setAccessibleDescription(inputName);
}

void SearchEditWidget::setMaxLength(int length)
{
    edit_->setMaxLength(length);
}

int SearchEditWidget::maxLength() const
{
    return edit_->maxLength();
}

void SearchEditWidget::clear()
{
    edit_->clear();
}

QString SearchEditWidget::text() const
{
    return edit_->text();
}

void SearchEditWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    edit_->setFocus();
}

} // namespace ui::controls
