/*
 * Holds the id map and the exclusive state that ButtonGroup works on, with the handlers its
 * connections call.
 */
#pragma once

#include <QMap>

class QObject;

namespace diduda {

class BaseButton;
class ButtonGroup;

class ButtonGroupPrivate
{
public:
    int idOf(const QObject* button) const;
    void forgetButton(const QObject* button);
    void onButtonClicked(QObject* sender);
    void onButtonToggled(BaseButton* sender, bool checked);

    ButtonGroup* q = nullptr;
    QMap<int, BaseButton*> buttons;
    bool exclusive = true;
    BaseButton* checkedButton = nullptr;
    // Counts down from -2, as -1 means "no such button".
    int nextAutoId = -2;
};

} // namespace diduda
