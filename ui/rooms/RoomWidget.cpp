/*
 * Builds the content of a room window: a top panel, advertisement slots and a stack of five
 * layouts, between which the one chat area is moved. RoomWidget's public calls place content and
 * pick a page through setCurrentLayout. RoomWidgetPrivate holds the shared state and, as an event
 * filter on the layouts, the chat area and the top-level window, keeps splitters, column width and
 * webcam popup in place. Splitter positions are stored as distances from an edge, applied once
 * visible, and reported by signal some time after a user's drag. Keys pressed inside the room are
 * turned into signals by an application-wide watcher, which can also swallow them.
 */
#include "ui/rooms/RoomWidget.h"

#include "diduda/FocusOrder.h"
#include "diduda/Separator.h"
#include "diduda/WindowPlacement.h"
#include "diduda/base/Translucency.h"
#include "duzi/base/FreedPages.h"
#include "ui/ads/AdsNotifierComponent.h"
#include "ui/ads/Manager.h"
#include "ui/ads/ViewWidget.h"
#include "ui/helpers/Dpi.h"
#include "ui/rooms/RoomWidgetHandlers.h"
#include "ui/rooms/RoomWidget_p.h"
#include "ui/rooms/overlays/RoomOverlays.h"
#include "ui/rooms/webcam/AutoPublishWidget.h"
#include "ui/style/Presets.h"
#include "ui/video/MinimizedVideoBarButtonPanel.h"
#include "ui/web/FlutterWidget.h"
#include "ui/widgets/CustomDoubleSplitter.h"
#include "ui/widgets/web/PageView.h"

#include <QApplication>
#include <QDebug>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

#include <stdexcept>


namespace ui::rooms {

namespace {

using helpers::dpiScaledX;
using helpers::dpiScaledY;

// With an owner the layout is installed on that widget at once; without one the caller has to add
// it to another layout, as the constructor does with the ad slots. Margins and spacing are zeroed
// because the style's defaults would leave gaps between the panes.
QHBoxLayout* bareHBox(QWidget* owner = nullptr)
{
    auto* box = owner ? new QHBoxLayout(owner) : new QHBoxLayout;
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    return box;
}

diduda::Separator* roomLine(QWidget* parent)
{
    auto* line = new diduda::Separator(parent);
    line->setColor(style::separatorColor());
    return line;
}

diduda::Separator* verticalRoomLine(QWidget* parent)
{
    auto* line = roomLine(parent);
    line->setFixedWidth(dpiScaledX(1));
    return line;
}

diduda::Separator* horizontalRoomLine(QWidget* parent)
{
    auto* line = roomLine(parent);
    line->setFixedHeight(dpiScaledY(1));
    return line;
}

CoachPopupAnchor roomCoachAnchor(core::CoachPopupType type, QWidget* widget, int x, int y)
{
    CoachPopupAnchor anchor;
    anchor.type = type;
    anchor.widget = widget;
    anchor.x = x;
    anchor.y = y;
    return anchor;
}

// The page's arguments for the log: a password never reaches it, only whether one was given.
QString maskedPasswordPageArgs(const QVariantMap& args)
{
    QStringList parts;
    for (auto it = args.cbegin(); it != args.cend(); ++it) {
        // Any key containing the word matches, whatever its case, but only string values are
        // masked. So a password "abc" with a boolean save_password of true is logged as {password:
        // <masked>, save_password: true}.
        const bool secret = it.key().contains(QLatin1String("password"), Qt::CaseInsensitive)
            && it.value().userType() == QMetaType::QString;
        const QString value = !secret         ? it.value().toString()
            : it.value().toString().isEmpty() ? QStringLiteral("<empty>")
                                              : QStringLiteral("<masked>");
        parts << it.key() + QLatin1String(": ") + value;
    }
    return QLatin1Char('{') + parts.join(QLatin1String(", ")) + QLatin1Char('}');
}

} // namespace

// The checkbox starts ticked exactly when a password is passed in. QColor::name() gives the
// #rrggbb form, so an alpha value does not reach the page.
QVariantMap passwordPageStartValues(
    const QString& imageUrl, const QColor& avatarPlaceholderColor, const QString& password)
{
    return {
        { QStringLiteral("image_url"), imageUrl },
        { QStringLiteral("avatar_placeholder_color"), avatarPlaceholderColor.name() },
        { QStringLiteral("save_password_checked"), !password.isEmpty() },
        { QStringLiteral("password"), password },
        { QStringLiteral("disable_ui"), false },
        { QStringLiteral("show_error"), false },
    };
}

// Sends only the keys that change. A wrong password unlocks the page, shows the error and empties
// the field; verifying locks the page and takes an earlier error away. Ready yields an empty map,
// which showPasswordRequiredOverlay reads as nothing to send.
QVariantMap passwordPageStateEvent(RoomWidget::PasswordOverlayState state)
{
    switch (state) {
    case RoomWidget::IncorrectPassword:
        return { { QStringLiteral("disable_ui"), false }, { QStringLiteral("show_error"), true },
            { QStringLiteral("password"), QString() } };
    case RoomWidget::Verifying:
        return { { QStringLiteral("disable_ui"), true }, { QStringLiteral("show_error"), false } };
    case RoomWidget::Ready:
        break;
    }
    return {};
}

// Missing arguments are harmless: an absent key reads as an empty password or as false. A method
// name that is not known here returns the answer as it was constructed, after logging it.
PasswordPageAnswer passwordPageAnswer(const QString& methodName, const QVariantMap& args)
{
    qDebug().noquote() << "[RoomWidget] operator ()" << methodName << maskedPasswordPageArgs(args);
    PasswordPageAnswer answer;
    if (methodName == QLatin1String("on_join_button_clicked")) {
        answer.kind = PasswordPageAnswer::Enter;
        answer.password = args.value(QStringLiteral("password")).toString();
        answer.remember = args.value(QStringLiteral("save_password")).toBool();
    } else if (methodName == QLatin1String("on_back_pressed")) {
        answer.kind = PasswordPageAnswer::Back;
    }
    return answer;
}

// The layout installed here is what putIntoRoomPane relies on, since it uses container->layout()
// without a check.
QWidget* makeRoomPaneContainer(QWidget* parent)
{
    auto* container = new QWidget(parent);
    bareHBox(container);
    return container;
}

// Adding a widget to a layout also takes it out of its former layout and parent. That is how the
// single chat area travels between panes. A null widget is skipped, so a room can be built without
// some of its parts.
void putIntoRoomPane(QWidget* container, QWidget* widget)
{
    if (widget)
        container->layout()->addWidget(widget);
}

OnlyChatlogLayoutWidget::OnlyChatlogLayoutWidget(QWidget* parent)
    : QWidget(parent)
    , chatlogContainer(makeRoomPaneContainer(this))
{
    chatlogContainer->setMinimumWidth(dpiScaledX(340));
    bareHBox(this)->addWidget(chatlogContainer);
}

RoomOverlayLayoutWidget::RoomOverlayLayoutWidget(QWidget* parent)
    : QWidget(parent)
{
    bareHBox(this);
}

// The pointer is cleared before anything else, so code that runs during the removal sees no
// overlay. Deletion waits for the event loop because the call can come from one of the overlay's
// own button signals, whose handler must still return into a living object.
void RoomOverlayLayoutWidget::removeOverlay()
{
    QWidget* old = overlay;
    if (!old)
        return;
    overlay.clear();
    layout()->removeWidget(old);
    old->hide();
    old->deleteLater();
}

// Setting the overlay that is already shown must change nothing: without the early return it would
// be removed and scheduled for deletion, then put back. The password prompt passes its kept
// overlay through here at each change of state. Null just empties the layout.
void RoomOverlayLayoutWidget::setOverlay(QWidget* widget)
{
    if (widget == overlay)
        return;
    removeOverlay();
    overlay = widget;
    if (!widget)
        return;
    layout()->addWidget(widget);
    widget->setFocus();
}

PreJoinScreenLayoutWidget::PreJoinScreenLayoutWidget(QWidget* parent)
    : QWidget(parent)
{
    bareHBox(this);
}

PrivateLayoutWidget::PrivateLayoutWidget(QWidget* parent)
    : QWidget(parent)
    , videoPane(makeRoomPaneContainer(this))
    , chatlogPane(makeRoomPaneContainer(this))
    , splitter(new widgets::CustomDoubleHSplitter(this))
{
    videoPane->setMinimumWidth(dpiScaledX(500));
    chatlogPane->setMinimumWidth(dpiScaledX(300));
    splitter->setHandleWidth(dpiScaledX(6));
    splitter->setKeepsSeparatorPosFromStart(false);

    QWidget* line = verticalRoomLine(this);
    // The line shares the splitter's first half with the video pane, so it stays at the right edge
    // of the video and is not part of the chat pane that can be hidden.
    auto* videoWithLine = new QWidget(this);
    QHBoxLayout* box = bareHBox(videoWithLine);
    box->addWidget(videoPane);
    box->addWidget(line);
    splitter->setFirstWidget(videoWithLine);
    splitter->setSecondWidget(chatlogPane);
    bareHBox(this)->addWidget(splitter);
}

// The panes are nested: leftSplitter holds the video bar and rightSplitter, which holds the centre
// column and the right column. The centre column contains the minimized bar's panel, a line and
// chatlogSplitter, whose upper half takes a YouTube or presenter video above the chat.
StandardLayoutWidget::StandardLayoutWidget(QWidget* parent)
    : QWidget(parent)
    , leftPane(makeRoomPaneContainer(this))
    , chatlogPane(makeRoomPaneContainer(this))
    , presenterInfoSlot(makeRoomPaneContainer(this))
    , talkingNowContainer(makeRoomPaneContainer(this))
    , memberListContainer(makeRoomPaneContainer(this))
    , leftSplitter(new widgets::CustomDoubleHSplitter(this))
    , rightSplitter(new widgets::CustomDoubleHSplitter(this))
    , chatlogSplitter(new widgets::CustomDoubleVSplitter(this))
    , minimizedVideoBarPanel(new video::MinimizedVideoBarButtonPanel(0, this))
{
    leftPane->setMinimumWidth(dpiScaledX(188));
    chatlogPane->setMinimumHeight(dpiScaledY(200));
    // Maximum makes the size hint the upper limit, so the slot is no taller than its content. It
    // stays hidden until showPresenterInfoWidget fills it.
    presenterInfoSlot->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    presenterInfoSlot->hide();
    // The strip takes the height it asks for; the member list below takes the rest.
    talkingNowContainer->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    leftSplitter->setHandleWidth(dpiScaledX(6));
    rightSplitter->setHandleWidth(dpiScaledX(6));
    chatlogSplitter->setHandleWidth(dpiScaledY(6));
    for (widgets::CustomDoubleSplitter* splitter : std::initializer_list<widgets::CustomDoubleSplitter*> {
             leftSplitter, rightSplitter, chatlogSplitter })
        splitter->setKeepsSeparatorPosFromStart(false);
    minimizedVideoBarPanel->hide();

    bareHBox(this)->addWidget(leftSplitter);
    leftSplitter->setFirstWidget(leftPane);

    centreColumn = new QWidget;
    centreColumn->setMinimumWidth(dpiScaledX(290));
    QHBoxLayout* centreBox = bareHBox(centreColumn);
    centreBox->addWidget(minimizedVideoBarPanel);
    centreBox->addWidget(verticalRoomLine(this));
    centreBox->addWidget(chatlogSplitter);
    chatlogSplitter->setSecondWidget(chatlogPane);

    rightColumn = new QWidget;
    QHBoxLayout* rightBox = bareHBox(rightColumn);
    QWidget* rightLine = verticalRoomLine(this);
    rightBox->addWidget(rightLine);
    auto* stackBox = new QVBoxLayout;
    stackBox->setContentsMargins(0, 0, 0, 0);
    stackBox->setSpacing(0);
    rightBox->addLayout(stackBox);
    // The dividing line is part of this column, so its width is added to both limits and the
    // content itself gets 190 to 360. Unscaled, with a line of 1, the column ranges from 191 to
    // 361.
    rightColumn->setMinimumWidth(rightLine->width() + dpiScaledX(190));
    rightColumn->setMaximumWidth(rightLine->width() + dpiScaledX(360));

    stackBox->addWidget(presenterInfoSlot);
    stackBox->addWidget(talkingNowContainer);
    // The line is inset 13 on the left and 14 on the right.
    auto* memberLine = new QWidget(this);
    memberLine->setFixedHeight(dpiScaledY(1));
    QHBoxLayout* memberLineBox = bareHBox(memberLine);
    memberLineBox->setContentsMargins(helpers::dpiScaledMargins(QMargins(13, 0, 14, 0)));
    memberLineBox->addWidget(horizontalRoomLine(this));
    stackBox->addWidget(memberLine);
    stackBox->addWidget(memberListContainer);

    rightSplitter->setFirstWidget(centreColumn);
    rightSplitter->setSecondWidget(rightColumn);
    leftSplitter->setSecondWidget(rightSplitter);
}

// Takes the member pointer by reference so that it can clear it for the caller. The widget is
// hidden but not deleted. The splitter is emptied only if this widget is the one in it, so the
// other video is not thrown out by mistake.
void StandardLayoutWidget::takeOutOfTopPane(QPointer<QWidget>& widget)
{
    if (!widget)
        return;
    if (chatlogSplitter->firstWidget() == widget)
        chatlogSplitter->setFirstWidget(nullptr);
    widget->hide();
    widget.clear();
}

// YouTube and presenter video share one place above the chat, and the one set last displaces the
// other. The displaced widget's pointer is cleared as well, so it has to be set again to come
// back.
void StandardLayoutWidget::setYoutubeWidget(QWidget* widget)
{
    if (presenterVideoWidget && chatlogSplitter->firstWidget() == presenterVideoWidget)
        takeOutOfTopPane(presenterVideoWidget);
    youtubeWidget = widget;
    if (!widget)
        return;
    widget->setMinimumHeight(dpiScaledY(200));
    chatlogSplitter->setFirstWidget(widget);
    widget->show();
}

void StandardLayoutWidget::removeYoutubeWidget()
{
    takeOutOfTopPane(youtubeWidget);
}

void StandardLayoutWidget::setPresenterVideoWidget(QWidget* widget)
{
    if (youtubeWidget && chatlogSplitter->firstWidget() == youtubeWidget)
        removeYoutubeWidget();
    presenterVideoWidget = widget;
    if (!widget)
        return;
    chatlogSplitter->setFirstWidget(widget);
    widget->show();
    // Only the first presenter video of a room window starts at this share of the height.
    if (presenterSplitRatio > 0) {
        // A share of 0.5 on a splitter 600 high would put the separator at 300.
        // RoomWidget::setPresenterVideoWidget calls restoreChatlogSplitter right afterwards, so a
        // stored distance from the bottom wins over this starting share.
        chatlogSplitter->setSeparatorPos(static_cast<int>(chatlogSplitter->height() * presenterSplitRatio));
        presenterSplitRatio = 0;
    }
}

void StandardLayoutWidget::showPresenterInfoWidget(QWidget* widget)
{
    putIntoRoomPane(presenterInfoSlot, widget);
    presenterInfoSlot->show();
}

RoomWidgetPrivate::RoomWidgetPrivate(RoomWidget* q)
    : q(q)
{
}

RoomKeyWatcher::RoomKeyWatcher(RoomWidget* room)
    : QObject(room)
    , room(room)
{
    // A filter on the application sees key events of all widgets before they do, so the room
    // learns of a key whichever child has the focus. As a child of the room the watcher goes with
    // it, and Qt then drops the filter.
    qApp->installEventFilter(this);
}

bool RoomKeyWatcher::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // isAncestorOf stops at window borders, so keys typed in a dialog or popup that is a window of
    // its own are not reported, even if the room is its parent.
    if (!widget || (widget != room && !room->isAncestorOf(widget)))
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    // An event a child ignores goes on to its parents: the same object, seen again.
    if (event == lastEvent && type == lastType && key->key() == lastKey && int(key->modifiers()) == lastModifiers
        && key->timestamp() == lastTimestamp)
        return false;
    // The pointer is only compared, not followed: the event is gone soon after, and a later one
    // may lie at the same address. That is why type, key, modifiers and timestamp are remembered
    // with it.
    lastEvent = event;
    lastType = type;
    lastKey = key->key();
    lastModifiers = int(key->modifiers());
    lastTimestamp = key->timestamp();
    lastWasAutoRepeat = key->isAutoRepeat();
    // Cleared before the signal goes out, because a slot may set it through consumeReportedKey
    // while the emit runs. A slot on a queued connection would run after the result was already
    // returned.
    consumed = false;
    if (type == QEvent::KeyPress)
        emit room->keyPressed(key->key(), key->modifiers());
    else
        emit room->keyReleased(key->key(), key->modifiers());
    // True stops the event here, so the focused widget does not get the key; the flag is reset for
    // the next one.
    return std::exchange(consumed, false);
}

// Watches without interfering: the result is false in all cases, so the events go on to their
// widgets. The branch for q comes before the one for watchedWindow, so a room that is its own
// window is handled as the room.
bool RoomWidgetPrivate::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == standardLayout) {
        if (type == QEvent::Show)
            restoreSplitterPositions();
        if (type == QEvent::Show || type == QEvent::Resize)
            fitCentreColumn();
    } else if (standardLayout && watched == standardLayout->chatlogPane) {
        // The chat area's minimum size may have changed, for instance through a longer hint, and
        // the column has to follow.
        if (type == QEvent::LayoutRequest)
            fitCentreColumn();
    } else if (watched == chatlogArea || (standardLayout && watched == standardLayout->leftSplitter)) {
        if (type == QEvent::Resize)
            placeAutostartWebcamPopup();

    } else if (watched == q) {
        switch (type) {
        case QEvent::Show:
            placeAutostartWebcamPopup();
            break;
        case QEvent::Hide:
            if (autostartWebcamPopup)
                autostartWebcamPopup->hide();
            break;
        case QEvent::Close:
            dropAutostartWebcamPopup();
            break;
        case QEvent::ParentAboutToChange:
            // The old window has to be let go now, since after the change window() no longer leads
            // to it. The room's own filter is left in place because the room is watched in its own
            // right.
            if (watchedWindow && watchedWindow != q)
                watchedWindow->removeEventFilter(this);
            watchedWindow.clear();
            break;
        case QEvent::ParentChange:
            // The new top-level window is complete only once the re-parenting has finished.
            QTimer::singleShot(0, this, [this] {
                // Two re-parentings in quick succession queue this twice; the window taken by the
                // first run is released before the second takes its own.
                if (watchedWindow && watchedWindow != q)
                    watchedWindow->removeEventFilter(this);
                watchedWindow = q->window();
                if (watchedWindow != q)
                    watchedWindow->installEventFilter(this);
                reparentAutostartWebcamPopup();
                placeAutostartWebcamPopup();
            });
            break;
        default:
            break;
        }
    } else if (watched == watchedWindow) {
        if (type == QEvent::Move)
            placeAutostartWebcamPopup();
        else if (type == QEvent::Resize)
            fitCentreColumn();
        else if (type == QEvent::Close)
            dropAutostartWebcamPopup();
    }
    return false;
}

// Two distances are stored, and the splitter's mode picks the one that counts. From the right, a
// splitter 1200 wide with 700 stored gets its separator at 500. Nothing happens while the splitter
// is hidden or the video bar minimized; the Show event or setGridVideoBarMinimized(false) brings
// the call back.
void RoomWidgetPrivate::restoreLeftSplitter()
{
    widgets::CustomDoubleHSplitter* splitter = standardLayout->leftSplitter;
    if (!splitter->isVisible() || gridVideoBarMinimized)
        return;
    if (splitter->keepsSeparatorPosFromStart()) {
        if (leftSplitterPosFromLeft > 0)
            splitter->setSeparatorPos(leftSplitterPosFromLeft);
    } else if (leftSplitterPosFromRight <= 0) {
        // No distance is stored yet, so the video bar's preferred width is asked for by signal
        // instead of being guessed here.
        emit q->gridVideoBarPreferredWidthRequested();
    } else {
        splitter->setSeparatorPos(splitter->width() - leftSplitterPosFromRight);
    }
}

// Applies only while the presenter video is the upper widget, so a YouTube widget is left where it
// is. With a height of 800 and 300 stored from the bottom the separator goes to 500.
void RoomWidgetPrivate::restoreChatlogSplitter()
{
    widgets::CustomDoubleVSplitter* splitter = standardLayout->chatlogSplitter;
    QWidget* presenterVideo = standardLayout->presenterVideoWidget;
    if (!splitter->isVisible() || !presenterVideo || splitter->firstWidget() != presenterVideo
        || chatlogSplitterPosFromBottom <= 0)
        return;
    splitter->setSeparatorPos(splitter->height() - chatlogSplitterPosFromBottom);
}

// rightSplitter lies inside leftSplitter, so the left position is set first and the right one is
// then worked out from the width at hand.
void RoomWidgetPrivate::restoreSplitterPositions()
{
    restoreLeftSplitter();
    widgets::CustomDoubleHSplitter* right = standardLayout->rightSplitter;
    if (right->isVisible() && rightSplitterPosFromRight > 0)
        right->setSeparatorPos(right->width() - rightSplitterPosFromRight);
    restoreChatlogSplitter();
}

void RoomWidgetPrivate::captureLeftSplitter()
{
    widgets::CustomDoubleHSplitter* splitter = standardLayout->leftSplitter;
    if (gridVideoBarMinimized || !splitter->isVisible())
        return;
    // Both distances are taken at each drag, so either is at hand when setVideoCentricLayout
    // switches the mode. A minimized bar was ruled out above because its hidden pane has no
    // meaningful width.
    leftSplitterPosFromLeft = splitter->firstWidget() ? splitter->firstWidget()->width() : 0;
    leftSplitterPosFromRight = splitter->secondWidget() ? splitter->secondWidget()->width() : 0;
    // A running timer is not restarted, so a long drag is still reported at intervals rather than
    // only at its end. The value is read when the timer fires: moves at 0 and 1.5 seconds give one
    // report at 2 seconds, carrying the second position.
    if (!leftSplitterTimer.isActive())
        leftSplitterTimer.start();
}

void RoomWidgetPrivate::captureRightSplitter()
{
    widgets::CustomDoubleHSplitter* splitter = standardLayout->rightSplitter;
    if (!splitter->isVisible())
        return;
    rightSplitterPosFromRight = splitter->secondWidget() ? splitter->secondWidget()->width() : 0;
    if (!rightSplitterTimer.isActive())
        rightSplitterTimer.start();
}

void RoomWidgetPrivate::captureChatlogSplitter()
{
    widgets::CustomDoubleVSplitter* splitter = standardLayout->chatlogSplitter;
    if (!splitter->isVisible())
        return;
    chatlogSplitterPosFromBottom = splitter->secondWidget() ? splitter->secondWidget()->height() : 0;
    if (!chatlogSplitterTimer.isActive())
        chatlogSplitterTimer.start();
}

// Reports just the distance that belongs to the current mode, and drops zero, which stands for a
// pane that was missing or had no width.
void RoomWidgetPrivate::reportLeftSplitter()
{
    if (standardLayout->leftSplitter->keepsSeparatorPosFromStart()) {
        if (leftSplitterPosFromLeft >= 1)
            emit q->standardLayoutLeftSplitterSeparatorPosFromLeftChangedByUser(leftSplitterPosFromLeft);
    } else if (leftSplitterPosFromRight >= 1) {
        emit q->standardLayoutLeftSplitterSeparatorPosFromRightChangedByUser(leftSplitterPosFromRight);
    }
}

// Chooses the slot by size: 1 goes on top, 2 and 3 go to the right, and other values leave both
// slots empty. The show and hide handlers call this too; Qt has updated isVisible() by then, so
// hiding the room removes its ads.
void RoomWidgetPrivate::updateAds()
{
    if (!adsEnabled || !q->isVisible()) {
        removeAds();
        return;
    }
    const int adSize = adsNotifier->adSize();
    if (adSize == 1) {
        closeRightAd();
        showTopAd(adSize);
    } else if (adSize == 2 || adSize == 3) {
        showRightAd(adSize);
        closeTopAd();
    } else {
        removeAds();
    }
}

// The view is made on first need and kept, so a further call only changes its size. The adult
// setting is passed at creation because setAdultAdsAvailable reaches only views that exist at that
// moment.
void RoomWidgetPrivate::showTopAd(int adSize)
{
    if (!topAd) {
        topAd = new ads::ViewWidget(ads::ViewWidget::Top, QStringLiteral("Room Widget top view"), q);
        topAd->setAdultAdsAvailable(adultAdsAvailable);
        topAdLayout->addWidget(topAd, 0, Qt::AlignVCenter);
    }
    topAdLine->show();
    topAd->setAdSize(adSize);
}

void RoomWidgetPrivate::showRightAd(int adSize)
{
    if (!rightAd) {
        rightAd = new ads::ViewWidget(ads::ViewWidget::Right, QStringLiteral("Room Widget right view"), q);
        rightAd->setAdultAdsAvailable(adultAdsAvailable);
        rightAdLayout->addWidget(rightAd, 0, Qt::AlignVCenter);
    }
    rightAdLine->show();
    rightAd->setAdSize(adSize);
}

void RoomWidgetPrivate::closeTopAd()
{
    // The member is cleared before close(), so code run by the closing finds no ad to act on. The
    // line is hidden even without a view, which lets removeAds be called at any time.
    if (ads::ViewWidget* view = topAd) {
        topAd.clear();
        view->close();
        view->deleteLater();
    }
    topAdLine->hide();
}

void RoomWidgetPrivate::closeRightAd()
{
    if (ads::ViewWidget* view = rightAd) {
        rightAd.clear();
        view->close();
        view->deleteLater();
    }
    rightAdLine->hide();
}

void RoomWidgetPrivate::removeAds()
{
    closeRightAd();
    closeTopAd();
}

void RoomWidgetPrivate::reparentAutostartWebcamPopup()
{
    QWidget* popup = autostartWebcamPopup;
    if (!popup)
        return;
    // Qt's setParent does nothing when the parent stays the same, so the popup is detached first
    // to make the second call a real re-parenting. Each setParent also hides the widget and resets
    // its window flags. The flags are therefore set last, and callers follow with
    // placeAutostartWebcamPopup to show it again.
    popup->setParent(nullptr);
    popup->setParent(standardLayout);
    diduda::base::applyWindowTranslucency(popup);
    popup->setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
}

void RoomWidgetPrivate::placeAutostartWebcamPopup()
{
    QWidget* popup = autostartWebcamPopup;
    if (!popup)
        return;
    widgets::CustomDoubleHSplitter* left = standardLayout->leftSplitter;
    const int minimizedPanel = gridVideoBarMinimized ? standardLayout->minimizedVideoBarPanel->width() : 0;
    // The left splitter's right edge minus the inner splitter's width is where the centre column
    // begins; the line and a minimized bar's panel are then skipped. With the left splitter at 0
    // and 1000 wide, the inner one 700 and no panel, x is 1000 + 1 - 700 = 301.
    const int x = left->x() + left->width() + helpers::dpiScaledX(1) + minimizedPanel
        - standardLayout->rightSplitter->width();
    // The popup is a window of its own, so it needs global coordinates and does not move with the
    // room by itself. Moves, resizes and re-parentings all lead here for that reason.
    popup->move(standardLayout->mapToGlobal(QPoint(x, helpers::dpiScaledY(2))));
    popup->setVisible(q->isVisible());
}

void RoomWidgetPrivate::dropAutostartWebcamPopup()
{
    QWidget* popup = autostartWebcamPopup;
    if (!popup)
        return;
    // Clearing the pointer first makes a nested call a no-op, and cutting the connections to the
    // room keeps the closing popup from reporting anything more.
    autostartWebcamPopup.clear();
    QObject::disconnect(popup, nullptr, q, nullptr);
    popup->close();
    popup->deleteLater();
}

void RoomWidgetPrivate::setCurrentLayout(int layout)
{
    // The value doubles as the index in the stack, so anything outside the enum's range is refused
    // with an exception before any state changes.
    if (layout < RoomWidget::OnlyChatlog || layout > RoomWidget::Private)
        throw std::runtime_error("Wrong central stacked widget type");
    currentLayout = static_cast<RoomWidget::Layout>(layout);
    if (layout != RoomWidget::RoomOverlay && overlayLayout->overlay) {
        // Its signals must not reach the room widget any more, even before it is gone.
        QObject::disconnect(overlayLayout->overlay, nullptr, q, nullptr);
        overlayLayout->removeOverlay();
    }
    stack->setCurrentIndex(layout);
}

// Single way in for all overlays. A replaced overlay is cut off from the room before the layout
// removes it; the same overlay passed again keeps its connections. Choosing the RoomOverlay page
// comes last and does not drop the overlay just set.
void RoomWidgetPrivate::placeOverlay(QWidget* overlay)
{
    if (overlayLayout->overlay && overlayLayout->overlay != overlay)
        QObject::disconnect(overlayLayout->overlay, nullptr, q, nullptr);
    overlayLayout->setOverlay(overlay);
    setCurrentLayout(RoomWidget::RoomOverlay);
}

QWidget* RoomWidgetPrivate::makePasswordPage(
    const QString& imageUrl, const QColor& avatarPlaceholderColor, const QString& password)
{
    if (!passwordWebApp)
        passwordWebApp = new widgets::FlutterWidgetController(widgets::RoomPassword, this);
    // The controller is made once and kept across prompts, while the page comes from it at each
    // call.
    widgets::FlutterWidgetBase* page = passwordWebApp->widget(q);
    // Both end with the page; a later prompt builds it and them anew.
    QObject::disconnect(passwordWebApp, nullptr, page, nullptr);
    // Queued, so the handler runs after the page's call has returned: an answer may lead to this
    // very page being removed. With the page as context, the connection ends when the page does.
    QObject::connect(
        passwordWebApp, &widgets::FlutterWidgetController::methodCalled, page,
        [room = q](const QString& methodName, const QVariantMap& args) {
            onPasswordPageMethodCalled(*room, methodName, args);
        },
        Qt::QueuedConnection);
    // Kept in a member rather than in the lambda, because the page may show up later and
    // showPasswordRequiredOverlay can add a remembered password in the meantime.
    passwordPageStart = passwordPageStartValues(imageUrl, avatarPlaceholderColor, password);
    QObject::connect(passwordWebApp, &widgets::FlutterWidgetController::shown, page,
        [this] { passwordWebApp->sendEvent(passwordPageStart); });
    return page;
}

RoomWidget::RoomWidget(QWidget* topPanel, QWidget* chatlogArea, QWidget* talkingNow, QWidget* memberList,
    QWidget* gridVideoBar, QWidget* privateRoomVideoBar, QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<RoomWidgetPrivate>(this))
{
    d->topPanel = topPanel;
    // The room's name and its buttons: a window opening later keeps clear of them.
    diduda::keepInSight(topPanel);
    d->chatlogArea = chatlogArea;
    d->talkingNow = talkingNow;
    d->memberList = memberList;
    d->gridVideoBar = gridVideoBar;
    d->privateRoomVideoBar = privateRoomVideoBar;

    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::white);
    setAutoFillBackground(true);
    setPalette(background);

    d->onlyChatlogLayout = new OnlyChatlogLayoutWidget(this);
    d->overlayLayout = new RoomOverlayLayoutWidget(this);
    d->standardLayout = new StandardLayoutWidget(this);
    d->standardLayout->installEventFilter(d.get());
    d->standardLayout->chatlogPane->installEventFilter(d.get());
    d->standardLayout->leftSplitter->installEventFilter(d.get());
    connect(d->standardLayout->minimizedVideoBarPanel,
        &video::MinimizedVideoBarButtonPanel::restoreButtonClicked, this,
        &RoomWidget::restoreGridVideoBarButtonClicked);
    connect(d->standardLayout->leftSplitter, &widgets::CustomDoubleSplitter::handleWasMovedByUser, d.get(),
        [this] { d->captureLeftSplitter(); });
    connect(d->standardLayout->rightSplitter, &widgets::CustomDoubleSplitter::handleWasMovedByUser, d.get(),
        [this] { d->captureRightSplitter(); });
    connect(d->standardLayout->chatlogSplitter, &widgets::CustomDoubleSplitter::handleWasMovedByUser, d.get(),
        [this] { d->captureChatlogSplitter(); });
    d->preJoinLayout = new PreJoinScreenLayoutWidget(this);
    d->privateLayout = new PrivateLayoutWidget(this);

    d->stack = new QStackedWidget(this);
    // The order gives each page its index, and setCurrentLayout uses the Layout value as that
    // index. A new layout has to take the same place in both.
    for (QWidget* page : std::initializer_list<QWidget*> {
             d->onlyChatlogLayout, d->overlayLayout, d->standardLayout, d->preJoinLayout, d->privateLayout })
        d->stack->addWidget(page);

    d->adsNotifier = new ads::AdsNotifierComponent(this);
    // Advertisement slots: empty, their lines hidden, until an advertisement is placed there.
    d->topAdLayout = bareHBox();
    d->topAdLine = horizontalRoomLine(this);
    d->topAdLine->hide();
    d->rightAdLayout = bareHBox();
    d->rightAdLine = verticalRoomLine(this);
    d->rightAdLine->hide();
    // Only once the room widget is complete.
    QTimer::singleShot(0, d.get(), [this] {
        connect(
            d->adsNotifier, &ads::AdsNotifierComponent::adSizeChanged, d.get(), [this] { d->updateAds(); });
        // A size known before the connection was made would bring no signal, so the first update
        // is done by hand.
        d->updateAds();
    });

    auto* main = new QVBoxLayout;
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    if (topPanel)
        main->addWidget(topPanel);
    main->addLayout(d->topAdLayout);
    main->addWidget(d->topAdLine);
    QHBoxLayout* row = bareHBox();
    row->addWidget(d->stack);
    row->addWidget(d->rightAdLine);
    row->addLayout(d->rightAdLayout);
    main->addLayout(row);
    setLayout(main);

    // The chat area starts on the page shown first; showStandardLayout and showPrivateLayout move
    // it later. The private layout's chat pane and the standard one therefore begin empty.
    putIntoRoomPane(d->onlyChatlogLayout->chatlogContainer, chatlogArea);
    putIntoRoomPane(d->standardLayout->leftPane, gridVideoBar);
    putIntoRoomPane(d->standardLayout->talkingNowContainer, talkingNow);
    putIntoRoomPane(d->standardLayout->memberListContainer, memberList);
    putIntoRoomPane(d->privateLayout->videoPane, privateRoomVideoBar);
    if (chatlogArea)
        chatlogArea->installEventFilter(d.get());

    // Each timer is single-shot and started by a drag, so without drags nothing is reported.
    for (QTimer* timer : { &d->leftSplitterTimer, &d->rightSplitterTimer, &d->chatlogSplitterTimer }) {
        timer->setInterval(2000);
        timer->setSingleShot(true);
    }
    connect(&d->leftSplitterTimer, &QTimer::timeout, d.get(), [this] { d->reportLeftSplitter(); });
    connect(&d->rightSplitterTimer, &QTimer::timeout, d.get(), [this] {
        emit standardLayoutRightSplitterSeparatorPosFromRightChangedByUser(d->rightSplitterPosFromRight);
    });
    connect(&d->chatlogSplitterTimer, &QTimer::timeout, d.get(), [this] {
        emit standardLayoutChatlogSplitterSeparatorPosFromBottomChangedByUser(
            d->chatlogSplitterPosFromBottom);
    });

    d->setCurrentLayout(OnlyChatlog);

    // As the room reads: its name and buttons, the ad strip, then the panes from left to right
    // (the videos, the presenter over the chat, the members), the ad column last. One page of the
    // stack shows at a time; the hidden ones' stops are not reached.
    diduda::keepFocusOrder(this, [d = d.get()] {
        // A function rather than a fixed list, because the ads and the widget above the chat come
        // and go after construction. Entries can be null, such as topAd before the first
        // advertisement.
        StandardLayoutWidget* standard = d->standardLayout;
        return QList<QWidget*> { d->topPanel, d->topAd, standard->leftPane, standard->minimizedVideoBarPanel,
            standard->chatlogSplitter->firstWidget(), standard->chatlogPane, standard->presenterInfoSlot,
            standard->talkingNowContainer, standard->memberListContainer, d->privateLayout->videoPane,
            d->privateLayout->chatlogPane, d->onlyChatlogLayout, d->overlayLayout, d->preJoinLayout,
            d->rightAd };
    });

    // The room watches itself for showing, hiding, closing and changes of parent, which the
    // private object answers in its filter.
    installEventFilter(d.get());
    d->keyWatcher = new RoomKeyWatcher(this);
    // Without a parent window() is the room itself, which already has the filter, so it is not
    // installed a second time.
    d->watchedWindow = window();
    if (d->watchedWindow != this)
        d->watchedWindow->installEventFilter(d.get());
}

RoomWidget::~RoomWidget()
{
    // At shutdown the ads manager may already be gone; a destructor must not throw.
    try {
        ads::Manager* manager = ads::Manager::instance();
        if (d->rightAd)
            manager->removeView(d->rightAd);
        if (d->topAd)
            manager->removeView(d->topAd);
    } catch (const std::logic_error&) {
    }
    // The filters come off while d is still there, since further events can reach the room and its
    // window during the teardown.
    removeEventFilter(d.get());
    if (d->watchedWindow && d->watchedWindow != this)
        d->watchedWindow->removeEventFilter(d.get());
    // The private object goes before the child widgets, which the base class destroys only after
    // this body. The connections that use it as context end here, so the lambdas reading d cannot
    // run any more.
    d.reset();
    // The room's pictures, frames and pages leave free pages between what stays.
    duzi::base::handBackFreedPages();
}

RoomWidget::Layout RoomWidget::currentLayout() const
{
    return d->currentLayout;
}

void RoomWidgetPrivate::fitCentreColumn()
{
    // The centre column is at least as wide as the chat area needs (the edit box keeps its whole
    // hint), so the video bar beside it gives way rather than the chat area being cut.
    if (!standardLayout || !chatlogArea || chatlogArea->parentWidget() != standardLayout->chatlogPane)
        return;
    QWidget* panel = standardLayout->minimizedVideoBarPanel;
    // Counts the line and the minimized bar's panel, which share the column with the chat.
    // isHidden() tells whether the panel itself was hidden, so the answer is right even while the
    // whole room is not shown.
    const int beside = dpiScaledX(1) + (panel && !panel->isHidden() ? panel->sizeHint().width() : 0);
    const int needed = chatlogArea->minimumSizeHint().width() + beside;
    int wanted = std::max(dpiScaledX(290), needed);
    // But never so wide that the room outgrows the part of its window it is shown in (a long
    // translation at a large scale): the member list beside it would be cut at the window's edge,
    // where a narrower box only cuts its hint tidily.
    QWidget* window = standardLayout->window();
    // The cap needs real geometry, so it is left out while the layout is not visible or is a
    // window itself.
    if (window != standardLayout && standardLayout->isVisible()) {
        const QRect shown = QRect(standardLayout->mapTo(window, QPoint()), standardLayout->size())
                                .intersected(window->rect());
        QWidget* centre = standardLayout->centreColumn;
        // What the rest of the row needs at least. The column's present minimum is taken off
        // again, so an earlier widening does not count against itself. Example: the chat needs
        // 401, 1000 is shown and the others take 650, so the column gets 350; with 750 for the
        // others it would stay at 290.
        const int others = standardLayout->leftSplitter->minimumSizeHint().width() - centre->minimumWidth();
        // A width of zero means that no part of the layout lies within its window, and then there
        // is nothing to measure against.
        if (shown.width() > 0)
            wanted = std::max(dpiScaledX(290), std::min(wanted, shown.width() - others));
    }
    // A new minimum makes Qt lay out again, and this method runs on resizes and layout requests,
    // so it is set only when it differs.
    if (standardLayout->centreColumn->minimumWidth() != wanted)
        standardLayout->centreColumn->setMinimumWidth(wanted);
}

// The chat area is moved first because fitCentreColumn does nothing unless it sits in this
// layout's pane; the page then appears with the width already settled.
void RoomWidget::showStandardLayout()
{
    putIntoRoomPane(d->standardLayout->chatlogPane, d->chatlogArea);
    d->fitCentreColumn();
    d->setCurrentLayout(Standard);
    if (d->chatlogArea)
        d->chatlogArea->setFocus();
}

// With the chat area in this pane, fitCentreColumn leaves the standard layout's column alone until
// showStandardLayout takes the chat back.
void RoomWidget::showPrivateLayout()
{
    putIntoRoomPane(d->privateLayout->chatlogPane, d->chatlogArea);
    d->setCurrentLayout(Private);
}

// The pane is hidden, but the chat area itself is disabled. That state belongs to the widget and
// goes with it into other layouts, until a call with true lifts it.
void RoomWidget::setPrivateLayoutChatlogVisible(bool visible)
{
    d->privateLayout->chatlogPane->setVisible(visible);
    if (!d->chatlogArea)
        return;
    d->chatlogArea->setEnabled(visible);
    if (visible)
        d->chatlogArea->setFocus();
}

void RoomWidget::showPreJoinScreen(QWidget* screen)
{
    putIntoRoomPane(d->preJoinLayout, screen);
    d->setCurrentLayout(PreJoinScreen);
}

void RoomWidget::showPasswordRequiredOverlay(
    PasswordOverlayState state, const QString& imageUrl, const QColor& avatarPlaceholderColor, const QString& password)
{
    // Without a WebView2 runtime (always so on a plain Linux desktop) the prompt is the native
    // overlay; the avatar and the saved password are what the web-app page alone shows.
    QWidget* overlay = d->currentLayout == RoomOverlay ? d->overlayLayout->overlay.data() : nullptr;
    // Tells an open prompt from one made in this call. A typical run makes the prompt with Ready
    // and then reuses it for Verifying and IncorrectPassword, so what the user sees is updated,
    // not replaced. A new page needs no extra password event, as its start values already hold it.
    const bool kept = overlay != nullptr;
    if (!overlay && widgets::web::isWebView2RuntimeAvailable()) {
        overlay = d->makePasswordPage(imageUrl, avatarPlaceholderColor, password);
    } else if (!overlay) {
        auto* native = new PasswordRequiredOverlayWidget(this);
        // The native prompt hands over only the password, so the signal's second argument, the
        // wish to remember it, is fixed at false.
        connect(native, &PasswordRequiredOverlayWidget::enterButtonClicked, this,
            [this](const QString& password) { emit enterPasswordButtonClicked(password, false); });
        connect(native, &PasswordRequiredOverlayWidget::cancelButtonClicked, this,
            &RoomWidget::cancelPasswordButtonClicked);
        overlay = native;
    }
    d->placeOverlay(overlay);
    // The kind of prompt is read off the widget itself, which also works for one kept from an
    // earlier call. Null means the web page, which learns its state through events instead of
    // method calls.
    auto* native = qobject_cast<PasswordRequiredOverlayWidget*>(overlay);
    if (!native) {
        const QVariantMap event = passwordPageStateEvent(state);
        if (d->passwordWebApp && !event.isEmpty())
            d->passwordWebApp->sendEvent(event);
        // The remembered password comes from the secret store after the page was made: it
        // becomes part of what the page starts with, and the open page gets it now.
        if (kept && d->passwordWebApp && state == Ready && !password.isEmpty()) {
            // Stored as well as sent, so a page that is shown after this still starts with the
            // password. The whole start map goes out, which also unlocks the page and hides an
            // error.
            d->passwordPageStart.insert(QStringLiteral("password"), password);
            d->passwordPageStart.insert(QStringLiteral("save_password_checked"), true);
            d->passwordWebApp->sendEvent(d->passwordPageStart);
        }
        if (state == Ready)
            overlay->setFocus();
        return;
    }
    switch (state) {
    case Ready:
        native->setVerifying(false);
        native->setEnabled(true);
        native->setFocus();
        break;
    // The overlay is enabled again before it gets the focus, because Qt gives no keyboard focus to
    // a disabled widget.
    case IncorrectPassword:
        native->setVerifying(false);
        native->setEnabled(true);
        native->showIncorrectPasswordError();
        native->setFocus();
        break;
    case Verifying:
        // The check takes seconds: what is greyed out says why.
        native->setEnabled(false);
        native->setVerifying(true);
        break;
    }
}

// The message overlays follow one pattern: a new widget per call, its signals passed on to the
// room's, its texts set, and placeOverlay last so that it appears complete. From then on the
// overlay layout disposes of it when another overlay or page takes over.
void RoomWidget::showRoomBannedOverlay(const QString& roomName, const QString& adminName)
{
    auto* overlay = new RoomBannedOverlayWidget(this);
    connect(
        overlay, &RoomBannedOverlayWidget::closeRoomButtonClicked, this, &RoomWidget::closeRoomButtonClicked);
    overlay->setRoomName(roomName);
    overlay->setAdminUsername(adminName);
    d->placeOverlay(overlay);
}

void RoomWidget::showRoomBouncedOverlay(const QString& roomName, const QString& adminName)
{
    auto* overlay = new RoomBouncedOverlayWidget(this);
    connect(overlay, &RoomBouncedOverlayWidget::linkActivated, this, &RoomWidget::linkActivated);
    connect(overlay, &RoomBouncedOverlayWidget::ratingInfoButtonClicked, this,
        &RoomWidget::ratingInfoButtonClicked);
    connect(overlay, &RoomBouncedOverlayWidget::closeRoomButtonClicked, this,
        &RoomWidget::closeRoomButtonClicked);
    overlay->setRoomName(roomName);
    overlay->setAdminUsername(adminName);
    d->placeOverlay(overlay);
}

void RoomWidget::showJoinRoomFailedOverlay(const QString& message)
{
    auto* overlay = new JoinRoomFailedMessageOverlayWidget(this);
    connect(overlay, &JoinRoomFailedMessageOverlayWidget::closeRoomButtonClicked, this,
        &RoomWidget::closeRoomButtonClicked);
    overlay->setMessage(message);
    d->placeOverlay(overlay);
}

void RoomWidget::showWebcamRequiredOverlay()
{
    auto* overlay = new WebcamRequiredOverlayWidget(this);
    connect(overlay, &WebcamRequiredOverlayWidget::acceptButtonClicked, this,
        &RoomWidget::webcamRequiredAcceptButtonClicked);
    connect(overlay, &WebcamRequiredOverlayWidget::declineButtonClicked, this,
        &RoomWidget::webcamRequiredDeclineButtonClicked);
    d->placeOverlay(overlay);
}

// Passes its buttons on as the same two signals as showWebcamRequiredOverlay, so a listener
// handles both cases alike and cannot tell them apart by signal.
void RoomWidget::showWebcamTurnedOffOverlay()
{
    auto* overlay = new WebcamTurnedOffOverlayWidget(this);
    connect(overlay, &WebcamTurnedOffOverlayWidget::acceptButtonClicked, this,
        &RoomWidget::webcamRequiredAcceptButtonClicked);
    connect(overlay, &WebcamTurnedOffOverlayWidget::declineButtonClicked, this,
        &RoomWidget::webcamRequiredDeclineButtonClicked);
    d->placeOverlay(overlay);
}

// An overlay has precedence over the chat area. On the overlay page without an overlay the focus
// stays where it is, since the chat is not on that page.
void RoomWidget::focusCurrentContent()
{
    if (d->currentLayout == RoomOverlay) {
        if (d->overlayLayout->overlay)
            d->overlayLayout->overlay->setFocus();
        return;
    }
    if (d->chatlogArea)
        d->chatlogArea->setFocus();
}

// The height is halved at the moment of the call, so an anchor kept across a resize is out of
// date. Without a strip the anchor has a null widget and y is 0.
CoachPopupAnchor RoomWidget::talkingNowCoachPopupAnchor() const
{
    return roomCoachAnchor(
        core::CoachPopupType::TalkingNow, d->talkingNow, dpiScaledX(7), d->talkingNow ? d->talkingNow->height() / 2 : 0);
}

CoachPopupAnchor RoomWidget::memberListCoachPopupAnchor() const
{
    return roomCoachAnchor(core::CoachPopupType::RoomMemberList, d->memberList, dpiScaledX(7), dpiScaledY(18));
}

// Same widget and left offset as memberListCoachPopupAnchor, but 34 unscaled units further down:
// 52 instead of 18.
CoachPopupAnchor RoomWidget::memberListSecondCoachPopupAnchor() const
{
    return roomCoachAnchor(core::CoachPopupType::WaitingList, d->memberList, dpiScaledX(7), dpiScaledY(52));
}

void RoomWidget::setYoutubeWidget(QWidget* widget)
{
    d->standardLayout->setYoutubeWidget(widget);
}

void RoomWidget::removeYoutubeWidget()
{
    d->standardLayout->removeYoutubeWidget();
}

// The restore has to follow, because it acts only once the presenter video is the upper widget of
// the splitter.
void RoomWidget::setPresenterVideoWidget(QWidget* widget)
{
    d->standardLayout->setPresenterVideoWidget(widget);
    d->restoreChatlogSplitter();
}

void RoomWidget::showPresenterInfoWidget(QWidget* widget)
{
    d->standardLayout->showPresenterInfoWidget(widget);
}

// Changes which edge the position is counted from. That decides which stored distance
// restoreLeftSplitter applies and which signal reportLeftSplitter sends.
void RoomWidget::setVideoCentricLayout(bool videoCentric)
{
    d->standardLayout->leftSplitter->setKeepsSeparatorPosFromStart(!videoCentric);
}

void RoomWidget::setLeftSplitterSeparatorPos(int position)
{
    d->standardLayout->leftSplitter->setSeparatorPos(position);
}

// The distance is stored in any case and applied at once only if the splitter can show it;
// otherwise a later restore does so. Zero or less moves nothing.
void RoomWidget::setLeftSplitterSeparatorPosFromLeft(int position)
{
    d->leftSplitterPosFromLeft = position;
    widgets::CustomDoubleHSplitter* splitter = d->standardLayout->leftSplitter;
    if (splitter->isVisible() && !d->gridVideoBarMinimized && position > 0)
        splitter->setSeparatorPos(position);
}

// Zero or less means that no width was saved, and then the preferred width is requested by signal.
// That happens only while the splitter is visible; a hidden one asks when it is shown.
void RoomWidget::setLeftSplitterSeparatorPosFromRight(int position)
{
    d->leftSplitterPosFromRight = position;
    widgets::CustomDoubleHSplitter* splitter = d->standardLayout->leftSplitter;
    if (!splitter->isVisible() || d->gridVideoBarMinimized)
        return;
    if (position <= 0)
        emit gridVideoBarPreferredWidthRequested();
    else
        splitter->setSeparatorPos(splitter->width() - position);
}

void RoomWidget::setRightSplitterSeparatorPosFromRight(int position)
{
    d->rightSplitterPosFromRight = position;
    widgets::CustomDoubleHSplitter* splitter = d->standardLayout->rightSplitter;
    if (splitter->isVisible() && position > 0)
        splitter->setSeparatorPos(splitter->width() - position);
}

// Stored first, because restoreChatlogSplitter reads the member and decides itself whether the
// value can be applied yet.
void RoomWidget::setChatlogSplitterSeparatorPosFromBottom(int position)
{
    d->chatlogSplitterPosFromBottom = position;
    d->restoreChatlogSplitter();
}

void RoomWidget::setGridVideoBarMinimized(bool minimized)
{
    if (minimized == d->gridVideoBarMinimized)
        return;
    // The flag changes before the restore, which returns early as long as the bar counts as
    // minimized. The popup's position and the capture of drags depend on it too.
    d->gridVideoBarMinimized = minimized;
    if (!minimized)
        d->restoreLeftSplitter();
    d->standardLayout->minimizedVideoBarPanel->setVisible(minimized);
    d->standardLayout->leftPane->setVisible(!minimized);
}

bool RoomWidget::isGridVideoBarMinimized() const
{
    return d->gridVideoBarMinimized;
}

// Replaces the two seconds set in the constructor. A timer that is already running starts over
// with the new interval.
void RoomWidget::setSplitterReportInterval(int milliseconds)
{
    for (QTimer* timer : { &d->leftSplitterTimer, &d->rightSplitterTimer, &d->chatlogSplitterTimer })
        timer->setInterval(milliseconds);
}

void RoomWidget::setAdsEnabled(bool enabled)
{
    d->adsEnabled = enabled;
    d->updateAds();
}

// The flag is kept for views made later and handed on to those that exist now.
void RoomWidget::setAdultAdsAvailable(bool available)
{
    d->adultAdsAvailable = available;
    if (d->rightAd)
        d->rightAd->setAdultAdsAvailable(available);
    if (d->topAd)
        d->topAd->setAdultAdsAvailable(available);
}

void RoomWidget::showAutostartWebcamPopup()
{
    if (d->autostartWebcamPopup)
        return;
    auto* popup = new AutoPublishWidget(this);
    // Set before the next calls because both of them work on the member. The popup begins as a
    // child of the room; re-parenting turns it into a frameless window, and placing it makes it
    // visible.
    d->autostartWebcamPopup = popup;
    d->reparentAutostartWebcamPopup();
    connect(
        popup, &AutoPublishWidget::okButtonClicked, this, &RoomWidget::autostartWebcamPopupOkButtonClicked);
    d->placeAutostartWebcamPopup();
}

void RoomWidget::deleteAutostartWebcamPopup()
{
    d->dropAutostartWebcamPopup();
}

QWidget* RoomWidget::autostartWebcamPopup() const
{
    return d->autostartWebcamPopup;
}

void RoomWidget::resizeEvent(QResizeEvent* event)
{
    d->placeAutostartWebcamPopup();
    QWidget::resizeEvent(event);
}

void RoomWidget::showEvent(QShowEvent* event)
{
    d->updateAds();
    QWidget::showEvent(event);
}

void RoomWidget::hideEvent(QHideEvent* event)
{
    d->updateAds();
    QWidget::hideEvent(event);
}

// Has an effect only when called from a slot of keyPressed or keyReleased while the signal is
// being sent. The watcher clears the flag before each report, so a call at another time is lost.
void RoomWidget::consumeReportedKey()
{
    if (d->keyWatcher)
        d->keyWatcher->consumed = true;
}

// Speaks of the key reported last, so it is best asked inside the slot that receives it. Without a
// watcher the answer is false.
bool RoomWidget::reportedKeyIsAutoRepeat() const
{
    return d->keyWatcher && d->keyWatcher->lastWasAutoRepeat;
}

// Qt sends LanguageChange to widgets when a translator is installed or removed; the signal lets
// code outside the widget renew its texts.
void RoomWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        emit languageChanged();
    QWidget::changeEvent(event);
}

} // namespace ui::rooms
