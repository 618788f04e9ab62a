#pragma once

#include <QObject>
#include <QSharedPointer>

#include <memory>

class QWidget;

namespace core::rooms {
class Session;
} // namespace core::rooms

namespace ui::rooms {

class PresenterInfoWidgetControllerPrivate;

// Keeps the room's presenter card current: the member's looks and "PRESENTER" while the presenter is
// in the room, "DISCONNECTED" from a contact entry or the user-information service otherwise.
class PresenterInfoWidgetController : public QObject
{
    Q_OBJECT

public:
    explicit PresenterInfoWidgetController(
        QSharedPointer<core::rooms::Session> session, QObject* parent = nullptr);
    ~PresenterInfoWidgetController() override;

    // The card, made without a parent; null once destroyed.
    QWidget* widget() const;

private:
    std::unique_ptr<PresenterInfoWidgetControllerPrivate> d;
};

} // namespace ui::rooms
