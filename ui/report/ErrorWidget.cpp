/*
 * Builds the layered page that shows a report's error text with an Ok button and a close button.
 * The constructor creates the parts and lays them out, Ok calls accept(), and text() reads the
 * message back from its label.
 */
#include "ui/report/ErrorWidget.h"

#include "diduda/FlatButton.h"
#include "diduda/IconedButton.h"
#include "diduda/PlainText.h"
#include "duzi/display/Colors.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "ui/report/ReportPageParts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QVBoxLayout>

namespace ui::report {

// Holds plain pointers: the layouts make the widgets children of the page, which deletes them.
class ErrorWidgetPrivate : public QObject
{
public:
    diduda::IconedButton* closeButton = nullptr;
    diduda::PlainText* message = nullptr;
    diduda::FlatButton* okButton = nullptr;
    ErrorWidget* q = nullptr;
};

ErrorWidget::ErrorWidget(const QString& text)
    : d(std::make_unique<ErrorWidgetPrivate>())
{
    d->q = this;
    d->closeButton = makeReportCloseButton(this);
    d->message = makeReportText(this, robotoMediumFontPx(helpers::dpiScaledY(19)), blackAlpha230());
    d->message->setObjectName(QStringLiteral("reportErrorMessage"));
    d->message->setFixedWidth(helpers::dpiScaledX(386));
    d->message->setText(text);
    d->okButton = makeReportButton(this, true, QMargins(30, 0, 30, 0));
    d->okButton->setText(QCoreApplication::translate("General", "Ok"));
    connect(d->okButton, &diduda::FlatButton::clicked, this, &ErrorWidget::accept);

    auto* body = new QVBoxLayout();
    // The body's right margin adds to the outer one: 18 + 18 equals the left margin of 36, while
    // the close button stays 18 from the edge, all before scaling.
    body->setContentsMargins(helpers::dpiScaledMargins(QMargins(0, 0, 18, 0)));
    body->setSpacing(0);
    body->addWidget(d->message, 0, Qt::AlignLeft);
    body->addSpacing(helpers::dpiScaledY(20));
    body->addWidget(d->okButton, 0, Qt::AlignRight);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(36, 18, 18, 16)));
    layout->setSpacing(0);
    layout->addWidget(d->closeButton, 0, Qt::AlignRight);
    layout->addSpacing(helpers::dpiScaledY(2));
    layout->addLayout(body);
}

ErrorWidget::~ErrorWidget() = default;

QString ErrorWidget::text() const
{
    return d->message->text();
}

// A click beside the page must not dismiss the error before it is read.
bool ErrorWidget::closesOnOutsideClick() const
{
    return false;
}

bool ErrorWidget::handlesKeys() const
{
    return false;
}

void ErrorWidget::changeEvent(QEvent* event)
{
    // The Ok label is the only text looked up here; the message came from the caller and stays as
    // given.
    if (event->type() == QEvent::LanguageChange)
        d->okButton->setText(QCoreApplication::translate("General", "Ok"));
    zez::LayeredWidget::changeEvent(event);
}

} // namespace ui::report
