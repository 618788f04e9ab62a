/*
 * Turns the text of a recognised chat range into what is shown in its place: an HTML anchor for a
 * link, picture markup or plain emoji text for an emoji, and lookup tables or templates for
 * simpler kinds. Replacers take the matched text and a list of options read by position, so the
 * order of that list is part of their contract. Emoji replacers ask for the factory on each call
 * and hold no state of their own. Wherever no replacement can be made, the matched text comes back
 * unchanged.
 */
#include "duzi/parser/KindReplacers.h"

#include "duzi/emojione/Emoji.h"
#include "duzi/emojione/EmojiStorage.h"
#include "duzi/parser/LinkDetection.h"
#include "duzi/parser/ParserFactory.h"

#include <QSize>

namespace duzi::parser {

namespace {

const QString appScheme = QStringLiteral("brevont");

// Command words a chat link may carry: they only show a page or a window. Words that sign in, carry
// tokens, create rooms or quit are left as plain text.
const QStringList chatDeepLinkWords = { QStringLiteral("allrooms"), QStringLiteral("discover"),
    QStringLiteral("editprofile"), QStringLiteral("following"), QStringLiteral("gotomessage"),
    QStringLiteral("group"), QStringLiteral("home"), QStringLiteral("invitation"),
    QStringLiteral("join_private"), QStringLiteral("leaderboard"), QStringLiteral("myrooms"),
    QStringLiteral("open_user_mini_profile"), QStringLiteral("openroom"), QStringLiteral("profile"),
    QStringLiteral("propsdashboard"), QStringLiteral("purchasecredits"), QStringLiteral("recents"),
    QStringLiteral("register"), QStringLiteral("selfgid"), QStringLiteral("selfvgid"),
    QStringLiteral("settings"), QStringLiteral("settingsprivacy"), QStringLiteral("showcatsub"),
    QStringLiteral("stickers"), QStringLiteral("sub"), QStringLiteral("uid"), QStringLiteral("vgstore"),
    QStringLiteral("zullist") };

} // namespace

bool isEmailAddress(const QString& text)
{
    const int at = text.indexOf(QLatin1Char('@'));
    // Rejects a missing "@", one with no name before it, and one with nothing after it.
    if (at <= 0 || at + 1 >= text.size())
        return false;
    for (int i = 0; i < at; ++i) {
        if (!isMailNameChar(text.at(i)))
            return false;
    }
    for (int i = at + 1; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('/') || c == QLatin1Char('?') || c == QLatin1Char('#') || c == QLatin1Char('@'))
            return false;
    }
    return true;
}

// Text of another scheme is not judged here and gives false. The word runs from "://" to the first
// delimiter and is lowercased because the list lookup is case-sensitive: "OpenRoom?id=5" after the
// scheme gives "openroom", which is listed. An empty word is not listed, so a bare scheme is
// refused.
bool isRefusedChatDeepLink(const QString& text)
{
    const int sep = text.indexOf(QLatin1String("://"));
    if (sep < 0 || QStringRef(&text, 0, sep).compare(appScheme, Qt::CaseInsensitive) != 0)
        return false;
    int end = sep + 3;
    while (end < text.size()) {
        const QChar c = text.at(end);
        if (c == QLatin1Char('/') || c == QLatin1Char('?') || c == QLatin1Char('#') || c == QLatin1Char(':')
            || c == QLatin1Char('&'))
            break;
        ++end;
    }
    const QString word = text.mid(sep + 3, end - sep - 3).toLower();
    return !chatDeepLinkWords.contains(word);
}

QString linkAnchor(const QString& text, const QVector<QVariant>& arguments)
{
    QString url = text;
    if (!hasKnownScheme(url)) {
        // E-mail ranges open the mail program, not a web host named after the "@".
        url.prepend(isEmailAddress(text) ? QStringLiteral("mailto:") : QStringLiteral("http://"));
    } else if (isRefusedChatDeepLink(text)) {
        // No anchor at all, so the range stays visible but cannot be clicked.
        return text;
    }
    const QString colour = arguments.isEmpty() ? QString() : arguments.first().toString();
    // Built by appending, as "<a href=\"URL\" style=\"color: COLOUR\">TEXT</a>": nothing is parsed
    // for place markers per link.
    QString anchor;
    // The fixed markup takes 31 characters with a colour, so 40 spare ones let the string be built
    // in one allocation; url already includes any added prefix.
    anchor.reserve(url.size() + text.size() + colour.size() + 40);
    anchor += QLatin1String("<a href=\"");
    anchor += url;
    anchor += QLatin1Char('"');
    if (!colour.isEmpty()) {
        anchor += QLatin1String(" style=\"color: ");
        anchor += colour;
        anchor += QLatin1Char('"');
    }
    anchor += QLatin1Char('>');
    anchor += text;
    anchor += QLatin1String("</a>");
    return anchor;
}

// No arguments give a linked image and size -1 x -1; the size changes only from two arguments on,
// so (true, 20, 24) gives an inline 20 x 24 picture.
EmojiForm emojiForm(const QVector<QVariant>& arguments)
{
    EmojiForm form;
    form.inlineImage = arguments.value(0).toBool();
    if (arguments.size() > 1)
        form.size = QSize(arguments.at(1).toInt(), arguments.value(2).toInt());
    return form;
}

QString emojiImageReplacer(const QString& text, const QVector<QVariant>& arguments)
{
    ParserFactory* factory = parserFactory();
    if (!factory)
        return text;
    const EmojiForm form = emojiForm(arguments);
    const QString html = factory->emojiHtml(text, form.size, form.inlineImage);
    return html.isEmpty() ? text : html;
}

// target() yields a pointer only if the stored callable has exactly this function pointer type, so
// a lambda that calls emojiImageReplacer does not count. Function must follow any change of that
// signature.
bool isEmojiImageReplacer(const Replacer& replacer)
{
    using Function = QString (*)(const QString&, const QVector<QVariant>&);
    const Function* target = replacer.target<Function>();
    return target && *target == &emojiImageReplacer;
}

void appendEmojiImage(QString& out, QStringView text, int keyword, const EmojiForm& form)
{
    ParserFactory* factory = parserFactory();
    // The fallback relies on a false result leaving out as it was; otherwise the text would follow
    // partial markup.
    if (!factory || !factory->appendEmojiHtmlAt(out, keyword, text, form.size, form.inlineImage))
        out.append(text.data(), int(text.size()));
}

// Gives the emoji's own text, not picture markup; an unknown alias stays as typed.
QString asciiEmojiReplacer(const QString& text, const QVector<QVariant>& /*arguments*/)
{
    ParserFactory* factory = parserFactory();
    if (!factory || !factory->catalogue())
        return text;
    const duzi::emojione::Emoji* emoji = factory->catalogue()->emojiByAsciiAlias(text);
    return emoji ? emoji->text() : text;
}

// "\r\n" has its own entry so that it becomes one break, not two. QMap iterates by key, with "\n"
// and "\r" before "\r\n", so matching must prefer the longest key.
const QMap<QString, QString>& typographyTable()
{
    static const QMap<QString, QString> table = {
        { QStringLiteral("--"), QString(QChar(0x2014)) },
        { QStringLiteral("<<"), QString(QChar(0x00AB)) },
        { QStringLiteral(">>"), QString(QChar(0x00BB)) },
        { QStringLiteral("&gt;&gt;"), QString(QChar(0x00BB)) },
        { QStringLiteral("&lt;&lt;"), QString(QChar(0x00AB)) },
        { QStringLiteral("\r\n"), QStringLiteral("<br>") },
        { QStringLiteral("\n"), QStringLiteral("<br>") },
        { QStringLiteral("\r"), QStringLiteral("<br>") },
    };
    return table;
}

// Meant for a single pass, where "&amp;lt;" becomes "&lt;"; applying entries one after another in
// key order would go on to "<".
const QMap<QString, QString>& htmlEntityTable()
{
    static const QMap<QString, QString> table = {
        { QStringLiteral("&gt;"), QStringLiteral(">") },
        { QStringLiteral("&lt;"), QStringLiteral("<") },
        { QStringLiteral("&amp;"), QStringLiteral("&") },
        { QStringLiteral("&quot;"), QStringLiteral("\"") },
    };
    return table;
}

// %1 is the text and %2 the colour; QString::arg fills by number, not by place in the string.
QString highlightTemplate()
{
    return QStringLiteral("<span style=\"background-color:%2;\">%1</span>");
}

// %1 is the link text, %2 the base64 image data; %3 and %4 stand unquoted, so they must be plain
// numbers.
QString linkIconTemplate()
{
    return QStringLiteral(
        "<img src=\"data:image/pixmap;base64,%2\" width=%3 height=%4 align=\"bottom\"/> %1");
}

} // namespace duzi::parser
