/*
 * Adapts the shared chat log controller to private conversations: it owns a
 * BaseChatlogWidgetController, turns word highlighting off and exposes a chosen set of its signals
 * and methods. Signals travel outward through connections made once in the constructor, while
 * calls travel inward as plain forwards. The only thing stored at this level, apart from the base
 * controller, is the main interactor pointer.
 */
#include "ui/im/ChatlogWidgetController.h"
#include "ui/im/ChatlogWidgetController_p.h"

#include "core/chatlog/CommonChatlog.h"
#include "ui/chatlog/BaseChatlogWidgetController.h"

namespace ui::im {

ChatlogWidgetControllerPrivate::ChatlogWidgetControllerPrivate(ChatlogWidgetController* q)
    : q(q)
    , chatlogController(std::make_unique<ui::chatlog::BaseChatlogWidgetController>())
{
}

// Defined here, where BaseChatlogWidgetController is a complete type, as unique_ptr needs in order
// to delete it.
ChatlogWidgetControllerPrivate::~ChatlogWidgetControllerPrivate() = default;

ChatlogWidgetController::ChatlogWidgetController(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<ChatlogWidgetControllerPrivate>(this))
{
    using B = ui::chatlog::BaseChatlogWidgetController;
    using C = ChatlogWidgetController;
    // Borrowed from d, which keeps ownership; it serves only to shorten the connections below.
    B* base = d->chatlogController.get();
    // Sticker keywords are a room thing; private messages show their text plain.
    base->setHighlightWords(false);
    // Webcam and upgrade actions have no meaning in a private conversation and are not passed on.
    connect(base, &B::showMessageContextMenuRequested, this, &C::showMessageContextMenuRequested);
    // Connecting signal to signal makes this object the sender that listeners see. A signal added
    // to the base controller stays invisible to users of this class until it is connected here
    // too.
    connect(base, &B::showMessagesContextMenuRequested, this, &C::showMessagesContextMenuRequested);
    connect(base, &B::stickerClicked, this, &C::stickerClicked);
    connect(base, &B::sendGiftToUserClicked, this, &C::sendGiftToUserClicked);
    connect(base, &B::replyGiftClicked, this, &C::replyGiftClicked);
    connect(base, &B::joinRoomButtonClicked, this, &C::joinRoomButtonClicked);
    connect(base, &B::linkClicked, this, &C::linkClicked);
    connect(base, &B::messageRetryActionRequested, this, &C::messageRetryActionRequested);
}

ChatlogWidgetController::~ChatlogWidgetController() = default;

// This class has no widget of its own; callers get the base controller's.
QWidget* ChatlogWidgetController::widget() const
{
    return d->chatlogController->widget();
}

// The shared pointer is moved on, so no extra reference here prolongs the chat log's life after
// the base controller lets go of it.
void ChatlogWidgetController::setChatlog(std::shared_ptr<core::chatlog::CommonChatlog> chatlog)
{
    d->chatlogController->setChatlog(std::move(chatlog));
}

void ChatlogWidgetController::clearChatlog()
{
    d->chatlogController->resetChatlog();
}

void ChatlogWidgetController::setAutoLoadEnabled(bool enabled)
{
    d->chatlogController->setAutoLoadEnabled(enabled);
}

void ChatlogWidgetController::setScrolledToBottom(bool scrolledToBottom)
{
    d->chatlogController->setScrolledToBottom(scrolledToBottom);
}

bool ChatlogWidgetController::isScrolledToBottom() const
{
    return d->chatlogController->isScrolledToBottom();
}

void ChatlogWidgetController::scrollToPresent()
{
    d->chatlogController->scrollToPresent();
}

// Messages are addressed by their client id; finding them, and the answer for an unknown id, is
// left to the base controller.
QString ChatlogWidgetController::messageText(brevont::domain::ClientMessageId messageId) const
{
    return d->chatlogController->messageText(messageId);
}

QString ChatlogWidgetController::selectedText(brevont::domain::ClientMessageId messageId) const
{
    return d->chatlogController->selectedText(messageId);
}

void ChatlogWidgetController::openMessageImage(brevont::domain::ClientMessageId messageId)
{
    d->chatlogController->openMessageImage(messageId);
}

// The QPointer does not keep the interactor alive and turns null when it is destroyed, so it has
// to be checked before each use.
void ChatlogWidgetController::setMainInteractor(QPointer<MainInteractor> mainInteractor)
{
    d->mainInteractor = std::move(mainInteractor);
}

} // namespace ui::im
