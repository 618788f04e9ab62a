/*
 * Builds the closing page of a report: a close button, a heading, two paragraphs and a button that
 * ends the page. The constructor creates and lays out the children, then has retranslate() fill in
 * their texts; changeEvent() calls the same function when the language changes. A click on the
 * link in the first paragraph leaves as termsClicked(), so the page itself opens nothing.
 */
#include "ui/report/ThankYouWidget.h"

#include "diduda/FlatButton.h"
#include "diduda/IconedButton.h"
#include "diduda/PlainText.h"
#include "duzi/display/Colors.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "ui/report/ReportPageParts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace ui::report {

class ThankYouWidgetPrivate : public QObject
{
public:
    diduda::IconedButton* closeButton = nullptr;
    diduda::PlainText* title = nullptr;
    QLabel* review = nullptr;
    QLabel* privacy = nullptr;
    diduda::FlatButton* okButton = nullptr;
    ThankYouWidget* q = nullptr;

    // Sets the texts for both construction and a language change, so the two can't drift apart.
    // The title, both labels and the button must exist before it runs.
    void retranslate()
    {
        title->setText(QCoreApplication::translate("Report", "Thank you!"));
        // The link's tags go in as %1 and %2, so a translation can place the link freely without
        // carrying its markup.
        review->setText(QCoreApplication::translate("Report",
            "We will review your complaint as soon as possible and, if we find a violation of our %1Terms of "
            "Service (TOS)%2, we will take the appropriate actions.")
                            .arg(QStringLiteral(
                                     "<a href=\"show_terms\" style=\"text-decoration: none; color: #5AB9FB;\">"),
                                QStringLiteral("</a>")));
        privacy->setText(QCoreApplication::translate("Report",
            "Because we highly regard our members\u2019 privacy, Brevont will not contact you regarding the "
            "outcome of this report."));
        okButton->setText(QCoreApplication::translate("General", "Ok"));
    }
};

ThankYouWidget::ThankYouWidget()
    : d(std::make_unique<ThankYouWidgetPrivate>())
{
    d->q = this;
    d->closeButton = makeReportCloseButton(this);
    d->title = makeReportText(this, robotoMediumFontPx(helpers::dpiScaledY(19)), blackAlpha230());
    d->review = makeReportLinkLabel(this, 376, blackAlpha153());
    connect(d->review, &QLabel::linkActivated, this, &ThankYouWidget::termsClicked);
    d->privacy = makeReportLinkLabel(this, 376, blackAlpha153());
    d->okButton = makeReportButton(this, true, QMargins(30, 0, 30, 0));
    // Ok ends the page through reject(); WidgetController doesn't read this page's result, so
    // nothing depends on it.
    connect(d->okButton, &diduda::FlatButton::clicked, this, &ThankYouWidget::reject);

    auto* body = new QVBoxLayout();
    // This 18 adds to the outer right margin of 20: text and Ok stop 38 short of the edge (before
    // scaling), the cross only 20.
    body->setContentsMargins(helpers::dpiScaledMargins(QMargins(0, 0, 18, 0)));
    body->setSpacing(0);
    body->addWidget(d->title, 0, Qt::AlignLeft);
    body->addSpacing(helpers::dpiScaledY(20));
    body->addWidget(d->review, 0, Qt::AlignLeft);
    body->addSpacing(helpers::dpiScaledY(20));
    body->addWidget(d->privacy, 0, Qt::AlignLeft);
    body->addSpacing(helpers::dpiScaledY(20));
    body->addWidget(d->okButton, 0, Qt::AlignRight);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(41, 20, 20, 38)));
    layout->setSpacing(0);
    layout->addWidget(d->closeButton, 0, Qt::AlignRight);
    layout->addSpacing(helpers::dpiScaledY(2));
    layout->addLayout(body);
    d->retranslate();
}

// Defined where ThankYouWidgetPrivate is complete, which unique_ptr needs in order to delete it.
ThankYouWidget::~ThankYouWidget() = default;

bool ThankYouWidget::closesOnOutsideClick() const
{
    return false;
}

bool ThankYouWidget::handlesKeys() const
{
    return false;
}

void ThankYouWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    zez::LayeredWidget::changeEvent(event);
}

} // namespace ui::report
