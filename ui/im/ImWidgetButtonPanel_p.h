/*
 * Keeps the panel's state behind its d pointer; the panel's constructor must fill in the buttons
 * before setToolTips() or layOut() runs, since both use them unchecked.
 */
#pragma once

#include "ui/im/ImWidgetButtonPanel.h"

#include <QVector>

namespace diduda {
class IconedButton;
} // namespace diduda

namespace ui::im {

class ImWidgetButtonPanelPrivate : public QObject
{
    Q_OBJECT

public:
    explicit ImWidgetButtonPanelPrivate(ImWidgetButtonPanel* owner)
        : owner(owner)
    {
    }

    void setToolTips();
    void layOut();

    // Back pointer to the panel that owns this object.
    ImWidgetButtonPanel* owner;
    QString peerName;
    diduda::IconedButton* menuButton = nullptr;
    diduda::IconedButton* giftButton = nullptr;
    diduda::IconedButton* callButton = nullptr;
    diduda::IconedButton* addButton = nullptr;
    // Creation order, right to left on screen.
    QVector<diduda::IconedButton*> buttons;
};

} // namespace ui::im
