#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>

class QWidget;

namespace ui::widgets {

class DetachedWindowPrivate;

// One content widget in a frameless, translucent dialog with a soft shadow: moved by dragging the
// content's header, resized by its edges and corners, optionally keeping the content's ratio.
class DetachedWindow : public QObject
{
    Q_OBJECT

public:
    explicit DetachedWindow(QWidget* parent = nullptr);
    ~DetachedWindow() override;

    void setContentWidget(QWidget* widget);
    QWidget* contentWidget() const;
    void setHeaderHeight(int height);
    // A ratio of zero or less resizes freely.
    void setKeepAspectRatio(bool on, double ratio);
    void setFixedContentSize(const QSize& size);
    void setParentWindow(QWidget* parent);

    void show();
    void close();
    void move(int x, int y);
    void move(const QPoint& position);
    QPoint pos() const;
    QSize size() const;
    void resize(const QSize& size);
    void setWindowTitle(const QString& title);
    QByteArray saveGeometry() const;
    bool restoreGeometry(const QByteArray& geometry);
    QMargins contentsMargins() const;

    // The dialog itself, for placing and testing.
    QWidget* window() const;

signals:
    void closeButtonClicked();

private:
    QPointer<DetachedWindowPrivate> d;
};

} // namespace ui::widgets
