#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace ui {

// The message-cast banner areas above and below the main window's content; empty (0 pixels high)
// while no cast is shown.
class CastWidgetController : public QObject
{
    Q_OBJECT

public:
    CastWidgetController();
    ~CastWidgetController() override;

    // Null once deleted.
    QWidget* firstContainer() const;
    QWidget* secondContainer() const;

private:
    QPointer<QWidget> first_;
    QPointer<QWidget> second_;
};

} // namespace ui
