// Build-time tool: turns the npm emoji data set and picture set into the catalogue's resource
// layout (emoji.json keyed by short name, pictures as assets/svg/<code>.svg) and writes the .qrc
// that lists them. Pictures are referenced in place; nothing is copied.
//
// usage: brevont_emoji_gen <data.json> <shortcodes.json> <svg dir> <ascii_aliases.json> <mapping.json> <out
// dir>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSet>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

namespace {

[[noreturn]] void fail(const QString& message)
{
    std::fprintf(stderr, "brevont_emoji_gen: %s\n", qPrintable(message));
    std::exit(1);
}

QJsonDocument readJson(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read %1").arg(path));
    QJsonParseError error {};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        fail(QStringLiteral("%1: %2").arg(path, error.errorString()));
    return doc;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        fail(QStringLiteral("cannot write %1").arg(path));
}

// The picker's categories, by the data set's group and subgroup numbers (meta/groups.json).
// Smileys and people share one category; of the components only the five skin tones are kept.
QString categoryOf(const QJsonObject& entry)
{
    if (!entry.contains(QLatin1String("group")))
        return {}; // regional indicator letters: no picture of their own in the picker
    switch (entry.value(QLatin1String("group")).toInt(-1)) {
    case 0:
    case 1:
        return QStringLiteral("people");
    case 2:
        return entry.value(QLatin1String("subgroup")).toInt() == 32 ? QStringLiteral("modifier") : QString();
    case 3:
        return QStringLiteral("nature");
    case 4:
        return QStringLiteral("foods");
    case 5:
        return QStringLiteral("travel");
    case 6:
        return QStringLiteral("activity");
    case 7:
        return QStringLiteral("objects");
    case 8:
        return QStringLiteral("symbols");
    case 9:
        return QStringLiteral("flags");
    default:
        return {};
    }
}

QString joinPoints(const QStringList& points, bool trimZeros)
{
    QStringList out;
    for (const QString& p : points) {
        QString v = p.toLower();
        if (trimZeros) {
            while (v.size() > 1 && v.startsWith(QLatin1Char('0')))
                v.remove(0, 1);
        } else {
            v = v.rightJustified(4, QLatin1Char('0'));
        }
        out << v;
    }
    return out.join(QLatin1Char('-'));
}

// The picture set names files by code points without leading zeros and drops U+FE0F except
// inside joiner sequences; a few older pictures drop it everywhere. Returns the code points
// of the file that exists, or an empty list.
QStringList pictureFor(const QStringList& hex, const QSet<QString>& pictures, QString* fileName)
{
    const bool joined = hex.contains(QStringLiteral("200D"), Qt::CaseInsensitive);
    QStringList withoutVs;
    for (const QString& p : hex)
        if (p.compare(QLatin1String("FE0F"), Qt::CaseInsensitive) != 0)
            withoutVs << p;
    const QList<QStringList> candidates
        = joined ? QList<QStringList> { hex, withoutVs } : QList<QStringList> { withoutVs, hex };
    for (const QStringList& c : candidates) {
        const QString name = joinPoints(c, true) + QLatin1String(".svg");
        if (pictures.contains(name)) {
            *fileName = name;
            return c;
        }
    }
    return {};
}

QStringList shortNamesOf(const QJsonValue& v)
{
    QStringList names;
    if (v.isString())
        names << v.toString();
    else
        for (const QJsonValue& n : v.toArray())
            names << n.toString();
    names.removeAll(QString());
    return names;
}

QString slug(const QString& label)
{
    QString out;
    for (const QChar c : label.toLower()) {
        if (c.isLetterOrNumber() && c.unicode() < 128)
            out += c;
        else if (!out.endsWith(QLatin1Char('_')))
            out += QLatin1Char('_');
    }
    while (out.endsWith(QLatin1Char('_')))
        out.chop(1);
    return out;
}

QString xmlEscaped(QString s)
{
    return s.replace(QLatin1Char('&'), QLatin1String("&amp;"))
        .replace(QLatin1Char('<'), QLatin1String("&lt;"))
        .replace(QLatin1Char('"'), QLatin1String("&quot;"));
}

struct Entry
{
    int sourceOrder = 0;
    QString shortName;
    QStringList otherNames;
    QString unicode;
    QString alternate;
    QString name;
    QString category;
    QStringList keywords;
    QString picture; // absolute path of the picture file
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 7)
        fail(QStringLiteral("usage: brevont_emoji_gen <data.json> <shortcodes.json> <svg dir> "
                            "<ascii_aliases.json> <mapping.json> <out dir>"));
    const QString dataPath = args[1], shortcodePath = args[2], svgDir = args[3];
    const QString aliasPath = args[4], mappingPath = args[5], outDir = args[6];

    const QJsonArray data = readJson(dataPath).array();
    const QJsonObject shortcodes = readJson(shortcodePath).object();
    const QJsonObject asciiTable = readJson(aliasPath).object();
    if (data.isEmpty())
        fail(QStringLiteral("%1 holds no emoji").arg(dataPath));

    // Check the tab mapping here so a broken edit fails the build, not the picker.
    const QJsonObject mapping = readJson(mappingPath).object();
    if (mapping.isEmpty())
        fail(QStringLiteral("%1 holds no tabs").arg(mappingPath));

    const QStringList svgList = QDir(svgDir).entryList({ QStringLiteral("*.svg") }, QDir::Files);
    const QSet<QString> pictures(svgList.cbegin(), svgList.cend());
    if (pictures.isEmpty())
        fail(QStringLiteral("no pictures in %1").arg(svgDir));

    std::vector<Entry> entries;
    int withoutPicture = 0;
    for (const QJsonValue& v : data) {
        const QJsonObject o = v.toObject();
        Entry e;
        e.category = categoryOf(o);
        if (e.category.isEmpty())
            continue;
        const QStringList hex = o.value(QLatin1String("hexcode")).toString().split(QLatin1Char('-'));
        QString file;
        const QStringList points = pictureFor(hex, pictures, &file);
        if (points.isEmpty()) {
            ++withoutPicture; // newer than the picture set
            continue;
        }
        e.sourceOrder = o.value(QLatin1String("order")).toInt();
        e.unicode = joinPoints(points, false);
        const QString full = joinPoints(hex, false);
        e.alternate = full == e.unicode ? QString() : full;
        e.name = o.value(QLatin1String("label")).toString();
        for (const QJsonValue& k : o.value(QLatin1String("tags")).toArray())
            e.keywords << k.toString();
        QStringList names = shortNamesOf(shortcodes.value(o.value(QLatin1String("hexcode")).toString()));
        if (names.isEmpty())
            names << slug(e.name);
        e.shortName = names.takeFirst();
        e.otherNames = names;
        e.picture = QDir(svgDir).absoluteFilePath(file);
        entries.push_back(e);
    }
    std::stable_sort(entries.begin(), entries.end(),
        [](const Entry& a, const Entry& b) { return a.sourceOrder < b.sourceOrder; });

    // Keys of emoji.json must be unique; a clash keeps the first and qualifies the later one.
    QSet<QString> keys;
    QSet<QString> codes;
    for (Entry& e : entries) {
        if (codes.contains(e.unicode))
            fail(QStringLiteral("two entries for %1").arg(e.unicode));
        codes.insert(e.unicode);
        if (keys.contains(e.shortName))
            e.shortName += QLatin1Char('_') + e.unicode;
        keys.insert(e.shortName);
    }

    // Our own table of ASCII smileys, by short name; every name and smiley must be used once.
    QHash<QString, QStringList> asciiByName;
    QSet<QString> seenAscii;
    for (auto it = asciiTable.begin(); it != asciiTable.end(); ++it) {
        if (!keys.contains(it.key()))
            fail(QStringLiteral("%1 names an unknown emoji \"%2\"").arg(aliasPath, it.key()));
        for (const QJsonValue& a : it.value().toArray()) {
            const QString smiley = a.toString();
            if (smiley.isEmpty() || seenAscii.contains(smiley))
                fail(QStringLiteral("%1: empty or repeated smiley \"%2\"").arg(aliasPath, smiley));
            seenAscii.insert(smiley);
            asciiByName[it.key()] << smiley;
        }
    }

    QJsonObject out;
    std::map<QString, int> perCategory;
    QString qrcEntries;
    int order = 0;
    for (const Entry& e : entries) {
        QJsonArray aliases;
        for (const QString& n : e.otherNames)
            aliases.append(QLatin1Char(':') + n + QLatin1Char(':'));
        QJsonObject o;
        o.insert(QStringLiteral("unicode"), e.unicode);
        o.insert(QStringLiteral("unicode_alternates"), e.alternate);
        o.insert(QStringLiteral("name"), e.name);
        o.insert(QStringLiteral("shortname"), QLatin1Char(':') + e.shortName + QLatin1Char(':'));
        o.insert(QStringLiteral("category"), e.category);
        o.insert(QStringLiteral("emoji_order"), QString::number(++order));
        o.insert(QStringLiteral("aliases"), aliases);
        o.insert(QStringLiteral("aliases_ascii"), QJsonArray::fromStringList(asciiByName.value(e.shortName)));
        o.insert(QStringLiteral("keywords"), QJsonArray::fromStringList(e.keywords));
        out.insert(e.shortName, o);
        ++perCategory[e.category];
        // Small SVGs save about half when compressed, below rcc's default threshold; the smaller
        // generated source halves the compile time of the resource object.
        qrcEntries += QStringLiteral("    <file alias=\"assets/svg/%1.svg\" threshold=\"5\">%2</file>\n")
                          .arg(e.unicode, xmlEscaped(e.picture));
    }

    if (!QDir().mkpath(outDir))
        fail(QStringLiteral("cannot create %1").arg(outDir));
    writeFile(outDir + QLatin1String("/emoji.json"), QJsonDocument(out).toJson(QJsonDocument::Compact));
    const QString qrc = QStringLiteral("<RCC>\n  <qresource prefix=\"/emoji\">\n"
                                       "    <file alias=\"mapping.json\">%1</file>\n"
                                       "    <file>emoji.json</file>\n%2  </qresource>\n</RCC>\n")
                            .arg(xmlEscaped(QFileInfo(mappingPath).absoluteFilePath()), qrcEntries);
    writeFile(outDir + QLatin1String("/emoji.qrc"), qrc.toUtf8());

    QTextStream summary(stdout);
    summary << "emoji: " << entries.size() << " entries (" << withoutPicture << " skipped without picture),";
    for (const auto& [category, count] : perCategory)
        summary << ' ' << category << ' ' << count;
    summary << ", " << seenAscii.size() << " ASCII smileys on " << asciiByName.size() << " emoji\n";
    return 0;
}
