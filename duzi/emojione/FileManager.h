#pragma once

#include "duzi/emojione/IFileManager.h"

#include <QString>

namespace duzi::emojione {

class FileManager : public IFileManager
{
public:
    explicit FileManager(const QString& root);

    std::unique_ptr<QPixmap> pixmap(const QString& relativePath) const override;
    std::unique_ptr<QFile> file(const QString& relativePath) const override;

    // Root, separator and relative path, cleaned of repeated separators and "." / ".." segments.
    QString fullPath(const QString& relativePath) const;

private:
    QString root_;
};

} // namespace duzi::emojione
