#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace brevont::domain {

// Where the configuration takes the developer's local configuration file from; implemented
// by brevont::data::LocalConfigFileDetector.
class LocalConfigSource
{
public:
    virtual ~LocalConfigSource() = default;

    // Path of the file in use; absent when none was loaded.
    virtual std::optional<QString> configFilePath() const = 0;
    // The file's JSON object; empty when none was loaded.
    virtual QJsonObject contents() const = 0;
    // A file supplied a non-empty JSON object.
    virtual bool hasConfig() const = 0;
};

} // namespace brevont::domain
