#pragma once

#include <QWidget>

#include <memory>

class QVBoxLayout;

namespace diduda {
class PlainText;
class Separator;
} // namespace diduda

namespace ui::rooms {

class DevicesMenuButton;
class BaseMenuWidgetPrivate;

// The base of the room window's small menus: a frameless pop-up with a drawn shadow that deletes
// itself when it closes; derived menus add their content to its layout.
class BaseMenuWidget : public QWidget
{
    Q_OBJECT

public:
    explicit BaseMenuWidget(QWidget* parent = nullptr);
    ~BaseMenuWidget() override;

    QVBoxLayout* menuLayout() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<BaseMenuWidgetPrivate> d;
};

// Menu entries and parts, each without parent.
DevicesMenuButton* createDevicesMenuButton();
DevicesMenuButton* createCheckableDevicesMenuButton();
diduda::Separator* createMenuSeparator();
diduda::PlainText* createMenuSectionTitle();

} // namespace ui::rooms
