// Build-time tool: writes the phone field's country list (flag_info.json) and its flag strip
// (flags.png, every flag at twice its logical size, 44 pixels apart, top-aligned) with the .qrc
// that lists both. Regions and names come from the country list, calling codes from the
// phone-number library the client itself runs, flags from the flag set's SVGs. Regions the
// library cannot dial are left out.
//
// usage: brevont_flag_sprite <countries.json> <flag svg dir> <phone library js> <out dir>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJSEngine>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

namespace {

// Distance between the left edges of neighbouring flags, in strip pixels. The widest flag is 20
// logical pixels, drawn 40 wide, so at least 4 transparent pixels separate it from the next; a
// larger width or scale needs a larger pitch, or flags overlap.
constexpr int kFlagPitch = 44;
constexpr int kScale = 2;
// Logical height shared by all flags. It also decides which widths count as square when the
// drawing is chosen.
constexpr int kLogicalHeight = 15;

// Ends the process with status 1 and never returns, so callers carry on without an error branch.
[[noreturn]] void failFlags(const QString& message)
{
    std::fprintf(stderr, "brevont_flag_sprite: %s\n", qPrintable(message));
    std::exit(1);
}

QByteArray readWhole(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        failFlags(QStringLiteral("cannot read %1").arg(path));
    return file.readAll();
}

// The phone field draws a few flags narrower than the usual 20 pixels.
int logicalFlagWidth(const QString& key)
{
    // Keys are lower-case, so the caller lowers the region code before asking; a key that is not
    // listed gets 20.
    static const QHash<QString, int> narrow { { QStringLiteral("be"), 18 }, { QStringLiteral("ch"), 15 },
        { QStringLiteral("mc"), 19 }, { QStringLiteral("ne"), 18 }, { QStringLiteral("np"), 13 },
        { QStringLiteral("va"), 15 } };
    return narrow.value(key, 20);
}

// QSaveFile writes to a temporary file and replaces the target only on commit, so a failed or
// short write leaves an earlier output as it was.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        failFlags(QStringLiteral("cannot write %1").arg(path));
}

} // namespace

int main(int argc, char** argv)
{
    // SVG rendering needs a GUI application; no window is ever shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The constructor picks the platform plugin, so the variable has to be set before it runs.
    QGuiApplication app(argc, argv);
    // Checked after the application object exists, because its constructor takes the options Qt
    // knows out of argc and argv.
    if (argc != 5)
        failFlags(QStringLiteral("usage: brevont_flag_sprite <countries.json> <flag svg dir> "
                                 "<phone library js> <out dir>"));
    // Text that is not valid JSON, or whose root is not an object, gives an empty object here and
    // is caught by the isEmpty test below.
    const QJsonObject countries
        = QJsonDocument::fromJson(readWhole(QString::fromLocal8Bit(argv[1]))).object();
    const QDir flagDir(QString::fromLocal8Bit(argv[2]));
    const QDir out(QString::fromLocal8Bit(argv[4]));
    if (countries.isEmpty())
        failFlags(QStringLiteral("no countries in %1").arg(QString::fromLocal8Bit(argv[1])));
    if (!QDir().mkpath(out.path()))
        failFlags(QStringLiteral("cannot create %1").arg(out.path()));

    QJSEngine engine;
    // A bare QJSEngine has no console object; a script that uses one would stop with a
    // ReferenceError.
    engine.installExtensions(QJSEngine::ConsoleExtension);
    // Evaluated in the engine's global scope, so the lookup function made next can reach the names
    // the library defines there.
    const QJSValue loaded = engine.evaluate(QString::fromUtf8(readWhole(QString::fromLocal8Bit(argv[3]))));
    if (loaded.isError())
        failFlags(QStringLiteral("the phone library does not load: %1").arg(loaded.toString()));
    // Evaluates to a function value, compiled once and called for each region with the code as its
    // argument.
    QJSValue codeForRegion = engine.evaluate(
        QStringLiteral("(function (region) { return i18n.phonenumbers.PhoneNumberUtil.getInstance()"
                       ".getCountryCodeForRegion(region); })"));
    if (!codeForRegion.isCallable())
        failFlags(QStringLiteral("the phone library has no region lookup"));

    struct Entry
    {
        QString key;
        int code = 0;
        QString displayName;
        int width = 0;
        QString svg;
    };
    QVector<Entry> entries;
    for (auto it = countries.begin(); it != countries.end(); ++it) {
        const QString key = it.key().toLower();
        const QJsonObject country = it.value().toObject();
        // The library's region codes are upper-case, while file names and output keys are
        // lower-case. A region it does not know yields 0 and is dropped below.
        const int code = codeForRegion.call({ it.key().toUpper() }).toInt();
        const int width = logicalFlagWidth(key);
        // Square flags look right only from the square drawings.
        const QString square = flagDir.filePath(QStringLiteral("1x1/%1.svg").arg(key));
        const QString wide = flagDir.filePath(QStringLiteral("4x3/%1.svg").arg(key));
        // Width 15 or less takes the square drawing if there is one: "ch" (15) does, "be" (18)
        // uses the 4x3 one. If the chosen file is missing too, the region is skipped.
        const QString svg = width <= kLogicalHeight && QFile::exists(square) ? square : wide;
        if (code <= 0 || !QFile::exists(svg))
            continue;
        const QString name = country.value(QStringLiteral("name")).toString();
        const QString native = country.value(QStringLiteral("native")).toString();
        // The native name is added in brackets only when it says something new: "Austria" with
        // "Österreich" gives "Austria (Österreich)", while equal names are shown once.
        const QString displayName
            = native.isEmpty() || native == name ? name : QStringLiteral("%1 (%2)").arg(name, native);
        entries.append({ key, code, displayName, width, svg });
    }
    // The order fixes each flag's place in the strip, so it must be settled before offsets are
    // computed. Sorting by key keeps the output independent of the order of the input.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });

    // Three entries give a strip of 132 x 30 pixels. The minimum of 1 keeps the image valid when
    // no region is left.
    QImage sprite(
        qMax(1, entries.size() * kFlagPitch), kLogicalHeight * kScale, QImage::Format_ARGB32_Premultiplied);
    sprite.fill(Qt::transparent);
    QPainter painter(&sprite);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QJsonArray info;
    for (int i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries.at(i);
        QSvgRenderer renderer(entry.svg);
        if (!renderer.isValid())
            failFlags(QStringLiteral("%1 is not a picture").arg(entry.svg));
        const int offset = i * kFlagPitch;
        // The drawing is stretched to fill the target rectangle. The third flag, 20 wide, covers x
        // 88 to 128, and the fourth starts at 132.
        renderer.render(&painter, QRectF(offset, 0, entry.width * kScale, kLogicalHeight * kScale));
        // The height is logical (15), but the offset counts pixels of the double-size strip.
        info.append(QJsonObject { { QStringLiteral("key"), entry.key },
            { QStringLiteral("code"), entry.code }, { QStringLiteral("displayName"), entry.displayName },
            { QStringLiteral("height"), kLogicalHeight }, { QStringLiteral("offset"), offset } });
    }
    painter.end();

    QSaveFile png(out.filePath(QStringLiteral("flags.png")));
    // The format is named because saving to a device offers no file suffix to derive it from.
    if (!png.open(QIODevice::WriteOnly) || !sprite.save(&png, "PNG") || !png.commit())
        failFlags(QStringLiteral("cannot write %1").arg(png.fileName()));
    writeFile(
        out.filePath(QStringLiteral("flag_info.json")), QJsonDocument(info).toJson(QJsonDocument::Indented));
    // The listed names are relative to the .qrc, so all three files have to stay in the same
    // folder.
    writeFile(out.filePath(QStringLiteral("flags.qrc")),
        "<RCC>\n  <qresource prefix=\"/resources/flags\">\n    <file>flag_info.json</file>\n"
        "    <file>flags.png</file>\n  </qresource>\n</RCC>\n");
    std::printf("brevont_flag_sprite: %d countries\n", static_cast<int>(entries.size()));
    return 0;
}
