#pragma once

#include <memory>

class QFile;
class QPixmap;
class QString;

namespace duzi::emojione {

// Loads resource files relative to a root folder.
class IFileManager
{
public:
    virtual ~IFileManager() = default;
    // A null pixmap when the file cannot be read.
    virtual std::unique_ptr<QPixmap> pixmap(const QString& relativePath) const = 0;
    // Not yet opened; opening fails when the file does not exist.
    virtual std::unique_ptr<QFile> file(const QString& relativePath) const = 0;
};

} // namespace duzi::emojione
