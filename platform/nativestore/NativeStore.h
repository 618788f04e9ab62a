#pragma once

#include <QString>
#include <QVariant>

namespace brevont::platform {

// Values the Windows build keeps in the registry outside the settings store, by key path and value
// name. On Linux one INI file, the key path (backslashes as slashes) naming the group.
class NativeStore
{
public:
    // The store of the user's configuration folder.
    NativeStore();
    // A store in the given file (tests).
    explicit NativeStore(QString filePath);

    QVariant value(const QString& keyPath, const QString& name) const;
    void setValue(const QString& keyPath, const QString& name, const QVariant& value);

    QString filePath() const { return filePath_; }

private:
    QString filePath_;
};

} // namespace brevont::platform
