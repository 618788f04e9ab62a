#pragma once

#include "diduda/FlatButton.h"

#include <memory>

namespace ui::rooms {

class DevicesMenuButtonPrivate;

// A device-menu entry: a white row with a check mark while checked and an optional green "PAID"
// badge at its right end whose hovering is reported.
class DevicesMenuButton : public diduda::FlatButton
{
    Q_OBJECT

public:
    explicit DevicesMenuButton(QWidget* parent = nullptr);
    ~DevicesMenuButton() override;

    void setPaidInfoBadgeVisible(bool visible);
    QWidget* paidInfoBadge() const;

signals:
    void paidInfoBadgeMouseEntered(QPoint globalCenterPos);
    void paidInfoBadgeMouseLeft();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class DevicesMenuButtonPrivate;
    std::unique_ptr<DevicesMenuButtonPrivate> d;
};

} // namespace ui::rooms
