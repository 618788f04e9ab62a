#pragma once

#include <QFont>
#include <QObject>

#include <memory>

namespace brevont::domain {
class SettingsRepository;
} // namespace brevont::domain

namespace ui::widgets {

class MessageEditFontSettingsObserverPrivate;

// The font of message edit boxes and the size of their emoji, following the user's chat font size.
class MessageEditFontSettingsObserver : public QObject
{
    Q_OBJECT

public:
    struct Settings
    {
        int emojiSize = 0;
        QFont font;
    };

    // Reads the application's settings.
    explicit MessageEditFontSettingsObserver(QObject* parent = nullptr);
    // Reads these settings; null gives the default size. Not owned.
    MessageEditFontSettingsObserver(brevont::domain::SettingsRepository* settings, QObject* parent);
    ~MessageEditFontSettingsObserver() override;

    Settings settings() const;

signals:
    void changed();

private:
    std::unique_ptr<MessageEditFontSettingsObserverPrivate> d;
};

} // namespace ui::widgets
