#pragma once

#include "core/chatlog/messages/Message.h"
#include "domain/gateway/NoticeRecords.h"

#include <QString>
#include <QUrl>
#include <QVector>

namespace core::chatlog::messages {

// A message cast shown in a private conversation, with its buttons.
struct MsgCast : Message
{
    struct Button
    {
        QString text;
        QUrl url;
        // 0 "accent", 1 "general", 2 "regular".
        qint32 style = 1;
        bool extraFlag = false;
        // Open the link with the user's sign-on carried to the page.
        bool sson = false;
    };

    QString title;
    // Rich text.
    QString body;
    QString senderName;
    QVector<Button> buttons;

    static QSharedPointer<MsgCast> create(const brevont::domain::MessageCastData& messageCast,
        brevont::domain::UserId senderId, const QString& senderName);

    MsgCast();
    void accept(ChatlogMessageVisitor& visitor) override;
};

} // namespace core::chatlog::messages
