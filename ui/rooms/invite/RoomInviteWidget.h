#pragma once

#include <QSharedPointer>
#include <QVector>
#include <QWidget>

#include <memory>
#include <vector>

namespace core {
class IZul;
}

namespace ui::rooms {

class RoomInviteWidgetPrivate;

// The "Invite zuls to Room" window: the room's picture and a line naming it, optionally the room's
// link box, the contacts with a tick each (or an empty state) and Invite / Cancel. Its controller
// applies the rules (what is offered, limits, when Invite is enabled).
class RoomInviteWidget : public QWidget
{
    Q_OBJECT

public:
    explicit RoomInviteWidget(QWidget* inviteCodeWidget);
    ~RoomInviteWidget() override;

    void clearUsers();
    void setUsers(std::vector<QSharedPointer<core::IZul>> users);
    void removeUser(int userId);
    void setSelectedUserIds(QVector<int> userIds);
    QVector<int> selectedUserIds() const;
    QVector<int> userIds() const;
    void setRoomPicture(const QPixmap& pixmap);
    void setInviteEnabled(bool enabled);
    void setUncheckedUsersEnabled(bool enabled);
    void setRoomName(const QString& name);
    void setEmpty(bool empty);

    QString description() const;

signals:
    void invited(std::vector<qint32> userIds);
    void selectedUserIdsChanged();
    void addZulsRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<RoomInviteWidgetPrivate> d;
};

} // namespace ui::rooms
