#pragma once

#include <QColor>
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QSize>

#include <memory>

class QWidget;

namespace diduda {

class ComboBoxPopupPrivate;

// The combo box's drop-down window: a frameless, translucent frame with a soft shadow and a thin
// border around one content widget (the list of items). The content's top-left lands on the point
// given to showAt().
class ComboBoxPopup : public QObject
{
    Q_OBJECT

public:
    explicit ComboBoxPopup(QWidget* comboBox);
    ~ComboBoxPopup() override;

    // Deletes the previous content; the window owns the new one.
    void setWidget(QWidget* widget);
    QWidget* widget() const;
    // The pop-up window itself.
    QWidget* frame() const;

    void setContentSize(const QSize& size);
    QSize contentSize() const;
    void showAt(const QPoint& globalTopLeft);
    void hide();
    bool isVisible() const;

    // Where translucent windows show black (X11 without a compositor) the shadow stays off.
    void setShadowEnabled(bool enabled);
    bool isShadowEnabled() const;
    void setShadowMargins(const QMargins& margins);
    QMargins shadowMargins() const;
    void setRadius(double radius);
    double radius() const;
    void setBorderVisible(bool visible);
    bool isBorderVisible() const;
    void setCursor(Qt::CursorShape shape);

private:
    std::unique_ptr<ComboBoxPopupPrivate> d;
};

} // namespace diduda
