#pragma once

#include <QWidget>

#include <memory>

namespace ui::rooms {

class InfoTooltipWidgetPrivate;

// The room window's explanatory bubble: white body, soft shadow and a small arrow under the middle
// of its bottom edge, with one centred grey text of fixed width. Deletes itself when closed.
class InfoTooltipWidget : public QWidget
{
    Q_OBJECT

public:
    explicit InfoTooltipWidget(QWidget* parent = nullptr);
    ~InfoTooltipWidget() override;

    void setText(const QString& text);
    QString text() const;
    // Point in the parent's coordinates: the bubble's bottom centre goes there.
    void showAt(const QPoint& point);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<InfoTooltipWidgetPrivate> d;
};

} // namespace ui::rooms
