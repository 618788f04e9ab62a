#pragma once

// The private-room page's services as a script: every request the page makes is recorded with its
// reply left open until the test completes it.

#include "ui/rooms/browser/CreatePrivateRoomWidgetController.h"

#include "core/rooms/unlisted/PrivateRoomsApi.h"
#include "core/web/ValidatePrivateRoomNameResponse.h"
#include "domain/UploadImage.h"
#include "domain/gateway/PrivateRoomRecords.h"
#include "duzi/base/Reply.h"

#include <QPointer>

#include <utility>
#include <vector>

namespace testsupport {

// Every request the flow makes, with its reply left open until the test completes it.
struct ScriptedCreationServices
{
    struct Validation
    {
        QString name;
        duzi::base::Reply<core::web::ValidatePrivateRoomNameResponse>* reply;
    };
    struct Upload
    {
        QString token;
        QByteArray data;
        duzi::base::Reply<bool>* reply;
    };

    ui::rooms::CreatePrivateRoomServices services()
    {
        ui::rooms::CreatePrivateRoomServices s;
        s.validateName = [this](const QString& name) {
            auto* reply = new duzi::base::Reply<core::web::ValidatePrivateRoomNameResponse>();
            validations.push_back({ name, reply });
            made.emplace_back(reply);
            return reply;
        };
        s.createRoom = [this](const core::rooms::unlisted::CreateRequest& request) {
            auto* reply = new duzi::base::Reply<brevont::domain::rooms::CreateResponse>();
            creations.push_back({ request, reply });
            made.emplace_back(reply);
            return reply;
        };
        s.uploadPicture = [this](const QString& token, const brevont::domain::UploadImage& image) {
            auto* reply = new duzi::base::Reply<bool>();
            uploads.push_back({ token, image.data, reply });
            made.emplace_back(reply);
            return reply;
        };
        s.choosePicture = [this](QWidget*) {
            auto* reply = new duzi::base::Reply<brevont::domain::UploadImage>();
            if (!nextPicture.data.isEmpty())
                reply->setValue(nextPicture);
            reply->finishLater();
            return reply;
        };
        return s;
    }

    static void answerName(const Validation& v, bool valid, const QString& message = {})
    {
        core::web::ValidatePrivateRoomNameResponse response;
        response.valid = valid;
        if (!message.isEmpty())
            response.errorMessage = message;
        v.reply->setValue(response);
        v.reply->finishLater();
    }

    std::vector<Validation> validations;
    std::vector<std::pair<core::rooms::unlisted::CreateRequest, duzi::base::Reply<brevont::domain::rooms::CreateResponse>*>> creations;
    std::vector<Upload> uploads;
    brevont::domain::UploadImage nextPicture;
    // Every reply left open, so that those never completed go with the script.
    std::vector<QPointer<QObject>> made;

    ~ScriptedCreationServices()
    {
        for (const QPointer<QObject>& reply : made)
            delete reply.data();
    }
};

} // namespace testsupport
