/*
 * Turns a small options file into a list of distinct words: readFromDirectory checks and reads the
 * file, parse splits the text.
 */
#include "core/router/InstallerOptions.h"

#include <QByteArray>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace core {
namespace {
// The file holds a handful of words; anything bigger is not ours.
constexpr qint64 maxFileSize = 64 * 1024;
} // namespace

InstallerOptions::InstallerOptions(QStringList words)
    : words_(std::move(words))
{
}

InstallerOptions InstallerOptions::parse(const QByteArray& text)
{
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    // A run of separators counts as one: "a, b a" splits into a, b, a and ends as a, b.
    QStringList words = QString::fromUtf8(text).split(separators, Qt::SkipEmptyParts);
    words.removeDuplicates();
    return InstallerOptions(words);
}

InstallerOptions InstallerOptions::readFromDirectory(const QString& dir)
{
    QFile file(QDir(dir).filePath(QStringLiteral("installer.opt")));
    if (!file.exists())
        return {};
    if (file.size() > maxFileSize) {
        qWarning() << "Installer options file too large, ignored:" << file.fileName();
        return {};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "Cannot read installer options:" << file.fileName() << file.errorString();
        return {};
    }
    // Bounded again, since the file may have grown after its size was checked.
    return parse(file.read(maxFileSize));
}

} // namespace core
