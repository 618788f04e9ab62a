#pragma once

#include "diduda/base/StateColors.h"
#include "diduda/base/TextRenderer.h"

#include <QPixmap>
#include <QPointer>
#include <QVariant>

namespace diduda {

class ComboBox;
class ComboBoxItem;

class ComboBoxItemPrivate
{
public:
    ComboBoxItemPrivate(ComboBoxItem* q, ComboBox* box);

    ComboBoxItem* q = nullptr;
    QPointer<ComboBox> box;
    int index = 0;
    bool highlighted = false;
    QString text;
    QVariant data;
    QPixmap icon;
    int verticalPadding = 5;
    int radius = 0;
    QColor highlightColor;
    StateColors textColors;
    base::TextRenderer renderer;
};

} // namespace diduda
