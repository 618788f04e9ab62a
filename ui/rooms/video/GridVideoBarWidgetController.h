#pragma once

#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QWidget>

#include <memory>

namespace core::rooms {
class Session;
} // namespace core::rooms

namespace ui::rooms {
class RoomHost;
class RoomInteractor;
} // namespace ui::rooms

namespace ui::video {

class GridVideoBarWidgetControllerPrivate;

// Drives a public room's video bar: builds the header and the webcam grid and turns their
// buttons into the room's and the application's actions.
class GridVideoBarWidgetController : public QObject
{
    Q_OBJECT

public:
    GridVideoBarWidgetController(QSharedPointer<core::rooms::Session> session, QObject* parent = nullptr);
    ~GridVideoBarWidgetController() override;

    QWidget* widget() const;
    // 0 once the grid is gone.
    int preferredWidth() const;
    void setMainInteractor(QPointer<ui::rooms::RoomHost> mainInteractor);
    void setRoomInteractor(QPointer<ui::rooms::RoomInteractor> roomInteractor);

signals:
    void minimizeButtonClicked();
    void restrictedActionPrevented();
    void newVideoAboutToBeOpened();

private:
    std::unique_ptr<GridVideoBarWidgetControllerPrivate> d;
};

} // namespace ui::video
