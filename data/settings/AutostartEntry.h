#pragma once

#include <QString>

namespace brevont::data {

// The desktop session's autostart entry of this program ($XDG_CONFIG_HOME/autostart).
class AutostartEntry
{
public:
    // programPath empty: this executable.
    explicit AutostartEntry(const QString& programPath = QString());

    // True when the entry exists and starts this program.
    bool isEnabled() const;
    // Writes or removes the entry; false when the file could not be changed.
    bool setEnabled(bool enabled);

    QString filePath() const;
    QString execLine() const;

private:
    QString programPath_;
};

} // namespace brevont::data
