#pragma once

#include <QObject>
#include <QSharedPointer>

#include <memory>

class QWidget;

namespace core::rooms {
class Session;
} // namespace core::rooms

namespace ui::rooms {

class PrivateRoomPreJoinScreenControllerPrivate;

// The preview screen of a private room before the user joins: its data, the three join options kept
// in the user's settings, the own camera's preview and the "already publishing" notice.
class PrivateRoomPreJoinScreenController : public QObject
{
    Q_OBJECT

public:
    PrivateRoomPreJoinScreenController(QObject* parent, QSharedPointer<core::rooms::Session> session);
    ~PrivateRoomPreJoinScreenController() override;

    // Made on first call (and again after deleteScreen took effect), then refreshed.
    QWidget* widget();
    void deleteScreen();

signals:
    void joinRoomRequested();
    void aborted();

private:
    std::unique_ptr<PrivateRoomPreJoinScreenControllerPrivate> d;
};

} // namespace ui::rooms
