/*
 * Binds a conversation to a list view: signals of the chat log fill the model, scrolling to either
 * end asks the log for more, and clicks in the rows leave as the controller's signals. Three
 * buttons lie over the view and follow the unread counts and the scroll position. setChatlog()
 * connects a log and adds what it already holds; resetChatlog() has to come before the next log,
 * because setChatlog() drops neither old connections nor old rows. New lines may wait for one
 * event-loop turn in heldForEnd, so steps that name a line by id must reckon with it.
 */
#include "ui/chatlog/BaseChatlogWidgetController.h"
#include "ui/chatlog/BaseChatlogWidgetController_p.h"

#include "core/Core.h"
#include "core/chatlog/CommonChatlog.h"
#include "core/chatlog/messages/Messages.h"
#include "core/session/MyUserInfo.h"
#include "core/utils/EventSpy.h"
#include "domain/gateway/GatewayMetaTypes.h"
#include "domain/settings/SettingsRepository.h"
#include "ui/chatlog/BlurImageDetector.h"
#include "ui/chatlog/ChatFont.h"
#include "ui/chatlog/ChatlogItemDelegate.h"
#include "ui/chatlog/ChatlogModel.h"
#include "ui/chatlog/ChatlogRoles.h"
#include "ui/chatlog/ChatlogView.h"
#include "ui/chatlog/ImageViewController.h"
#include "ui/chatlog/LoadErrorWidget.h"
#include "ui/chatlog/MessageToTextConverter.h"
#include "ui/chatlog/OverlayButtonControllers.h"
#include "ui/chatlog/OverlayButtons.h"
#include "ui/helpers/Dpi.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QItemSelectionModel>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace ui::chatlog {

using brevont::domain::ClientMessageId;
using core::chatlog::CommonChatlog;
using core::chatlog::messages::Message;
using core::chatlog::messages::MessagePtr;
namespace messages = core::chatlog::messages;

namespace {

// The load-error strip above the list; nothing of its own.
class ChatlogWidgetContainer : public QWidget
{
public:
    ChatlogWidgetContainer(QWidget* loadError, QWidget* view)
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        // The layout makes both widgets children of the container, which then deletes them. The
        // stretch of 1 gives the view all the height the strip leaves.
        layout->addWidget(loadError, 0);
        layout->addWidget(view, 1);
    }
};

// Null without a Core instance; the callers then leave the defaults as they are.
brevont::domain::SettingsRepository* chatlogSettings()
{
    core::Core* core = core::Core::instance();
    return core ? core->applicationSettingsRepository() : nullptr;
}

// A type not listed here, including one added later, opens no context menu.
bool isMenuMessageType(Message::Type type)
{
    switch (type) {
    case Message::Type::Deleted:
    case Message::Type::Gift:
    case Message::Type::Image:
    case Message::Type::Sticker:
    case Message::Type::Text:
    case Message::Type::Whisper:
        return true;
    default:
        return false;
    }
}

} // namespace

BaseChatlogWidgetControllerPrivate::BaseChatlogWidgetControllerPrivate(BaseChatlogWidgetController* q)
    : q(q)
    , imageViewer(std::make_unique<ImageViewController>())
    , converter(std::make_unique<MessageToTextConverter>())
{
}

BaseChatlogWidgetControllerPrivate::~BaseChatlogWidgetControllerPrivate()
{
    // The log is shared and may outlive this object, so its signals are cut before the model and
    // the other members go.
    for (const auto& c : qAsConst(chatlogConnections))
        QObject::disconnect(c);
}

void BaseChatlogWidgetControllerPrivate::buildModel()
{
    core::Core* core = core::Core::instance();
    // Without a Core the model gets null for both picture repositories.
    model = new ChatlogModel(core ? core->roomProfilePictureRepository() : nullptr,
        core ? core->userProfilePictureRepository() : nullptr, this);
    model->setHighlightWords(true);
    if (core && core->myUserInfo()) {
        core::MyUserInfo* me = core->myUserInfo();
        // The detector asks for the uid each time it needs it, so it does not keep the value of
        // this moment.
        model->setBlurImageDetector(
            new BlurImageDetector([me] { return me->uid(); }, core->zulManager(), model));
    }
    brevont::domain::SettingsRepository* settings = chatlogSettings();
    if (!settings)
        return;
    using S = brevont::domain::SettingsRepository;
    connect(settings, &S::chatlogAvatarsVisibleChanged, this,
        [this, settings] { model->setAvatarsHidden(!settings->chatlogAvatarsVisible()); });
    connect(settings, &S::chatlogMessageGroupsSpacingChanged, this,
        [this, settings] { model->setGroupSpacing(settings->chatlogMessageGroupsSpacing()); });
    connect(settings, &S::chatlogFontSizeInPixelsChanged, this,
        [this, settings] { model->setChatFontSize(settings->chatlogFontSizePx()); });
    connect(settings, &S::chatlogImageBlurPolicyChanged, this,
        [this, settings] { model->setImageBlurPolicy(settings->chatlogBlurPolicy()); });
    // The settings count only once a user is specified. If that happened before this object was
    // built, the check below applies them at once.
    connect(settings, &S::currentUserSpecified, this, [this] { applySettings(); });
    if (settings->hasCurrentUser())
        applySettings();
}

// Reads the four display settings in one go for a newly specified user; the change signals
// connected in buildModel() each carry over one of them.
void BaseChatlogWidgetControllerPrivate::applySettings()
{
    brevont::domain::SettingsRepository* settings = chatlogSettings();
    if (!settings)
        return;
    model->setAvatarsHidden(!settings->chatlogAvatarsVisible());
    model->setChatFontSize(settings->chatlogFontSizePx());
    model->setGroupSpacing(settings->chatlogMessageGroupsSpacing());
    model->setImageBlurPolicy(settings->chatlogBlurPolicy());
}

void BaseChatlogWidgetControllerPrivate::buildDelegate()
{
    using D = ChatlogItemDelegate;
    using B = BaseChatlogWidgetController;
    delegate = new ChatlogItemDelegate(this);
    // The context menu is handled here because the view must be held while it is open; the signals
    // connected to q below are passed on untouched.
    connect(
        delegate, &D::contextMenuRequested, this, [this](ClientMessageId id) { onContextMenuRequested(id); });
    connect(delegate, &D::stickerButtonClicked, q, &B::stickerClicked);
    connect(delegate, &D::sendGiftToUserClicked, q, &B::sendGiftToUserClicked);
    connect(delegate, &D::replyGiftClicked, q, &B::replyGiftClicked);
    connect(delegate, &D::viewWebcamButtonClicked, q, &B::viewWebcamButtonClicked);
    connect(delegate, &D::upgradeButtonClicked, q, &B::upgradeButtonClicked);
    connect(delegate, &D::joinRoomButtonClicked, q, &B::joinRoomButtonClicked);
    connect(delegate, &D::linkClicked, q, &B::linkClicked);
    connect(delegate, &D::messageRetryActionRequested, q, &B::messageRetryActionRequested);
    // Whether a row's text is revealed is kept in the model under revealedRole, so showing and
    // hiding are both a setData() on that row.
    connect(delegate, &D::showTextRequested, this,
        [this](const QModelIndex& index) { model->setData(index, true, revealedRole); });
    connect(delegate, &D::hideTextRequested, this,
        [this](const QModelIndex& index) { model->setData(index, false, revealedRole); });
    connect(delegate, &D::openImageClicked, this,
        [this](const QUrl& thumbnailUrl, const QUrl& imageUrl, const QString& uuid) {
            // container is not set yet when this is connected. It is read when the click comes,
            // after the constructor has filled it.
            imageViewer->open(thumbnailUrl, imageUrl, uuid, container);
        });
}

void BaseChatlogWidgetControllerPrivate::buildView()
{
    // Created without a parent; ChatlogWidgetContainer takes it over.
    view = new ChatlogView();
    view->setItemDelegate(delegate);
    view->setModel(model);
    // History requests and button updates run after the layout pass that reported the end.
    connect(
        view, &ChatlogView::scrolledToTop, this, [this] { onScrolledToTop(); }, Qt::QueuedConnection);
    connect(
        view, &ChatlogView::scrolledToBottom, this, [this] { onScrolledToBottom(); }, Qt::QueuedConnection);
    connect(
        view, &ChatlogView::scrollPositionChanged, this, [this] { onScrollPositionChanged(); },
        Qt::QueuedConnection);
    // Not queued like the scroll signals above: a QModelIndex holds only until the model changes,
    // so a later turn could find it stale.
    connect(view, &ChatlogView::indexEnteredVisibleArea, this,
        [this](const QModelIndex& index) { onIndexEnteredVisibleArea(index); });
    // Each step of the user's scrolling, before the next: a line passed on the way counts too.
    connect(view, &ChatlogView::scrolledByUser, this, [this] { markVisibleMentionsRead(true); });
    // Lines that came into view while the window was inactive were not counted as read, so showing
    // or activating it checks the visible lines again.
    for (QEvent::Type type : { QEvent::Show, QEvent::WindowActivate }) {
        auto* spy = new brevont::utils::EventSpy(view, type, this);
        connect(spy, &brevont::utils::EventSpy::received, this, [this] { markVisibleMentionsRead(); });
    }
}

void BaseChatlogWidgetControllerPrivate::buildLoadError()
{
    loadError = new LoadErrorWidget();
    loadError->hide();
    connect(loadError, &LoadErrorWidget::retryRequested, this, [this] {
        if (!chatlog)
            return;
        // Hidden before the retry, so that a failure reported from within retryLoading() can show
        // the strip again.
        loadError->hide();
        chatlog->retryLoading();
    });
    // Dismissing also lets scrolling load again, since both scroll handlers wait while the strip
    // is shown.
    connect(loadError, &LoadErrorWidget::dismissRequested, this, [this] { loadError->hide(); });
}

// The strip takes the size in pixels, the buttons the level derived from it. The strip and all
// three buttons must exist by now.
void BaseChatlogWidgetControllerPrivate::applyFontSize()
{
    brevont::domain::SettingsRepository* settings = chatlogSettings();
    if (!settings)
        return;
    const int pixels = settings->chatlogFontSizePx();
    const FontScale scale = ui::chatlog::chatFontSizeLevel(pixels);
    loadError->setChatFontSize(pixels);
    newMessagesButton->setFontScale(scale);
    presentButton->setFontScale(scale);
    mentionButton->setFontScale(scale);
}

void BaseChatlogWidgetControllerPrivate::buildButtons()
{
    newMessagesButton = new ScrollToNewMessagesButtonController(view);
    // Jumps to the last read line and drops the button, which has served its purpose; the close
    // button below only drops it.
    connect(newMessagesButton, &ScrollToNewMessagesButtonController::scrollButtonClicked, this, [this] {
        if (chatlog)
            chatlog->navigateToLastRead();
        hideNewMessagesButton();
    });
    connect(newMessagesButton, &ScrollToNewMessagesButtonController::closeButtonClicked, this,
        [this] { hideNewMessagesButton(); });

    presentButton = new ScrollToPresentButtonController(view);
    connect(presentButton, &ScrollToPresentButtonController::buttonClicked, q,
        &BaseChatlogWidgetController::scrollToPresent);

    mentionButton = new NavigateToNextMentionButtonController(view);
    connect(mentionButton, &NavigateToNextMentionButtonController::navigateButtonClicked, this, [this] {
        if (chatlog)
            chatlog->navigateToFirstUnreadMention();
    });
    connect(mentionButton, &NavigateToNextMentionButtonController::closeButtonClicked, this, [this] {
        if (chatlog)
            chatlog->clearUnreadMentions();
    });

    if (brevont::domain::SettingsRepository* settings = chatlogSettings()) {
        connect(settings, &brevont::domain::SettingsRepository::chatlogFontSizeInPixelsChanged, this,
            [this] { applyFontSize(); });
        if (settings->hasCurrentUser())
            applyFontSize();
    }

    for (QWidget* watched :
        { static_cast<QWidget*>(mentionButton->button()), static_cast<QWidget*>(presentButton->button()) }) {
        // A button that changes its width after it was placed (a new count, its own size adjustment
        // on showing) is placed again, so the pair never touches.
        for (QEvent::Type type : { QEvent::Show, QEvent::Hide, QEvent::Resize }) {
            // Hiding matters as much as showing: the button that remains moves to the centre, and
            // with both gone the rows get their bottom space back.
            auto* spy = new brevont::utils::EventSpy(watched, type, this);
            connect(spy, &brevont::utils::EventSpy::received, this, [this] { layoutOverlayButtons(); });
        }
    }
    // The buttons are placed by hand and in no layout, so a resized view has to place them again.
    auto* resized = new brevont::utils::EventSpy(view, QEvent::Resize, this);
    connect(resized, &brevont::utils::EventSpy::received, this, [this] { layoutOverlayButtons(); });
    layoutOverlayButtons();
}

// Gives an empty pointer without a log, so callers need only check the result.
MessagePtr BaseChatlogWidgetControllerPrivate::message(ClientMessageId messageId) const
{
    return chatlog ? chatlog->findMessage(messageId) : MessagePtr();
}

void BaseChatlogWidgetControllerPrivate::onScrolledToTop()
{
    // While the load-error strip is shown nothing more is requested; the user first retries or
    // dismisses it. An empty model asks for nothing either.
    if (chatlog && model->rowCount() > 0 && autoLoadEnabled && loadError->isHidden())
        chatlog->loadOlder();
}

void BaseChatlogWidgetControllerPrivate::onScrolledToBottom()
{
    if (!chatlog || !view)
        return;
    if (chatlog->isLatestLoaded()) {
        presentButton->setVisible(false);
    } else if (autoLoadEnabled && loadError->isHidden()) {
        // The hold has to be in place before loadNewer(), which may add lines below the end the
        // view stands at.
        view->holdScrollPosition();
        chatlog->loadNewer();
    }
}

void BaseChatlogWidgetControllerPrivate::onScrollPositionChanged()
{
    if (!chatlog || !view)
        return;
    // Being at the bottom of an older stretch, with newer messages not loaded, matches neither
    // branch: the button stays as it is and onScrolledToBottom() loads more.
    if (view->isScrolledToBottom() && chatlog->isLatestLoaded()) {
        presentButton->setVisible(false);
        // Scrolled back down to the newest line: what lies above has been read, whether or not
        // the divider row was among the rows passed on the way.
        if (std::exchange(scrolledAwayFromBottom, false)) {
            hideNewMessagesButton();
            markVisibleMentionsRead();
        }
    } else if (!view->isScrolledToBottom()) {
        // Without this mark a position change at the bottom would pass for a return and hide the
        // new-messages button though the user had never scrolled away.
        scrolledAwayFromBottom = true;
        presentButton->setVisible(true);
    }
}

void BaseChatlogWidgetControllerPrivate::onNavigationTargetReached(ClientMessageId messageId)
{
    const MessagePtr entry = message(messageId);
    if (!entry || !view)
        return;
    const QModelIndex index = model->indexOfMessage(entry->clientMessageId);
    if (!index.isValid())
        return;
    // The reached entry shows with up to six rows below it.
    const int target = qMin(model->rowCount() - 1, index.row() + 6);
    // With 100 rows and the entry in row 40 this scrolls to row 46; with the entry in row 97 the
    // target stops at the last row, 99.
    view->scrollToIndex(model->index(target));
}

void BaseChatlogWidgetControllerPrivate::onIndexEnteredVisibleArea(const QModelIndex& index)
{
    markMentionReadIfVisible(index);
    // Once the divider is on screen the user has reached the new messages, and the button pointing
    // to them has no more use.
    if (index.data(itemTypeRole).toInt() == NewDivider)
        hideNewMessagesButton();
}

// The flag outlasts this call: later marker data keep the button hidden until
// setScrolledToBottom(false) clears it.
void BaseChatlogWidgetControllerPrivate::hideNewMessagesButton()
{
    newMessagesButtonSuppressed = true;
    newMessagesButton->setVisible(false);
}

void BaseChatlogWidgetControllerPrivate::updateNewMessagesButton()
{
    if (newMessagesButtonSuppressed) {
        newMessagesButton->setVisible(false);
        return;
    }
    // Without a log the count is 0, which hides the button.
    const int count = chatlog ? chatlog->unreadCount() : 0;
    newMessagesButton->setNewMessagesCount(count);
    newMessagesButton->setVisible(count > 0);
}

// Depends on the count alone; newMessagesButtonSuppressed has no effect on this button.
void BaseChatlogWidgetControllerPrivate::updateMentionButton()
{
    const int count = chatlog ? chatlog->unreadMentions().size() : 0;
    mentionButton->setMentionsCount(count);
    mentionButton->setVisible(count > 0);
}

void BaseChatlogWidgetControllerPrivate::markMentionReadIfVisible(
    const QModelIndex& index, bool scrolledByUser)
{
    // A line counts as seen only in a visible view whose window is active. The user's own
    // scrolling replaces the second condition, as it shows attention even when another window is
    // active.
    if (!index.isValid() || !view || !view->isVisible()
        || !(scrolledByUser || view->window()->isActiveWindow()) || index.data(itemTypeRole).toInt() != Text
        || !chatlog)
        return;
    const MessagePtr entry = message(ClientMessageId(index.data(localIdRole).toULongLong()));
    // Unread mentions are listed by server id, so a message that has none cannot be among them.
    if (!entry || !entry->serverMessageId)
        return;
    // unreadMentionsChanged leads back here through markVisibleMentionsRead(). Passing on only ids
    // that are still unread keeps the two from calling each other for lines already dealt with.
    if (chatlog->unreadMentions().contains(*entry->serverMessageId))
        chatlog->markMentionRead(*entry->serverMessageId);
}

// scrolledByUser lifts the active-window condition and nothing else; the view must still be
// visible and the row a text message.
void BaseChatlogWidgetControllerPrivate::markVisibleMentionsRead(bool scrolledByUser)
{
    if (!chatlog || !view)
        return;
    const QVector<QModelIndex> indexes = view->visibleIndexes();
    for (const QModelIndex& index : indexes)
        markMentionReadIfVisible(index, scrolledByUser);
}

void BaseChatlogWidgetControllerPrivate::layoutOverlayButtons()
{
    if (!view)
        return;
    QWidget* m = mentionButton->button();
    QWidget* p = presentButton->button();
    // isHidden() tells the button's own state even before the window is on screen, when
    // isVisible() would be false for both.
    const bool mVisible = !m->isHidden();
    const bool pVisible = !p->isHidden();
    const int gap = ui::helpers::dpiScaledY(10);
    // The rows end above the buttons, so that no line is covered by them.
    view->setBottomMargin(mVisible || pVisible ? m->height() + 2 * gap : 0);
    if (!mVisible && !pVisible)
        return;
    // Example: a view 600 wide, a mention button of 40, a present button of 152 and a space of 8
    // give a width of 200 and x = 200. The mention button goes to 200 and the present button to
    // 200 + 200 - 152 = 248. A single button is centred by the same sums.
    const int width = (mVisible ? m->width() : 0) + (pVisible ? p->width() : 0)
        + (mVisible && pVisible ? ui::helpers::dpiScaledX(8) : 0);
    const int x = (view->width() - width) / 2;
    // The mention button's height serves for both, so they share one top edge.
    const int y = view->height() - m->height() - gap;
    if (mVisible)
        m->move(x, y);
    if (pVisible)
        p->move(x + width - p->width(), y);
}

void BaseChatlogWidgetControllerPrivate::onContextMenuRequested(ClientMessageId messageId)
{
    // The menus run while they are open: the lines stay where they were until they close.
    const QPointer<BaseChatlogWidgetControllerPrivate> self(this);
    holdView(MenuOpen, true);
    // With several rows selected the menu is for the selection, whichever row was clicked.
    const QVector<ClientMessageId> selected = q->selectedMessageIds();
    if (selected.size() >= 2) {
        emit q->showMessagesContextMenuRequested(selected);
    } else {
        const MessagePtr entry = message(messageId);
        // Messages with a senderId of 0 get no menu, and neither do types outside
        // isMenuMessageType().
        if (entry && isMenuMessageType(entry->type) && entry->senderId != 0)
            emit q->showMessageContextMenuRequested(entry->senderId, messageId);
    }
    // A handler may destroy the controller while the menu is open; in that case no member may be
    // touched any more.
    if (self)
        holdView(MenuOpen, false);
}

// The reasons are bits in one mask, and the view is held or released only when the mask leaves or
// reaches 0. With RowsSelected set, opening and closing a menu changes nothing; the view is
// released when the selection ends too.
void BaseChatlogWidgetControllerPrivate::holdView(int reason, bool held)
{
    const int before = holdReasons;
    holdReasons = held ? holdReasons | reason : holdReasons & ~reason;
    if (!view || (before != 0) == (holdReasons != 0))
        return;
    if (holdReasons != 0) {
        // Only a view at the bottom is held, and only such a view is scrolled down again
        // afterwards. One that was scrolled up stays where the user left it.
        followAfterHold = view->isScrolledToBottom();
        if (followAfterHold)
            view->holdScrollPosition();
    } else if (std::exchange(followAfterHold, false)) {
        view->scrollToBottom();
    }
}

// Joins the texts with an empty line between them, in the order selectedMessageIds() gives: "a"
// and "b" become "a", an empty line, "b".
void BaseChatlogWidgetControllerPrivate::copySelectedMessages()
{
    QString text;
    const QVector<ClientMessageId> ids = q->selectedMessageIds();
    for (ClientMessageId id : ids) {
        if (!text.isEmpty())
            text += QStringLiteral("\n\n");
        text += q->messageText(id);
    }
    // Selecting only rows without words must not wipe what the user had copied before.
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

BaseChatlogWidgetController::BaseChatlogWidgetController(QObject* parent)
    : QObject(parent)
    , d(new BaseChatlogWidgetControllerPrivate(this))
{
    // Windows may queue these signals.
    brevont::domain::registerGatewayMetaTypes();
    qRegisterMetaType<QVector<ClientMessageId>>("QVector<brevont::domain::ClientMessageId>");
    // The order matters: the view needs the model and the delegate, the container takes the strip
    // and the view, and buildButtons() places its buttons on the view and may set the strip's font
    // size.
    d->buildModel();
    d->buildDelegate();
    d->buildView();
    d->buildLoadError();
    d->container = new ChatlogWidgetContainer(d->loadError, d->view);
    d->buildButtons();
    d->copyShortcut = new QShortcut(QKeySequence::Copy, d->view);
    d->copyShortcut->setContext(Qt::WindowShortcut);
    // The shortcut reaches across the whole window and would take the copy key from a text field
    // in it, so it is enabled only while rows are selected.
    d->copyShortcut->setEnabled(false);
    connect(d->copyShortcut, &QShortcut::activated, d.get(), [this] { d->copySelectedMessages(); });
    connect(d->view->selectionModel(), &QItemSelectionModel::selectionChanged, d.get(), [this] {
        const bool any = !d->view->selectionModel()->selectedIndexes().isEmpty();
        if (d->copyShortcut->isEnabled() != any)
            d->copyShortcut->setEnabled(any);
        // Selected rows hold the view as an open menu does, so new lines do not scroll them away.
        d->holdView(BaseChatlogWidgetControllerPrivate::RowsSelected, any);
    });
    connect(d->delegate, &ChatlogItemDelegate::wordsSelectedChanged, d.get(),
        [this](bool selected) { d->holdView(BaseChatlogWidgetControllerPrivate::WordsSelected, selected); });
}

BaseChatlogWidgetController::~BaseChatlogWidgetController()
{
    // The view goes first, while the model and the delegate it uses still exist. Handlers that run
    // later find a null view and return.
    delete d->view.data();
    // Copied because d is gone after the next step. The QPointer also shows whether the container
    // has been destroyed in the meantime.
    QPointer<QWidget> container = d->container;
    d.reset();
    // A container that never reached a window would be left behind.
    if (container && !container->parentWidget())
        delete container.data();
}

QWidget* BaseChatlogWidgetController::widget() const
{
    return d->container;
}

// The first batch of an event-loop turn enters the model at once, and later ones gather until the
// timer fires. Batches of 1, 5 and 20 lines in one turn make two model updates, of 1 and of 25
// lines.
void BaseChatlogWidgetControllerPrivate::addToEnd(const core::chatlog::messages::MessageList& messages)
{
    if (addedToEndThisTurn) {
        // Everything after the first batch waits here, even once a flush has emptied the list, so
        // the lines keep their order.
        heldForEnd += messages;
        return;
    }
    addedToEndThisTurn = true;
    model->addMessagesToEnd(messages);
    followedAtBottom();
    QTimer::singleShot(0, this, [this] {
        addedToEndThisTurn = false;
        addHeldToEnd();
    });
}

void BaseChatlogWidgetControllerPrivate::addHeldToEnd()
{
    if (heldForEnd.isEmpty())
        return;
    // The list is emptied before the model changes, so a nested call during the insertion finds
    // nothing to add a second time.
    const core::chatlog::messages::MessageList held = std::exchange(heldForEnd, {});
    model->addMessagesToEnd(held);
    followedAtBottom();
}

void BaseChatlogWidgetControllerPrivate::followedAtBottom()
{
    // New lines come in at the bottom of a chat on screen: the count of what came while away is
    // stale, and the pill would stay over a chat that scrolls by itself (also while the user
    // types in another window).
    if (!chatlog || !view || !q->newMessagesButton() || q->newMessagesButton()->isHidden()
        || !view->isScrolledToBottom() || !chatlog->isLatestLoaded() || !view->isVisible())
        return;
    hideNewMessagesButton();
}

void BaseChatlogWidgetControllerPrivate::removeFromLog(ClientMessageId id)
{
    // Lines still held are newer than every line in the model; the others go from the model directly.
    const auto held = std::find_if(heldForEnd.begin(), heldForEnd.end(),
        [id](const core::chatlog::messages::MessagePtr& m) { return m && m->clientMessageId == id; });
    if (held != heldForEnd.end()) {
        // The line has not reached the model yet. Left in the list, it would appear after its
        // removal.
        heldForEnd.erase(held);
        return;
    }
    model->removeMessage(id);
}

void BaseChatlogWidgetController::setChatlog(std::shared_ptr<CommonChatlog> chatlog)
{
    d->chatlog = std::move(chatlog);
    // A null log ends here; the rows and connections of the log before it stay until
    // resetChatlog().
    if (!d->chatlog)
        return;
    CommonChatlog* log = d->chatlog.get();
    ChatlogModel* m = d->model;
    auto* p = d.get();
    // The handles are kept because the receivers differ: the model, the private object and the
    // controller itself. Cutting by handle reaches all of them.
    d->chatlogConnections
        << connect(log, &CommonChatlog::messagesAddedToBeginning, m, &ChatlogModel::addMessagesToBeginning)
        << connect(log, &CommonChatlog::messagesAddedToEnd, p,
               [p](const core::chatlog::messages::MessageList& messages) { p->addToEnd(messages); })
        << connect(log, &CommonChatlog::messagesAddedBeforeMessage, p,
               [p, m](const core::chatlog::messages::MessageList& messages, ClientMessageId nextId) {
                   p->addHeldToEnd(); // the line to stand before may be among them
                   m->addMessagesBeforeMessage(messages, nextId);
               })
        << connect(log, &CommonChatlog::messageRemoved, p, [p](ClientMessageId id) { p->removeFromLog(id); })
        << connect(log, &CommonChatlog::allMessagesRemoved, p, [p, m] {
               // Held lines belong to the log being emptied; the timer would otherwise put them
               // into the cleared model.
               p->heldForEnd.clear();
               m->removeAllMessages();
           })
        << connect(log, &CommonChatlog::messagesChanged, p,
               [p, m](const QVector<ClientMessageId>& ids) {
                   // A changed line may still be waiting, and it has to be in the model before it
                   // can be updated there.
                   p->addHeldToEnd();
                   m->updateMessages(ids);
               })
        << connect(log, &CommonChatlog::lastReadMarkerDataReceived, p, [p] { p->updateNewMessagesButton(); })
        << connect(log, &CommonChatlog::allMessagesRemoved, p, [p] { p->updateNewMessagesButton(); })
        << connect(log, &CommonChatlog::loadingMessagesFailed, p, [p] { p->loadError->show(); })
        << connect(log, &CommonChatlog::loadingMessagesSucceeded, p, [p] { p->loadError->hide(); })
        << connect(log, &CommonChatlog::navigationTargetReached, this,
               [p](ClientMessageId id) { p->onNavigationTargetReached(id); })
        << connect(log, &CommonChatlog::unreadMentionsChanged, p, [p] { p->updateMentionButton(); })
        << connect(log, &CommonChatlog::unreadMentionsChanged, p, [p] { p->markVisibleMentionsRead(); });
    // Lines the log already held were announced before this controller listened, so they are added
    // by hand.
    const core::chatlog::messages::MessageList entries = log->messages();
    if (!entries.isEmpty())
        d->model->addMessagesToEnd(entries);
}

void BaseChatlogWidgetController::resetChatlog()
{
    d->chatlog.reset();
    // The log may have died with the reset above and taken its connections along; disconnecting
    // such a handle does nothing.
    for (const auto& c : qAsConst(d->chatlogConnections))
        QObject::disconnect(c);
    d->chatlogConnections.clear();
    d->model->removeAllMessages();
    d->loadError->hide();
    // The next conversation's counts come with its own marker reply.
    d->newMessagesButton->setVisible(false);
    d->mentionButton->setVisible(false);
}

// Reloads without asking whether the newest messages are loaded, then goes to the end of what the
// view has at that moment.
void BaseChatlogWidgetController::scrollToPresent()
{
    if (d->chatlog)
        d->chatlog->reload();
    if (d->view)
        d->view->scrollToBottom();
}

QString BaseChatlogWidgetController::messageText(ClientMessageId messageId) const
{
    const MessagePtr entry = d->message(messageId);
    return entry ? d->converter->convert(*entry) : QString();
}

QString BaseChatlogWidgetController::selectedText(ClientMessageId messageId) const
{
    return d->delegate->selectedText(messageId);
}

QString BaseChatlogWidgetController::senderName(ClientMessageId messageId) const
{
    const MessagePtr entry = d->message(messageId);
    if (!entry)
        return {};
    std::shared_ptr<core::chatlog::ChatlogUserInfo> info;
    // static_cast checks nothing, so the type decides first. Types other than Text and Sticker,
    // and messages without sender data, give an empty name.
    if (entry->type == Message::Type::Text)
        info = static_cast<const messages::Text&>(*entry).senderInfo;
    else if (entry->type == Message::Type::Sticker)
        info = static_cast<const messages::Sticker&>(*entry).senderInfo;
    return info ? info->name : QString();
}

void BaseChatlogWidgetController::saveMessageImage(ClientMessageId messageId)
{
    const MessagePtr entry = d->message(messageId);
    if (!entry || entry->type != Message::Type::Image)
        return;
    // The type test above makes this cast valid, but the message may still carry no image data.
    const auto& image = static_cast<const messages::Image&>(*entry).image;
    if (image)
        d->imageViewer->saveImage(image->thumbnailUrl, image->imageUrl, image->uuid, d->container);
}

void BaseChatlogWidgetController::openMessageImage(ClientMessageId messageId)
{
    const MessagePtr entry = d->message(messageId);
    if (!entry || entry->type != Message::Type::Image)
        return;
    const auto& image = static_cast<const messages::Image&>(*entry).image;
    if (image)
        d->imageViewer->open(image->thumbnailUrl, image->imageUrl, image->uuid, d->container);
}

// Takes effect the next time the view reaches an end; it neither starts a load nor stops one under
// way.
void BaseChatlogWidgetController::setAutoLoadEnabled(bool enabled)
{
    d->autoLoadEnabled = enabled;
}

bool BaseChatlogWidgetController::isAutoLoadEnabled() const
{
    return d->autoLoadEnabled;
}

// Records what the caller says and does not scroll. The scroll handlers ask the view itself and
// ignore this value.
void BaseChatlogWidgetController::setScrolledToBottom(bool scrolledToBottom)
{
    d->scrolledToBottom = scrolledToBottom;
    // Passing false also lifts the suppression left by hideNewMessagesButton(), so the button can
    // come back with the current count.
    d->newMessagesButtonSuppressed = scrolledToBottom;
    if (scrolledToBottom) {
        d->newMessagesButton->setVisible(false);
        return;
    }
    const int count = d->chatlog ? d->chatlog->unreadCount() : 0;
    d->newMessagesButton->setNewMessagesCount(count);
    d->newMessagesButton->setVisible(count > 0);
}

// The value last passed to setScrolledToBottom(), which can differ from the view's real position.
bool BaseChatlogWidgetController::isScrolledToBottom() const
{
    return d->scrolledToBottom;
}

void BaseChatlogWidgetController::setHighlightWords(bool highlight)
{
    d->model->setHighlightWords(highlight);
}

ChatlogView* BaseChatlogWidgetController::view() const
{
    return d->view;
}

ChatlogModel* BaseChatlogWidgetController::model() const
{
    return d->model;
}

ChatlogItemDelegate* BaseChatlogWidgetController::delegate() const
{
    return d->delegate;
}

ImageViewController* BaseChatlogWidgetController::imageViewController() const
{
    return d->imageViewer.get();
}

QWidget* BaseChatlogWidgetController::loadErrorWidget() const
{
    return d->loadError;
}

QWidget* BaseChatlogWidgetController::newMessagesButton() const
{
    // Searched among the view's children, so it is null once the view is gone; followedAtBottom()
    // checks for that.
    return d->view ? d->view->findChild<ChatlogScrollToNewMessagesButton*>() : nullptr;
}

QWidget* BaseChatlogWidgetController::mentionButton() const
{
    return d->mentionButton->button();
}

QWidget* BaseChatlogWidgetController::scrollToPresentButton() const
{
    return d->presentButton->button();
}

int BaseChatlogWidgetController::rowOf(ClientMessageId messageId) const
{
    // An invalid index has row -1, so that is the answer when the model gives no valid index for
    // the message.
    return d->model->indexOfMessage(messageId).row();
}

QVector<ClientMessageId> BaseChatlogWidgetController::selectedMessageIds() const
{
    QVector<ClientMessageId> ids;
    if (!d->view || !d->view->selectionModel())
        return ids;
    const QModelIndexList indexes = d->view->selectionModel()->selectedIndexes();
    for (const QModelIndex& index : indexes) {
        const int kind = index.data(itemTypeRole).toInt();
        // Relies on the order of the item kinds: those from Text to NewDivider count, and Deleted
        // is named separately. A new kind placed between the two would be included without further
        // change.
        if ((kind >= Text && kind <= NewDivider) || kind == Deleted)
            ids.append(ClientMessageId(index.data(localIdRole).toULongLong()));
    }
    return ids;
}

} // namespace ui::chatlog
