#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace brevont::domain {

// The few stored settings the configuration reads and writes. Kept apart from the full
// settings store so the configuration can be built and tested on its own; main wraps the
// settings store with makeConfigSettings().
class ConfigSettings
{
public:
    virtual ~ConfigSettings() = default;

    virtual QString developerConfigFilePath() const = 0;
    virtual void setDeveloperConfigFilePath(const QString& path) = 0;
    virtual QStringList recentlyUsedConfigFilePaths() const = 0;
    virtual void setRecentlyUsedConfigFilePaths(const QStringList& paths) = 0;
    virtual bool saveConfigRuntimeOverride() const = 0;
    virtual QJsonObject configRuntimeOverrideContents() const = 0;
    virtual bool autoLoginEnabled() const = 0;
    virtual QString installId() const = 0;
    virtual QString advc() const = 0;
    virtual QString refc() const = 0;
};

// Forwards to any settings store with the same member names (the application's
// brevont::domain::SettingsRepository).
template <typename Store> class ConfigSettingsAdapter final : public ConfigSettings
{
public:
    explicit ConfigSettingsAdapter(std::shared_ptr<Store> store)
        : store_(std::move(store))
    {
    }

    QString developerConfigFilePath() const override { return store_->developerConfigFilePath(); }
    void setDeveloperConfigFilePath(const QString& path) override
    {
        store_->setDeveloperConfigFilePath(path);
    }
    QStringList recentlyUsedConfigFilePaths() const override { return store_->recentlyUsedConfigFilePaths(); }
    void setRecentlyUsedConfigFilePaths(const QStringList& paths) override
    {
        store_->setRecentlyUsedConfigFilePaths(paths);
    }
    bool saveConfigRuntimeOverride() const override { return store_->saveConfigRuntimeOverride(); }
    QJsonObject configRuntimeOverrideContents() const override
    {
        return store_->configRuntimeOverrideContents();
    }
    bool autoLoginEnabled() const override { return store_->autoLoginEnabled(); }
    QString installId() const override { return store_->installId(); }
    QString advc() const override { return store_->advc(); }
    QString refc() const override { return store_->refc(); }

private:
    std::shared_ptr<Store> store_;
};

template <typename Store> std::shared_ptr<ConfigSettings> makeConfigSettings(std::shared_ptr<Store> store)
{
    return std::make_shared<ConfigSettingsAdapter<Store>>(std::move(store));
}

} // namespace brevont::domain
