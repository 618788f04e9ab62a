#pragma once

#include <QObject>

#include <memory>

class QWidget;

namespace ui {

class CastWidgetControllerPrivate;

// Shows the service's message casts as a banner: a strip in the area above the main window's
// content in single-window mode, a card in the area below it in multi-window mode. One cast at a
// time; both areas are empty (0 pixels high) while none is shown.
class CastWidgetController : public QObject
{
    Q_OBJECT

public:
    CastWidgetController();
    ~CastWidgetController() override;

    // The single-window host; null once deleted.
    QWidget* widget() const;
    // The multi-window host; null once deleted.
    QWidget* multiwindowWidget() const;
    // The hosts in the order they were made: widget(), then multiwindowWidget().
    QWidget* firstContainer() const;
    QWidget* secondContainer() const;

private:
    std::unique_ptr<CastWidgetControllerPrivate> d;
};

} // namespace ui
