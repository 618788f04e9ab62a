// The conversation window's menu: which entries each set of options offers, in order, with the
// separators and disabled entries; the peer's name in the name texts at every showing; retranslated
// fixed texts; and one signal for a chosen entry, none for a menu closed without a choice.

#include "ui/im/ImWidgetContextMenu.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>
#include <QTranslator>
#include <QWidget>

#include <functional>

namespace {

using ui::im::ImWidgetContextMenu;
using Options = ImWidgetContextMenu::Options;

// The entries of the menu being shown ("-" a separator, "(off)" disabled); `choose` is triggered
// when given, then the menu closes.
QStringList describeImWindowMenu(ImWidgetContextMenu& menu, const Options& options, const QString& choose = QString())
{
    // Filled by the timer's callback while menu.show() is waiting, and complete when that call
    // returns.
    QStringList items;
    // A zero timer set before show() fires inside the menu's event loop, the one moment when its
    // entries can be read. `choose` is copied, while `items` can be a reference because this
    // function is still running then.
    QTimer::singleShot(0, [&items, choose] {
        auto* window = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!window) {
            // A marker instead of an empty list, so a failure says that no menu came up.
            items << QStringLiteral("<no menu>");
            return;
        }
        QAction* chosen = nullptr;
        for (QAction* action : window->actions()) {
            if (action->isSeparator()) {
                items << QStringLiteral("-");
                continue;
            }
            items << action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (off)"));
            // Compared with the bare text, without the " (off)" that is added for the description.
            if (action->text() == choose)
                chosen = action;
        }
        // Triggered after the loop, so that the description is complete whatever the choice does
        // to the menu.
        if (chosen)
            chosen->trigger();
        // Needed in either case: show() would not return while the menu stayed open.
        window->close();
    });
    QWidget parent;
    parent.show();
    menu.show(options, QPoint(600, 100), &parent);
    return items;
}

// One set of options and the entries it must lead to. `set` starts from default options that carry
// only the name "bob", so a row states just what differs.
struct ImMenuRow
{
    // Used as the test's name suffix: unique, and without spaces or punctuation.
    const char* label;
    std::function<void(Options&)> set;
    QStringList items;
};

class ImWidgetContextMenuRows : public ::testing::TestWithParam<ImMenuRow>
{
};

TEST_P(ImWidgetContextMenuRows, OfferTheirEntriesInOrder)
{
    ImWidgetContextMenu menu;
    Options options;
    options.displayName = QStringLiteral("bob");
    GetParam().set(options);
    EXPECT_EQ(describeImWindowMenu(menu, options), GetParam().items);
}

// Separators stand only between groups that have entries: "Everything" fills three groups and gets
// two, "Nothing" has one entry and gets none. "Clear history" is offered in each row, and its
// option decides only whether it is enabled.
INSTANTIATE_TEST_SUITE_P(Rows, ImWidgetContextMenuRows,
    ::testing::Values(ImMenuRow { "Nothing", [](Options&) {}, { QStringLiteral("Clear history (off)") } },
        ImMenuRow { "DetachShownButOff",
            [](Options& o) {
                // detachEnabled is left off: being visible and being enabled are separate options,
                // and an entry that is visible only is listed as "(off)".
                o.detachVisible = true;
                o.clearHistoryEnabled = true;
            },
            { QStringLiteral("Detach an IM (off)"), QStringLiteral("-"), QStringLiteral("Clear history") } },
        ImMenuRow { "Everything",
            [](Options& o) {
                o.attachVisible = o.detachVisible = o.detachEnabled = true;
                o.addToZulListVisible = o.removeFromZulListVisible = o.clearHistoryEnabled = true;
                o.blockVisible = o.unblockVisible = o.reportVisible = o.muteVisible = o.unmuteVisible = true;
            },
            { QStringLiteral("Attach IM"), QStringLiteral("Detach an IM"), QStringLiteral("-"),
                QStringLiteral("Add to Zul List"), QStringLiteral("Remove from Zul List"),
                QStringLiteral("Clear history"), QStringLiteral("Block bob"), QStringLiteral("Unblock bob"),
                QStringLiteral("Report bob"), QStringLiteral("-"), QStringLiteral("Mute notifications for this IM"),
                QStringLiteral("Unmute notifications for this IM") } },
        ImMenuRow { "AStrangerDocked",
            [](Options& o) {
                // clearHistoryEnabled is not set here, hence "Clear history (off)" in the middle
                // of the list.
                o.detachVisible = o.detachEnabled = true;
                o.addToZulListVisible = o.blockVisible = o.reportVisible = o.unmuteVisible = true;
            },
            { QStringLiteral("Detach an IM"), QStringLiteral("-"), QStringLiteral("Add to Zul List"),
                QStringLiteral("Clear history (off)"), QStringLiteral("Block bob"), QStringLiteral("Report bob"),
                QStringLiteral("-"), QStringLiteral("Unmute notifications for this IM") } }),
    [](const ::testing::TestParamInfo<ImMenuRow>& info) { return std::string(info.param.label); });

TEST(ImWidgetContextMenu, EachShowingNamesItsPeer)
{
    // One menu object for both showings, so a name kept from the first one would turn up in the
    // second.
    ImWidgetContextMenu menu;
    Options options;
    options.blockVisible = options.unblockVisible = options.reportVisible = true;
    options.displayName = QStringLiteral("bob");
    EXPECT_TRUE(describeImWindowMenu(menu, options).contains(QStringLiteral("Report bob")));
    options.displayName = QStringLiteral("<i>carol</i>");
    const QStringList second = describeImWindowMenu(menu, options);
    // The entry's text holds the angle brackets as typed. Nothing is escaped or removed at this
    // level.
    EXPECT_TRUE(second.contains(QStringLiteral("Block <i>carol</i>")));
    EXPECT_TRUE(second.contains(QStringLiteral("Unblock <i>carol</i>")));
    EXPECT_TRUE(second.contains(QStringLiteral("Report <i>carol</i>")));
}

// Pairs an entry's text with the signal it must raise. The signals take no arguments, so a single
// member pointer type fits them all.
struct ImMenuChoice
{
    const char* entry;
    void (ImWidgetContextMenu::*signal)();
};

TEST(ImWidgetContextMenu, AChosenEntryIsOneSignalAndClosingIsNone)
{
    ImWidgetContextMenu menu;
    Options options;
    options.displayName = QStringLiteral("bob");
    // Every entry has to be visible, and Detach and Clear history enabled as well, because a
    // disabled action would ignore trigger() and its count would stay at 0.
    options.attachVisible = options.detachVisible = options.detachEnabled = true;
    options.addToZulListVisible = options.removeFromZulListVisible = options.clearHistoryEnabled = true;
    options.blockVisible = options.unblockVisible = options.reportVisible = true;
    options.muteVisible = options.unmuteVisible = true;
    const ImMenuChoice choices[] = { { "Attach IM", &ImWidgetContextMenu::attachImActionTriggered },
        { "Detach an IM", &ImWidgetContextMenu::detachImActionTriggered },
        { "Add to Zul List", &ImWidgetContextMenu::addToZulListActionTriggered },
        { "Remove from Zul List", &ImWidgetContextMenu::removeFromZulListActionTriggered },
        { "Clear history", &ImWidgetContextMenu::clearMessagesActionTriggered },
        { "Block bob", &ImWidgetContextMenu::blockUserActionTriggered },
        { "Unblock bob", &ImWidgetContextMenu::unblockUserActionTriggered },
        { "Report bob", &ImWidgetContextMenu::reportActionTriggered },
        { "Mute notifications for this IM", &ImWidgetContextMenu::muteNotificationsActionTriggered },
        { "Unmute notifications for this IM", &ImWidgetContextMenu::unmuteNotificationsActionTriggered } };
    // Held by pointer because a QSignalSpy can be neither copied nor moved into the vector.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const ImMenuChoice& choice : choices)
        spies.push_back(std::make_unique<QSignalSpy>(&menu, choice.signal));
    // The first showing closes without a choice and must leave all the counts at 0, which is also
    // the starting point for the loop.
    describeImWindowMenu(menu, options);
    for (const auto& spy : spies)
        EXPECT_EQ(spy->count(), 0) << "closed without a choice";
    for (size_t i = 0; i < std::size(choices); ++i) {
        describeImWindowMenu(menu, options, QString::fromLatin1(choices[i].entry));
        // The counts add up over the rounds: after choice i, spies 0 to i stand at 1 and the rest
        // at 0. At i = 2 that is three ones and seven zeros, so a doubled signal or one from the
        // wrong entry shows at once.
        for (size_t j = 0; j < spies.size(); ++j)
            EXPECT_EQ(spies[j]->count(), j <= i ? 1 : 0) << choices[i].entry << " / " << choices[j].entry;
    }
}

// Translates two texts, one fixed and one with the name in it, so that the moment each is looked
// up can be seen.
class ImMenuTestTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (QLatin1String(context) == QLatin1String("InstantMessage") && QLatin1String(source) == QLatin1String("Clear history"))
            return QStringLiteral("Verlauf leeren");
        // The name moves to the front here, so "bob sperren" comes out only if the name is filled
        // in after the translation.
        if (QLatin1String(context) == QLatin1String("InstantMessage") && QLatin1String(source) == QLatin1String("Block %1"))
            return QStringLiteral("%1 sperren");
        // A null string means "not translated here", and Qt then falls back to the source text, so
        // the other entries stay English.
        return QString();
    }
    // A QTranslator with no loaded file reports itself as empty. This one holds its texts in code
    // and has to say otherwise to be taken as a real translation.
    bool isEmpty() const override { return false; }
};

TEST(ImWidgetContextMenu, RetranslateSetsTheFixedTextsAndTheNamesFollowAtTheNextShowing)
{
    // Created before the translator is installed, so its fixed texts start out in English.
    ImWidgetContextMenu menu;
    Options options;
    options.displayName = QStringLiteral("bob");
    options.blockVisible = true;
    ImMenuTestTranslator german;
    QCoreApplication::installTranslator(&german);
    // The two kinds of text part ways here: "Clear history" was set earlier and is still English,
    // while the block entry is put together at each showing and is already German.
    EXPECT_EQ(describeImWindowMenu(menu, options),
        QStringList({ QStringLiteral("Clear history (off)"), QStringLiteral("bob sperren") }));
    // Fetches the fixed texts again; the entry with the name needs no such call.
    menu.retranslate();
    EXPECT_EQ(describeImWindowMenu(menu, options),
        QStringList({ QStringLiteral("Verlauf leeren (off)"), QStringLiteral("bob sperren") }));
    // The translator applies to the whole application, so it is taken out again before later tests
    // compare English texts.
    QCoreApplication::removeTranslator(&german);
}

} // namespace
