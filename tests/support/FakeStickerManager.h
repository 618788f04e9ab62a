#pragma once

#include "core/emote/Sticker.h"
#include "core/emote/StickerManager.h"
#include "duzi/base/Reply.h"

#include <QPair>
#include <QPointer>
#include <QStringList>
#include <QVector>

namespace testsupport {

// Records sticker requests and keeps them waiting; tests answer them when they choose, so that a late
// answer can be made to arrive after a row was refilled.
class FakeStickerManager : public core::emote::StickerManager
{
public:
    FakeStickerManager()
        : StickerManager(nullptr, nullptr, nullptr)
    {
    }

    StickerReply* requestSticker(const QString& stickerName) override
    {
        auto* reply = new StickerReply;
        asked << stickerName;
        requests.append({ stickerName, reply });
        return reply;
    }

    // Completes the oldest waiting request for the name: with a sticker playing `animation`, or
    // without a value when it is null. False when no such request waits.
    bool answer(const QString& stickerName, std::shared_ptr<diduda::animation::Animation> animation)
    {
        for (int i = 0; i < requests.size(); ++i) {
            if (requests.at(i).first != stickerName || !requests.at(i).second)
                continue;
            StickerReply* reply = requests.at(i).second;
            requests.remove(i);
            if (animation) {
                reply->setValue(new core::emote::Sticker(QStringLiteral("p"), stickerName,
                    std::make_shared<core::emote::ImageData>(std::move(animation)), reply));
            }
            reply->finishLater();
            return true;
        }
        return false;
    }

    // Every name asked for, in order; the requests still waiting.
    QStringList asked;
    QVector<QPair<QString, QPointer<StickerReply>>> requests;
};

} // namespace testsupport
