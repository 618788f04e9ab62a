#include "ui/rooms/browser/CreatePrivateRoomWidgetController.h"

#include "core/Core.h"
#include "core/rooms/IInfo.h"
#include "core/rooms/RoomBrowser.h"
#include "core/rooms/unlisted/PrivateRoomsApi.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionState.h"
#include "core/web/WebServices.h"
#include "diduda/BaseButton.h"
#include "diduda/CheckBox.h"
#include "domain/UploadImage.h"
#include "domain/gateway/PrivateRoomRecords.h"
#include "duzi/base/Reply.h"
#include "ui/rooms/browser/CreatePrivateRoomWidget.h"
#include "ui/zez/ZezInfoMessage.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QPointer>

namespace ui::rooms {

namespace {

template <typename T> duzi::base::Reply<T>* failedReplyForCreation()
{
    auto* reply = new duzi::base::Reply<T>();
    reply->finishLater();
    return reply;
}

} // namespace

CreatePrivateRoomServices CreatePrivateRoomServices::fromLocator()
{
    CreatePrivateRoomServices services;
    services.validateName = [](const QString& name) {
        core::Core* locator = core::Core::instance();
        if (locator && locator->webServices())
            return locator->webServices()->validatePrivateRoomName(name);
        return failedReplyForCreation<core::web::ValidatePrivateRoomNameResponse>();
    };
    services.createRoom = [](const core::rooms::unlisted::CreateRequest& request) {
        core::Core* locator = core::Core::instance();
        if (locator && locator->privateRoomsApi())
            return locator->privateRoomsApi()->create(request);
        return failedReplyForCreation<brevont::domain::rooms::CreateResponse>();
    };
    services.uploadPicture = [](const QString& joinToken, const brevont::domain::UploadImage& image) {
        core::Core* locator = core::Core::instance();
        if (locator && locator->webServices())
            return locator->webServices()->uploadRoomProfilePicture(joinToken, image);
        return failedReplyForCreation<bool>();
    };
    services.choosePicture = [](QWidget* parent) { return chooseRoomPicture(parent); };
    return services;
}

class CreatePrivateRoomWidgetControllerPrivate : public QObject
{
public:
    QString unknownError() const { return QCoreApplication::translate("RoomsBrowser", "Unknown error"); }

    void build(QWidget* parent)
    {
        form = new CreatePrivateRoomWidget(parent);
        nameAccepted = false;
        connect(form, &CreatePrivateRoomWidget::changeAvatarClicked, this, [this] { choosePicture(); });
        connect(form, &CreatePrivateRoomWidget::abortClicked, q, &CreatePrivateRoomWidgetController::finished);
        connect(form, &CreatePrivateRoomWidget::createRoomClicked, this,
            [this](const PrivateRoomData& data) { createRoom(data); });
        connect(form, &CreatePrivateRoomWidget::roomNameEdited, this, [this](const QString& name) { validate(name); });
        RoomFields* fields = form->fields();
        connect(fields, &RoomFields::passwordEnabledChanged, this, [this] { askForPasswordIfMissing(); });
        connect(fields, &RoomFields::passwordEdited, this, [this] { askForPasswordIfMissing(); });
    }

    // A required password left empty would make an open room: Create waits for one.
    bool passwordMissing() const
    {
        const RoomFields* fields = form->fields();
        return fields->requirePasswordCheckBox()->isChecked() && fields->data().password.isEmpty();
    }

    void askForPasswordIfMissing()
    {
        if (!form)
            return;
        if (passwordMissing())
            form->setPasswordValid(false, QCoreApplication::translate("RoomsBrowser", "Please enter a password"));
        updateCreateEnabled();
    }

    void updateCreateEnabled() { form->setCreateEnabled(nameAccepted && !passwordMissing()); }

    void fillDefaultName()
    {
        core::Core* locator = core::Core::instance();
        const QString nickname = locator && locator->myUserInfo() ? locator->myUserInfo()->nickname() : QString();
        QStringList names;
        if (core::rooms::RoomBrowser* browser = locator ? locator->roomBrowser() : nullptr) {
            for (const QSharedPointer<core::rooms::IInfo>& info : browser->administeredRooms())
                names << info->name();
        }
        const QString name = CreatePrivateRoomWidgetController::defaultRoomName(nickname, names);
        form->setRoomName(name);
        validate(name);
    }

    void validate(const QString& name)
    {
        nameAccepted = false;
        form->setCreateEnabled(false);
        if (name.isEmpty())
            return;
        auto* reply = services.validateName(name);
        connect(reply, &duzi::base::BaseReply::ready, this, [this, reply, name] {
            // Only the verdict on what the input holds now counts; earlier ones come too late.
            if (!form || form->fields()->data().name != name)
                return;
            const core::web::ValidatePrivateRoomNameResponse response = reply->value();
            const bool acceptable = reply->hasValue() && response.valid;
            QString message;
            if (!acceptable)
                message = response.errorMessage && !response.errorMessage->isEmpty() ? *response.errorMessage
                                                                                     : unknownError();
            form->setRoomNameValid(acceptable, message);
            nameAccepted = acceptable;
            updateCreateEnabled();
        });
    }

    void choosePicture()
    {
        auto* reply = services.choosePicture(form);
        reply->subscribe(form, [this](duzi::base::Reply<brevont::domain::UploadImage>* chosen) {
            if (!chosen->hasValue() || chosen->value().data.isEmpty())
                return;
            QPixmap pixmap;
            if (!pixmap.loadFromData(chosen->value().data))
                return;
            picture = chosen->value();
            form->setPicture(pixmap);
        });
    }

    void showError(const QString& title, const std::optional<QString>& text)
    {
        auto* message = new zez::ZezInfoMessage();
        message->setTitle(title);
        message->setText(text && !text->isEmpty() ? *text : unknownError());
        message->showOver(form);
        form->setBusy(false);
    }

    void createRoom(const PrivateRoomData& data)
    {
        if (passwordMissing()) {
            askForPasswordIfMissing();
            return;
        }
        form->setBusy(true);
        core::rooms::unlisted::CreateRequest request;
        request.name = data.name;
        if (!data.password.isEmpty())
            request.password = data.password;
        auto* reply = services.createRoom(request);
        connect(reply, &duzi::base::BaseReply::ready, this, [this, reply] { onCreated(reply); });
    }

    void onCreated(duzi::base::Reply<brevont::domain::rooms::CreateResponse>* reply)
    {
        if (!form)
            return;
        const brevont::domain::rooms::CreateResponse response = reply->value();
        const int status = reply->hasValue() ? response.status : 5;
        if (status == 0 && response.privateId) {
            emit q->roomCreated(*response.privateId);
            if (!form)
                return;
            if (picture.data.isEmpty()) {
                emit q->finished();
                return;
            }
            const QString token = response.joinToken.value_or(QString());
            // Without the new room's token the service could not tell which room it is for.
            if (token.isEmpty()) {
                qWarning("Private room creation: no join token for room %d, picture not uploaded", *response.privateId);
                showError(QCoreApplication::translate("RoomsBrowser", "Failed to upload room picture"), std::nullopt);
                emit q->finished();
                return;
            }
            auto* upload = services.uploadPicture(token, picture);
            const int privateId = *response.privateId;
            connect(upload, &duzi::base::BaseReply::ready, this, [this, upload, privateId] {
                const bool uploaded = upload->hasValue() && upload->value();
                // The upload's answer does not name the picture, and the new room was already
                // shown with none: only the room's information tells every place that shows it.
                if (uploaded)
                    learnPictureName(privateId);
                if (!form)
                    return;
                if (!uploaded)
                    showError(QCoreApplication::translate("RoomsBrowser", "Failed to upload room picture"), std::nullopt);
                emit q->finished();
            });
            return;
        }
        nameAccepted = false;
        if (status == 1) {
            form->setPasswordValid(false, response.errorMessage.value_or(QString()));
            form->setBusy(false);
            return;
        }
        // A success without the new room's id is no room the client could join.
        showError(QCoreApplication::translate("RoomsBrowser", "Failed to create room"),
            status == 0 ? std::nullopt : response.errorMessage);
    }

    static void learnPictureName(int privateId)
    {
        core::Core* locator = core::Core::instance();
        if (locator && locator->roomBrowser())
            locator->roomBrowser()->roomInfos({ core::rooms::Id::fromPrivateId(privateId) });
    }

    CreatePrivateRoomServices services;
    brevont::domain::UploadImage picture;
    QPointer<CreatePrivateRoomWidget> form;
    bool nameAccepted = false;
    CreatePrivateRoomWidgetController* q = nullptr;
};

CreatePrivateRoomWidgetController::CreatePrivateRoomWidgetController(QObject* parent, CreatePrivateRoomServices services)
    : QObject(parent)
    , d(std::make_unique<CreatePrivateRoomWidgetControllerPrivate>())
{
    d->q = this;
    d->services = std::move(services);
    if (core::Core* locator = core::Core::instance()) {
        if (core::SessionState* session = locator->sessionState()) {
            connect(session, &core::SessionState::connectionLost, d.get(), [this] {
                if (!d->form)
                    return;
                d->form->resetFields();
                d->form->setBusy(false);
                d->nameAccepted = false;
            });
            connect(session, &core::SessionState::loggedIn, d.get(), [this] {
                if (d->form)
                    d->fillDefaultName();
            });
            connect(session, &core::SessionState::loggedOut, this, &CreatePrivateRoomWidgetController::finished);
        }
    }
    connect(this, &CreatePrivateRoomWidgetController::finished, d.get(),
        [this] { d->picture = brevont::domain::UploadImage(); });
}

CreatePrivateRoomWidgetController::~CreatePrivateRoomWidgetController() = default;

void CreatePrivateRoomWidgetController::setServices(CreatePrivateRoomServices services)
{
    d->services = std::move(services);
}

QWidget* CreatePrivateRoomWidgetController::widget(QWidget* parent)
{
    if (!d->form)
        d->build(parent);
    d->fillDefaultName();
    return d->form;
}

QString CreatePrivateRoomWidgetController::defaultRoomName(const QString& nickname, const QStringList& administeredNames)
{
    // Not translated: the name is the room's, whatever language its owner uses.
    const QString plain = QStringLiteral("%1s Private Room");
    QString candidate = plain.arg(nickname);
    for (int n = 1; administeredNames.contains(candidate, Qt::CaseSensitive); ++n)
        candidate = (plain + QStringLiteral("_%2")).arg(nickname, QString::number(n));
    return candidate;
}

} // namespace ui::rooms
