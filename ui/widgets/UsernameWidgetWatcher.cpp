/*
 * Watches a name widget through an event filter and opens a badge card near it. Entering the name
 * starts the show timer, whose timeout calls showBadgePopup; leaving the name or the card starts
 * the hide timer, whose timeout calls hideBadgePopup. The same filter is put on the card's
 * content, so that moving onto the card stops the closing. Every way of closing goes through
 * hideBadgePopup, and the QPointer to the pop-up empties itself once the deferred deletion has
 * run.
 */
#include "ui/widgets/UsernameWidgetWatcher.h"

#include "core/Core.h"
#include "core/router/Router.h"
#include "domain/gifts/BigSpenderAssetsRepository.h"
#include "ui/helpers/Dpi.h"
#include "ui/url/UrlOpener.h"
#include "ui/widgets/UsernameWidget.h"
#include "ui/widgets/UsernameWidgetWatcher_p.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>

namespace ui::widgets {

using namespace ui::helpers;

namespace {

// Gives an empty name when the core, the repository or the tier's assets are missing.
QString badgeNameOf(brevont::domain::BigSpenderTier tier)
{
    const core::Core* core = core::Core::instance();
    const brevont::domain::BigSpenderAssetsRepository* repository
        = core ? core->bigSpenderAssetsRepository() : nullptr;
    if (!repository)
        return QString();
    const auto assets = repository->assets(tier);
    return assets ? assets->friendlyName : QString();
}

// The learn-more page goes to the browser, so only web addresses are opened.
void openLearnMorePage()
{
    const core::Core* core = core::Core::instance();
    const QUrl url = core && core->router() ? core->router()->bigSpendersLearnMoreUrl() : QUrl();
    const QString scheme = url.scheme().toLower();
    // An empty URL has an empty scheme, so a missing core or router ends here too.
    if (scheme != QLatin1String("https") && scheme != QLatin1String("http")) {
        qWarning().noquote() << "[UsernameWidgetWatcher] no web address for the badge page";
        return;
    }
    ui::url::openUrl(url, brevont::domain::LinkOrigin::Program);
}

} // namespace

UsernameWidgetWatcher::UsernameWidgetWatcher(UsernameWidget* watched, QWidget* anchor)
    : QObject(watched)
    , d(std::make_unique<UsernameWidgetWatcherPrivate>())
{
    d->anchor = anchor;
    d->watched = watched;
    watched->installEventFilter(this);
    watched->setMouseTracking(true);
    watched->setCursor(Qt::PointingHandCursor);
    d->showTimer.setSingleShot(true);
    d->hideTimer.setSingleShot(true);
    connect(&d->showTimer, &QTimer::timeout, this, [this] { showBadgePopup(); });
    connect(&d->hideTimer, &QTimer::timeout, this, [this] { hideBadgePopup(); });
}

// The watched name deletes this object as its child, so hideBadgePopup must not use d->watched.
UsernameWidgetWatcher::~UsernameWidgetWatcher()
{
    // The pop-up belongs to the anchor, which may outlive the name.
    hideBadgePopup();
}

bool UsernameWidgetWatcher::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // The card belongs to the name as it is shown: it goes when the name or its window hides, when the
    // window deactivates, and when a right-click opens the name's menu (whose release the menu takes).
    if (watched == d->watched
        && (type == QEvent::Hide || type == QEvent::WindowDeactivate
            || (type == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton))) {
        d->showTimer.stop();
        hideBadgePopup();
        // The filter only observes: it returns false on each path, so the widgets still get their
        // events.
        return false;
    }
    if (type != QEvent::Enter && type != QEvent::Leave && type != QEvent::MouseButtonRelease)
        return false;
    // A tier is enough: a tier whose assets are missing still gets the pop-up, with no badge name.
    if (d->watched->bigSpenderTier() == brevont::domain::BigSpenderTier())
        return false;
    if (watched == d->watched) {
        if (type == QEvent::Enter) {
            // Taken once on entry; the card is later centred on this point even if the pointer has
            // moved along the name.
            d->pointerPosition = static_cast<QEnterEvent*>(event)->globalPos();
            d->showTimer.start(UsernameWidgetWatcherPrivate::showDelayMs);
        } else if (type == QEvent::Leave) {
            d->showTimer.stop();
            // The delay gives the pointer time to cross the gap to the card, where Enter stops the
            // timer.
            if (d->popup)
                d->hideTimer.start(UsernameWidgetWatcherPrivate::hideDelayMs);
        } else {
            const auto* release = static_cast<QMouseEvent*>(event);
            // A release goes to the widget that took the press, even with the pointer elsewhere,
            // hence the test of the position.
            if (release->button() == Qt::RightButton && d->watched->rect().contains(release->pos()))
                hideBadgePopup();
        }
    } else if (d->content && watched == d->content) {
        if (type == QEvent::Enter)
            d->hideTimer.stop();
        else if (type == QEvent::Leave)
            d->hideTimer.start(UsernameWidgetWatcherPrivate::hideDelayMs);
    }
    return false;
}

void UsernameWidgetWatcher::showBadgePopup()
{
    // One card at a time. A closed pop-up still counts until its deferred deletion has run.
    if (d->popup || !d->anchor)
        return;
    // Not over a menu that opened meanwhile, nor for a name that is no longer on screen.
    if (QApplication::activePopupWidget() || !d->watched->isVisible())
        return;
    QWidget* anchor = d->anchor;
    const QString badgeName = badgeNameOf(d->watched->bigSpenderTier());

    auto* badge = new UsernameWidget(anchor);
    // The badge is a second name widget with the same tier, so it picks its variant by the same
    // rules as the watched name.
    badge->setBigSpenderTier(d->watched->bigSpenderTier());
    badge->setUsername(QCoreApplication::translate("UsernameWidget", "%1 Badge").arg(badgeName));

    auto* content = new UsernameWidgetPopup(badgeName, badge, anchor);
    d->content = content;
    content->installEventFilter(this);

    auto* popup = new diduda::Popup(anchor);
    d->popup = popup;
    popup->setWidget(content);
    const QSize contentSize = content->size();
    popup->setArrowVisible(true);
    // Puts the arrow 7 units left of the middle: at scale 1 a card 258 wide gives 129 - 7 = 122.
    popup->setArrowPosition(diduda::Popup::Top, contentSize.width() / 2 - dpiScaledX(7));
    popup->setShadowVisible(true);
    popup->setBorderRadius(dpiScaledY(3));
    popup->setToolTipWindow(true);
    popup->setContentSize(contentSize);

    const int margin = dpiScaledX(36);
    // Centred on the pointer, then kept 36 units from the edges. At scale 1 with a card 258 wide,
    // a pointer at 100 gives -29, raised to 36. With the anchor's right edge at 1000, a pointer at
    // 950 gives 821, which would end at 1079, past 964, so x becomes 706. The right limit is
    // applied last and wins.
    int x = std::max(d->pointerPosition.x() - contentSize.width() / 2, margin);
    const int anchorRight = anchor->mapToGlobal(anchor->rect().topRight()).x();
    if (x + contentSize.width() > anchorRight - margin)
        x = anchorRight - contentSize.width() - margin;

    const int watchedHeight = d->watched->height();
    const int below = d->watched->mapToGlobal(d->watched->rect().bottomLeft()).y() + dpiScaledY(18);
    QScreen* screen = anchor->screen();
    const int screenBottom = screen ? screen->availableGeometry().bottom() : below;
    int y = below;
    // At scale 1, with the screen bottom at 1000 and a name 20 high, a start at 899 leaves 1000 -
    // 899 - 20 - 45 = 36 and stays. A start at 900 leaves 35, so y becomes 1000 - 20 - 45 - 36 =
    // 899 and the arrow goes.
    if (screenBottom - below - watchedHeight - dpiScaledY(45) < margin) {
        y = screenBottom - watchedHeight - dpiScaledY(45) - margin;
        popup->setArrowVisible(false);
    }
    popup->showAt(QPoint(x, y));

    // Connected only after showAt: a visibleChanged sent by the showing itself would close the
    // card at once.
    connect(popup, &diduda::Popup::visibleChanged, this, [this] { hideBadgePopup(); });
    connect(content, &UsernameWidgetPopup::learnMoreClicked, this, [this] {
        openLearnMorePage();
        hideBadgePopup();
    });
}

void UsernameWidgetWatcher::hideBadgePopup()
{
    diduda::Popup* popup = d->popup;
    if (!popup)
        return;
    // A timeout left running could close the next card.
    d->hideTimer.stop();
    popup->hide();
    // This can run inside the pop-up's own visibleChanged signal, so it must not be deleted
    // directly. A repeated deleteLater does no harm.
    popup->deleteLater();
}

diduda::Popup* UsernameWidgetWatcher::badgePopup() const
{
    return d->popup;
}

} // namespace ui::widgets
