/*
 * Checks the view state machine by itself, without windows or services. Most cases are rows of a
 * table: a string of step words is run one word at a time against a fresh machine, while a log
 * turns its signals into text lines. Afterwards the history, the current view and the logged lines
 * are compared with the row. A separate test covers the queries and the removal of single history
 * entries, which the step words do not offer.
 */
#include "ui/main/MainViewStateController.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

using brevont::domain::RoomId;

// Short names keep the table rows readable. They must match the words used in the history and
// current columns exactly.
const char* viewStateName(ui::helpers::MainViewState state)
{
    switch (state) {
    case ui::helpers::MainViewState::Im:
        return "Im";
    case ui::helpers::MainViewState::Room:
        return "Room";
    case ui::helpers::MainViewState::RoomBrowser:
        return "RB";
    case ui::helpers::MainViewState::Home:
        return "Home";
    case ui::helpers::MainViewState::Leaderboard:
        return "LB";
    case ui::helpers::MainViewState::Rewards:
        return "Rewards";
    case ui::helpers::MainViewState::Settings:
        return "Settings";
    case ui::helpers::MainViewState::MultiWindow:
        return "MW";
    }
    // Reached only for a value outside the listed ones. It matches no row, so such a state fails
    // the comparison.
    return "?";
}

// Every signal the machine emits, as one line each.
class ViewStateLog : public QObject
{
public:
    // Connects to the machine before any step runs, so the first opening is logged too. The
    // machine must be passed in alive, and the connections end with this object.
    explicit ViewStateLog(ui::MainViewStateController& machine)
    {
        connect(&machine, &ui::MainViewStateController::stateChanged, this,
            [this](ui::helpers::MainViewState s, bool a) {
                // An animated opening of home reads "state Home anim", one without animation
                // "state Home still".
                lines << QStringLiteral("state %1 %2").arg(viewStateName(s), a ? "anim" : "still");
            });
        connect(&machine, &ui::MainViewStateController::openRoomRequested, this,
            [this](const RoomId& id) { lines << QStringLiteral("openRoom %1").arg(id.tableId()); });
        connect(&machine, &ui::MainViewStateController::openImRequested, this,
            [this](brevont::domain::UserId id) { lines << QStringLiteral("openIm %1").arg(id); });
        connect(&machine, &ui::MainViewStateController::closeSettingsRequested, this,
            [this] { lines << QStringLiteral("closeSettings"); });
    }
    QStringList lines;
};

// Runs one step written as a word: "home", "home!" (without animation), "room:7", "im:5",
// "im-:5" (not remembered), "lb", "rewards", "rb", "settings", "mw", "back", "reset", "log" (clears
// the signal log, so a case can look at the last steps only).
void runViewStep(ui::MainViewStateController& m, ViewStateLog& log, const QString& step)
{
    // Splits the step at the colon: "room:7" gives the word "room" and the number 7. A step
    // without a colon gives the number 0, which its branch does not use.
    const QString word = step.section(QLatin1Char(':'), 0, 0);
    const int arg = step.section(QLatin1Char(':'), 1, 1).toInt();
    // The mark belongs to the word, so "home!" becomes "home" without animation. Steps for rooms,
    // conversations and the rest pass no animation flag on.
    const bool animated = !word.endsWith(QLatin1Char('!'));
    const QString base = animated ? word : word.chopped(1);
    if (base == "home")
        m.openHome(animated);
    else if (base == "lb")
        m.openLeaderboard(animated);
    else if (base == "rewards")
        m.openRewards(animated);
    else if (base == "rb")
        m.openRoomBrowser(animated);
    else if (base == "settings")
        m.openSettings(animated);
    else if (base == "room")
        m.openRoom(RoomId::fromTableId(arg));
    else if (base == "im")
        m.openIm(arg, true);
    else if (base == "im-")
        m.openIm(arg, false);
    else if (base == "mw")
        m.openMultiWindow();
    else if (base == "back")
        m.goBack();
    else if (base == "reset")
        m.reset();
    else if (base == "log")
        log.lines.clear();
    else
        FAIL() << "unknown step " << step.toStdString();
}

// One row of the table: the steps to run and the three things expected after them.
struct ViewStateCase
{
    const char* name;
    const char* steps;
    const char* history; // oldest first
    // "RB" is also the answer when there is no current view, as in a fresh machine or after going
    // back to a room or conversation that is only asked for. The signal lines tell these cases
    // apart.
    const char* current;
    const char* signalLines; // after the last "log" step, joined by " | "
};

// A repeated view moves to the end of the history. For "home room:1 rb room:1 rb" it grows to
// Home, Room, RB; leaving room 1 again takes out the older Room and appends it, which gives Home,
// RB, Room. Rewards entries are not merged: "rewards home rewards home rewards" ends as Rewards,
// Rewards, Home, with only the older Home dropped.
const ViewStateCase kViewStateCases[] = {
    { "fresh machine answers the room directory", "", "", "RB", "" },
    { "first opening records nothing", "home", "", "Home", "state Home anim" },
    { "rooms and the directory are de-duplicated", "home room:1 rb room:1 rb", "Home RB Room", "RB",
        "state Home anim | state Room anim | state RB anim | state Room anim | state RB anim" },
    { "back to a room asks for it and leaves no current state", "home room:1 rb room:1 rb log back",
        "Home RB", "RB", "openRoom 1" },
    { "the answering openRoom is not recorded again", "home room:1 rb room:1 rb log back room:1", "Home RB",
        "Room", "openRoom 1 | state Room anim" },
    { "the leaderboard is recorded once", "lb home lb rb", "Home LB", "RB",
        "state LB anim | state Home anim | state LB anim | state RB anim" },
    { "rewards entries are kept, home only once", "rewards home rewards home rewards", "Rewards Rewards Home",
        "Rewards",
        "state Rewards anim | state Home anim | state Rewards anim | "
        "state Home anim | state Rewards anim" },
    { "leaving settings closes it first, settings never recorded", "rb settings log home!", "RB", "Home",
        "closeSettings | state Home still" },
    { "back from settings does not ask to close it", "rb settings log back", "", "RB", "state RB anim" },
    { "a conversation opened without remembering is skipped once", "rb im-:5 home lb", "RB Home", "LB",
        "state RB anim | state Im anim | state Home anim | state LB anim" },
    { "multi-window ignores every opening", "mw log home room:1 im:2 rb settings lb rewards mw", "", "MW",
        "" },
    { "multi-window is left by reset and a new opening", "home mw reset rb", "", "RB",
        "state Home anim | state MW still | state RB anim" },
    { "back with an empty history opens the directory and forgets home", "home log back", "", "RB",
        "state RB anim" },
    { "back to a plain view makes it current", "home lb log back", "", "Home", "state Home anim" },
    { "back to a conversation asks for it", "im:4 home log back", "", "RB", "openIm 4" },
    { "the same view twice changes nothing", "home log home", "", "Home", "" },
    { "the current room again changes nothing", "room:3 log room:3", "", "Room", "" },
    { "reset keeps nothing and emits nothing", "home lb log reset", "", "RB", "" },
};

class MainViewStateControllerTable : public ::testing::TestWithParam<ViewStateCase>
{
};

TEST_P(MainViewStateControllerTable, SequenceGivesHistoryCurrentAndSignals)
{
    const ViewStateCase& c = GetParam();
    ui::MainViewStateController machine;
    // Made after the machine and so destroyed before it.
    ViewStateLog log(machine);
    // Empty parts are skipped, so a row with no steps runs none rather than failing on an unknown
    // empty step.
    for (const QString& step : QString::fromLatin1(c.steps).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        runViewStep(machine, log, step);

    QStringList history;
    for (ui::helpers::MainViewState s : machine.historyTypes())
        history << viewStateName(s);
    // Compared as standard strings, so a failing row prints readable text on both sides.
    EXPECT_EQ(history.join(' ').toStdString(), c.history);
    EXPECT_STREQ(viewStateName(machine.currentState()), c.current);
    EXPECT_EQ(log.lines.join(" | ").toStdString(), c.signalLines);
}

INSTANTIATE_TEST_SUITE_P(Sequences, MainViewStateControllerTable, ::testing::ValuesIn(kViewStateCases),
    [](const ::testing::TestParamInfo<ViewStateCase>& info) {
        // GoogleTest allows only letters, digits and underscores in these names, so "back to a
        // room" becomes "back_to_a_room". Two rows must not end up with the same name after this,
        // as test names have to be unique.
        std::string name;
        for (const char* p = info.param.name; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

TEST(MainViewStateController, QueriesAndHistoryEdits)
{
    ui::MainViewStateController machine;
    machine.openIm(5, true);
    // The query compares the user as well as the kind of view: with conversation 5 open, 6 is not
    // current. Rooms work the same way below.
    EXPECT_TRUE(machine.isCurrentIm(5));
    EXPECT_FALSE(machine.isCurrentIm(6));
    machine.openRoom(RoomId::fromTableId(9));
    EXPECT_TRUE(machine.isCurrentRoom(RoomId::fromTableId(9)));
    EXPECT_FALSE(machine.isCurrentRoom(RoomId::fromTableId(8)));
    machine.openIm(6, true);
    // A view enters the history when it is left, so opening home is what records conversation 6.
    machine.openHome(true);
    // History: Im 5, Room 9, Im 6.
    machine.removeRoomFromHistory(RoomId::fromTableId(9));
    machine.removeImFromHistory(5);
    ASSERT_EQ(
        machine.historyTypes(), QVector<ui::helpers::MainViewState>({ ui::helpers::MainViewState::Im }));
    // Attached only now, so the log holds nothing but what going back emits.
    ViewStateLog log(machine);
    machine.goBack();
    // With room 9 and conversation 5 removed, going back must ask for conversation 6, the one
    // entry left.
    EXPECT_EQ(log.lines.join(" | ").toStdString(), "openIm 6");
}

} // namespace
