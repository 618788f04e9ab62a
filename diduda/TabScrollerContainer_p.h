/*
 * Holds the row's shared state: the tab group, the two scroll borders, and the animations for the
 * row's position and the underline's geometry. The public class does the scrolling with it, the
 * private one the measuring and the reactions to checks.
 */
#pragma once

#include "diduda/ButtonGroup.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QWidget>

class QHBoxLayout;
class QPropertyAnimation;

namespace diduda {

class BaseButton;
class TabScrollerContainer;

// The underline under the checked tab: its rectangle in one colour, nothing while the colour is invalid.
class SelectorWidget : public QWidget
{
public:
    explicit SelectorWidget(QWidget* parent = nullptr);

    QColor color;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class TabScrollerContainerPrivate : public QObject
{
    Q_OBJECT

public:
    explicit TabScrollerContainerPrivate(TabScrollerContainer* q, QWidget* frame);

    static TabScrollerContainerPrivate* get(TabScrollerContainer* row) { return row->d.get(); }

    int fadeWidth() const;
    int inFrame(int x) const;
    bool computeLeftBorder();
    bool computeRightBorder();
    void animateRowTo(int x);
    void onButtonToggled(int id, bool checked);
    QRect indicatorTarget(BaseButton* tab) const;
    void moveIndicator(BaseButton* previous, BaseButton* tab);

    TabScrollerContainer* q;
    QWidget* frame;
    ButtonGroup group;
    // The tabs the next scroll to either side starts from. QPointer clears these and current when
    // a tab is deleted.
    QPointer<BaseButton> leftBorder;
    QPointer<BaseButton> rightBorder;
    QPointer<BaseButton> current;
    QHBoxLayout* layout;
    QPropertyAnimation* scrollAnimation;
    // Declared before indicatorAnimation, whose initializer needs it.
    SelectorWidget* indicator;
    QPropertyAnimation* indicatorAnimation;
    int indicatorOffset = 0;
};

} // namespace diduda
