#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace brevont::domain {
struct UploadImage;
namespace rooms {
struct CreateResponse;
} // namespace rooms
} // namespace brevont::domain

namespace core::rooms::unlisted {
struct CreateRequest;
} // namespace core::rooms::unlisted

namespace core::web {
struct ValidatePrivateRoomNameResponse;
} // namespace core::web

namespace duzi::base {
template <typename T> class Reply;
} // namespace duzi::base

namespace ui::rooms {

class CreatePrivateRoomWidgetControllerPrivate;

// What the creation flow asks of the services; by default the locator's web services, private
// rooms and file dialog. Tests hand in their own to decide when and how each answer comes.
struct CreatePrivateRoomServices
{
    std::function<duzi::base::Reply<core::web::ValidatePrivateRoomNameResponse>*(const QString& name)> validateName;
    std::function<duzi::base::Reply<brevont::domain::rooms::CreateResponse>*(
        const core::rooms::unlisted::CreateRequest& request)>
        createRoom;
    std::function<duzi::base::Reply<bool>*(const QString& joinToken, const brevont::domain::UploadImage& image)>
        uploadPicture;
    std::function<duzi::base::Reply<brevont::domain::UploadImage>*(QWidget* parent)> choosePicture;

    static CreatePrivateRoomServices fromLocator();
};

// Runs the private-room wizard: proposes a name, has it checked while the user types, lets the
// user pick a picture, creates the room and uploads the picture with the new room's token.
class CreatePrivateRoomWidgetController : public QObject
{
    Q_OBJECT

public:
    explicit CreatePrivateRoomWidgetController(
        QObject* parent = nullptr, CreatePrivateRoomServices services = CreatePrivateRoomServices::fromLocator());
    ~CreatePrivateRoomWidgetController() override;

    // Replaces the services later requests go to (tests).
    void setServices(CreatePrivateRoomServices services);

    // The form, built under `parent` when there is none; every call proposes the default name.
    QWidget* widget(QWidget* parent);

    // "<nick>s Private Room", with "_n" from 1 on while a room the user administers has that name.
    static QString defaultRoomName(const QString& nickname, const QStringList& administeredNames);

signals:
    void finished();
    void roomCreated(int privateId);

private:
    std::unique_ptr<CreatePrivateRoomWidgetControllerPrivate> d;
};

} // namespace ui::rooms
