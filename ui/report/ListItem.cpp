/*
 * Shows one report reason as a radio button with a warning icon, whose description appears in a
 * pop-up on hover. The event filter turns Enter and Leave on the icon and the pop-up's content
 * into starts and stops of two single-shot timers, and these call showDescriptionPopup() and
 * hideDescriptionPopup(). setReason() supplies the title and the description, which is read when a
 * pop-up opens.
 */
#include "ui/report/ListItem.h"

#include "diduda/Popup.h"
#include "diduda/RadioButton.h"
#include "duzi/display/Fonts.h"
#include "duzi/svg/CachedSvgPixmap.h"
#include "ui/helpers/Dpi.h"
#include "ui/report/ReasonPopup.h"
#include "ui/widgets/PixmapWidget.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QMouseEvent>

namespace ui::report {

ListItem::ListItem(QWidget* parent)
    : QWidget(parent)
{
    radio_ = new diduda::RadioButton(this);
    radio_->setSpacing(helpers::dpiScaledX(10));
    radio_->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    radio_->setAnimationDuration(100);
    radio_->setFont(robotoNormalFontPx(helpers::dpiScaledY(15)));
    // Tab walks the reasons and Space picks one.
    radio_->setFocusPolicy(Qt::TabFocus);

    const QSize iconSize = helpers::dpiScaledSize(QSize(15, 15));
    icon_ = new widgets::PixmapWidget(
        cachedSvgPixmap(QStringLiteral(":/resources/images/common/report_warning.svg"), iconSize, Qt::transparent),
        this);
    icon_->setFixedSize(iconSize);
    icon_->installEventFilter(this);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(helpers::dpiScaledX(7));
    layout->addWidget(radio_);
    layout->addWidget(icon_);
    layout->addStretch();
    setCursor(Qt::PointingHandCursor);

    showTimer_.setSingleShot(true);
    hideTimer_.setSingleShot(true);
    connect(&showTimer_, &QTimer::timeout, this, &ListItem::showDescriptionPopup);
    connect(&hideTimer_, &QTimer::timeout, this, &ListItem::hideDescriptionPopup);
}

ListItem::~ListItem()
{
    // Cuts the pop-up's connection while the item is still whole, so its closing cannot call into
    // a half-destroyed item.
    hideDescriptionPopup();
}

void ListItem::setReason(const ReasonItem& reason)
{
    title_ = reason.title;
    description_ = reason.description;
    index_ = reason.index;
    radio_->setText(title_);
    // The indicator and its spacing scale with the screen; the title's advance already does.
    radio_->setFixedWidth(QFontMetrics(radio_->font()).horizontalAdvance(title_) + helpers::dpiScaledX(23));
}

void ListItem::showDescriptionPopup()
{
    // One pop-up at a time: a show timer that fires while it is open changes nothing.
    if (popup_)
        return;
    popupContent_ = new ReasonPopup(description_, this);
    popupContent_->installEventFilter(this);
    popup_ = new diduda::Popup(this);
    popup_->setWidget(popupContent_);
    popup_->setArrowVisible(true);
    popup_->setArrowPosition(diduda::Popup::Top, helpers::dpiScaledX(8));
    popup_->setShadowVisible(true);
    popup_->setBorderRadius(helpers::dpiScaledY(3));
    popup_->setToolTipWindow(true);
    popup_->setContentSize(popupContent_->sizeHint().expandedTo(popupContent_->size()));
    popup_->setBackgroundColor(ReasonPopup::backgroundColor());
    // Horizontally at the end of the title, which the fixed width from setReason() determines, and
    // vertically 8 scaled units below the icon.
    const QPoint anchor(radio_->mapToGlobal(radio_->rect().topRight()).x(),
        icon_->mapToGlobal(icon_->rect().bottomLeft()).y() + helpers::dpiScaledY(8));
    popup_->showAt(anchor);
    // Connected after showAt() because the slot ignores the new visibility: connected earlier, the
    // pop-up's own appearance would close it. Afterwards it cleans up when the pop-up closes by
    // other means.
    connect(popup_.data(), &diduda::Popup::visibleChanged, this, &ListItem::hideDescriptionPopup);
}

void ListItem::hideDescriptionPopup()
{
    if (!popup_)
        return;
    diduda::Popup* popup = popup_;
    // Cleared and disconnected before hide(), which changes the visibility and would otherwise
    // lead back into this method.
    popup_ = nullptr;
    disconnect(popup, nullptr, this, nullptr);
    popup->hide();
    // Deleted later because this method can run inside a signal of the same pop-up.
    popup->deleteLater();
    if (popupContent_)
        popupContent_->deleteLater();
}

bool ListItem::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == icon_) {
        switch (event->type()) {
        case QEvent::Enter:
            showTimer_.start(showDelayMs);
            break;
        case QEvent::Leave:
            // Leaving before the delay has passed cancels the showing, so a pointer that just
            // crosses the icon opens nothing.
            showTimer_.stop();
            if (popup_)
                hideTimer_.start(hideDelayMs);
            break;
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::RightButton && icon_->rect().contains(mouse->pos()))
                hideDescriptionPopup();
            break;
        }
        default:
            break;
        }
    } else if ((event->type() == QEvent::Enter || event->type() == QEvent::Leave) && popupContent_
        && watched == popupContent_.data()) {
        // The type is checked first: the pop-up's own destruction sends events here as well.
        if (event->type() == QEvent::Enter)
            hideTimer_.stop();
        else if (event->type() == QEvent::Leave)
            hideTimer_.start(hideDelayMs);
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace ui::report
