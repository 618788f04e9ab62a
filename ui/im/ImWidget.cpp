/*
 * Assembles one conversation window from widgets handed in by its caller and switches between what
 * it shows. Two nested stacks do the switching: the outer one slides between conversation and
 * profile, the inner one swaps the chat log for a welcome, stranger or blocked screen. The editor
 * lies outside the inner stack, so it is enabled by a rule of its own that combines its state with
 * the current page. Ads go through one path that depends on size, permission and activity, and
 * leaves at most one slot filled. The floating editing panel lies outside the layouts and is
 * placed by hand after resizes.
 */
#include "ui/im/ImWidget.h"

#include "diduda/AnimatedStackedWidget.h"
#include "diduda/FocusOrder.h"
#include "diduda/Separator.h"
#include "diduda/WindowPlacement.h"
#include "ui/ads/AdsNotifierComponent.h"
#include "ui/ads/Manager.h"
#include "ui/ads/ViewWidget.h"
#include "ui/helpers/Dpi.h"
#include "ui/im/BlockedScreen.h"
#include "ui/im/ImProfileWidget.h"
#include "ui/im/ImWidget_p.h"
#include "ui/im/WelcomeToNonPrivateUserWidget.h"
#include "ui/im/WelcomeToPrivateUserWidget.h"
#include "ui/style/Presets.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QFocusEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <stdexcept>

namespace ui::im {

namespace {

// Returned without a parent; the stack or scroll area that receives it takes ownership.
QWidget* makeScreenContainer(const QString& name)
{
    auto* container = new QWidget();
    container->setObjectName(name);
    auto* layout = new QHBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return container;
}

// A card taller or wider than the conversation scrolls instead of being cut off; while it fits,
// the page fills the viewport and the card stays centred.
QScrollArea* makeWelcomeContainer()
{
    auto* area = new QScrollArea();
    area->setObjectName(QStringLiteral("ImWidget_WelcomeContainer"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->viewport()->setAutoFillBackground(false);
    QWidget* page = makeScreenContainer(QStringLiteral("ImWidget_WelcomePage"));
    page->setAutoFillBackground(false);
    area->setWidget(page);
    return area;
}

} // namespace

ImWidgetPrivate::ImWidgetPrivate(ImWidget* owner)
    : q(owner)
{
}

// Follows size changes of the editor and the panel. Placing the panel may resize it and so come
// back here once more; the nested call asks for the same size, which raises no further resize
// event. The event is passed on, not consumed.
bool ImWidgetPrivate::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && (watched == editMessageWidget || watched == editingPanel))
        placeEditingPanel();
    return QObject::eventFilter(watched, event);
}

// Adding the screen to the container's layout makes the container its parent. A null screen
// changes nothing, not even the page on view.
void ImWidgetPrivate::showScreen(QPointer<QWidget>& tracked, QWidget* container, QWidget* screen)
{
    if (!screen)
        return;
    tracked = screen;
    container->layout()->addWidget(screen);
    screen->show();
    contentStack->setCurrentWidget(container);
}

void ImWidgetPrivate::replaceWelcomeScreen(QWidget* card)
{
    // A card left beside the new one would stay for good: only the newest is tracked.
    delete welcomeScreen.data();
    welcomeScreen = card;
    QLayout* page = welcomeContainer->widget()->layout();
    page->addWidget(card);
    page->setAlignment(card, Qt::AlignCenter);
    // The scroll area outlives its cards, so without this a new card could open at the offset left
    // by the previous one.
    welcomeContainer->verticalScrollBar()->setValue(0);
    welcomeContainer->horizontalScrollBar()->setValue(0);
    card->show();
    contentStack->setCurrentWidget(welcomeContainer);
}

// Deletes the tracked screen, and a null one is harmless. The chat returns only if this container
// was on view: hiding the welcome card while the blocked screen is up leaves the blocked screen in
// place.
void ImWidgetPrivate::hideScreen(QPointer<QWidget>& tracked, QWidget* container)
{
    delete tracked.data();
    tracked.clear();
    if (contentStack->currentWidget() == container)
        contentStack->setCurrentWidget(chatPage);
}

void ImWidgetPrivate::updateEditorEnabled()
{
    // Both conditions must hold. State 0 on the profile page (page 1) gives a disabled editor, and
    // so does state 2 on the conversation page. Call this after changing either value.
    if (editMessageWidget)
        editMessageWidget->setEnabled(editMessageWidgetState == 0 && currentPage == 0);
}

void ImWidgetPrivate::placeEditingPanel()
{
    if (!editingPanel || !editMessageWidget)
        return;
    // Width follows the editor, height stays the panel's own. With a window 600 high, an editor of
    // 80, a panel of 40 and a scaled overlap of 10, the top is 600 - 80 - 40 + 10 = 490; the panel
    // ends at 530, 10 below the editor's top edge at 520. The coordinates hold only if the panel's
    // parent shares this widget's origin.
    editingPanel->resize(editMessageWidget->width(), editingPanel->height());
    // The panel sits on the editor and overlaps its top edge.
    editingPanel->move(0,
        q->height() - editMessageWidget->height() - editingPanel->height() + helpers::dpiScaledY(10));
    editingPanel->raise();
}

void ImWidgetPrivate::removeAds()
{
    for (QPointer<ads::ViewWidget>* slot : { &topAdView, &rightAdView }) {
        if (ads::ViewWidget* view = slot->data()) {
            // Cleared first because deleteLater leaves the view alive until the event loop runs;
            // the slot already reads as empty, so a new view can be created at once.
            slot->clear();
            view->close();
            view->deleteLater();
        }
    }
    topAdSeparator->hide();
    rightAdSeparator->hide();
}

void ImWidgetPrivate::updateAds()
{
    applyAds();
    // A slot that comes or goes changes the rows around the pages: lay them out at once.
    if (QLayout* layout = q->layout()) {
        layout->invalidate();
        layout->activate();
    }
}

// Size 1 fills the top slot, sizes 2 and 3 the right one, and anything else empties both, as does
// a conversation that is inactive or not allowed ads. The opposite slot is emptied before the
// wanted one is filled. Going from 1 to 3 retires the top view and creates a right one; going from
// 2 to 3 keeps the right view and only changes its size.
void ImWidgetPrivate::applyAds()
{
    const int size = adsNotifier->adSize();
    if (!adsAllowed || !active || (size != 1 && size != 2 && size != 3)) {
        removeAds();
        return;
    }
    if (size == 1) {
        if (ads::ViewWidget* view = rightAdView.data()) {
            rightAdView.clear();
            view->close();
            view->deleteLater();
        }
        rightAdSeparator->hide();
        // An existing view is reused, so repeated updates do not rebuild it.
        if (!topAdView) {
            topAdView = new ads::ViewWidget(ads::ViewWidget::Top, QStringLiteral("IM Widget top view"));
            topAdLayout->addWidget(topAdView, 0, Qt::AlignVCenter);
        }
        topAdSeparator->show();
        topAdView->setAdSize(1);
        return;
    }
    if (ads::ViewWidget* view = topAdView.data()) {
        topAdView.clear();
        view->close();
        view->deleteLater();
    }
    topAdSeparator->hide();
    if (!rightAdView) {
        rightAdView = new ads::ViewWidget(ads::ViewWidget::Right, QStringLiteral("IM Widget right view"));
        rightAdLayout->addWidget(rightAdView, 0, Qt::AlignVCenter);
    }
    rightAdSeparator->show();
    rightAdView->setAdSize(size);
}

// Null parts are left out of the layouts. The others are reparented into this widget's tree and
// are deleted with it unless someone takes them out.
ImWidget::ImWidget(QWidget* topPanel, QWidget* chatlogWidget, QWidget* giftAnimationPlayer,
    QWidget* editMessageWidget, QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<ImWidgetPrivate>(this))
{
    using helpers::dpiScaledX;
    using helpers::dpiScaledY;
    d->topPanel = topPanel;
    d->chatlogWidget = chatlogWidget;
    d->giftAnimationPlayer = giftAnimationPlayer;
    d->editMessageWidget = editMessageWidget;
    // The peer's header and the message box: a window opening later keeps clear of them.
    diduda::keepInSight(topPanel);
    diduda::keepInSight(editMessageWidget);

    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);
    // The focus given to the conversation goes on to its message box. Not as a focus proxy: Tab
    // would count this widget a stop of its own and send every Tab after the box's field (its
    // gift, emoji and image buttons) back into the field.
    setFocusPolicy(Qt::NoFocus);
    // The editor can change height without this widget being resized, for example as its text
    // grows, and the panel must then follow.
    if (editMessageWidget)
        editMessageWidget->installEventFilter(d.get());

    d->adsNotifier = new ads::AdsNotifierComponent(this);
    // The private object is the context because it dies before the notifier, a child that the base
    // destructor deletes later; the connection ends with it and cannot reach a destroyed d.
    connect(d->adsNotifier, &ads::AdsNotifierComponent::adSizeChanged, d.get(), [this] { d->updateAds(); });

    // The ad layouts and separators are created without a parent; they get one when the finished
    // column is added to the grid below. The slots stay empty and the separators hidden until
    // updateAds finds an ad to show.
    d->topAdLayout = new QHBoxLayout();
    d->topAdLayout->setContentsMargins(0, 0, 0, 0);
    d->topAdSeparator = new diduda::Separator();
    d->topAdSeparator->setColor(style::separatorColor());
    d->topAdSeparator->setFixedHeight(dpiScaledY(1));
    d->topAdSeparator->hide();
    d->rightAdLayout = new QHBoxLayout();
    d->rightAdLayout->setContentsMargins(0, 0, 0, 0);
    d->rightAdSeparator = new diduda::Separator();
    d->rightAdSeparator->setColor(style::separatorColor());
    d->rightAdSeparator->setFixedWidth(dpiScaledX(1));
    d->rightAdSeparator->hide();

    d->chatPage = new QWidget();
    d->chatPage->setObjectName(QStringLiteral("ImWidget_ChatPage"));
    auto* chatGrid = new QGridLayout(d->chatPage);
    chatGrid->setContentsMargins(0, 0, 0, 0);
    chatGrid->setSpacing(0);
    // The gift animation is drawn over the chat log.
    if (chatlogWidget)
        chatGrid->addWidget(chatlogWidget, 0, 0);
    if (giftAnimationPlayer)
        chatGrid->addWidget(giftAnimationPlayer, 0, 0);

    d->welcomeContainer = makeWelcomeContainer();
    d->strangerContainer = makeScreenContainer(QStringLiteral("ImWidget_StrangerContainer"));
    d->blockedContainer = makeScreenContainer(QStringLiteral("ImWidget_BlockedContainer"));
    d->contentStack = new QStackedWidget();
    d->contentStack->setObjectName(QStringLiteral("ImWidget_ContentStack"));
    // These four pages stay in the stack for good. Screens come and go inside the containers, so
    // switching is a matter of choosing a container.
    d->contentStack->addWidget(d->chatPage);
    d->contentStack->addWidget(d->welcomeContainer);
    d->contentStack->addWidget(d->strangerContainer);
    d->contentStack->addWidget(d->blockedContainer);
    d->contentStack->setCurrentWidget(d->chatPage);

    d->profileWidget = new ImProfileWidget();
    // The page asked for the conversation: back to it, the page closed.
    connect(d->profileWidget, &ImProfileWidget::closeProfileClicked, this, [this] { showConversation(false); });

    d->conversationPage = new QWidget();
    d->conversationPage->setObjectName(QStringLiteral("ImWidget_ConversationPage"));
    d->conversationPage->setMinimumSize(dpiScaledX(360), dpiScaledY(180));
    auto* conversation = new QVBoxLayout(d->conversationPage);
    conversation->setContentsMargins(0, 0, 0, 0);
    conversation->setSpacing(0);
    // The stretch of 1 gives all spare height to the chat, while the editor keeps the height it
    // asks for.
    conversation->addWidget(d->contentStack, 1);
    if (editMessageWidget)
        conversation->addWidget(editMessageWidget, 0);

    d->pageStack = new diduda::AnimatedStackedWidget();
    d->pageStack->setObjectName(QStringLiteral("ImWidget_PageStack"));
    d->pageStack->setTransitionType(diduda::AnimatedStackedWidget::HorizontalSlide);
    d->pageStack->setDuration(200);
    d->pageStack->setSlideMode(500);
    d->pageStack->addWidget(d->conversationPage);
    d->pageStack->addWidget(d->profileWidget);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    auto* column = new QVBoxLayout();
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (topPanel)
        column->addWidget(topPanel);
    column->addLayout(d->topAdLayout);
    column->addWidget(d->topAdSeparator);
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(d->pageStack, 1);
    row->addWidget(d->rightAdSeparator);
    row->addLayout(d->rightAdLayout);
    column->addLayout(row, 1);
    grid->addLayout(column, 0, 0);

    // As the conversation reads: its header and buttons, the ad strip, the log, the message box,
    // the ad column last; the profile takes the conversation's place.
    diduda::keepFocusOrder(this, [d = d.get()] {
        // The members are read when the function is called, not captured now: the ad views and the
        // editing panel do not exist yet and may be replaced later.
        return QList<QWidget*> { d->topPanel, d->topAdView, d->contentStack, d->editingPanel,
            d->editMessageWidget, d->profileWidget, d->rightAdView };
    });

    d->editMessageWidgetState = 0;
    d->updateEditorEnabled();
}

ImWidget::~ImWidget()
{
    // At shutdown the ads manager may already be gone; a destructor must not throw.
    try {
        ads::Manager* manager = ads::Manager::instance();
        // The views are still alive here, since child widgets are deleted only by the base
        // destructor, after this body.
        manager->removeView(d->topAdView);
        manager->removeView(d->rightAdView);
    } catch (const std::logic_error&) {
    }
    if (d->editMessageWidget)
        d->editMessageWidget->removeEventFilter(d.get());
    if (d->editingPanel)
        d->editingPanel->removeEventFilter(d.get());
}

void ImWidget::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // A hidden or disabled box gets no focus. The reason is handed on so that the box can tell a
    // Tab from a click.
    if (d->editMessageWidget && d->editMessageWidget->isEnabled() && d->editMessageWidget->isVisible())
        d->editMessageWidget->setFocus(event->reason());
}

void ImWidget::showConversation(bool immediately)
{
    d->currentPage = 0;
    // setCurrentWidget is not virtual in QStackedWidget, so the cast selects the plain switch and
    // skips the sliding one.
    if (immediately)
        static_cast<QStackedWidget*>(d->pageStack)->setCurrentWidget(d->conversationPage);
    else
        d->pageStack->setCurrentWidget(d->conversationPage);
    // Must follow the change of currentPage, which it reads, and precede setFocus, because Qt does
    // not give focus to a disabled widget.
    d->updateEditorEnabled();
    if (d->editMessageWidget)
        d->editMessageWidget->setFocus();
    d->profileWidget->closeProfile();
}

// Counterpart of showConversation: page 1 disables the editor whatever its state, so it takes no
// typing while the profile is up.
void ImWidget::showProfile(brevont::domain::UserId userId, bool immediately)
{
    d->currentPage = 1;
    if (immediately)
        static_cast<QStackedWidget*>(d->pageStack)->setCurrentWidget(d->profileWidget);
    else
        d->pageStack->setCurrentWidget(d->profileWidget);
    d->updateEditorEnabled();
    d->profileWidget->showProfile(userId);
}

int ImWidget::currentPage() const
{
    return d->currentPage;
}

void ImWidget::showWelcomeToNonPrivateUser(
    const QString& text, const QPixmap& firstPicture, const QPixmap& secondPicture)
{
    auto* card = new WelcomeToNonPrivateUserWidget();
    // The text is used as the peer's name; the first picture is the user's own and the second the
    // peer's.
    card->setPeerName(text);
    card->setMyPicture(firstPicture);
    card->setPeerPicture(secondPicture);
    connect(card, &WelcomeToNonPrivateUserWidget::sendGiftRequested, this,
        &ImWidget::sendGiftRequestedFromWelcomeToNonPrivateUserWidget);
    d->replaceWelcomeScreen(card);
}

void ImWidget::showWelcomeToPrivateUser(const QString& text)
{
    auto* card = new WelcomeToPrivateUserWidget();
    card->setPeerName(text);
    // This card's signal carries the id of the chosen gift, unlike the one for non-private users,
    // which carries nothing.
    connect(card, &WelcomeToPrivateUserWidget::sendGiftRequested, this,
        &ImWidget::sendGiftRequestedFromWelcomeToPrivateUserWidget);
    d->replaceWelcomeScreen(card);
}

bool ImWidget::hasWelcomeScreen() const
{
    // Tells whether a card exists, not whether it is on view: another screen may be covering it.
    return !d->welcomeScreen.isNull();
}

void ImWidget::hideWelcomeScreen()
{
    d->hideScreen(d->welcomeScreen, d->welcomeContainer);
}

// Ownership passes to this widget: hideStrangerScreen deletes the screen, so the caller must not
// keep a raw pointer beyond that.
void ImWidget::showStrangerScreen(QWidget* screen)
{
    d->showScreen(d->strangerScreen, d->strangerContainer, screen);
}

bool ImWidget::hasStrangerScreen() const
{
    return !d->strangerScreen.isNull();
}

void ImWidget::hideStrangerScreen()
{
    d->hideScreen(d->strangerScreen, d->strangerContainer);
}

void ImWidget::showBlockedScreen()
{
    // An existing screen is kept, so repeated calls neither stack a second one nor connect its
    // button twice.
    if (d->blockedScreen)
        return;
    auto* screen = new BlockedScreen();
    connect(screen, &BlockedScreen::unblockButtonClicked, this, &ImWidget::unblockButtonClicked);
    d->showScreen(d->blockedScreen, d->blockedContainer, screen);
}

bool ImWidget::hasBlockedScreen() const
{
    return !d->blockedScreen.isNull();
}

void ImWidget::hideBlockedScreen()
{
    d->hideScreen(d->blockedScreen, d->blockedContainer);
}

// Whichever screen was on view, the stack ends on the chat page, because hiding the current
// container switches back to it.
void ImWidget::removeScreens()
{
    hideWelcomeScreen();
    hideStrangerScreen();
    hideBlockedScreen();
}

void ImWidget::setEditMessageWidgetState(int state)
{
    d->editMessageWidgetState = state;
    // Visibility depends on the state alone, enabling also on the page. Setting state 0 while the
    // profile is open therefore leaves the editor disabled until showConversation.
    if (d->editMessageWidget)
        d->editMessageWidget->setVisible(state != 1);
    d->updateEditorEnabled();
}

int ImWidget::editMessageWidgetState() const
{
    return d->editMessageWidgetState;
}

// The previous panel only stops being watched; it is neither hidden nor deleted, which stays with
// the caller. Null detaches the panel without a replacement.
void ImWidget::setMessageEditingPanel(QWidget* panel)
{
    if (d->editingPanel)
        d->editingPanel->removeEventFilter(d.get());
    d->editingPanel = panel;
    if (panel) {
        panel->installEventFilter(d.get());
        d->placeEditingPanel();
    }
}

void ImWidget::setAdsAllowed(bool allowed)
{
    // An unchanged value returns early and spares a forced layout pass.
    if (d->adsAllowed == allowed)
        return;
    d->adsAllowed = allowed;
    d->updateAds();
}

// Not guarded against repeats: a second call runs the ad update again, which reuses the view
// already in place.
void ImWidget::activate()
{
    d->active = true;
    d->updateAds();
}

void ImWidget::deactivate()
{
    d->active = false;
    // The flag alone removes nothing until the next update, so the views are dropped here
    // directly.
    d->removeAds();
    d->profileWidget->closeProfile();
}

void ImWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A taller window moves the editor without resizing it, which the event filter would not
    // notice.
    d->placeEditingPanel();
}

void ImWidget::changeEvent(QEvent* event)
{
    // Announced before the base class handles the event, and the event still reaches it.
    if (event->type() == QEvent::LanguageChange)
        emit languageChanged();
    QWidget::changeEvent(event);
}

} // namespace ui::im
