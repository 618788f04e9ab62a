/*
 * Holds the frame's state; the guarded content pointer turns null if the content is deleted
 * elsewhere.
 */
#pragma once

#include <QColor>
#include <QPointer>

class QVBoxLayout;
class QWidget;

namespace ui::widgets {

class ClickableFrame;

class ClickableFramePrivate
{
public:
    ClickableFrame* q = nullptr;
    QPointer<QWidget> content;
    QVBoxLayout* layout = nullptr;
    QColor background;
};

} // namespace ui::widgets
