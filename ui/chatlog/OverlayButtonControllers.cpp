/*
 * Creates the three overlay buttons inside a container widget and gives the rest of the program
 * signals and setters instead of the buttons' own interface. Clicks are relayed signal to signal,
 * and setters go straight to the button. The new-messages controller also watches the container
 * and its button through an event filter, which recentres the button when either changes size. The
 * other two controllers leave the position of their button to their caller.
 */
#include "ui/chatlog/OverlayButtonControllers.h"
#include "ui/chatlog/OverlayButtonControllers_p.h"

#include "ui/chatlog/OverlayButtons.h"
#include "ui/helpers/Dpi.h"

#include <QEvent>

namespace ui::chatlog {

NavigateToNextMentionButtonController::NavigateToNextMentionButtonController(QWidget* container)
    : QObject(container)
    , d(std::make_unique<NavigateToNextMentionButtonControllerPrivate>())
{
    d->container = container;
    // The container becomes the parent and deletes the button; destroying the controller alone
    // leaves the button in place.
    d->button = new NavigateToNextMentionButton(container);
    connect(d->button, &diduda::BaseButton::clicked, this,
        &NavigateToNextMentionButtonController::navigateButtonClicked);
    connect(d->button, &NavigateToNextMentionButton::closeButtonClicked, this,
        &NavigateToNextMentionButtonController::closeButtonClicked);
    // An explicit hide keeps the button out of sight when the container itself is shown later;
    // setVisible(true) is needed to bring it up.
    d->button->hide();
}

// Defined here, where the private class is complete, because unique_ptr needs the full type to
// delete it.
NavigateToNextMentionButtonController::~NavigateToNextMentionButtonController() = default;

NavigateToNextMentionButton* NavigateToNextMentionButtonController::button() const
{
    return d->button;
}

void NavigateToNextMentionButtonController::setVisible(bool visible)
{
    d->button->setVisible(visible);
}

void NavigateToNextMentionButtonController::setMentionsCount(int count)
{
    d->button->setCount(count);
}

void NavigateToNextMentionButtonController::setFontScale(FontScale scale)
{
    d->button->setFontScale(scale);
}

bool ScrollToNewMessagesButtonControllerPrivate::eventFilter(QObject* watched, QEvent* event)
{
    // Both sizes enter the centring, so both widgets are watched. By the time a resize event
    // arrives width() already returns the new value, and place() just moves the button, so it does
    // not set off another resize.
    if (event->type() == QEvent::Resize && (watched == container || watched == button))
        place();
    // False lets the event go on to the widget, whose own resizeEvent still has to run.
    return false;
}

// Centres the button horizontally: a 200 px button in a 600 px container lands at x = (600 - 200)
// / 2 = 200. A button wider than the container gets a negative x and sticks out on both sides.
void ScrollToNewMessagesButtonControllerPrivate::place()
{
    if (container)
        button->move((container->width() - button->width()) / 2, ui::helpers::dpiScaledY(20));
}

ScrollToNewMessagesButtonController::ScrollToNewMessagesButtonController(QWidget* container)
    : QObject(container)
    , d(std::make_unique<ScrollToNewMessagesButtonControllerPrivate>())
{
    d->container = container;
    d->button = new ChatlogScrollToNewMessagesButton(container);
    connect(d->button, &diduda::BaseButton::clicked, this,
        &ScrollToNewMessagesButtonController::scrollButtonClicked);
    connect(d->button, &ChatlogScrollToNewMessagesButton::closeButtonClicked, this,
        &ScrollToNewMessagesButtonController::closeButtonClicked);
    d->button->hide();
    // The container must not be null here. The filters go in after d->button is set, because
    // place() uses that pointer unchecked.
    container->installEventFilter(d.get());
    d->button->installEventFilter(d.get());
}

ScrollToNewMessagesButtonController::~ScrollToNewMessagesButtonController() = default;

void ScrollToNewMessagesButtonController::setVisible(bool visible)
{
    d->button->setVisible(visible);
}

void ScrollToNewMessagesButtonController::setNewMessagesCount(int count)
{
    d->button->setCount(count);
}

void ScrollToNewMessagesButtonController::setFontScale(FontScale scale)
{
    d->button->setFontScale(scale);
}

ScrollToPresentButtonController::ScrollToPresentButtonController(QWidget* container)
    : QObject(container)
    , d(std::make_unique<ScrollToPresentButtonControllerPrivate>())
{
    d->container = container;
    d->button = new ChatlogScrollToPresentButton(container);
    connect(d->button, &diduda::BaseButton::clicked, this, &ScrollToPresentButtonController::buttonClicked);
    d->button->hide();
}

ScrollToPresentButtonController::~ScrollToPresentButtonController() = default;

ChatlogScrollToPresentButton* ScrollToPresentButtonController::button() const
{
    return d->button;
}

void ScrollToPresentButtonController::setVisible(bool visible)
{
    d->button->setVisible(visible);
}

void ScrollToPresentButtonController::setFontScale(FontScale scale)
{
    d->button->setFontScale(scale);
}

} // namespace ui::chatlog
