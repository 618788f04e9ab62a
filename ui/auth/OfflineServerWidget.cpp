#include "ui/auth/OfflineServerWidget.h"
#include "ui/auth/OfflineServerWidget_p.h"

#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "diduda/Scroll.h"
#include "diduda/ScrollArea.h"
#include "diduda/Spinner.h"
#include "duzi/display/Fonts.h"
#include "duzi/svg/CachedSvgPixmap.h"
#include "ui/helpers/Dpi.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace ui::auth {

namespace {

constexpr int kOfflineTitleMessageGap = 14;
constexpr int kOfflineMessageHintGap = 16;
constexpr int kOfflineBandHeight = 128;

struct OfflineWidthRange
{
    int minimum;
    int maximum;
};
constexpr OfflineWidthRange kOfflineTitleWidths { 380, 540 };
constexpr OfflineWidthRange kOfflineMessageWidths { 364, 556 };
constexpr OfflineWidthRange kOfflineHintWidths { 348, 460 };

diduda::PlainText* offlineText(QWidget* parent, OfflineWidthRange widths, const QFont& font)
{
    auto* text = new diduda::PlainText(parent);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    text->setTextColor(QColor(QStringLiteral("#FFFFFF")));
    text->setMinimumWidth(ui::helpers::dpiScaledX(widths.minimum));
    text->setMaximumWidth(ui::helpers::dpiScaledX(widths.maximum));
    text->setFont(font);
    return text;
}

} // namespace

OfflineServerWidget::OfflineServerWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<OfflineServerWidgetPrivate>())
{
    using namespace ui::helpers;
    d->q = this;
    setObjectName(QStringLiteral("OfflineWidget"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);

    d->background = cachedSvgPixmap(
        QStringLiteral(":/resources/images/authentication/login_background_maintenance.svg"),
        dpiScaledSize(QSize(319, 257)), Qt::transparent);

    d->icon = new QLabel(this);
    d->icon->setObjectName(QStringLiteral("OfflineIcon"));
    d->icon->setFixedSize(dpiScaledSize(QSize(114, 64)));
    d->icon->setPixmap(
        cachedSvgPixmap(QStringLiteral(":/resources/images/authentication/login_icon_maintenance.svg"),
            dpiScaledSize(QSize(114, 64)), Qt::transparent));

    d->spinner = new diduda::Spinner(Qt::Horizontal, Qt::white, Qt::transparent, this);
    d->spinner->setFixedSize(dpiScaledSize(QSize(100, 40)));
    // A larger dot pitch and gap than the library's default.
    d->spinner->setLargeDiameter(dpiScaledX(8));
    d->spinner->setSpacing(dpiScaledX(6));

    d->textBlock = new QWidget(this);
    d->textBlock->setObjectName(QStringLiteral("OfflineTextBlock"));
    d->textBlock->setFixedWidth(dpiScaledX(486));
    d->textBlock->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);

    d->scrollArea = new diduda::ScrollArea(this);
    d->scrollArea->setObjectName(QStringLiteral("OfflineScrollArea"));
    d->scrollArea->setContentsMargins(dpiScaledMargins(QMargins(40, 0, 40, 0)));
    d->scrollArea->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    d->scrollArea->setFixedSize(dpiScaledSize(QSize(572, 202)));

    d->title = offlineText(d->textBlock, kOfflineTitleWidths, robotoLightFontPt(28));
    d->title->setObjectName(QStringLiteral("OfflineTitle"));
    d->message = offlineText(d->textBlock, kOfflineMessageWidths, robotoNormalFontPt(11));
    d->message->setObjectName(QStringLiteral("OfflineMessage"));
    d->message->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    d->hint = offlineText(d->textBlock, kOfflineHintWidths, robotoLightFontPt(10));
    d->hint->setObjectName(QStringLiteral("OfflineHint"));

    d->retryButton = new diduda::FlatButton(this);
    d->retryButton->setObjectName(QStringLiteral("ServerOfflineRetryButton"));
    d->retryButton->setText(QCoreApplication::translate("Authentication", "Retry Now"));
    d->retryButton->setFont(robotoNormalFontPt(12));
    d->retryButton->setFixedHeight(dpiScaledY(37));
    d->retryButton->setMinimumWidth(dpiScaledX(128));
    d->retryButton->setMaximumWidth(dpiScaledX(256));
    d->retryButton->setBorderRadius(dpiScaledXF(18));
    d->retryButton->setContentsMargins(dpiScaledMargins(QMargins(28, 0, 28, 0)));
    d->retryButton->setAnimationDuration(40);
    d->retryButton->setCursor(Qt::PointingHandCursor);
    d->retryButton->setBorderVisible(true);
    d->retryButton->setBackgroundColors(diduda::StateColors(QColor(255, 255, 255, 0),
        QColor(255, 255, 255, 255), QColor(255, 255, 255, 216), QColor(255, 255, 255, 77)));
    d->retryButton->setBorderColors(diduda::StateColors(QColor(255, 255, 255, 77)));
    d->retryButton->setTextColors(
        diduda::StateColors(QColor(QStringLiteral("#ffffff")), QColor(QStringLiteral("#2b9dd5")),
            QColor(QStringLiteral("#2b9dd5")), QColor(QStringLiteral("#53A1C3"))));
    d->retryButton->setAccessibleName(QStringLiteral("Retry Now (Button)"));
    d->retryButton->setAccessibleDescription(QStringLiteral("Retry Now (Button)"));
    connect(d->retryButton, &diduda::FlatButton::clicked, this, &OfflineServerWidget::retryClicked);

    auto* blockLayout = new QVBoxLayout(d->textBlock);
    blockLayout->setContentsMargins(0, 0, 0, 0);
    blockLayout->setSpacing(0);
    blockLayout->addWidget(d->title, 0, Qt::AlignTop | Qt::AlignHCenter);
    blockLayout->addSpacing(dpiScaledY(kOfflineTitleMessageGap));
    blockLayout->addWidget(d->message, 0, Qt::AlignHCenter);
    blockLayout->addSpacing(dpiScaledY(kOfflineMessageHintGap));
    blockLayout->addWidget(d->hint, 0, Qt::AlignBottom | Qt::AlignHCenter);
    d->scrollArea->setWidget(d->textBlock);
    d->scrollArea->verticalScroll()->setHandleColor(QColor(255, 255, 255, 178));

    d->mainLayout = new QVBoxLayout(this);
    d->mainLayout->setContentsMargins(dpiScaledMargins(QMargins(10, 48, 10, 42)));
    d->mainLayout->setSpacing(0);
    d->mainLayout->addWidget(d->icon, 0, Qt::AlignHCenter);
    d->mainLayout->addSpacing(dpiScaledY(19));
    d->mainLayout->addWidget(d->scrollArea, 0, Qt::AlignHCenter);
    d->mainLayout->addStretch();
    d->mainLayout->addWidget(d->spinner, 0, Qt::AlignHCenter);
    d->mainLayout->addStretch();
    d->mainLayout->addWidget(d->retryButton, 0, Qt::AlignTop | Qt::AlignHCenter);
}

OfflineServerWidget::~OfflineServerWidget() = default;

void OfflineServerWidget::setMaintenanceText(const QString& text)
{
    // The service's words: never markup.
    d->message->setText(text);
    d->maintenance = true;
    d->refresh();
}

void OfflineServerWidget::setConnectionProblem()
{
    d->maintenance = false;
    d->refresh();
}

bool OfflineServerWidget::isMaintenance() const
{
    return d->maintenance;
}

QString OfflineServerWidget::maintenanceText() const
{
    return d->message->text();
}

void OfflineServerWidgetPrivate::refresh()
{
    using namespace ui::helpers;
    if (maintenance) {
        title->setText(
            QCoreApplication::translate("Authentication", "Brevont is currently offline\nfor maintenance."));
        title->setFont(robotoLightFontPt(28));
        hint->setText(QCoreApplication::translate("Authentication",
            "Keep this window open or minimized and you will be auto\nlogged on as soon as Brevont is back "
            "online."));
    } else {
        title->setText(
            QCoreApplication::translate("Authentication", "We're having trouble reaching Brevont"));
        title->setFont(robotoLightFontPt(24));
        hint->setText(QCoreApplication::translate("Authentication",
            "Keep this window open or minimized and you will be auto\nlogged on as soon as a connection can "
            "be made."));
    }
    retryButton->setText(QCoreApplication::translate("Authentication", "Retry Now"));

    // Each text takes as much of the block's width as its range allows and exactly the height it needs
    // there: left to its natural width, a text rounded down by a fraction of a pixel would wrap a word
    // into a line its height has no room for.
    const int blockWidth = textBlock->width();
    int total = 0;
    const struct
    {
        diduda::PlainText* text;
        OfflineWidthRange widths;
    } texts[] = { { title, kOfflineTitleWidths }, { message, kOfflineMessageWidths },
        { hint, kOfflineHintWidths } };
    for (const auto& t : texts) {
        const int width = qBound(dpiScaledX(t.widths.minimum), blockWidth, dpiScaledX(t.widths.maximum));
        const int height = t.text->heightForWidth(width);
        t.text->setFixedSize(width, height);
        total += height;
    }
    const QMargins margins = scrollArea->contentsMargins();
    textBlock->setFixedSize(scrollArea->width() - margins.left() - margins.right(),
        total + dpiScaledY(kOfflineTitleMessageGap) + dpiScaledY(kOfflineMessageHintGap));
    scrollArea->updateContentGeometry();
}

void OfflineServerWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->refresh();
    QWidget::changeEvent(event);
}

void OfflineServerWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    const QColor blue(QStringLiteral("#1795D2"));
    painter.fillRect(rect(), blue);
    const QSize picture = d->background.size() / d->background.devicePixelRatio();
    painter.drawPixmap(
        QRect(QPoint(width() - picture.width(), height() - picture.height()), picture), d->background);
    const int band = ui::helpers::dpiScaledY(kOfflineBandHeight);
    if (!d->gradientReady) {
        d->topBand = QLinearGradient(0, 0, 0, kOfflineBandHeight);
        d->topBand.setColorAt(0, blue);
        // Transparent blue: fading towards transparent black would darken the middle of the band.
        d->topBand.setColorAt(1, QColor(blue.red(), blue.green(), blue.blue(), 0));
        d->gradientReady = true;
    }
    painter.fillRect(QRect(0, 0, width(), band), d->topBand);
}

} // namespace ui::auth
