/*
 * Turns one chat log entry into plain text by double dispatch: convert() clears the visitor's
 * text, lets the message pick the visit() overload for its type and returns what that overload
 * wrote. Most overloads end in systemLine(), which puts the time above the line, or senderLine(),
 * which puts the sender before the time. The visitor lives as long as the converter and its text
 * is reused by each call, so a converter handles one entry at a time. The free functions format
 * times for display and build the gift sentence, which the gift overload uses too.
 */
#include "ui/chatlog/MessageToTextConverter.h"

#include "core/Core.h"
#include "core/chatlog/ChatlogUserInfo.h"
#include "core/chatlog/messages/Messages.h"
#include "core/languages/Languages.h"
#include "core/session/MyUserInfo.h"
#include "duzi/base/Clock.h"
#include "ui/chatlog/ChatlogMessageTexts.h"
#include "ui/chatlog/ResourcelessDocument.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace ui::chatlog {

namespace msg = core::chatlog::messages;

namespace {

QString converterTimePrefix(const QDateTime& time)
{
    // Fixed 24-hour form whatever the UI language, so five past nine gives "[09:05]"; an invalid
    // time leaves "[]".
    return QLatin1Char('[') + time.toString(QStringLiteral("hh:mm")) + QLatin1Char(']');
}

QString converterSenderName(const std::shared_ptr<core::chatlog::ChatlogUserInfo>& sender)
{
    return sender ? sender->name : QString();
}

int converterOwnUserId()
{
    core::Core* c = core::Core::instance();
    // Falls back to 0 when there is no core or no own user info yet, so callers need no check of
    // their own.
    return c && c->myUserInfo() ? c->myUserInfo()->uid() : 0;
}

class ConvertMessageToTextVisitor : public msg::ChatlogMessageVisitor
{
public:
    QString text;

    void systemLine(const msg::Message& message, const QString& line)
    {
        text = converterTimePrefix(message.time) + QLatin1Char('\n') + line;
    }
    void senderLine(const QString& sender, const msg::Message& message, const QString& line)
    {
        // Sender "Ann" at 14:05 with the line "hi" gives "Ann, [14:05]" and "hi" below it.
        text = sender + QStringLiteral(", ") + converterTimePrefix(message.time) + QLatin1Char('\n') + line;
    }

    void visit(msg::CallInfo& m) override { systemLine(m, callInfoText(m)); }
    void visit(msg::Deleted& m) override
    {
        const QString sender
            = m.senderInfo ? m.senderInfo->name : QCoreApplication::translate("General", "DELETED USER");
        senderLine(sender, m, QStringLiteral("<deleted message>"));
    }
    void visit(msg::Gift& m) override
    {
        // A missing recipient is passed as nullopt, not as an empty name, because giftLineText()
        // treats the two differently: an empty name is filled in, nullopt leaves the placeholder
        // standing.
        const std::optional<QString> recipient
            = m.receiverInfo ? std::optional<QString>(m.receiverInfo->name) : std::nullopt;
        const QString sender = converterSenderName(m.senderInfo);
        senderLine(sender, m, giftLineText(int(m.subtype), sender, m.giftName, recipient));
    }
    void visit(msg::HighlightedInfo& m) override { systemLine(m, highlightedInfoText(m)); }
    void visit(msg::HistoryCleared& m) override { systemLine(m, historyClearedText(m)); }
    void visit(msg::Image& m) override
    {
        senderLine(converterSenderName(m.senderInfo), m, QStringLiteral("<image>"));
    }
    void visit(msg::Loading&) override { text.clear(); }
    void visit(msg::LocalWarning& m) override { systemLine(m, localWarningText(m)); }
    void visit(msg::MsgCast& m) override
    {
        // The body is HTML, so it is parsed to get its text. simplified() then joins its
        // paragraphs: "<p>a</p><p>b</p>" becomes "a b", while the title keeps a line of its own.
        ResourcelessDocument body;
        body.setHtml(m.body);
        senderLine(m.senderName, m, m.title + QLatin1Char('\n') + body.toPlainText().simplified());
    }
    void visit(msg::NewDivider&) override { text = QStringLiteral("--- new ---"); }
    void visit(msg::PrivateRoomInvite& m) override
    {
        systemLine(m,
            QCoreApplication::translate("InstantMessage", "YOU’VE BEEN INVITED TO JOIN A PRIVATE ROOM.")
                + QLatin1Char('\n') + m.roomName);
    }
    void visit(msg::PublicRoomInvite& m) override
    {
        systemLine(m,
            QCoreApplication::translate("InstantMessage", "YOU’VE BEEN INVITED TO JOIN A ROOM.")
                + QLatin1Char('\n') + m.roomName);
    }
    void visit(msg::RoomFeed& m) override { systemLine(m, roomFeedText(m)); }
    void visit(msg::RoomWelcome& m) override
    {
        systemLine(m, m.roomName + QLatin1Char('\n') + m.text.simplified());
    }
    void visit(msg::ServerWarning& m) override { systemLine(m, m.text.simplified()); }
    void visit(msg::Sticker& m) override
    {
        senderLine(converterSenderName(m.senderInfo), m, QStringLiteral("<sticker>"));
    }
    void visit(msg::Text& m) override
    {
        senderLine(converterSenderName(m.senderInfo), m, m.text.simplified());
    }
    void visit(msg::Timestamp& m) override
    {
        const QDate day = m.time.date();
        const QString dayText = day == duzi::base::currentDate()
            ? QCoreApplication::translate("General", "Today")
            : day.toString(QStringLiteral("d MMMM yyyy"));
        text = QStringLiteral("--- ") + dayText + QStringLiteral(" ---");
    }
    void visit(msg::Unsupported&) override
    {
        text = QCoreApplication::translate("General",
            "Your version of Brevont doesn't support this content. Please update the app to view it.");
    }
    void visit(msg::Whisper& m) override
    {
        // The text is not simplified as in a Text entry, so its line breaks and runs of spaces are
        // copied as they are.
        senderLine(whisperDirectionText(m, converterOwnUserId()), m, m.text);
    }
    void visit(msg::YouTubeVideoInfo& m) override { systemLine(m, youTubeVideoInfoText(m)); }
};

} // namespace

class MessageToTextConverterPrivate
{
public:
    ConvertMessageToTextVisitor visitor;
};

MessageToTextConverter::MessageToTextConverter()
    : d(std::make_unique<MessageToTextConverterPrivate>())
{
}

MessageToTextConverter::~MessageToTextConverter() = default;

QString MessageToTextConverter::convert(msg::Message& message)
{
    // Cleared first so that nothing of the previous entry can be returned for this one.
    d->visitor.text.clear();
    message.accept(d->visitor);
    return d->visitor.text;
}

QString messageTimeText(const QDateTime& time)
{
    if (!time.isValid())
        return {};
    return core::localeForLanguage(core::currentLanguage()).toString(time.time(), QStringLiteral("h:mm"));
}

QString messageTimeToolTip(const QDateTime& time)
{
    if (!time.isValid())
        return {};
    const QLocale locale = core::localeForLanguage(core::currentLanguage());
    return locale.toString(time.time(), QStringLiteral("h:mm:ss")) + QLatin1Char('\n')
        + locale.toString(time.date(), locale.dateFormat(QLocale::LongFormat));
}

QString giftLineText(int subtype, const QString& senderName, const QString& description,
    const std::optional<QString>& recipientName)
{
    // Stays empty for a subtype other than the three below, and the returned line is then empty
    // too.
    QString pattern;
    const auto type = msg::Gift::Subtype(subtype);
    if (type == msg::Gift::Subtype::ToRoom) {
        pattern = QCoreApplication::translate("Gifts", "%%user_from%% sent the room <br>a %%gift%%!");
    } else if (type == msg::Gift::Subtype::ToUser || type == msg::Gift::Subtype::ToMe) {
        // Without a description there is nothing to put in for the gift, so a sentence without
        // that placeholder is chosen.
        pattern = description.isEmpty()
            ? QCoreApplication::translate("Gifts", "%%user_from%% sent %%user_to%% <br>a gift!")
            : QCoreApplication::translate("Gifts", "%%user_from%% sent %%user_to%% <br>a %%gift%%!");
    }
    // The result is a single line; in the English pattern the space before the tag keeps the words
    // apart.
    pattern.remove(QStringLiteral("<br>"));

    static const QRegularExpression placeholders(QStringLiteral("%%(user_from|user_to|gift)%%"));
    QString line;
    int from = 0;
    auto matches = placeholders.globalMatch(pattern);
    // Copies the text between placeholders and puts a value in place of each. With Ann, Bob and
    // "rose", "%%user_from%% sent %%user_to%% a %%gift%%!" matches at 0, 19 and 33, from moves to
    // 13, 30 and 41, and the line becomes "Ann sent Bob a rose!". Inserted values go to line,
    // never back into pattern, so they are not searched.
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        line += pattern.midRef(from, match.capturedStart() - from);
        const QString name = match.captured(1);
        if (name == QLatin1String("user_from"))
            line += senderName;
        else if (name == QLatin1String("gift"))
            line += description;
        else
            line += recipientName ? *recipientName : match.captured(0);
        from = match.capturedEnd();
    }
    // The rest after the last placeholder, or the whole pattern when it holds none.
    line += pattern.midRef(from);
    return line;
}

} // namespace ui::chatlog
