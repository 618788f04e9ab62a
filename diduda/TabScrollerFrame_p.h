#pragma once

#include <QColor>
#include <QMargins>
#include <QObject>
#include <QWidget>

namespace diduda {

class TabScrollerFrame;

// A horizontal gradient through three colours over the whole widget; mouse events pass through.
class GradientWidget : public QWidget
{
public:
    explicit GradientWidget(QWidget* parent = nullptr);

    void setColors(const QColor& left, const QColor& middle, const QColor& right);

    QColor colors[3];
    bool shown = false;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class TabScrollerFramePrivate : public QObject
{
    Q_OBJECT

public:
    explicit TabScrollerFramePrivate(TabScrollerFrame* q);

    static TabScrollerFramePrivate* get(TabScrollerFrame* frame);

    void applyFadeColor(const QColor& color);
    void setFadeVisible(GradientWidget* fade, bool visible);

    TabScrollerFrame* q;
    GradientWidget* leftFade;
    GradientWidget* rightFade;
    QMargins margins;
};

} // namespace diduda
