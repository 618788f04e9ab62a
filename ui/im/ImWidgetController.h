#pragma once

#include "domain/UserId.h"
#include "domain/gateway/MessageIds.h"

#include <QObject>
#include <QPointer>
#include <QSharedPointer>

#include <functional>
#include <memory>

class QLineEdit;
class QPushButton;
class QStackedWidget;
class QWidget;

namespace core::chatlog {
class CommonChatlog;
} // namespace core::chatlog
namespace core::im {
class ImSession;
} // namespace core::im
namespace ui::widgets {
class CaptionedPage;
} // namespace ui::widgets

namespace ui::im {

// Makes the widget that shows a chat log in a conversation page, owned by `owner` (its controller
// goes with it); `retry` resends a failed message. The chat-log widgets are a layer this one may not
// use, so the main window hands the maker in.
using ImChatlogViewFactory = std::function<QWidget*(std::shared_ptr<core::chatlog::CommonChatlog> chatlog,
    QObject* owner, std::function<void(brevont::domain::ClientMessageId)> retry)>;

// One private conversation: its page (conversation, then the partner's profile page). With a
// session the conversation page shows its chat log, a line that sends and a call button; without
// one (no signed-in core) only its caption.
class ImWidgetController : public QObject
{
    Q_OBJECT

public:
    ImWidgetController(brevont::domain::UserId userId, const QString& nickname,
        QSharedPointer<core::im::ImSession> session = {}, const ImChatlogViewFactory& chatlogView = {});
    ~ImWidgetController() override;

    brevont::domain::UserId userId() const { return userId_; }
    // Null once deleted with its window or area.
    QWidget* widget() const;
    void showProfilePage();
    bool isProfilePageShown() const;

signals:
    void callRequested(brevont::domain::UserId userId);

private:
    void buildConversationPane(const QString& name, const ImChatlogViewFactory& chatlogView);
    void sendTypedText();

    brevont::domain::UserId userId_;
    QSharedPointer<core::im::ImSession> session_;
    QPointer<QStackedWidget> stack_;
    // Set while the page is being destroyed: its `destroyed` may reach the owner, which then
    // deletes this controller before the guarded pointer above is cleared.
    bool stackGone_ = false;
    QPointer<widgets::CaptionedPage> profile_;
    QPointer<QLineEdit> input_;
};

} // namespace ui::im
