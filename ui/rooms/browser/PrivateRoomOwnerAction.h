#pragma once

#include "diduda/menu/IItemMenu.h"

namespace ui::rooms {

// A read-only menu row naming a private room's owner beside the owner mark.
class PrivateRoomOwnerAction : public diduda::menu::IItemMenu
{
    Q_OBJECT

public:
    PrivateRoomOwnerAction(const QString& text, QObject* parent);
    ~PrivateRoomOwnerAction() override;

    void hoverEnter() override;
    void hoverLeave() override;
};

} // namespace ui::rooms
