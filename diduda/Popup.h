#pragma once

#include <QColor>
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QSize>

#include <memory>

class QWidget;

namespace diduda {

class PopupPrivate;

// A frameless, translucent pop-up window around one content widget: a rounded body, an optional
// drop shadow and an optional arrow. The content's top-left corner lands on the anchor.
class Popup : public QObject
{
    Q_OBJECT

public:
    enum ArrowSide { Left = 0, Top = 1, Right = 2, Bottom = 3 };

    explicit Popup(QWidget* parent = nullptr);
    ~Popup() override;

    // Deletes the previous content; the pop-up owns the new one.
    void setWidget(QWidget* widget);
    QWidget* widget() const;
    // The pop-up window itself, for callers that place or inspect it.
    QWidget* frame() const;

    void setContentSize(const QSize& size);
    QSize contentSize() const;
    void showAt(const QPoint& anchor);
    void hide();
    bool isVisible() const;

    void setArrowVisible(bool visible);
    bool isArrowVisible() const;
    void setArrowPosition(ArrowSide side, int offset);
    void setShadowVisible(bool visible);
    bool isShadowVisible() const;
    void setShadowSize(int size);
    int shadowSize() const;
    void setShadowColor(const QColor& color);
    QColor shadowColor() const;
    void setShadowMargins(const QMargins& margins);
    QMargins shadowMargins() const;
    void setBorderRadius(qreal radius);
    int borderRadius() const;
    void setBackgroundColor(const QColor& color);
    void setToolTipWindow(bool toolTip);
    void setToolWindow(bool tool);
    void setTransparentForMouseEvents(bool transparent);

signals:
    void visibleChanged(bool visible);
    void mouseEntered();
    void mouseLeaved();

private:
    std::unique_ptr<PopupPrivate> d;
};

} // namespace diduda
