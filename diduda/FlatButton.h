#pragma once

#include "diduda/BaseButton.h"
#include "diduda/base/StateColors.h"

#include <QMargins>
#include <QSizePolicy>

#include <memory>

namespace diduda {

class FlatButtonPrivate;

// A rounded rectangle with optional border and background, an optional icon and a text; its
// colours follow the button's state through three tables and move there by colour transitions.
class FlatButton : public BaseButton
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    explicit FlatButton(QWidget* parent = nullptr);
    explicit FlatButton(const QString& text, QWidget* parent = nullptr);
    FlatButton(const QString& iconPath, int spacing, const QString& text, QWidget* parent = nullptr);
    ~FlatButton() override;

    void updateState(const ButtonState& state) override;
    virtual void setText(const QString& text);
    QString text() const;

    void setFont(const QFont& font);
    QFont font() const;
    void setIcon(const QString& path);
    void setIconVisible(bool visible);
    QSize iconSize() const;
    // 0: icon before the text, 1: after it.
    void setIconPosition(int position);
    void setSpacing(int spacing);
    int spacing() const;
    // Margins of the button's layout (the widget's own contents margins stay separate).
    void setContentsMargins(const QMargins& margins);
    QMargins contentsMargins() const;
    void setTextContentsMargins(const QMargins& margins);
    QMargins textContentsMargins() const;
    void setContentAlignment(Qt::Alignment alignment);
    Qt::Alignment contentAlignment() const;
    void setTextSizePolicy(QSizePolicy::Policy horizontal, QSizePolicy::Policy vertical);

    void setBorderColors(const StateColors& colors);
    StateColors borderColors() const;
    void setBackgroundColors(const StateColors& colors);
    StateColors backgroundColors() const;
    void setTextColors(const StateColors& colors);
    void setBorderRadius(qreal radius);
    void setBorderWidth(int width);
    void setBorderVisible(bool visible);
    void setBackgroundVisible(bool visible);
    // A negative duration restores the default 200 ms.
    void setAnimationDuration(int durationMs);
    int animationDuration() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    qreal focusFrameRadius() const override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<FlatButtonPrivate> d;
};

} // namespace diduda
