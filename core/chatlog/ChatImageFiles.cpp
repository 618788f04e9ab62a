/*
 * Helps to choose image files: where the dialog opens, which suffixes it offers, and whether
 * names, URLs or dropped data count as images. The folder is kept in the application settings,
 * reached through the Core instance. The dialog filter and the drop check use the suffix list,
 * while isImageFile asks the MIME database by name alone.
 */
#include "core/chatlog/ChatImageFiles.h"

#include "core/Core.h"
#include "domain/settings/SettingsRepository.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeData>
#include <QMimeDatabase>
#include <QStandardPaths>

namespace core::chatlog {

namespace {

// Null while there is no Core instance; reading then falls back to the pictures folder and storing
// does nothing.
brevont::domain::SettingsRepository* chatImageSettings()
{
    const Core* services = Core::instance();
    return services ? services->applicationSettingsRepository() : nullptr;
}

// The file dialog takes a folder that is not there for a file name in its parent and fills the
// name field with it; the nearest folder that is there is opened instead.
QString nearestExistingFolder(const QString& folder)
{
    QString path = QDir::cleanPath(folder);
    while (!path.isEmpty() && !QFileInfo(path).isDir()) {
        const QString parent = QFileInfo(path).absolutePath();
        // A root is its own parent; without this stop a path whose root is missing would loop
        // forever.
        if (parent == path)
            break;
        path = parent;
    }
    return path;
}

} // namespace

QString imageDirectory()
{
    const brevont::domain::SettingsRepository* settings = chatImageSettings();
    const QString stored = settings ? settings->chatlogImageDir() : QString();
    if (!stored.isEmpty())
        return nearestExistingFolder(stored);
    return nearestExistingFolder(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
}

void setImageDirectory(const QString& folder)
{
    if (brevont::domain::SettingsRepository* settings = chatImageSettings())
        settings->setChatlogImageDir(folder);
}

bool isImageFile(const QString& fileName)
{
    const QList<QMimeType> types = QMimeDatabase().mimeTypesForFileName(fileName);
    return !types.isEmpty() && types.first().name().startsWith(QLatin1String("image/"));
}

QStringList supportedImageSuffixes()
{
    static const QStringList suffixes = [] {
        QStringList kept;
        for (const QByteArray& format : QImageReader::supportedImageFormats()) {
            const QString suffix = QString::fromUtf8(format);
            if (isImageFile(QStringLiteral("test.") + suffix))
                kept << suffix;
        }
        return kept;
    }();
    return suffixes;
}

QString imageFileDialogFilter()
{
    // The text holds only the first star and the join adds the others: bmp and png give "*bmp
    // *png".
    return QStringLiteral("Image files (*%1)").arg(supportedImageSuffixes().join(QStringLiteral(" *")));
}

bool areAllImageFiles(const QList<QUrl>& urls)
{
    for (const QUrl& url : urls) {
        if (!isImageFile(url.toLocalFile()))
            return false;
    }
    return true;
}

QString imageFileFromMimeData(const QMimeData* data)
{
    if (!data || !data->hasUrls())
        return QString();
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1)
        return QString();
    // Takes what follows the last dot of the lower-cased URL, so "Photo.PNG" gives "png".
    const QString suffix = urls.first().toString().toLower().split(QLatin1Char('.')).last();
    if (!supportedImageSuffixes().contains(suffix))
        return QString();
    // A remote URL can pass the suffix check; toLocalFile then gives an empty string.
    return urls.first().toLocalFile();
}

} // namespace core::chatlog
