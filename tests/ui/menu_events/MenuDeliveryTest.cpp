// How menu events travel through the process-wide listener list: "first" stops at the first
// acceptor, "all" offers every listener a fresh event; the list as it was when the delivery began.

#include "support/RecordingMenuListener.h"
#include "ui/menu_events/Listener.h"
#include "ui/menu_events/MenuEvent.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using testsupport::RecordingMenuListener;
namespace menu = ui::menu_events;

// Drives the delivery with recording listeners that enter the process-wide list when they are made
// and leave it when they are destroyed. A shared log shows who was called and in what order, and
// each listener keeps what it was offered. As the list is shared by the whole process, the
// listeners live no longer than their test or loop pass, and creation order decides the order of
// the calls.
TEST(MenuDeliveryTest, FirstAndAllModesOverAcceptingAndIgnoringListeners)
{
    // Three listeners in creation order; which of them accept; what each saw.
    const struct
    {
        const char* title;
        bool stopAtFirstAcceptor;
        bool accepts[3];
        QStringList called;
        // The state of the caller's own event. In "all" mode it stays false even if everybody
        // accepts, because the listeners get fresh events and their answers do not come back to
        // it.
        bool acceptedAtEnd;
    } cases[] = {
        { "first, nobody accepts", true, { false, false, false }, { "a", "b", "c" }, false },
        { "first, the second accepts", true, { false, true, true }, { "a", "b" }, true },
        { "first, the first accepts", true, { true, false, false }, { "a" }, true },
        { "all, everybody accepts", false, { true, true, true }, { "a", "b", "c" }, false },
        { "all, the middle one accepts", false, { false, true, false }, { "a", "b", "c" }, false },
    };
    for (const auto& c : cases) {
        QStringList log;
        // Made anew for each case and destroyed at the end of the pass, so no listener from one
        // case hears the next. The log is declared first and outlives them.
        RecordingMenuListener a(QStringLiteral("a")), b(QStringLiteral("b")), cc(QStringLiteral("c"));
        RecordingMenuListener* all[] = { &a, &b, &cc };
        for (int i = 0; i < 3; ++i) {
            all[i]->acceptsAll = c.accepts[i];
            all[i]->log = &log;
        }
        menu::MenuEvent event(menu::AllRooms);
        menu::deliver(event, c.stopAtFirstAcceptor);
        EXPECT_EQ(log, c.called) << c.title;
        EXPECT_EQ(event.isAccepted(), c.acceptedAtEnd) << c.title;
        for (RecordingMenuListener* listener : all)
            for (const auto& offered : listener->offered)
                EXPECT_FALSE(offered.arrivedAccepted) << c.title << ": " << qPrintable(listener->name);
    }
}

TEST(MenuDeliveryTest, ListIsOrderedUniqueAndTiedToTheListenersLifetime)
{
    // Other listeners may already be in the list, so the checks compare against this snapshot plus
    // their own.
    const QVector<menu::IListener*> before = menu::listeners();
    auto first = std::make_unique<RecordingMenuListener>();
    auto second = std::make_unique<RecordingMenuListener>();
    EXPECT_EQ(menu::listeners(), before + QVector<menu::IListener*>({ first.get(), second.get() }));

    // Already listed, so it is neither added twice nor moved to the end. Null is ignored by both
    // calls.
    menu::addListener(first.get());
    menu::addListener(nullptr);
    menu::removeListener(nullptr);
    EXPECT_EQ(menu::listeners(), before + QVector<menu::IListener*>({ first.get(), second.get() }));

    first.reset();
    EXPECT_EQ(menu::listeners(), before + QVector<menu::IListener*>({ second.get() }));

    // Taken off by hand, it is offered nothing until it is listed again, then last.
    menu::removeListener(second.get());
    menu::MenuEvent dropped(menu::Exit);
    menu::deliver(dropped, true);
    EXPECT_TRUE(second->offered.isEmpty());
    EXPECT_FALSE(dropped.isAccepted());
    menu::addListener(second.get());
    EXPECT_EQ(menu::listeners().last(), second.get());
}

// A listener that destroys a later one while handling the event: the destroyed one is skipped
// (it would be called through a dangling pointer), the rest still get the event.
TEST(MenuDeliveryTest, ListenerDestroyedDuringTheDeliveryIsNotCalled)
{
    // Nobody accepts here, so "first" mode also runs to the end and both modes expect the same
    // log.
    for (bool stopAtFirstAcceptor : { true, false }) {
        QStringList log;
        auto killer = std::make_unique<RecordingMenuListener>(QStringLiteral("killer"));
        auto victim = std::make_unique<RecordingMenuListener>(QStringLiteral("victim"));
        auto last = std::make_unique<RecordingMenuListener>(QStringLiteral("last"));
        for (RecordingMenuListener* l : { killer.get(), victim.get(), last.get() })
            l->log = &log;
        // Captured by reference, so the reset destroys the listener itself in the middle of the
        // delivery, before its turn comes.
        killer->onOffered = [&victim](menu::MenuEvent*) { victim.reset(); };

        menu::MenuEvent event(menu::MyRooms);
        menu::deliver(event, stopAtFirstAcceptor);
        EXPECT_EQ(log, QStringList({ "killer", "last" })) << stopAtFirstAcceptor;
    }
}

TEST(MenuDeliveryTest, ListenerMadeOrRemovedDuringTheDeliveryWaitsForTheNextOne)
{
    QStringList log;
    RecordingMenuListener maker(QStringLiteral("maker"));
    RecordingMenuListener removed(QStringLiteral("removed"));
    maker.log = &log;
    removed.log = &log;
    std::unique_ptr<RecordingMenuListener> late;
    maker.onOffered = [&](menu::MenuEvent*) {
        // Acts in the first delivery only. Without this the second one would replace the late
        // listener, destroying the one already in the list.
        if (late)
            return;
        late = std::make_unique<RecordingMenuListener>(QStringLiteral("late"));
        late->log = &log;
        menu::removeListener(&removed);
    };

    menu::MenuEvent first(menu::FeaturedRooms);
    menu::deliver(first, false);
    // The removed listener was in the list when the delivery began but is skipped, as its turn had
    // not come; the late one was not in it and has to wait.
    EXPECT_EQ(log, QStringList({ "maker" }));

    log.clear();
    menu::MenuEvent second(menu::FeaturedRooms);
    menu::deliver(second, false);
    EXPECT_EQ(log, QStringList({ "maker", "late" }));
}

TEST(MenuDeliveryTest, StatusEventCarriesItsStatusUnderTheChangeStatusCommand)
{
    RecordingMenuListener listener;
    listener.acceptsAll = true;
    menu::StatusMenuEvent event(3);
    EXPECT_EQ(event.type(), menu::ChangeStatus);
    // Pins the number itself, so a reordering of the commands that shifts this one fails here.
    EXPECT_EQ(event.type(), 15);
    EXPECT_FALSE(event.isAccepted());
    menu::deliver(event, true);
    ASSERT_EQ(listener.offered.size(), 1);
    // The listener sees the command and the status together: 15 with 3.
    EXPECT_EQ(listener.offered[0].command, 15);
    EXPECT_EQ(listener.offered[0].status, 3);
    EXPECT_TRUE(event.isAccepted());
}

} // namespace
