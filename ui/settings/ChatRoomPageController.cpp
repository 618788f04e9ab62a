/*
 * Connects the chat room page with the settings repository, the room feed filter and the word
 * highlighter. Most changes are written as soon as the page signals them; highlight words wait
 * until typing pauses, and close() writes them at once. In the other direction reload() reads the
 * stored values and shows them on the page. The core's objects are looked up at each use and may
 * be absent, in which case nothing is read or written.
 */
#include "ui/settings/ChatRoomPageController.h"

#include "core/Core.h"
#include "core/helpers/WordHighlighter.h"
#include "core/rooms/SystemMessagesFilter.h"
#include "core/session/MyUserInfo.h"
#include "domain/settings/SettingsRepository.h"
#include "ui/settings/ChatRoomPage.h"

#include <QPointer>
#include <QTimer>

namespace ui::settings {

namespace {

// Returns null without a core, so callers test the result. It is not kept between calls, which
// spares them a pointer that could outlive the repository.
brevont::domain::SettingsRepository* chatRoomSettings()
{
    auto* core = core::Core::instance();
    return core ? core->applicationSettingsRepository() : nullptr;
}

core::rooms::SystemMessagesFilter* chatRoomFeedFilter()
{
    auto* core = core::Core::instance();
    return core ? core->roomSystemMessagesFilter() : nullptr;
}

core::helpers::WordHighlighter* chatRoomHighlighter()
{
    auto* core = core::Core::instance();
    return core ? core->wordHighlighter() : nullptr;
}

} // namespace

// Serves as the receiver of the page's connections, so they end when it is destroyed and the
// lambdas do not run with a dead pointer.
class ChatRoomPageControllerPrivate : public QObject
{
public:
    void saveHighlightWords();
    void setFeedBit(core::rooms::SystemMessagesFilter::Category bit, bool enabled);
    void showAutoOpen();

    // Becomes null when a parent deletes the page, which may happen before this controller goes.
    QPointer<ChatRoomPage> page;
    QTimer* saveTimer = nullptr;
};

// Replaces the highlighter's whole word list with what the field holds now. If the page or the
// highlighter is gone, the call does nothing.
void ChatRoomPageControllerPrivate::saveHighlightWords()
{
    auto* highlighter = chatRoomHighlighter();
    if (!page || !highlighter)
        return;
    highlighter->setWords(page->highlightWords());
}

// Reads the current categories, changes one bit and writes the set back, so the others survive.
// Switching off SomeoneExitsRoom leaves SomeoneEntersRoom as it was.
void ChatRoomPageControllerPrivate::setFeedBit(core::rooms::SystemMessagesFilter::Category bit, bool enabled)
{
    auto* filter = chatRoomFeedFilter();
    if (!filter)
        return;
    auto categories = filter->filter();
    categories.setFlag(bit, enabled);
    filter->setFilter(categories);
}

// Reads the values back from the repository, so the page shows what is stored there and not merely
// what was clicked.
void ChatRoomPageControllerPrivate::showAutoOpen()
{
    auto* settings = chatRoomSettings();
    if (!settings || !page)
        return;
    page->setAutoOpenVideos(settings->autoOpenVideosInChatRoom());
    page->setAutoOpenedVideosCount(settings->autoOpenedVideosInChatRoomCount());
    page->setZulPriorityForAutoOpenedVideos(settings->zulPriorityForAutoOpenedVideo());
}

ChatRoomPageController::ChatRoomPageController()
    : d(std::make_unique<ChatRoomPageControllerPrivate>())
{
    d->page = new ChatRoomPage();
    ChatRoomPage* page = d->page;
    ChatRoomPageControllerPrivate* p = d.get();
    // Wraps a write function into a slot that fetches the repository when the signal arrives and
    // skips the write if there is none. The type of value follows from the signal: an enum, an int
    // or a bool.
    auto store = [p](auto write) {
        return [write](auto value) {
            if (auto* settings = chatRoomSettings())
                write(settings, value);
        };
    };
    using Store = brevont::domain::SettingsRepository;
    connect(page, &ChatRoomPage::videoWindowSizeChanged, p,
        store([](Store* s, brevont::domain::DetachedVideoSize v) { s->setDetachedVideoWindowSize(static_cast<int>(v)); }));
    connect(page, &ChatRoomPage::automaticallyPublishVideoChanged, p,
        store([](Store* s, bool v) { s->setAutoPublishWebcamInRoom(v); }));
    connect(page, &ChatRoomPage::autoOpenedVideosCountChanged, p,
        store([](Store* s, int v) { s->setAutoOpenedVideosInChatRoomCount(v); }));
    connect(page, &ChatRoomPage::zulPriorityForAutoOpenedVideosChanged, p,
        store([](Store* s, bool v) { s->setZulPriorityForAutoOpenedVideo(v); }));
    connect(page, &ChatRoomPage::muteSpeakerOnRoomJoinChanged, p,
        store([](Store* s, bool v) { s->setMuteSpeakerOnRoomJoinEnabled(v); }));
    // Does not use store because the page has to be refreshed after the write: the count and the
    // Zul switch become available or unavailable with this setting.
    connect(page, &ChatRoomPage::autoOpenVideosChanged, p, [p](bool enabled) {
        if (auto* settings = chatRoomSettings())
            settings->setAutoOpenVideosInChatRoom(enabled);
        p->showAutoOpen();
    });
    connect(page, &ChatRoomPage::notifyWhenMutedChanged, p, [p](bool enabled) {
        auto* settings = chatRoomSettings();
        if (!settings)
            return;
        settings->setNotifyWhenMuted(enabled);
        // Shows the value the repository reports after the write, so the box follows the stored
        // state if the two differ.
        if (p->page)
            p->page->setNotifyWhenMuted(settings->notifyWhenMuted());
    });
    using F = core::rooms::SystemMessagesFilter;
    const std::pair<void (ChatRoomPage::*)(bool), F::Category> feed[] = {
        { &ChatRoomPage::someoneViewsMyWebcamFilterChanged, F::SomeoneViewsMyWebcam },
        { &ChatRoomPage::someoneStartsWebcamFilterChanged, F::SomeoneStartsWebcam },
        { &ChatRoomPage::someoneEntersRoomFilterChanged, F::SomeoneEntersRoom },
        { &ChatRoomPage::someoneExitsRoomFilterChanged, F::SomeoneExitsRoom },
        { &ChatRoomPage::someoneFollowsRoomFilterChanged, F::SomeoneFollowsRoom },
    };
    for (const auto& [signal, bit] : feed) {
        // A lambda cannot capture a structured binding in C++17, hence the named copy.
        const F::Category category = bit;
        connect(page, signal, p, [p, category](bool enabled) { p->setFeedBit(category, enabled); });
    }
    // Each text change restarts the three seconds. Changes at 0, 1 and 2 seconds lead to a single
    // save at 5 seconds.
    d->saveTimer = new QTimer(p);
    d->saveTimer->setSingleShot(true);
    d->saveTimer->setInterval(3000);
    connect(page, &ChatRoomPage::highlightWordsChanged, d->saveTimer, qOverload<>(&QTimer::start));
    connect(d->saveTimer, &QTimer::timeout, p, [p] { p->saveHighlightWords(); });
}

ChatRoomPageController::~ChatRoomPageController()
{
    delete d->page.data();
}

QWidget* ChatRoomPageController::page()
{
    return d->page;
}

// Without a repository or a page nothing is shown, not even the feed filter and the highlight
// words, which come from elsewhere.
void ChatRoomPageController::reload()
{
    auto* settings = chatRoomSettings();
    ChatRoomPage* page = d->page;
    if (!settings || !page)
        return;
    page->setVideoWindowSize(static_cast<brevont::domain::DetachedVideoSize>(settings->detachedVideoWindowSize()));
    auto* core = core::Core::instance();
    // The signed-in user's own value wins. The repository's value is the fallback and may be
    // unset, which shows as off.
    if (core && core->myUserInfo())
        page->setAutomaticallyPublishVideo(core->myUserInfo()->autoPublishWebcamInRoom());
    else
        page->setAutomaticallyPublishVideo(settings->autoPublishWebcamInRoom().value_or(false));
    page->setAutoOpenVideos(settings->autoOpenVideosInChatRoom());
    page->setNotifyWhenMuted(settings->notifyWhenMuted());
    page->setAutoOpenedVideosCount(settings->autoOpenedVideosInChatRoomCount());
    page->setMuteSpeakerOnRoomJoin(settings->muteSpeakerOnRoomJoinEnabled());
    page->setZulPriorityForAutoOpenedVideos(settings->zulPriorityForAutoOpenedVideo());
    if (auto* filter = chatRoomFeedFilter()) {
        using F = core::rooms::SystemMessagesFilter;
        page->setSomeoneViewsMyWebcamFilter(filter->testFlag(F::SomeoneViewsMyWebcam));
        page->setSomeoneStartsWebcamFilter(filter->testFlag(F::SomeoneStartsWebcam));
        page->setSomeoneEntersRoomFilter(filter->testFlag(F::SomeoneEntersRoom));
        page->setSomeoneExitsRoomFilter(filter->testFlag(F::SomeoneExitsRoom));
        page->setSomeoneFollowsRoomFilter(filter->testFlag(F::SomeoneFollowsRoom));
    }
    // If this changes the field's text, it also starts the save timer, and the words shown are
    // written back three seconds later.
    if (auto* highlighter = chatRoomHighlighter())
        page->setHighlightWords(highlighter->words());
}

// Stops the timer first so that a pending save does not run again later, then saves at once,
// whether or not anything was waiting.
void ChatRoomPageController::close()
{
    d->saveTimer->stop();
    d->saveHighlightWords();
}

void ChatRoomPageController::activate() {}

void ChatRoomPageController::deactivate() {}

} // namespace ui::settings
