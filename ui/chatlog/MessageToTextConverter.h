#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include <memory>

namespace core::chatlog::messages {
struct Message;
} // namespace core::chatlog::messages

namespace ui::chatlog {

class MessageToTextConverterPrivate;

// Plain text of one entry, as copied to the clipboard: who, when and what.
class MessageToTextConverter
{
public:
    MessageToTextConverter();
    ~MessageToTextConverter();

    QString convert(core::chatlog::messages::Message& message);

private:
    std::unique_ptr<MessageToTextConverterPrivate> d;
};

// "h:mm" in the UI language's locale; empty for an invalid time.
QString messageTimeText(const QDateTime& time);
// The time with seconds, then the long date, in the UI language's locale; empty for an invalid time.
QString messageTimeToolTip(const QDateTime& time);

// The sentence of a gift row with every placeholder filled in one pass, so that a name holding a
// placeholder stays as it is.
QString giftLineText(int subtype, const QString& senderName, const QString& description,
    const std::optional<QString>& recipientName);

} // namespace ui::chatlog
