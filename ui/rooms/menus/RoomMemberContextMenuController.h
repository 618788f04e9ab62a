#pragma once

#include "domain/UserId.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSharedPointer>
#include <QStringList>

#include <memory>
#include <optional>

class QAction;
class QWidget;

namespace core::rooms {
class Session;
}

namespace ui::rooms {

class RoomHost;
class RoomInteractor;
class RoomMemberContextMenuControllerPrivate;

// The person menu of a room window, for a member-list entry, a chat message or a webcam: built
// afresh at every opening from what applies to that person, that message and the own rights.
class RoomMemberContextMenuController : public QObject
{
    Q_OBJECT

public:
    enum class Mode : int { Member = 0, Message = 1, Video = 2 };

    RoomMemberContextMenuController(QSharedPointer<core::rooms::Session> session, QWidget* parentWidget);
    ~RoomMemberContextMenuController() override;

    void setMainInteractor(QPointer<RoomHost> mainInteractor);
    void setRoomInteractor(QPointer<RoomInteractor> roomInteractor);

    // Each returns when the menu has closed and the chosen entry has acted.
    void showForMember(int userId, const QPoint& position, QWidget* parent);
    void showForMessage(
        int userId, const QString& selectedText, int messageId, const QPoint& position, QWidget* parent);
    // The video menu also closes when `closeWith` is destroyed while it is open.
    void showForVideo(int userId, const QPoint& position, QWidget* parent, QObject* closeWith = nullptr);
    void retranslate();

    // The rows a showing would offer, without opening it: entry texts in order, "-" for a separator,
    // "[title]" before a submenu's rows and "[/]" after them, "(off)" after a disabled entry.
    QStringList previewEntries(Mode mode, int userId,
        const std::optional<QString>& selectedText = std::nullopt,
        std::optional<int> messageId = std::nullopt);
    // An entry by its untranslated text, for whoever opens the menu to choose from it.
    QAction* entry(const QString& untranslatedText) const;

signals:
    void viewNextVideoActionTriggered();
    void viewAnotherVideoActionTriggered();
    void sendWhisperActionTriggered(brevont::domain::UserId userId);

private:
    std::unique_ptr<RoomMemberContextMenuControllerPrivate> d;
};

} // namespace ui::rooms
