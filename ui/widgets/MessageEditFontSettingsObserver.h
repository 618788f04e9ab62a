#pragma once

#include <QFont>
#include <QObject>

#include <memory>

namespace brevont::domain {
class SettingsRepository;
} // namespace brevont::domain

namespace ui::widgets {

class MessageEditFontSettingsObserverPrivate;

// The font of message editors and the size of their inline emoji, both already scaled.
struct MessageEditFontSettings
{
    int emojiSize = 0;
    QFont font;
};

// Follows the user's chat-log font size: 15 px text and 20 px emoji until a user is known, then
// the user's size and its emoji size; changed() after every recomputation.
class MessageEditFontSettingsObserver : public QObject
{
    Q_OBJECT

public:
    using Settings = MessageEditFontSettings;

    // Reads the application's settings.
    explicit MessageEditFontSettingsObserver(QObject* parent = nullptr);
    // Reads these settings; null keeps the start values. Not owned.
    MessageEditFontSettingsObserver(brevont::domain::SettingsRepository* settings, QObject* parent);
    ~MessageEditFontSettingsObserver() override;

    MessageEditFontSettings settings() const;

signals:
    void changed();

private:
    std::unique_ptr<MessageEditFontSettingsObserverPrivate> d;
};

} // namespace ui::widgets
