#pragma once

#include "core/chatlog/messages/Message.h"
#include "ui/chatlog/BaseChatlogWidgetController.h"

#include <QModelIndex>
#include <QObject>
#include <QPointer>

#include <memory>

class QShortcut;

namespace ui::chatlog {

class LoadErrorWidget;
class MessageToTextConverter;
class NavigateToNextMentionButtonController;
class ScrollToNewMessagesButtonController;
class ScrollToPresentButtonController;

class BaseChatlogWidgetControllerPrivate : public QObject
{
public:
    explicit BaseChatlogWidgetControllerPrivate(BaseChatlogWidgetController* q);
    ~BaseChatlogWidgetControllerPrivate() override;

    void buildModel();
    void buildDelegate();
    void buildView();
    void buildLoadError();
    void buildButtons();
    void applySettings();
    void applyFontSize();

    core::chatlog::messages::MessagePtr message(brevont::domain::ClientMessageId messageId) const;
    void onScrolledToTop();
    void onScrolledToBottom();
    void onScrollPositionChanged();
    void onNavigationTargetReached(brevont::domain::ClientMessageId messageId);
    void onIndexEnteredVisibleArea(const QModelIndex& index);
    void updateNewMessagesButton();
    void hideNewMessagesButton();
    void updateMentionButton();
    // A mention is read once its line is in view in the active window, or scrolled through the
    // view by the user, whose wheel says he looks at it whatever window is active.
    void markMentionReadIfVisible(const QModelIndex& index, bool scrolledByUser = false);
    void markVisibleMentionsRead(bool scrolledByUser = false);
    void layoutOverlayButtons();
    void onContextMenuRequested(brevont::domain::ClientMessageId messageId);
    void copySelectedMessages();
    // Lines added to the end within one turn of the event loop (a burst of joins, say) go into the
    // model together: the first at once, the rest at the end of the turn, one insertion and one
    // layout for all of them.
    void addToEnd(const core::chatlog::messages::MessageList& messages);
    void addHeldToEnd();
    void followedAtBottom();
    // While the user points at lines (a row's menu is open, rows or words are selected) a chat
    // that follows its newest line stands still, and follows again once all of them are over.
    void holdView(int reason, bool held);
    void removeFromLog(brevont::domain::ClientMessageId id);

    BaseChatlogWidgetController* q;
    QPointer<QWidget> container;
    LoadErrorWidget* loadError = nullptr;
    QPointer<ChatlogView> view;
    ChatlogModel* model = nullptr;
    ChatlogItemDelegate* delegate = nullptr;
    std::unique_ptr<ImageViewController> imageViewer;
    ScrollToNewMessagesButtonController* newMessagesButton = nullptr;
    ScrollToPresentButtonController* presentButton = nullptr;
    NavigateToNextMentionButtonController* mentionButton = nullptr;
    std::unique_ptr<MessageToTextConverter> converter;
    QShortcut* copyShortcut = nullptr;
    bool newMessagesButtonSuppressed = false;
    // The user scrolled up since the view last showed the newest line.
    bool scrolledAwayFromBottom = false;
    bool scrolledToBottom = false;
    std::shared_ptr<core::chatlog::CommonChatlog> chatlog;
    QVector<QMetaObject::Connection> chatlogConnections;
    bool autoLoadEnabled = true;
    bool addedToEndThisTurn = false;
    core::chatlog::messages::MessageList heldForEnd;
    enum HoldReason { MenuOpen = 1, RowsSelected = 2, WordsSelected = 4 };
    int holdReasons = 0;
    bool followAfterHold = false;
};

} // namespace ui::chatlog
