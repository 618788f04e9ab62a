#pragma once

#include "domain/config/LocalConfigSource.h"

#include <QString>

#include <memory>

namespace brevont::domain {
class ConfigSettings;
} // namespace brevont::domain

namespace brevont::data {

class LocalConfigFileDetectorPrivate;

// Finds and loads the developer's local configuration file, once, at construction.
// Candidates, first usable one wins: the file named on the command line ("--open-brevont-file",
// the restart the developer console arranges), the environment variable
// "BREVONTKV_CONFIG_FILE_PATH", the setting "developer_config_file_path". A remembered path whose
// file is gone is skipped with a warning. A candidate that is missing although named on the
// command line or in the environment, or that is not a regular file owned by this user, larger
// than maxFileSize, unreadable or not a JSON object, ends the search: nothing is loaded and
// failure() says why, for the program to refuse to start rather than run on the built-in servers.
// The loaded path goes first in the recently used list.
class LocalConfigFileDetector : public brevont::domain::LocalConfigSource
{
public:
    static constexpr qint64 maxFileSize = 4 * 1024 * 1024;
    static constexpr const char* environmentVariable = "BREVONTKV_CONFIG_FILE_PATH";

    explicit LocalConfigFileDetector(std::shared_ptr<brevont::domain::ConfigSettings> settings,
        const QString& commandLinePath = QString());
    ~LocalConfigFileDetector() override;

    std::optional<QString> configFilePath() const override;
    QJsonObject contents() const override;
    bool hasConfig() const override;
    // The candidate that is there but cannot be used, with its path and the reason; empty when
    // a file was loaded or none was named.
    QString failure() const;

private:
    std::unique_ptr<LocalConfigFileDetectorPrivate> d;
};

} // namespace brevont::data
