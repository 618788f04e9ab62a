#pragma once

#include "domain/RoomId.h"
#include "domain/UserId.h"
#include "domain/gateway/MessageIds.h"

#include <QMetaType>
#include <QString>
#include <QUrl>
#include <QVector>

namespace brevont::domain {

// The display rule the server attaches to a notice or a message cast.
struct ZezMessageContext
{
    qint32 ruleId = 0;
    qint32 maxCount = 0;
};

// One button of a server notice.
struct ZezButton
{
    QString text;
    QUrl url;
    // Opened in an embedded page rather than the browser.
    bool embedded = false;
};

// One call-to-action button of a message cast.
struct MessageCastButton
{
    QString caption;
    QUrl url;
    // "accent", "regular" or "general".
    QString style;
    bool isEmbed = false;
    bool buttonFlag = true;
};

// A server-pushed announcement with its buttons.
struct MessageCastData
{
    QString primaryText;
    QString secondaryText;
    QVector<MessageCastButton> buttons;
    // Both numbers 0 when the cast carries no rule.
    ZezMessageContext context;
    bool castFlag = false;
};

} // namespace brevont::domain

Q_DECLARE_METATYPE(brevont::domain::ZezMessageContext)
Q_DECLARE_METATYPE(brevont::domain::ZezButton)
Q_DECLARE_METATYPE(brevont::domain::MessageCastButton)
Q_DECLARE_METATYPE(brevont::domain::MessageCastData)
