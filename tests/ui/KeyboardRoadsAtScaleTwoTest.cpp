// The roads walked with the keys alone, run again on a display scaled by two: Tab out of the room's,
// the conversation's and the report's text boxes, the report made from the keys, Escape on the
// muted-audio card and on the two-step announcement, Tab to the muted-audio card's Dismiss, the
// sign-in form's account and the sign-up nickname's tick. At scale one they run in this program's
// own run.

#include "tests/support/XvfbRerun.h"

#include <gtest/gtest.h>

namespace {

TEST(WidgetKeyRoads, UnderXvfbAtScaleTwo)
{
    testsupport::XvfbRerun rerun { QStringLiteral("1280x800x24"),
        QStringLiteral("RoomWindowKeysTest.*:ReportFlowTest.AReportIsMadeFromTheKeysAlone"
                       ":ImEditMessageWidgetTest.TabLeavesTheBoxAndTypesNothing"
                       ":EmojiTextEditTest.TabAndShiftTabMoveTheFocusAndTypeNothing"
                       ":TwoStepFlowTest.TheAnnouncementClosesWithEscapeOrReturn"
                       ":PageControllerTest.TheLogInFormOffersTheAccountSignedInLast"
                       ":PageControllerTest.TheNicknameTickComesWhenTypingPauses"
                       ":RoomTopPanelTest.TabStopsAtTheStatusLineOnlyForALink"),
        11, 180, QStringLiteral("the keyboard roads at scale 2") };
    rerun.scaleFactor = QStringLiteral("2");
    testsupport::expectPassesUnderXvfb(rerun);
}

} // namespace
