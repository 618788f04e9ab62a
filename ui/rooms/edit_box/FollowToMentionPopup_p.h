/*
 * Holds the parts of the follow pop-up: plain pointers to its content, label and button, null
 * until set, and a shadow kept by value.
 */
#pragma once

#include "diduda/base/DropShadow.h"

#include <QObject>

namespace diduda {
class FlatButton;
class PlainText;
}

namespace ui {

class FollowToMentionPopup;

class FollowToMentionPopupPrivate : public QObject
{
public:
    void build();

    QWidget* content = nullptr;
    diduda::PlainText* label = nullptr;
    diduda::FlatButton* button = nullptr;
    diduda::base::DropShadow shadow;
    FollowToMentionPopup* q = nullptr;
};

} // namespace ui
