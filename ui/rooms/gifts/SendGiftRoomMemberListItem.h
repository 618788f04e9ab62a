#pragma once

#include "diduda/ListItem.h"

#include <QSharedPointer>

#include <memory>

namespace core::rooms {
class IMember;
} // namespace core::rooms

namespace ui::rooms {

class SendGiftRoomMemberListItemPrivate;

// One member row of the send-gift panel: name, badges and a check mark. The panel owns the count
// and its limit; the row only keeps its own selected flag.
class SendGiftRoomMemberListItem : public diduda::ListItem
{
    Q_OBJECT

public:
    SendGiftRoomMemberListItem(QSharedPointer<core::rooms::IMember> member, QWidget* parent = nullptr);
    ~SendGiftRoomMemberListItem() override;

    void toggleSelected();
    bool isSelected() const;
    int userId() const;
    QString displayName() const;

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend class SendGiftRoomMemberListItemPrivate;
    std::unique_ptr<SendGiftRoomMemberListItemPrivate> d;
};

} // namespace ui::rooms
