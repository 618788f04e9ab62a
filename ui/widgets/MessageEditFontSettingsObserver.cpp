/*
 * Turns the stored chat-log font size into a scaled font and emoji size, and announces the result.
 * The public object owns the private one, which holds the current values and does the recomputing
 * in refresh(). That runs once from the constructor and again whenever the repository reports a
 * new font size or a new user.
 */
#include "ui/widgets/MessageEditFontSettingsObserver.h"

#include "core/Core.h"
#include "domain/settings/SettingsRepository.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/ChatFont.h"

#include <QPointer>

namespace ui::widgets {

class MessageEditFontSettingsObserverPrivate : public QObject
{
public:
    explicit MessageEditFontSettingsObserverPrivate(MessageEditFontSettingsObserver* observer)
        : q(observer)
    {
        // Start values, which stand for as long as refresh() returns early.
        current.emojiSize = ui::helpers::dpiScaledY(20);
        current.font = robotoNormalFontPx(ui::helpers::dpiScaledY(15));
    }

    void refresh()
    {
        // The QPointer turns null when the repository is destroyed, so this covers both a missing
        // and a deleted repository. Without a user there is no size to read, and changed() isn't
        // emitted.
        if (!settings || !settings->hasCurrentUser())
            return;
        const int px = settings->chatlogFontSizePx();
        // A stored size of 0 would only warn and keep the font's own size.
        current.font = px > 0 ? robotoNormalFontPx(ui::helpers::dpiScaledY(px)) : robotoNormalFont();
        // The emoji size is chosen from the unscaled pixel size and scaled afterwards; passing an
        // already scaled size would apply the scaling twice.
        current.emojiSize = ui::helpers::dpiScaledY(emojiSizeForChatFontSize(px));
        emit q->changed();
    }

    MessageEditFontSettings current;
    QPointer<brevont::domain::SettingsRepository> settings;
    MessageEditFontSettingsObserver* q = nullptr;
};

MessageEditFontSettingsObserver::MessageEditFontSettingsObserver(QObject* parent)
    : MessageEditFontSettingsObserver(
        core::Core::instance() ? core::Core::instance()->applicationSettingsRepository() : nullptr, parent)
{
}

MessageEditFontSettingsObserver::MessageEditFontSettingsObserver(
    brevont::domain::SettingsRepository* settings, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<MessageEditFontSettingsObserverPrivate>(this))
{
    d->settings = settings;
    if (settings) {
        // The private object is the receiver, so both connections end when it is destroyed
        // together with the observer.
        connect(settings, &brevont::domain::SettingsRepository::chatlogFontSizeInPixelsChanged, d.get(),
            &MessageEditFontSettingsObserverPrivate::refresh);
        connect(settings, &brevont::domain::SettingsRepository::currentUserSpecified, d.get(),
            &MessageEditFontSettingsObserverPrivate::refresh);
    }
    // Nobody can be connected to changed() yet, so a creator must read settings() once itself to
    // get the first values.
    d->refresh();
}

MessageEditFontSettingsObserver::~MessageEditFontSettingsObserver() = default;

MessageEditFontSettings MessageEditFontSettingsObserver::settings() const
{
    return d->current;
}

} // namespace ui::widgets
