#pragma once

#include <QWidget>

#include <memory>

namespace ui::widgets {

class CustomDoubleSplitterPrivate;
class CustomDoubleSplitterHandlePrivate;

// The drag strip of a double splitter: paints nothing, only shows the resize cursor and reports
// the pointer's travel since the press.
class CustomDoubleSplitterHandle : public QWidget
{
    Q_OBJECT

public:
    CustomDoubleSplitterHandle(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~CustomDoubleSplitterHandle() override;

signals:
    void pressed();
    void released();
    // Total travel since the press, in global coordinates.
    void positionChanged(int deltaX, int deltaY);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    std::unique_ptr<CustomDoubleSplitterHandlePrivate> d;
};

// Two panes placed by hand from one separator position, with an invisible handle over the start
// of the second pane. The separator is bounded by the panes' minimum and maximum sizes; on a
// resize either the second pane keeps its size (the default) or the first one does.
class CustomDoubleSplitter : public QWidget
{
    Q_OBJECT

public:
    CustomDoubleSplitter(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~CustomDoubleSplitter() override;

    // The splitter takes the pane as its child; the previous pane is left where it is.
    void setFirstWidget(QWidget* widget);
    void setSecondWidget(QWidget* widget);
    QWidget* firstWidget() const;
    QWidget* secondWidget() const;

    // Used from the next layout on.
    void setHandleWidth(int width);
    void setSeparatorPos(int position);
    void setKeepsSeparatorPosFromStart(bool keeps);
    bool keepsSeparatorPosFromStart() const;

    QSize minimumSizeHint() const override;

signals:
    // The left button was released on the handle; the position is the bounded one.
    void handleWasMovedByUser(int separatorPosition);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class CustomDoubleSplitterPrivate;
    std::unique_ptr<CustomDoubleSplitterPrivate> d;
};

class CustomDoubleHSplitter : public CustomDoubleSplitter
{
    Q_OBJECT

public:
    explicit CustomDoubleHSplitter(QWidget* parent = nullptr);
};

class CustomDoubleVSplitter : public CustomDoubleSplitter
{
    Q_OBJECT

public:
    explicit CustomDoubleVSplitter(QWidget* parent = nullptr);
};

} // namespace ui::widgets
