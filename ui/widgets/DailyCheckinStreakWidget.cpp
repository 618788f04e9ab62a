#include "ui/widgets/DailyCheckinStreakWidget.h"

#include "diduda/IconedButton.h"
#include "diduda/base/Translucency.h"
#include "diduda/base/WindowManager.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/web/PageView.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace ui::widgets {

class DailyCheckinStreakWidgetPrivate
{
public:
    explicit DailyCheckinStreakWidgetPrivate(DailyCheckinStreakWidget* q)
        : q(q)
    {
    }

    web::PageView* webView = nullptr;
    diduda::IconedButton* closeButton = nullptr;
    DailyCheckinStreakWidget* q;
};

DailyCheckinStreakWidget::DailyCheckinStreakWidget(bool transparent)
    : d(std::make_unique<DailyCheckinStreakWidgetPrivate>(this))
{
    setObjectName(QStringLiteral("DailyCheckinStreakWidget"));
    d->webView = web::createPageView(this, QStringLiteral("Daily checkin streak widget"));
    d->closeButton = new diduda::IconedButton(
        QStringLiteral(":/resources/images/common/webview-layered-close-button"), this);
    d->closeButton->setFixedSize(ui::helpers::dpiScaledSize(QSize(27, 27)));
    d->closeButton->setAnimationDuration(0);
    d->closeButton->setAccessibleName(QStringLiteral("Daily Check-in Close Button"));
    d->closeButton->setAccessibleDescription(QStringLiteral("Daily Check-in Close Button"));
    // Reached by Tab after the page, as it reads, ringed when reached so.
    d->closeButton->setFocusPolicy(Qt::TabFocus);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (d->webView)
        layout->addWidget(d->webView);
    else
        layout->addStretch();
    layout->addWidget(d->closeButton, 0, Qt::AlignTop);
    setFixedSize(ui::helpers::dpiScaledSize(QSize(348, 375)));
    if (transparent) {
        setAttribute(Qt::WA_TranslucentBackground);
        if (d->webView)
            d->webView->setBackgroundColor(Qt::transparent);
    }
    if (d->webView) {
        // The card is shown once its page is ready, so the page cannot wait for the card.
        d->webView->setLoadsWhileHidden(true);
        connect(d->webView, &web::PageView::loadComplete, this, &DailyCheckinStreakWidget::ready);
    }
    connect(d->closeButton, &diduda::BaseButton::clicked, this, &DailyCheckinStreakWidget::accept);
}

DailyCheckinStreakWidget::~DailyCheckinStreakWidget() = default;

void DailyCheckinStreakWidget::load(const QUrl& url)
{
    if (d->webView)
        d->webView->load(url);
}

duzi::base::Reply<bool>* DailyCheckinStreakWidget::showOver(QWidget* host)
{
    // A window of its own has a frame with its own close button, where a window manager draws one.
    const bool overlay = !showsInOwnWindow(host);
    const bool closeShown = overlay || !diduda::base::windowManagerRunning();
    setFixedSize(ui::helpers::dpiScaledSize(closeShown ? QSize(375, 375) : QSize(348, 375)));
    d->closeButton->setVisible(closeShown);
    // A see-through card in a window of its own needs windows that can be see-through.
    if (!overlay && testAttribute(Qt::WA_TranslucentBackground) && !diduda::base::applyWindowTranslucency(this)
        && d->webView)
        d->webView->setBackgroundColor(Qt::white);
    return LayeredWidget::showOver(host);
}

void DailyCheckinStreakWidget::paintEvent(QPaintEvent* event)
{
    LayeredWidget::paintEvent(event);
    if (!d->closeButton->isVisible())
        return;
    // The close button's column is part of the card, in the page's white, so the cross stands
    // inside the card's top right corner rather than on the window beneath.
    const QRect column(d->closeButton->x(), 0, width() - d->closeButton->x(), height());
    const qreal radius = ui::helpers::dpiScaledX(6);
    QPainterPath path;
    path.addRoundedRect(QRectF(column).adjusted(-radius, 0, 0, 0), radius, radius);
    QPainterPath clip;
    clip.addRect(column);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path.intersected(clip), Qt::white);
}

bool DailyCheckinStreakWidget::closesOnOutsideClick() const
{
    return true;
}

bool DailyCheckinStreakWidget::handlesKeys() const
{
    return true;
}

} // namespace ui::widgets
