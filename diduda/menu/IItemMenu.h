#pragma once

#include <QWidgetAction>

namespace diduda::menu {

// Base of the library's menu items: a widget action that the menu highlights and un-highlights.
class IItemMenu : public QWidgetAction
{
    Q_OBJECT

public:
    explicit IItemMenu(QObject* parent);
    ~IItemMenu() override;

    virtual void hoverEnter();
    virtual void hoverLeave();

signals:
    // The mouse has left the item.
    void unhovered(IItemMenu* action);
};

} // namespace diduda::menu
