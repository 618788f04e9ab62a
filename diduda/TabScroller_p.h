#pragma once

#include <QMargins>
#include <QObject>
#include <QPointer>

namespace diduda {

class IconedButton;
class TabScroller;
class TabScrollerContainer;
class TabScrollerFrame;

class TabScrollerPrivate : public QObject
{
    Q_OBJECT

public:
    explicit TabScrollerPrivate(TabScroller* q);

    static TabScrollerPrivate* get(TabScroller* scroller);
    // The wheel distance gathered by all tab scrollers of the process.
    static int& wheelAccumulator();

    IconedButton* makeArrow(const QString& iconPath, const QSize& size, bool left);
    void layoutFrame();
    void placeArrows();

    TabScroller* q;
    QPointer<IconedButton> leftArrow;
    TabScrollerFrame* frame;
    TabScrollerContainer* container;
    QPointer<IconedButton> rightArrow;
    QMargins arrowMargins;
    int scrollDuration = 60;
};

} // namespace diduda
