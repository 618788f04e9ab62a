/*
 * Keeps the pill's child widgets and its length limit, where -1 means no limit.
 */
#pragma once

#include <QString>

class QLabel;

namespace diduda {
class IconedButton;
} // namespace diduda

namespace ui::widgets {

class WhisperLabelPrivate
{
public:
    QLabel* label = nullptr;
    diduda::IconedButton* cancelButton = nullptr;
    int maxLength = -1;
};

} // namespace ui::widgets
