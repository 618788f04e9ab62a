/*
 * Keeps the search box's line edit, its painted magnifier and the duration handed to that image
 * when it animates to a new state; the box owns this object.
 */
#pragma once

#include <QObject>

namespace diduda {
class LineEdit;
} // namespace diduda
namespace diduda::base {
class MultiStateImage;
} // namespace diduda::base

namespace ui::widgets {

class AddZulSearchWidget;

class AddZulSearchWidgetPrivate : public QObject
{
public:
    explicit AddZulSearchWidgetPrivate(AddZulSearchWidget* q);
    ~AddZulSearchWidgetPrivate() override;

    AddZulSearchWidget* q = nullptr;
    diduda::LineEdit* lineEdit = nullptr;
    diduda::base::MultiStateImage* magnifier = nullptr;
    int iconAnimationDuration = 20;
};

} // namespace ui::widgets
