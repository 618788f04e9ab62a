#include "ui/auth/EmailEdit.h"

#include "diduda/LineEdit.h"
#include "ui/auth/EmailEdit_p.h"
#include "ui/auth/helpers/AuthStyle.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/SvgImage.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>

namespace ui::auth {

using ui::helpers::dpiScaledSize;
using ui::helpers::dpiScaledX;
using ui::helpers::dpiScaledY;

EmailEditPrivate::EmailEditPrivate(EmailEdit* q)
    : QObject(q)
    , q(q)
{
    lineEdit = new diduda::LineEdit(q);
    lineEdit->setFont(helpers::authFieldFont());
    lineEdit->setBorderVisible(true);
    lineEdit->setBackgroundColors(diduda::StateColors(Qt::white));
    lineEdit->setFocusedBackgroundColors(diduda::StateColors(Qt::white));
    lineEdit->setTextColors(helpers::authFieldTextColors());
    lineEdit->setPlaceholderColors(helpers::authFieldPlaceholderColors());
    lineEdit->setBorderRadius(dpiScaledX(3));
    lineEdit->setFixedWidth(dpiScaledX(302));
    lineEdit->setFixedHeight(dpiScaledY(36));
    lineEdit->setContentsMargins(dpiScaledX(12), 0, dpiScaledX(6), 0);
    lineEdit->setAccessibleName(QStringLiteral("Email Address (Text Box)"));
    lineEdit->setAccessibleDescription(QStringLiteral("Email Address (Text Box)"));
    lineEdit->setBorderColors(helpers::authFieldBorderColors());
    lineEdit->setFocusedBorderColors(helpers::authFieldFocusedBorderColors());

    validMark = new ui::widgets::SvgImage(QStringLiteral(":/resources/images/common/auth_input_valid.svg"),
        dpiScaledSize(QSize(10, 8)), lineEdit);
    validMark->hide();

    connect(lineEdit, &QLineEdit::textChanged, q, [this] { emit this->q->emailChanged(this->q->email()); });
    connect(lineEdit, &QLineEdit::returnPressed, q, &EmailEdit::returnPressed);

    auto* layout = new QHBoxLayout(q);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(lineEdit, 0, Qt::AlignRight);

    q->setFocusProxy(lineEdit);
    retranslate();
}

void EmailEditPrivate::retranslate()
{
    lineEdit->setPlaceholderText(QCoreApplication::translate("General", "Email address"));
}

EmailEdit::EmailEdit(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<EmailEditPrivate>(this))
{
}

EmailEdit::~EmailEdit() = default;

QString EmailEdit::email() const
{
    return d->lineEdit->text().trimmed();
}

void EmailEdit::clear()
{
    d->lineEdit->clear();
}

void EmailEdit::setError(bool error)
{
    d->lineEdit->setBorderColors(error ? helpers::authFieldErrorBorderColors() : helpers::authFieldBorderColors());
    d->lineEdit->setFocusedBorderColors(
        error ? helpers::authFieldErrorFocusedBorderColors() : helpers::authFieldFocusedBorderColors());
}

void EmailEdit::setValidMarkVisible(bool visible)
{
    d->validMark->setVisible(visible);
    if (visible)
        d->validMark->raise();
}

void EmailEdit::showEvent(QShowEvent* event)
{
    d->validMark->move(d->lineEdit->width() - dpiScaledX(26), dpiScaledY(15));
    QWidget::showEvent(event);
}

void EmailEdit::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

} // namespace ui::auth
