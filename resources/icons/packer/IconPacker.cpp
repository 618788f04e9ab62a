// Build-time tool: packs every icon manifest (<manifest dir>/<resource path>.json) into a multi-state
// icon file at <out dir>/<resource path>, copies the plain SVG resources, lists the icons that
// mirror under a right-to-left direction in <out dir>/icon_lists/mirrored_right_to_left.txt (one ":/" path a
// line), and writes the .qrc that lists them all under ":/".
//
// Manifest: { "size": [w, h],
//             "sources": [ "svg:<file under the svg dir>" | "tabler:<outline|filled>/<name>" | "brand:<name>"
//                          | { "file": <one of those>, "size": [w, h] } ],
//             "variants": [ [ normal, hover, pressed, disabled ], ... ],
//             "mirrorRightToLeft": true (optional: the picture points a way and turns round under a
//                                        right-to-left direction) }
// with each state { "source": index, "offset": [x, y], "colors": ["#rrggbb", ...] }.
// Sources are normalised: "currentColor" becomes "#000000" (only "#rrggbb" texts are recoloured)
// and the root element's width and height become the source's logical size (the picture is drawn
// at the SVG's own size), the icon's size unless the source gives one.
//
// usage: brevont_iconpack <manifest dir> <svg dir> <tabler icons dir or "-"> <plain dir> <out dir> <qrc name>
//        [<brand icons dir or "-">]

#include "diduda/base/IconFileFormat.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void failPacking(const QString& message)
{
    std::fprintf(stderr, "brevont_iconpack: %s\n", qPrintable(message));
    std::exit(1);
}

QByteArray readWhole(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        failPacking(QStringLiteral("cannot read %1").arg(path));
    return file.readAll();
}

void writeWhole(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        failPacking(QStringLiteral("cannot write %1").arg(path));
}

QSize sizeFrom(const QJsonValue& value, const QString& where)
{
    const QJsonArray pair = value.toArray();
    const int w = pair.at(0).toInt(-1);
    const int h = pair.at(1).toInt(-1);
    if (pair.size() != 2 || w <= 0 || h <= 0)
        failPacking(QStringLiteral("%1: a size is [width, height] in whole pixels").arg(where));
    return QSize(w, h);
}

QString normalisedSvg(QString svg, const QSize& size)
{
    svg.replace(QStringLiteral("currentColor"), QStringLiteral("#000000"));
    static const QRegularExpression root(QStringLiteral("<svg\\b[^>]*>"));
    const QRegularExpressionMatch match = root.match(svg);
    if (!match.hasMatch())
        return svg;
    QString element = match.captured(0);
    static const QRegularExpression width(QStringLiteral("\\swidth=\"[^\"]*\""));
    static const QRegularExpression height(QStringLiteral("\\sheight=\"[^\"]*\""));
    element.remove(width).remove(height);
    element.insert(4, QStringLiteral(" width=\"%1\" height=\"%2\"").arg(size.width()).arg(size.height()));
    svg.replace(match.capturedStart(), match.capturedLength(), element);
    return svg;
}

struct SourceRoots
{
    QDir svg;
    QString tabler; // empty when the icon set was not fetched
    QString brands; // the same for the brand icon set
};

QString loadSource(
    const QJsonValue& entry, const QSize& iconSize, const SourceRoots& roots, const QString& where)
{
    QString file
        = entry.isObject() ? entry.toObject().value(QLatin1String("file")).toString() : entry.toString();
    const QSize size = entry.isObject() && entry.toObject().contains(QLatin1String("size"))
        ? sizeFrom(entry.toObject().value(QLatin1String("size")), where)
        : iconSize;
    QString path;
    if (file.startsWith(QLatin1String("svg:"))) {
        path = roots.svg.filePath(file.mid(4));
    } else if (file.startsWith(QLatin1String("tabler:"))) {
        if (roots.tabler.isEmpty())
            failPacking(QStringLiteral("%1: the icon set is missing (run ./dev deps)").arg(where));
        path = QDir(roots.tabler).filePath(file.mid(7) + QStringLiteral(".svg"));
    } else if (file.startsWith(QLatin1String("brand:"))) {
        if (roots.brands.isEmpty())
            failPacking(QStringLiteral("%1: the brand icon set is missing (run ./dev deps)").arg(where));
        path = QDir(roots.brands).filePath(file.mid(6) + QStringLiteral(".svg"));
        // The brand marks leave their fill to the default black, which no colour text names: name it,
        // so that the variants can recolour it.
        QString svg = QString::fromUtf8(readWhole(path));
        const int root = svg.indexOf(QLatin1String("<svg"));
        if (root >= 0)
            svg.insert(root + 4, QStringLiteral(" fill=\"#000000\""));
        return normalisedSvg(svg, size);
    } else {
        failPacking(QStringLiteral("%1: unknown source \"%2\"").arg(where, file));
    }
    return normalisedSvg(QString::fromUtf8(readWhole(path)), size);
}

QByteArray packManifest(const QString& manifestPath, const SourceRoots& roots)
{
    QJsonParseError error {};
    const QJsonDocument doc = QJsonDocument::fromJson(readWhole(manifestPath), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        failPacking(QStringLiteral("%1: %2").arg(manifestPath, error.errorString()));
    const QJsonObject manifest = doc.object();

    diduda::base::IconFileData icon;
    icon.size = sizeFrom(manifest.value(QLatin1String("size")), manifestPath);
    for (const QJsonValue& source : manifest.value(QLatin1String("sources")).toArray())
        icon.sources << loadSource(source, icon.size, roots, manifestPath);
    if (icon.sources.isEmpty())
        failPacking(QStringLiteral("%1: no sources").arg(manifestPath));

    const QJsonArray variants = manifest.value(QLatin1String("variants")).toArray();
    if (variants.isEmpty() || variants.size() > 100)
        failPacking(QStringLiteral("%1: 1 to 100 variants").arg(manifestPath));
    icon.variantCount = variants.size();
    for (const QJsonValue& variant : variants) {
        const QJsonArray states = variant.toArray();
        if (states.size() != 4)
            failPacking(QStringLiteral("%1: a variant has four states (normal, hover, pressed, disabled)")
                            .arg(manifestPath));
        for (const QJsonValue& stateValue : states) {
            const QJsonObject state = stateValue.toObject();
            diduda::base::IconStateRecord record;
            record.sourceIndex = state.value(QLatin1String("source")).toInt(-1);
            if (record.sourceIndex < 0 || record.sourceIndex >= icon.sources.size())
                failPacking(QStringLiteral("%1: source index out of range").arg(manifestPath));
            const QJsonArray offset = state.value(QLatin1String("offset")).toArray();
            record.offset = QPointF(offset.at(0).toDouble(), offset.at(1).toDouble());
            for (const QJsonValue& colorValue : state.value(QLatin1String("colors")).toArray()) {
                const QColor color(colorValue.toString());
                if (!color.isValid())
                    failPacking(
                        QStringLiteral("%1: bad colour \"%2\"").arg(manifestPath, colorValue.toString()));
                record.colors << color;
            }
            icon.records << record;
        }
    }
    return diduda::base::writeIconFile(icon);
}

bool mirroredRightToLeft(const QString& manifestPath)
{
    const QJsonValue value
        = QJsonDocument::fromJson(readWhole(manifestPath)).object().value(QLatin1String("mirrorRightToLeft"));
    if (!value.isUndefined() && !value.isBool())
        failPacking(QStringLiteral("%1: mirrorRightToLeft is true or false").arg(manifestPath));
    return value.toBool();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 7 && argc != 8)
        failPacking(QStringLiteral("usage: brevont_iconpack <manifest dir> <svg dir> <tabler icons dir or -> "
                                   "<plain dir> <out dir> <qrc name> [<brand icons dir or ->]"));
    const QDir manifests(QString::fromLocal8Bit(argv[1]));
    SourceRoots roots { QDir(QString::fromLocal8Bit(argv[2])), QString::fromLocal8Bit(argv[3]),
        argc == 8 ? QString::fromLocal8Bit(argv[7]) : QString() };
    if (roots.tabler == QLatin1String("-"))
        roots.tabler.clear();
    if (roots.brands == QLatin1String("-"))
        roots.brands.clear();
    const QDir plain(QString::fromLocal8Bit(argv[4]));
    const QDir out(QString::fromLocal8Bit(argv[5]));

    QStringList entries;
    QStringList mirrored;
    QDirIterator icons(
        manifests.path(), { QStringLiteral("*.json") }, QDir::Files, QDirIterator::Subdirectories);
    while (icons.hasNext()) {
        const QString manifestPath = icons.next();
        QString resource = manifests.relativeFilePath(manifestPath);
        resource.chop(5); // ".json"
        writeWhole(out.filePath(resource), packManifest(manifestPath, roots));
        entries << resource;
        if (mirroredRightToLeft(manifestPath))
            mirrored << QStringLiteral(":/") + resource;
    }
    mirrored.sort();
    writeWhole(out.filePath(QStringLiteral("icon_lists/mirrored_right_to_left.txt")),
        mirrored.join(QLatin1Char('\n')).toUtf8() + '\n');
    entries << QStringLiteral("icon_lists/mirrored_right_to_left.txt");
    QDirIterator plainFiles(plain.path(), QDir::Files, QDirIterator::Subdirectories);
    while (plainFiles.hasNext()) {
        const QString path = plainFiles.next();
        const QString resource = plain.relativeFilePath(path);
        writeWhole(out.filePath(resource), readWhole(path));
        entries << resource;
    }
    entries.sort();

    QByteArray qrc = "<RCC>\n  <qresource prefix=\"/\">\n";
    for (const QString& entry : entries)
        qrc += "    <file>" + entry.toUtf8() + "</file>\n";
    qrc += "  </qresource>\n</RCC>\n";
    writeWhole(out.filePath(QString::fromLocal8Bit(argv[6])), qrc);
    return 0;
}
