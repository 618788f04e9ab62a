/*
 * Shows the captured picture above a caption and a button that closes the page. The label
 * stretches the picture to the room the layout leaves, so the page's size decides its proportions.
 * The page has no result to accept: its button rejects it, and the texts are set again when the
 * language changes.
 */
#include "ui/report/ScreenshotWidget.h"

#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "duzi/display/Colors.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "ui/report/ReportPageParts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace ui::report {

class ScreenshotWidgetPrivate : public QObject
{
public:
    QPixmap screenshot;
    // Left, top, right, bottom in design pixels; scaled when the layout is built. The sides take
    // 105 of the page's width, and top and bottom take 80 of its height.
    QMargins margins { 53, 40, 52, 40 };
    int buttonHeight = 37;
    int bottomSpacing = 36;
    QLabel* picture = nullptr;
    diduda::PlainText* caption = nullptr;
    diduda::FlatButton* closeButton = nullptr;
    ScreenshotWidget* q = nullptr;

    void retranslate()
    {
        caption->setText(
            QCoreApplication::translate("Report", "This screenshot will be sent along with your report as evidence."));
        closeButton->setText(QCoreApplication::translate("Report", "Close screenshot"));
    }
};

ScreenshotWidget::ScreenshotWidget(const QPixmap& screenshot)
    : d(std::make_unique<ScreenshotWidgetPrivate>())
{
    d->q = this;
    d->screenshot = screenshot;
    d->picture = new QLabel(this);
    d->picture->setObjectName(QStringLiteral("reportScreenshotPicture"));
    d->picture->setAlignment(Qt::AlignCenter);
    d->picture->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    d->picture->setStyleSheet(QStringLiteral("border: 1px solid #070707;"));
    // Width and height are stretched independently, without keeping the ratio. A 1600x900 picture
    // looks right in an 800x450 label but is drawn too tall in an 800x600 one, so whoever sizes
    // the page has to allow for the margins, the spacing and the bottom row.
    d->picture->setScaledContents(true);
    d->picture->setPixmap(d->screenshot);
    // The picture follows the page, whatever the screenshot's size.
    d->picture->setMinimumSize(1, 1);

    d->caption = makeReportText(this, robotoNormalFontPx(helpers::dpiScaledY(14)), blackAlpha153());
    d->closeButton = makeReportButton(this, true, QMargins(11, 0, 10, 0));
    connect(d->closeButton, &diduda::FlatButton::clicked, this, &ScreenshotWidget::reject);

    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(helpers::dpiScaledX(32));
    row->addWidget(d->caption, 0, Qt::AlignVCenter);
    // Takes the spare width, which keeps the button at the right edge.
    row->addStretch();
    row->addWidget(d->closeButton, 0, Qt::AlignVCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(helpers::dpiScaledMargins(d->margins));
    layout->setSpacing(0);
    layout->addWidget(d->picture);
    layout->addSpacing(helpers::dpiScaledY(d->bottomSpacing));
    layout->addLayout(row);
    // Runs after the caption and the button exist, since it writes to both.
    d->retranslate();
}

ScreenshotWidget::~ScreenshotWidget() = default;

bool ScreenshotWidget::closesOnOutsideClick() const
{
    return false;
}

bool ScreenshotWidget::handlesKeys() const
{
    return false;
}

void ScreenshotWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    zez::LayeredWidget::changeEvent(event);
}

} // namespace ui::report
