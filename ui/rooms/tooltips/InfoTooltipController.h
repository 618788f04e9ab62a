#pragma once

#include <QObject>

#include <memory>

class QPoint;
class QWidget;

namespace ui::rooms {

class InfoTooltipControllerPrivate;
class InfoTooltipWidget;

// The one explanatory bubble of a room window. Whoever shows it last decides its text and place;
// it never outlives the widget it points at.
class InfoTooltipController : public QObject
{
    Q_OBJECT

public:
    explicit InfoTooltipController(QObject* parent = nullptr);
    ~InfoTooltipController() override;

    void setText(const QString& text);
    // point in target's coordinates
    void showAt(const QPoint& point, QWidget* target);
    void hideLater();
    void hideNow();

    // The bubble while one is shown, else null.
    InfoTooltipWidget* bubble() const;

private:
    std::unique_ptr<InfoTooltipControllerPrivate> d;
};

} // namespace ui::rooms
