#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <memory>

class QWidget;
class QWindow;

namespace diduda {
class Popup;
} // namespace diduda

namespace ui::video {

class OverlayToolTip;

// Shows the watched widget's tool tip at once, in a dark bubble above it, instead of the
// toolkit's delayed one. A child of the watched widget.
class OverlayInstantToolTipPainter : public QObject
{
public:
    explicit OverlayInstantToolTipPainter(QWidget* watched);
    ~OverlayInstantToolTipPainter() override;

    // The bubble shown now, or null.
    OverlayToolTip* toolTip() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showToolTip();
    void hideToolTip();
    void watchWindow();
    // Shows the tip while the pointer is over the watched widget, hides it otherwise.
    void followPointer(const QPoint& global);

    QWidget* watched_ = nullptr;
    QPointer<QWindow> watchedWindow_;
    QPointer<OverlayToolTip> toolTip_;
};

// The bubble: a self-deleting tool-tip window with an arrow pointing down at its anchor.
class OverlayToolTip : public QObject
{
    Q_OBJECT

public:
    explicit OverlayToolTip(QObject* parent = nullptr);
    ~OverlayToolTip() override;

    void setText(const QString& text);
    QString text() const;
    void showAt(const QPoint& anchor);
    void hide();
    diduda::Popup* popup() const;

private:
    class Impl;
    Impl* impl_ = nullptr;
};

} // namespace ui::video
