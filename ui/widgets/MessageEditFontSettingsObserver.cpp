#include "ui/widgets/MessageEditFontSettingsObserver.h"

#include "core/Core.h"
#include "domain/settings/SettingsRepository.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"

#include <QPointer>

namespace ui::widgets {

namespace {

// The chat's default size, used before a user's settings exist.
constexpr int kDefaultEditFontPx = 15;

} // namespace

class MessageEditFontSettingsObserverPrivate
{
public:
    QPointer<brevont::domain::SettingsRepository> settings;
};

MessageEditFontSettingsObserver::MessageEditFontSettingsObserver(QObject* parent)
    : MessageEditFontSettingsObserver(
        core::Core::instance() ? core::Core::instance()->applicationSettingsRepository() : nullptr, parent)
{
}

MessageEditFontSettingsObserver::MessageEditFontSettingsObserver(
    brevont::domain::SettingsRepository* settings, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<MessageEditFontSettingsObserverPrivate>())
{
    d->settings = settings;
    if (settings) {
        connect(settings, &brevont::domain::SettingsRepository::chatlogFontSizeInPixelsChanged, this,
            &MessageEditFontSettingsObserver::changed);
    }
}

MessageEditFontSettingsObserver::~MessageEditFontSettingsObserver() = default;

MessageEditFontSettingsObserver::Settings MessageEditFontSettingsObserver::settings() const
{
    int px = kDefaultEditFontPx;
    if (d->settings && d->settings->hasCurrentUser() && d->settings->chatlogFontSizePx() > 0)
        px = d->settings->chatlogFontSizePx();
    Settings s;
    s.font = robotoNormalFontPx(ui::helpers::dpiScaledY(px));
    // Emoji a little taller than the letters, as in the chat log.
    s.emojiSize = ui::helpers::dpiScaledY(px + 5);
    return s;
}

} // namespace ui::widgets
