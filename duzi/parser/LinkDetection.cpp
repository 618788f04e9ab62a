#include "duzi/parser/LinkDetection.h"

#include "duzi/emojione/EmojiStorage.h"
#include "duzi/parser/ParserFactory.h"

#include <QtCore/QByteArray>
#include <QtCore/QRegularExpression>
#include <QtCore/QString>
#include <QtCore/QtEndian>

#include <zlib.h>

#include <limits>
#include <mutex>
#include <unordered_set>

namespace duzi::parser {

namespace {

const QStringList& linkSchemes()
{
    static const QStringList schemes = {
        QStringLiteral("itmss"),
        QStringLiteral("http"),
        QStringLiteral("https"),
        QStringLiteral("ftp"),
        QStringLiteral("brevont"),
    };
    return schemes;
}

const QRegularExpression& domainExpression()
{
    static const QRegularExpression expression = [] {
        QRegularExpression re(
            QString::fromUtf8(R"((?<![\w\$\-\_%=\.])(?:([a-zA-Z]+)://)?)"
                              R"(((?:[A-Za-zА-Яа-яёЁ0-9\-\_]+\.){1,10}([A-Za-zрф\-\d]{2,22})(\:\d+)?))"),
            QRegularExpression::UseUnicodePropertiesOption);
        re.optimize();
        return re;
    }();
    return expression;
}

const QRegularExpression& explicitDomainExpression()
{
    static const QRegularExpression expression = [] {
        QRegularExpression re(
            QString::fromUtf8(R"((?<![\w\$\-\_%=\.])(?:([a-zA-Z]+)://))"
                              R"(((?:[A-Za-zА-ЯЁа-яё0-9\-\_]+\.){0,5}([A-Za-zрф\-\d]{2,22})(\:\d+)?))"),
            QRegularExpression::UseUnicodePropertiesOption);
        re.optimize();
        return re;
    }();
    return expression;
}

// The longest e-mail name kept in front of an "@".
constexpr int maxMailNameLength = 256;

struct HashSets
{
    std::unordered_set<quint32> schemes;
    std::unordered_set<quint32> topLevelDomains;
};

HashSets& hashSets()
{
    static HashSets sets;
    return sets;
}

std::once_flag& hashSetsFilled()
{
    static std::once_flag flag;
    return flag;
}

// CRC-32 of the UTF-16 code units, little-endian, two bytes each.
quint32 textHash(const QString& text)
{
    const auto units = static_cast<uInt>(text.size());
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    const auto* bytes = reinterpret_cast<const Bytef*>(text.utf16());
    return static_cast<quint32>(crc32(crc32(0L, Z_NULL, 0), bytes, units * 2));
#else
    QByteArray buffer(text.size() * 2, Qt::Uninitialized);
    qToLittleEndian<quint16>(text.utf16(), text.size(), buffer.data());
    return static_cast<quint32>(
        crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(buffer.constData()), units * 2));
#endif
}

bool isLinkBreaking(QChar c)
{
    const ushort u = c.unicode();
    return u == 0x0000 || (u >= 0x007F && u <= 0x009F) || (u >= 0x2028 && u <= 0x202C)
        || (u >= 0xFE00 && u <= 0xFE0E) || u == 0xFFFC || u == '\r' || u == '\t' || u == '\n'
        || c.isSurrogate() || c.isSpace();
}

bool isTrailingPunctuation(QChar c)
{
    switch (c.unicode()) {
    case '!':
    case '"':
    case '\'':
    case ',':
    case '.':
    case ':':
    case '?':
        return true;
    default:
        return false;
    }
}

const char16_t openingBrackets[] = u"([{<";
const char16_t closingBrackets[] = u")]}>";

int bracketIndex(const char16_t* brackets, QChar c)
{
    for (int i = 0; i < 4; ++i) {
        if (brackets[i] == c.unicode())
            return i;
    }
    return -1;
}

// Where the end scan starting at e stops: the position of the first character that is no longer part of the
// link.
// The longest typed emoticon the catalogue knows is a few characters.
constexpr int maxEmoticonLength = 8;

// True when a typed emoticon of the catalogue starts at p and ends the word (at the text's end or a
// link-breaking character): "example.com;)" is an address and a wink, not a longer address.
bool emoticonEndsWordAt(const QString& text, int p, const duzi::emojione::EmojiStorage* catalogue)
{
    const int n = text.size();
    // Emoticons start with a sign and hold at most one letter or digit (":-D", "<3"); the signs that
    // start an address's parts start none. So plain addresses never load the catalogue.
    const QChar first = text.at(p);
    if (first.isLetterOrNumber() || first.unicode() > 0x7e
        || QStringView(u"/?#&%._").contains(first))
        return false;
    int q = p;
    int lettersAndDigits = 0;
    while (q < n && q - p <= maxEmoticonLength && !isLinkBreaking(text.at(q))) {
        lettersAndDigits += text.at(q).isLetterOrNumber();
        ++q;
    }
    if (q - p < 2 || q - p > maxEmoticonLength || (q < n && !isLinkBreaking(text.at(q)))
        || lettersAndDigits > 1)
        return false;
    return catalogue && catalogue->emojiByAsciiAlias(text.mid(p, q - p));
}

// True when the characters from p on still belong to an address: anything but the end, a
// link-breaking character, trailing punctuation or another closing bracket.
bool addressGoesOnAt(const QString& text, int p)
{
    if (p >= text.size())
        return false;
    const QChar c = text.at(p);
    return !isLinkBreaking(c) && !isTrailingPunctuation(c) && bracketIndex(closingBrackets, c) < 0;
}

int scanLinkEnd(const QString& text, int e, const duzi::emojione::EmojiStorage* catalogue)
{
    const int n = text.size();
    std::vector<int> openBrackets;
    int p = e;
    while (p < n) {
        QChar c = text.at(p);
        if (isLinkBreaking(c))
            break;
        if (openBrackets.empty() && emoticonEndsWordAt(text, p, catalogue))
            break;
        if (isTrailingPunctuation(c)) {
            int q = p + 1;
            while (q < n && isTrailingPunctuation(text.at(q)))
                ++q;
            if (q >= n || isLinkBreaking(text.at(q)))
                break;
            p = q;
            c = text.at(p);
        }
        if (bracketIndex(openingBrackets, c) >= 0) {
            openBrackets.push_back(bracketIndex(openingBrackets, c));
        } else {
            const int closing = bracketIndex(closingBrackets, c);
            if (closing >= 0) {
                // "(see example.com)" ends before the bracket; "x.example/:)/" goes on past it.
                if (openBrackets.empty()) {
                    if (!addressGoesOnAt(text, p + 1))
                        break;
                    ++p;
                    continue;
                }
                const int opening = openBrackets.back();
                openBrackets.pop_back();
                if (opening != closing)
                    break;
            }
        }
        ++p;
    }
    return p;
}

// True when the end scan starting at e would stop at once, i.e. the match is followed by nothing that could
// extend it.
bool scanStopsAtOnce(const QString& text, int e)
{
    const int n = text.size();
    if (e >= n)
        return true;
    const QChar c = text.at(e);
    if (isLinkBreaking(c))
        return true;
    if (isTrailingPunctuation(c)) {
        int q = e + 1;
        while (q < n && isTrailingPunctuation(text.at(q)))
            ++q;
        return q >= n || isLinkBreaking(text.at(q));
    }
    return bracketIndex(closingBrackets, c) >= 0;
}

// Where "[a-zA-Z\-_\.0-9]{1,256}$" first matches in text[from, to), or -1. Like the expression, "$" also
// matches before a final line feed. Scans back from the end only, so the cost does not grow with the distance
// to from.
int mailNameStart(const QString& text, int from, int to)
{
    int end = to;
    if (end > from && text.at(end - 1) == QLatin1Char('\n'))
        --end;
    const int limit = std::max(from, end - maxMailNameLength);
    int start = end;
    while (start > limit && isMailNameChar(text.at(start - 1)))
        --start;
    return start < end ? start : -1;
}

// Characters a match may hold in front of its first "." (domain expression) or its "://" (explicit
// expression): label characters, and the scheme with its "://" for the domain expression.
bool isLabelChar(char16_t u)
{
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-' || u == '_'
        || (u >= 0x0410 && u <= 0x044F) || u == 0x0401 || u == 0x0451;
}

bool isAsciiLetter(char16_t u)
{
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

// Where the first "://" at or after from starts, or -1. Looks for ":" alone first: a search for the
// three-character string costs far more than the whole scan on short chat lines.
int indexOfSchemeSeparator(const QString& subject, int from)
{
    const int n = subject.size();
    const char16_t* units = reinterpret_cast<const char16_t*>(subject.utf16());
    for (int p = subject.indexOf(QLatin1Char(':'), from); p >= 0;
         p = subject.indexOf(QLatin1Char(':'), p + 1)) {
        if (p + 2 < n && units[p + 1] == '/' && units[p + 2] == '/')
            return p;
    }
    return -1;
}

// Where one expression's first match at or after a position can start at the earliest, or -1 when it cannot
// match at all. Every match of the domain expression holds a "." and every match of the explicit one "://";
// whatever the match holds in front of the first of them belongs to a small set of characters. So a match
// starts either after the first such mark at or after the position, or within the run of those characters
// that ends at the mark; searching from there finds the same first match.
enum class Expression {
    Domain,
    Explicit,
};

int earliestStart(Expression kind, const QString& subject, int from)
{
    const char16_t* units = reinterpret_cast<const char16_t*>(subject.utf16());
    int mark;
    if (kind == Expression::Domain) {
        mark = subject.indexOf(QLatin1Char('.'), from);
        if (mark < 0)
            return -1;
        while (
            mark > from && (isLabelChar(units[mark - 1]) || units[mark - 1] == ':' || units[mark - 1] == '/'))
            --mark;
    } else {
        mark = indexOfSchemeSeparator(subject, from);
        if (mark < 0)
            return -1;
        while (mark > from && isAsciiLetter(units[mark - 1]))
            --mark;
    }
    return mark;
}

// One expression's next match at or after a position. A match found from an earlier position that starts at
// or after the new one is also the first match from the new one, so it is kept instead of searching again.
class MatchCursor
{
public:
    MatchCursor(Expression kind, const QRegularExpression& expression, const QString& subject)
        : kind_(kind)
        , expression_(expression)
        , subject_(subject)
    {
    }

    const QRegularExpressionMatch& next(int from)
    {
        if (!exhausted_ && (!searched_ || match_.capturedStart() < from)) {
            searched_ = true;
            const int start = earliestStart(kind_, subject_, from);
            if (start < 0) {
                match_ = QRegularExpressionMatch();
                exhausted_ = true;
                return match_;
            }
            // The subject is valid UTF-16 (see findLinks), so the per-call check of the whole rest is
            // skipped.
            match_ = expression_.match(subject_, start, QRegularExpression::NormalMatch,
                QRegularExpression::DontCheckSubjectStringMatchOption);
            exhausted_ = !match_.hasMatch();
        }
        return match_;
    }

    int start() const { return exhausted_ ? std::numeric_limits<int>::max() : match_.capturedStart(); }

private:
    Expression kind_;
    const QRegularExpression& expression_;
    const QString& subject_;
    QRegularExpressionMatch match_;
    bool searched_ = false;
    bool exhausted_ = false;
};

// The text the expressions may search: lone surrogates would make the search fail, and none of them can be
// part of a match, so they are replaced by a character that neither matches nor extends a match.
QString searchableText(const QString& text)
{
    QString result = text;
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        if (c.isSurrogate())
            result[i] = QChar(0xFFFC);
    }
    return result;
}

} // namespace

const QStringList& knownTopLevelDomains()
{
    static const QStringList domains = QString::fromUtf8(
        "ac ad ae af ag ai al am an ao aq ar as at au aw ax az ba bb bd be bf bg bh bi bj bm bn bo br bs bt "
        "bv bw by "
        "bz ca cc cd cf cg ch ci ck cl cm cn co cr cu cv cx cy cz de dj dk dm do dz ec ee eg eh er es et eu "
        "fi fj fk "
        "fm fo fr ga gd ge gf gg gh gi gl gm gn gp gq gr gs gt gu gw gy hk hm hn hr ht hu id ie il im in io "
        "iq ir is "
        "it je jm jo jp ke kg kh ki km kn kp kr kw ky kz la lb lc li lk lr ls lt lu lv ly ma mc md me mg mh "
        "mk ml mm "
        "mn mo mp mq mr ms mt mu mv mw mx my mz na nc ne nf ng ni nl no np nr nu nz om pa pe pf pg ph pk pl "
        "pm pn pr "
        "ps pt pw py qa re ro ru rs rw sa sb sc sd se sg sh si sj sk sl sm sn so sr ss st su sv sx sy sz tc "
        "td tf tg "
        "th tj tk tl tm tn to tp tr tt tv tw tz ua ug uk um us uy uz va vc ve vg vi vn vu wf ws ye yt yu za "
        "zm zw "
        "arpa aero asia biz cat com coop info int jobs mobi museum name net org post pro tel travel xxx edu "
        "gov mil "
        "local xn--lgbbat1ad8j xn--54b7fta0cc xn--fiqs8s xn--fiqz9s xn--wgbh1c xn--node xn--j6w193g "
        "xn--h2brj9c "
        "xn--mgbbh1a71e xn--fpcrj9c3d xn--gecrj9c xn--s9brj9c xn--xkc2dl3a5ee0h xn--45brj9c xn--mgba3a4f16a "
        "xn--mgbayh7gpa xn--80ao21a xn--mgbx4cd0ab xn--l1acc xn--mgbc0a9azcg xn--mgb9awbf xn--mgbai9azgqp6j "
        "xn--ygbi2ammx xn--wgbl6a xn--p1ai xn--mgberp4a5d4ar xn--90a3ac xn--yfro4i67o xn--clchc0ea0b2g2a9gcd "
        "xn--3e0b707e xn--fzc2c9e2c xn--xkc2al3hye2a xn--mgbtf8fl xn--kprw13d xn--kpry57d xn--o3cw4h "
        "xn--pgbs0dh "
        "xn--j1amh xn--mgbaam7a8h xn--mgb2ddes xn--ogbpf8fl рф")
                                           .split(QLatin1Char(' '));
    return domains;
}

void initTopLevelDomains()
{
    // Filled once; later calls (from any thread) find the sets complete.
    std::call_once(hashSetsFilled(), [] {
        HashSets& sets = hashSets();
        for (const QString& scheme : linkSchemes())
            sets.schemes.insert(textHash(scheme));
        for (const QString& domain : knownTopLevelDomains())
            sets.topLevelDomains.insert(textHash(domain));
    });
}

bool hasKnownScheme(const QString& text)
{
    // Only A-Z lower to the letters of a scheme (a character that lowers to several, such as U+0130,
    // never gives a scheme), so comparing with A-Z folded needs no lowered copy of the text.
    const auto equalFolded = [&text](int at, const QString& expected) {
        if (text.size() - at < expected.size())
            return false;
        for (int i = 0; i < expected.size(); ++i) {
            ushort c = text.at(at + i).unicode();
            if (c >= 'A' && c <= 'Z')
                c = ushort(c + ('a' - 'A'));
            if (c != expected.at(i).unicode())
                return false;
        }
        return true;
    };
    static const QString separator = QStringLiteral("://");
    for (const QString& scheme : linkSchemes()) {
        if (equalFolded(0, scheme) && equalFolded(scheme.size(), separator))
            return true;
    }
    return false;
}

std::vector<LinkRange> findLinks(const QString& text)
{
    const ParserFactory* factory = parserFactory();
    return findLinks(text, factory ? factory->catalogue() : nullptr);
}

std::vector<LinkRange> findLinks(const QString& text, const duzi::emojione::EmojiStorage* emoticons)
{
    initTopLevelDomains();
    std::vector<LinkRange> ranges;
    const int n = text.size();
    if (n == 0)
        return ranges;
    // Each expression needs a "." or "://" to match: most chat lines hold neither and skip both.
    if (!text.contains(QLatin1Char('.')) && indexOfSchemeSeparator(text, 0) < 0)
        return ranges;

    const HashSets& sets = hashSets();
    const QString subject = searchableText(text);
    MatchCursor domainMatches(Expression::Domain, domainExpression(), subject);
    MatchCursor explicitMatches(Expression::Explicit, explicitDomainExpression(), subject);

    int a = 0;
    int f = 0;
    for (;;) {
        const QRegularExpressionMatch& domain = domainMatches.next(f);
        const QRegularExpressionMatch& explicitDomain = explicitMatches.next(f);
        if (!domain.hasMatch() && !explicitDomain.hasMatch())
            break;
        const QRegularExpressionMatch& match
            = explicitMatches.start() < domainMatches.start() ? explicitDomain : domain;
        const int s = match.capturedStart();
        const int e = match.capturedEnd();

        const QString scheme = match.captured(1).toLower();
        const bool schemeKnown = scheme.isEmpty() || sets.schemes.count(textHash(scheme)) > 0;
        const bool domainKnown
            = !scheme.isEmpty() || sets.topLevelDomains.count(textHash(match.captured(3).toLower())) > 0;

        if (scheme.isEmpty() && s > a + 1 && text.at(s - 1) == QLatin1Char('@')) {
            const int m = mailNameStart(text, a, s - 1);
            if (m >= 0) {
                ranges.emplace_back(m, e - 1);
                a = f = e;
                if (a >= n)
                    break;
                continue;
            }
        }

        if (!schemeKnown || !domainKnown) {
            f = e;
            continue;
        }

        // Anything but "/", "?" or "_" right after the match may only end the link there; if it would not,
        // this is no link, and the scan need not run.
        const bool pathFollows = e < n
            && (text.at(e) == QLatin1Char('/') || text.at(e) == QLatin1Char('?')
                || text.at(e) == QLatin1Char('_'));
        int p = e;
        if (pathFollows) {
            p = scanLinkEnd(text, e, emoticons);
        } else if (!scanStopsAtOnce(text, e) && !emoticonEndsWordAt(text, e, emoticons)) {
            f = e;
            continue;
        }

        ranges.emplace_back(s, p - 1);
        a = f = p;
        if (a >= n)
            break;
    }
    return ranges;
}

bool isMailNameChar(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-' || u == '_'
        || u == '.';
}

} // namespace duzi::parser
