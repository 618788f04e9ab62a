/*
 * Turns paths relative to one root into full paths and opens pixmaps and files there; nothing is
 * cached, so each call makes a new object.
 */
#include "duzi/emojione/FileManager.h"

#include <QDir>
#include <QFile>
#include <QPixmap>

namespace duzi::emojione {

FileManager::FileManager(const QString& root)
    : root_(root)
{
}

QString FileManager::fullPath(const QString& relativePath) const
{
    // Root "res/" and "png/./a.png" join to "res//png/./a.png", which is cleaned to
    // "res/png/a.png".
    return QDir::cleanPath(root_ + QDir::separator() + relativePath);
}

std::unique_ptr<QPixmap> FileManager::pixmap(const QString& relativePath) const
{
    return std::make_unique<QPixmap>(fullPath(relativePath));
}

std::unique_ptr<QFile> FileManager::file(const QString& relativePath) const
{
    return std::make_unique<QFile>(fullPath(relativePath));
}

} // namespace duzi::emojione
