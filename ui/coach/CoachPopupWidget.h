#pragma once

#include <QWidget>

#include <memory>

namespace ui::widgets {

class CoachPopupWidgetPrivate;

// The card of one coach pop-up: green header with the title and the logo, white body with the message,
// "Skip All" and "Got it!" (Escape in its window works the latter), a drop shadow and a beak whose
// tip touches the point it explains.
class CoachPopupWidget : public QWidget
{
    Q_OBJECT

public:
    enum class ArrowPosition : int {
        LeftBottom = 0,
        LeftTop = 1,
        TopLeft = 2,
        TopRight = 3,
        RightTop = 4,
        RightBottom = 5,
        BottomRight = 6,
        BottomLeft = 7,
    };

    explicit CoachPopupWidget(QWidget* parent = nullptr);
    ~CoachPopupWidget() override;

    // The cards on screen, in the windows they explain or in windows of their own.
    static QList<CoachPopupWidget*> shownCards();

    void setArrowPosition(ArrowPosition position);
    ArrowPosition arrowPosition() const;
    void setTitle(const QString& title);
    void setMessage(const QString& message);
    // An empty path hides the icon.
    void setIcon(const QString& path);
    // Fixes the height to the title, message and icon set so far.
    void adjustHeight();
    int headerHeight() const;
    // Places the card so that its beak tip touches `point` (screen coordinates) and shows it.
    void showAt(const QPoint& point);

signals:
    void gotItButtonClicked();
    void skipAllButtonClicked();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<CoachPopupWidgetPrivate> d;
};

} // namespace ui::widgets
