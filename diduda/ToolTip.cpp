#include "diduda/ToolTip.h"

#include "diduda/PlainText.h"
#include "diduda/ToolTip_p.h"
#include "duzi/display/DisplayScale.h"
#include "duzi/display/Fonts.h"

#include <QDebug>
#include <QDesktopServices>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>

namespace diduda {

ToolTipContent::ToolTipContent(QWidget* parent)
    : QWidget(parent)
    , layout(new QVBoxLayout(this))
{
    layout->setContentsMargins(dpiScaledMargins(QMargins(8, 6, 8, 5)));
    layout->setSpacing(0);
}

ToolTipPrivate::ToolTipPrivate(ToolTip* toolTip, QWidget* parent)
    : QObject(toolTip)
    , q(toolTip)
    , parentWidget(parent)
    , popup(std::make_unique<Popup>(parent))
    , content(new ToolTipContent(parent))
{
    content->installEventFilter(this);
    popup->setToolTipWindow(true);
    popup->setShadowVisible(false);
    popup->setBackgroundColor(QColor(QStringLiteral("#393f41")));
    popup->setWidget(content);
    connect(popup.get(), &Popup::visibleChanged, q, [this](bool visible) {
        if (!visible)
            q->deleteLater();
    });
}

bool ToolTipPrivate::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == content && event->type() == QEvent::WindowDeactivate)
        popup->hide();
    return false;
}

ToolTip::ToolTip(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<ToolTipPrivate>(this, qobject_cast<QWidget*>(parent)))
{
}

ToolTip::~ToolTip() = default;

void ToolTip::setTextFormat(Qt::TextFormat format)
{
    d->textFormat = format;
    if (d->content->label)
        d->content->label->setTextFormat(format);
}

bool ToolTip::isOpenableLink(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid()
        && (scheme == QLatin1String("http") || scheme == QLatin1String("https")
            || scheme == QLatin1String("brevont"));
}

void ToolTip::setText(const QString& text)
{
    ToolTipContent* content = d->content;
    const QMargins margins = content->layout->contentsMargins();
    if (!content->label) {
        auto* label = new PlainText(content);
        label->setTextFormat(d->textFormat);
        label->setFont(robotoNormalFontPt(8));
        label->setTextColor(Qt::white);
        label->setWordWrap(true);
        label->setMaximumWidth(dpiScaledX(300) - margins.left() - margins.right());
        label->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
        connect(label, &PlainText::linkActivated, this, [](const QString& link) {
            const QUrl url(link, QUrl::TolerantMode);
            if (!isOpenableLink(url)) {
                qWarning() << "ToolTip: not opening a link of scheme" << url.scheme();
                return;
            }
            QDesktopServices::openUrl(url);
        });
        content->layout->addWidget(label);
        content->label = label;
    }
    content->label->setText(text);
    content->setFixedSize(content->label->sizeHint()
        + QSize(margins.left() + margins.right(), margins.top() + margins.bottom()));
    d->popup->setContentSize(content->size());
}

void ToolTip::showAt(const QPoint& position)
{
    QScreen* screen = QGuiApplication::screenAt(position);
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QPoint edge = position + dpiScaledPoint(QPoint(d->content->width(), 0));
    int x = position.x();
    if (!available.contains(edge))
        x += available.right() - edge.x();
    const int y = position.y() + dpiScaledY(22);
    d->popup->showAt(QPoint(x, y));
}

void ToolTip::hide()
{
    d->popup->hide();
}

QWidget* ToolTip::window() const
{
    return d->popup->frame();
}

} // namespace diduda
