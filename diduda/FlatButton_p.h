/*
 * Holds what a flat button needs between events: its child widgets and layouts, three state colour
 * tables with the animated colour for each, and a cached text width.
 */
#pragma once

#include "diduda/FlatButton.h"
#include "diduda/animation/Color.h"
#include "diduda/base/StateColors.h"

#include <QFont>
#include <QObject>
#include <QString>

class QHBoxLayout;

namespace diduda {

class MultiStateImageWidget;
class PlainText;

class FlatButtonPrivate : public QObject
{
public:
    FlatButtonPrivate(FlatButton* q, const QString& iconPath, int spacing, const QString& text);

    // The text's advance in the label's font; layouts ask for the size hint far more often than either
    // changes.
    int textAdvance() const;

    FlatButton* q = nullptr;
    // These widgets and layouts belong to the button through Qt's parent ownership and are not
    // deleted here.
    PlainText* label = nullptr;
    MultiStateImageWidget* icon = nullptr;
    QHBoxLayout* mainLayout = nullptr;
    QHBoxLayout* textLayout = nullptr;
    double cornerRadius = 0;
    animation::Color backgroundColor;
    animation::Color borderColor;
    int borderWidth = 0;
    animation::Color textColor;
    int iconPosition = 0;
    StateColors borderColors;
    StateColors backgroundColors;
    StateColors textColors;
    // The mode of the previous updateState call, which decides whether a transition is shortened.
    base::VisualState lastMode = base::VisualState::Normal;
    bool borderVisible = true;
    bool backgroundVisible = true;
    int duration = 200;
    // Text and font that measuredAdvance was taken for; the three change together, and are mutable
    // because textAdvance is const.
    mutable QString measuredText;
    mutable QFont measuredFont;
    mutable int measuredAdvance = -1;
};

} // namespace diduda
