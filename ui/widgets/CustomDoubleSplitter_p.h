/*
 * Holds the state and layout logic behind the splitter and its handle. The handle's part remembers
 * a press, while the splitter's part keeps panes, separator and handle in step.
 */
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>

class QWidget;

namespace ui::widgets {

class CustomDoubleSplitter;
class CustomDoubleSplitterHandle;

class CustomDoubleSplitterHandlePrivate : public QObject
{
    Q_OBJECT

public:
    explicit CustomDoubleSplitterHandlePrivate(Qt::Orientation orientation);

    Qt::Orientation orientation;
    bool isPressed = false;
    // Global position of the press, from which the travel is measured.
    QPoint pressPos;
};

// Also the filter on both panes.
class CustomDoubleSplitterPrivate : public QObject
{
    Q_OBJECT

public:
    CustomDoubleSplitterPrivate(CustomDoubleSplitter* q, Qt::Orientation orientation);

    bool eventFilter(QObject* watched, QEvent* event) override;

    // `pane` is one of the two members below and is rewritten in place.
    void setPane(QPointer<QWidget>& pane, QWidget* widget);
    bool isShown(const QWidget* pane) const;
    void updateGeometries();
    void clampSeparatorPos();
    void updateHandleVisibility();
    void scheduleUpdateGeometries();
    int extent(const QSize& size) const;
    int maxExtent(const QWidget* pane) const;
    static QSize effectiveMinimumSize(const QWidget* widget);

    CustomDoubleSplitter* q;
    Qt::Orientation orientation;
    // Guarded pointers: a pane deleted elsewhere reads as null.
    QPointer<QWidget> firstWidget;
    QPointer<QWidget> secondWidget;
    CustomDoubleSplitterHandle* handle = nullptr;
    int handleWidth = 0;
    bool keepsSeparatorPosFromStart = false;
    // Distance from the leading edge, which is the right one in a right-to-left horizontal
    // splitter.
    int separatorPos = 0;
    // Base for the whole drag, set at the press.
    int separatorPosAtPress = 0;
    // Pane resizes arrive in bursts while dragging; one pending pass covers them all.
    bool geometryUpdatePending = false;
};

} // namespace ui::widgets
