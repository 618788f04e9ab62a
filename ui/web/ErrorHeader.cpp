/*
 * Shows a coloured band with a message link and a close button, and closes itself by a timer.
 * restartCloseTimer arms the closing, and from then on countWhileSeen decides whether the timer
 * runs. Show, hide and window state events lead back to that decision, so the time runs only while
 * the band is in view.
 */
#include "ui/web/ErrorHeader.h"

#include "ui/helpers/Dpi.h"

#include "diduda/IconedButton.h"
#include "diduda/PlainText.h"
#include "duzi/display/Fonts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>

namespace ui::widgets::web {

ErrorHeader::ErrorHeader(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("WebViewErrorHeader"));
    closeTimer_.setSingleShot(true);
    closeTimer_.setInterval(10000);
    connect(&closeTimer_, &QTimer::timeout, this, &QWidget::close);
    setFixedHeight(helpers::dpiScaledY(45));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(16, 0, 14, 0)));
    layout->setSpacing(0);

    label_ = new diduda::PlainText(this);
    label_->setTextFormat(Qt::RichText);
    label_->setFont(robotoNormalFontPx(helpers::dpiScaledY(13)));
    label_->setTextColor(Qt::white);
    label_->setAlignment(Qt::AlignHCenter);
    label_->setWordWrap(true);
    label_->setText(text());
    // The link's target is ignored: each link calls the handler, if one has been set.
    connect(label_, &diduda::PlainText::linkActivated, this, [this](const QString&) {
        if (reload_)
            reload_();
    });
    layout->addWidget(label_, 0, Qt::AlignVCenter);
    layout->addStretch();

    closeButton_
        = new diduda::IconedButton(QStringLiteral(":/resources/images/common/close_web_view_error"), this);
    closeButton_->setObjectName(QStringLiteral("WebViewErrorHeader_CloseButton"));
    closeButton_->setFixedSize(helpers::dpiScaledSize(QSize(30, 30)));
    closeButton_->setIconSize(closeButton_->imageSize());
    closeButton_->setAnimationDuration(0);
    closeButton_->setCursor(Qt::PointingHandCursor);
    connect(closeButton_, &diduda::IconedButton::clicked, this, &QWidget::close);
    layout->addWidget(closeButton_);
}

void ErrorHeader::restartCloseTimer()
{
    // A page that failed while nobody could see it (a hidden or minimised window, a view that
    // loads before it shows) keeps its band until the user has had it in view for the whole time.
    closing_ = true;
    // Stopped first because countWhileSeen leaves a running timer alone; without this a restart
    // would not give the full time again.
    closeTimer_.stop();
    countWhileSeen();
}

bool ErrorHeader::seen() const
{
    return isVisible() && !window()->isMinimized();
}

// The timer runs only when closing was asked for and the band is seen. Stopping forgets the time
// already counted: 4 s in view, then a minimised window, means a whole 10 s after it is restored.
// A timer already running is not started again, so further events don't put off the close.
void ErrorHeader::countWhileSeen()
{
    if (!closing_ || !seen())
        closeTimer_.stop();
    else if (!closeTimer_.isActive())
        closeTimer_.start();
}

void ErrorHeader::showEvent(QShowEvent* event)
{
    // A minimised window keeps its widgets visible: its state changes are watched instead.
    window()->installEventFilter(this);
    countWhileSeen();
    QWidget::showEvent(event);
}

void ErrorHeader::hideEvent(QHideEvent* event)
{
    // Pairs with the filter installed on show, so a hidden band no longer listens to its window.
    window()->removeEventFilter(this);
    closeTimer_.stop();
    QWidget::hideEvent(event);
}

bool ErrorHeader::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window() && event->type() == QEvent::WindowStateChange)
        countWhileSeen();
    // The event is only watched, and goes on to the window as usual.
    return QWidget::eventFilter(watched, event);
}

QString ErrorHeader::text()
{
    // The link's tags are put in through %1 and %2, so a translation can place the link anywhere
    // in its sentence.
    return QCoreApplication::translate(
        "General", "This page loaded but with some errors, you may want to %1refresh the page%2.")
        .arg(QStringLiteral("<a href=\"reload\" style=\"text-decoration: underline; font-weight: 500; color: "
                            "#FFFFFF;\">"),
            QStringLiteral("</a>"));
}

void ErrorHeader::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(QStringLiteral("#116C99")));
    }
    QWidget::paintEvent(event);
}

void ErrorHeader::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        label_->setText(text());
    QWidget::changeEvent(event);
}

} // namespace ui::widgets::web
