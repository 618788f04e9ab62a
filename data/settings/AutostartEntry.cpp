#include "data/settings/AutostartEntry.h"
#include "duzi/utils/SaveFiles.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>

namespace brevont::data {

namespace {

// Exec quoting of the desktop entry format: the path in double quotes with ", `, $ and \ escaped,
// then every backslash doubled because the value itself is an escaped string.
QString quotedExec(const QString& path)
{
    QString quoted;
    for (const QChar c : path) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted = QLatin1Char('"') + quoted + QLatin1Char('"');
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    return quoted;
}

} // namespace

AutostartEntry::AutostartEntry(const QString& programPath)
    : programPath_(programPath.isEmpty() ? QCoreApplication::applicationFilePath() : programPath)
{
}

QString AutostartEntry::filePath() const
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/autostart/brevont-kv.desktop");
}

QString AutostartEntry::execLine() const
{
    return QStringLiteral("Exec=") + quotedExec(programPath_);
}

bool AutostartEntry::isEnabled() const
{
    QFile file(filePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    const QString wanted = execLine();
    while (!file.atEnd()) {
        if (QString::fromUtf8(file.readLine()).trimmed() == wanted)
            return true;
    }
    return false;
}

bool AutostartEntry::setEnabled(bool enabled)
{
    const QString path = filePath();
    if (!enabled)
        return !QFile::exists(path) || QFile::remove(path);

    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        qWarning().noquote() << "Settings: cannot write the autostart entry" << path;
        return false;
    }
    QTextStream out(&file);
    out.setCodec("UTF-8");
    out << "[Desktop Entry]\n"
        << "Type=Application\n"
        << "Name=Brevont KV\n"
        << execLine() << '\n'
        << "X-GNOME-Autostart-enabled=true\n";
    out.flush();
    if (!duzi::utils::commitWhole(file)) {
        qWarning().noquote() << "Settings: cannot write the autostart entry" << path;
        return false;
    }
    return true;
}

} // namespace brevont::data
