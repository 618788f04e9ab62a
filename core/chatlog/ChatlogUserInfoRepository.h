#pragma once

#include "core/chatlog/ChatlogUserInfo.h"

#include <QObject>

#include <memory>

namespace core::chatlog {

// Hands out the shared sender record of a user; room and private-conversation sessions supply
// their own.
class ChatlogUserInfoRepository : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~ChatlogUserInfoRepository() override = default;

    // The record shown beside an entry of that user; the nickname fills in while nothing better is
    // known.
    virtual std::shared_ptr<ChatlogUserInfo> chatlogUserInfo(int userId, const QString& nickname) = 0;

signals:
    // A record changed in place (name, colour, flair, badges).
    void chatlogUserInfoChanged(std::shared_ptr<core::chatlog::ChatlogUserInfo> chatlogUserInfo);
};

} // namespace core::chatlog
