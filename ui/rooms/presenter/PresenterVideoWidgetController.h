#pragma once

#include <QObject>
#include <QPointer>
#include <QSharedPointer>

#include <memory>

class QWidget;

namespace core::rooms {
class Session;
} // namespace core::rooms
namespace core::video {
class PresenterVideoModel;
} // namespace core::video

namespace ui::rooms {

class PresenterVideoWidgetControllerPrivate;
class RoomHost;
class RoomInteractor;

// The presenter's area of a room window: the presenter's video while it comes, "The presenter got
// disconnected" once the presenter left, nothing otherwise; and the menus reached from it.
class PresenterVideoWidgetController : public QObject
{
    Q_OBJECT

public:
    PresenterVideoWidgetController(QSharedPointer<core::rooms::Session> session,
        QSharedPointer<core::video::PresenterVideoModel> model, QObject* parent = nullptr);
    ~PresenterVideoWidgetController() override;

    // The area; null while there is none. May exist right after construction.
    QWidget* widget() const;
    void setMainInteractor(QPointer<RoomHost> interactor);
    void setRoomInteractor(QPointer<RoomInteractor> interactor);

signals:
    void widgetCreated();

private:
    std::unique_ptr<PresenterVideoWidgetControllerPrivate> d;
};

} // namespace ui::rooms
