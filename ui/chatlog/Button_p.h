/*
 * Holds what a button's size is computed from, apart from its text, and applies that size to the
 * button.
 */
#pragma once

#include "ui/chatlog/FontScale.h"

#include <QObject>

namespace ui::chatlog {

class Button;

class ButtonPrivate : public QObject
{
    Q_OBJECT

public:
    ButtonPrivate(Button* q, int fontKind, FontScale scale);

    void fitSize();

    Button* q;
    int fontKind;
    FontScale fontScale;
    int widthLimit = 0;
};

} // namespace ui::chatlog
