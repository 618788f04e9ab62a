#include "ui/chatlog/BaseChatlogWidgetController.h"
#include "ui/chatlog/BaseChatlogWidgetController_p.h"

#include "core/chatlog/CommonChatlog.h"
#include "core/chatlog/messages/Messages.h"

#include <QCoreApplication>
#include <QEvent>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace ui::chatlog {

using core::chatlog::messages::Message;
using core::chatlog::messages::MessageList;
using core::chatlog::messages::MessagePtr;
namespace messages = core::chatlog::messages;

namespace {

QString chatlogSenderName(const std::shared_ptr<core::chatlog::ChatlogUserInfo>& info)
{
    return info ? info->name : QString();
}

QString chatlogNamedLine(const QString& name, const QString& text)
{
    return name.isEmpty() ? text : name + QStringLiteral(": ") + text;
}

// Keeps the floating buttons over the bottom edge of the log.
class ChatlogButtonPlacer : public QObject
{
public:
    explicit ChatlogButtonPlacer(BaseChatlogWidgetControllerPrivate* d)
        : QObject(d)
        , d_(d)
    {
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
            d_->placeButtons();
        return QObject::eventFilter(watched, event);
    }

private:
    BaseChatlogWidgetControllerPrivate* d_;
};

} // namespace

QString chatlogSenderNickname(const Message& message)
{
    switch (message.type) {
    case Message::Type::Text:
        return chatlogSenderName(static_cast<const messages::Text&>(message).senderInfo);
    case Message::Type::Sticker:
        return chatlogSenderName(static_cast<const messages::Sticker&>(message).senderInfo);
    default:
        return {};
    }
}

QString chatlogRowText(const Message& message)
{
    switch (message.type) {
    case Message::Type::Text:
        return chatlogNamedLine(
            chatlogSenderNickname(message), static_cast<const messages::Text&>(message).text);
    case Message::Type::Sticker:
        return chatlogNamedLine(chatlogSenderNickname(message),
            QCoreApplication::translate("General", "[sticker] %1")
                .arg(static_cast<const messages::Sticker&>(message).stickerId));
    case Message::Type::Whisper: {
        const auto& w = static_cast<const messages::Whisper&>(message);
        return chatlogNamedLine(w.senderName, w.text);
    }
    case Message::Type::Gift: {
        const auto& g = static_cast<const messages::Gift&>(message);
        return chatlogNamedLine(chatlogSenderName(g.senderInfo), g.text);
    }
    case Message::Type::RoomWelcome:
        return static_cast<const messages::RoomWelcome&>(message).text;
    case Message::Type::ServerWarning:
        return static_cast<const messages::ServerWarning&>(message).text;
    case Message::Type::Unsupported:
        return static_cast<const messages::Unsupported&>(message).text;
    case Message::Type::MsgCast: {
        const auto& m = static_cast<const messages::MsgCast&>(message);
        return chatlogNamedLine(
            m.senderName, m.title.isEmpty() ? m.body : m.title + QLatin1Char('\n') + m.body);
    }
    case Message::Type::Deleted:
        return QCoreApplication::translate("General", "Message deleted");
    case Message::Type::HistoryCleared:
        return QCoreApplication::translate("General", "Chat history cleared");
    case Message::Type::YouTubeVideoInfo: {
        const auto& y = static_cast<const messages::YouTubeVideoInfo&>(message);
        return chatlogNamedLine(y.userName, y.videoTitle);
    }
    case Message::Type::Loading:
        return QCoreApplication::translate("General", "Loading...");
    case Message::Type::NewDivider:
        return QCoreApplication::translate("General", "New messages");
    case Message::Type::Timestamp:
        return QLocale().toString(message.time, QLocale::ShortFormat);
    default:
        return {};
    }
}

// ---- model

int ChatlogRowsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_.size();
}

QVariant ChatlogRowsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows_.size())
        return {};
    const Message& m = *rows_.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return chatlogRowText(m);
    case ClientMessageIdRole:
        return m.clientMessageId;
    case SenderIdRole:
        return m.senderId;
    default:
        return {};
    }
}

void ChatlogRowsModel::reset(const MessageList& messages)
{
    beginResetModel();
    rows_ = messages;
    endResetModel();
}

void ChatlogRowsModel::insert(int row, const MessageList& messages)
{
    if (messages.isEmpty())
        return;
    row = qBound(0, row, rows_.size());
    beginInsertRows({}, row, row + messages.size() - 1);
    for (int i = 0; i < messages.size(); ++i)
        rows_.insert(row + i, messages.at(i));
    endInsertRows();
}

void ChatlogRowsModel::remove(brevont::domain::ClientMessageId messageId)
{
    const int row = rowOf(messageId);
    if (row < 0)
        return;
    beginRemoveRows({}, row, row);
    rows_.remove(row);
    endRemoveRows();
}

void ChatlogRowsModel::changed(const QVector<brevont::domain::ClientMessageId>& messageIds)
{
    for (brevont::domain::ClientMessageId id : messageIds) {
        const int row = rowOf(id);
        if (row >= 0)
            emit dataChanged(index(row), index(row));
    }
}

int ChatlogRowsModel::rowOf(brevont::domain::ClientMessageId messageId) const
{
    for (int i = rows_.size() - 1; i >= 0; --i)
        if (rows_.at(i)->clientMessageId == messageId)
            return i;
    return -1;
}

MessagePtr ChatlogRowsModel::at(int row) const
{
    return row >= 0 && row < rows_.size() ? rows_.at(row) : MessagePtr();
}

// ---- controller

BaseChatlogWidgetControllerPrivate::BaseChatlogWidgetControllerPrivate(BaseChatlogWidgetController* owner)
    : q(owner)
{
}

BaseChatlogWidgetControllerPrivate::~BaseChatlogWidgetControllerPrivate()
{
    for (const auto& c : chatlogConnections)
        QObject::disconnect(c);
    delete container.data();
}

void BaseChatlogWidgetControllerPrivate::buildWidget()
{
    container = new QWidget();
    container->setObjectName(QStringLiteral("ChatlogWidget"));
    auto* layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    view = new QListView(container);
    view->setObjectName(QStringLiteral("ChatlogView"));
    view->setModel(&model);
    view->setUniformItemSizes(false);
    view->setWordWrap(true);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    view->setFrameShape(QFrame::NoFrame);
    layout->addWidget(view);

    newMessages = new QPushButton(container);
    newMessages->setObjectName(QStringLiteral("NewMessagesButton"));
    newMessages->hide();
    mention = new QPushButton(QStringLiteral("@"), container);
    mention->setObjectName(QStringLiteral("MentionButton"));
    mention->hide();
    container->installEventFilter(new ChatlogButtonPlacer(this));

    // Entries with nothing to read (feed markers without words) take no line.
    auto hideWordless = [this](int first, int last) {
        for (int row = first; row <= last; ++row)
            view->setRowHidden(row, model.index(row).data(Qt::DisplayRole).toString().isEmpty());
    };
    connect(&model, &QAbstractItemModel::rowsInserted, this,
        [hideWordless](const QModelIndex&, int first, int last) { hideWordless(first, last); });
    connect(&model, &QAbstractItemModel::modelReset, this,
        [this, hideWordless] { hideWordless(0, model.rowCount() - 1); });
    connect(view->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) { onScrolled(v); });
    connect(
        view, &QListView::customContextMenuRequested, this, [this](const QPoint& p) { onContextMenu(p); });
    connect(view, &QListView::activated, this, [this](const QModelIndex& i) { onRowActivated(i); });
    connect(view, &QListView::clicked, this, [this](const QModelIndex& i) {
        const MessagePtr m = model.at(i.row());
        if (m && m->type == Message::Type::Sticker) {
            const QString id = static_cast<const messages::Sticker&>(*m).stickerId;
            emit q->stickerClicked(id);
        }
    });
    connect(newMessages, &QPushButton::clicked, q, &BaseChatlogWidgetController::scrollToPresent);
    connect(mention, &QPushButton::clicked, this, [this] {
        if (chatlog)
            chatlog->navigateToFirstUnreadMention();
    });
}

void BaseChatlogWidgetControllerPrivate::placeButtons()
{
    if (!container)
        return;
    const int margin = 10;
    newMessages->adjustSize();
    newMessages->move((container->width() - newMessages->width()) / 2,
        container->height() - newMessages->height() - margin);
    mention->adjustSize();
    mention->move(container->width() - mention->width() - margin - 16,
        container->height() - mention->height() - margin);
    newMessages->raise();
    mention->raise();
}

bool BaseChatlogWidgetControllerPrivate::isAtBottom() const
{
    const QScrollBar* bar = view->verticalScrollBar();
    return bar->value() >= bar->maximum();
}

void BaseChatlogWidgetControllerPrivate::onScrolled(int value)
{
    if (!chatlog)
        return;
    const QScrollBar* bar = view->verticalScrollBar();
    if (value >= bar->maximum()) {
        if (!chatlog->isLatestLoaded())
            chatlog->loadNewer();
        else
            q->setScrolledToBottom(true);
    } else if (value <= bar->minimum() && autoLoad && !newMessages->isVisible()) {
        chatlog->loadOlder();
    }
}

void BaseChatlogWidgetControllerPrivate::onRowActivated(const QModelIndex& index)
{
    const MessagePtr m = model.at(index.row());
    if (!m)
        return;
    std::optional<messages::MessageAction> failed;
    if (m->type == Message::Type::Text)
        failed = static_cast<const messages::Text&>(*m).failedAction;
    else if (m->type == Message::Type::Sticker)
        failed = static_cast<const messages::Sticker&>(*m).failedAction;
    if (failed)
        emit q->messageRetryActionRequested(m->clientMessageId);
}

void BaseChatlogWidgetControllerPrivate::onContextMenu(const QPoint& pos)
{
    const MessagePtr m = model.at(view->indexAt(pos).row());
    if (!m || m->senderId == 0)
        return;
    emit q->showMessageContextMenuRequested(m->senderId, m->clientMessageId);
}

void BaseChatlogWidgetControllerPrivate::refreshMentionButton()
{
    mention->setVisible(chatlog && !chatlog->unreadMentions().isEmpty());
    placeButtons();
}

MessagePtr BaseChatlogWidgetControllerPrivate::message(brevont::domain::ClientMessageId messageId) const
{
    MessagePtr m = chatlog ? chatlog->findMessage(messageId) : MessagePtr();
    return m ? m : model.at(model.rowOf(messageId));
}

BaseChatlogWidgetController::BaseChatlogWidgetController(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<BaseChatlogWidgetControllerPrivate>(this))
{
    d->buildWidget();
}

BaseChatlogWidgetController::~BaseChatlogWidgetController() = default;

QWidget* BaseChatlogWidgetController::widget() const
{
    return d->container.data();
}

void BaseChatlogWidgetController::setChatlog(std::shared_ptr<core::chatlog::CommonChatlog> chatlog)
{
    for (const auto& c : d->chatlogConnections)
        QObject::disconnect(c);
    d->chatlogConnections.clear();
    d->chatlog = std::move(chatlog);
    d->model.reset(d->chatlog ? d->chatlog->messages() : MessageList());
    if (!d->chatlog)
        return;
    using core::chatlog::CommonChatlog;
    auto* log = d->chatlog.get();
    auto* p = d.get();
    d->chatlogConnections
        << connect(log, &CommonChatlog::messagesAddedToBeginning, p,
               [p](const MessageList& list) { p->model.insert(0, list); })
        << connect(log, &CommonChatlog::messagesAddedToEnd, p,
               [p](const MessageList& list) {
                   const bool follow = p->isAtBottom();
                   p->model.insert(p->model.rowCount(), list);
                   if (follow)
                       p->view->scrollToBottom();
                   else
                       p->q->setScrolledToBottom(false);
               })
        << connect(log, &CommonChatlog::messagesAddedBeforeMessage, p,
               [p](const MessageList& list, brevont::domain::ClientMessageId before) {
                   const int row = p->model.rowOf(before);
                   p->model.insert(row < 0 ? p->model.rowCount() : row, list);
               })
        << connect(log, &CommonChatlog::messageRemoved, p,
               [p](brevont::domain::ClientMessageId id) { p->model.remove(id); })
        << connect(log, &CommonChatlog::allMessagesRemoved, p, [p] { p->model.reset({}); })
        << connect(log, &CommonChatlog::messagesChanged, p,
               [p](const QVector<brevont::domain::ClientMessageId>& ids) { p->model.changed(ids); })
        << connect(log, &CommonChatlog::navigationTargetReached, p,
               [p](brevont::domain::ClientMessageId id) {
                   const int row = p->model.rowOf(id);
                   if (row >= 0)
                       p->view->scrollTo(p->model.index(row), QAbstractItemView::PositionAtCenter);
               })
        << connect(log, &CommonChatlog::unreadMentionsChanged, p, [p] { p->refreshMentionButton(); });
    d->view->scrollToBottom();
    d->refreshMentionButton();
}

void BaseChatlogWidgetController::setAutoLoadEnabled(bool enabled)
{
    d->autoLoad = enabled;
}

bool BaseChatlogWidgetController::isAutoLoadEnabled() const
{
    return d->autoLoad;
}

void BaseChatlogWidgetController::setScrolledToBottom(bool scrolledToBottom)
{
    const int count = d->chatlog ? d->chatlog->unreadCount() : 0;
    if (scrolledToBottom || count <= 0) {
        d->newMessages->hide();
        return;
    }
    d->newMessages->setText(QCoreApplication::translate("General", "%1 new messages").arg(count));
    d->newMessages->show();
    d->placeButtons();
}

void BaseChatlogWidgetController::scrollToPresent()
{
    if (d->chatlog && !d->chatlog->isLatestLoaded())
        d->chatlog->reload();
    d->view->scrollToBottom();
    d->newMessages->hide();
}

QString BaseChatlogWidgetController::messageText(brevont::domain::ClientMessageId messageId) const
{
    const MessagePtr m = d->message(messageId);
    if (!m)
        return {};
    switch (m->type) {
    case Message::Type::Text:
        return static_cast<const messages::Text&>(*m).text;
    case Message::Type::Whisper:
        return static_cast<const messages::Whisper&>(*m).text;
    default:
        return chatlogRowText(*m);
    }
}

QString BaseChatlogWidgetController::messageSenderNickname(brevont::domain::ClientMessageId messageId) const
{
    const MessagePtr m = d->message(messageId);
    return m ? chatlogSenderNickname(*m) : QString();
}

QString BaseChatlogWidgetController::selectedText(brevont::domain::ClientMessageId) const
{
    // Plain rows offer no text selection inside a message.
    return {};
}

QAbstractItemView* BaseChatlogWidgetController::view() const
{
    return d->view;
}

QAbstractButton* BaseChatlogWidgetController::newMessagesButton() const
{
    return d->newMessages;
}

QAbstractButton* BaseChatlogWidgetController::mentionButton() const
{
    return d->mention;
}

int BaseChatlogWidgetController::rowOf(brevont::domain::ClientMessageId messageId) const
{
    return d->model.rowOf(messageId);
}

} // namespace ui::chatlog
