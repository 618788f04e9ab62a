#pragma once

#include "ui/style/AppCustomStyle.h"

class QGroupBox;

namespace ui::widgets {

// The platform style measures a group box title a few pixels short in fonts with fractional
// advances, which clips its last letter ("top view" drawn as "top viev"); this one widens the
// label rectangle to the whole text. Otherwise it is the application's style, which the children
// of a box with a style sheet inherit from it.
class GroupBoxTitleStyle : public AppCustomStyle
{
    Q_OBJECT

public:
    GroupBoxTitleStyle();

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
        const QWidget* widget = nullptr) const override;
};

// Gives the box the style above; one style serves every box and lives as long as the application.
void keepWholeGroupBoxTitle(QGroupBox* box);

} // namespace ui::widgets
