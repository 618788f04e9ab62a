// Names and room texts of other people inside the chat log's own sentences (room feed notices,
// whisper direction lines, gift and thanks rows, the welcome row): no control character drawn, and
// an override in a name kept inside that name, so the sentence's own words read as written.

#include "ui/chatlog/ChatlogMessageLabel.h"
#include "ui/chatlog/ChatlogMessageTexts.h"
#include "ui/chatlog/GiftMessageWidget.h"
#include "ui/chatlog/ThanksGiftBlock.h"
#include "ui/chatlog/ThanksGiftBlock_p.h"
#include "ui/chatlog/WelcomeMessageWidget.h"
#include "ui/chatlog/WelcomeMessageWidget_p.h"

#include "core/chatlog/ChatlogUserInfo.h"
#include "core/chatlog/messages/HistoryCleared.h"
#include "core/chatlog/messages/RoomFeed.h"
#include "core/chatlog/messages/Whisper.h"

#include "support/OthersText.h"

#include <QPixmap>
#include <QScopedPointer>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

namespace msg = core::chatlog::messages;
using ui::chatlog::FontScale;

// What a document shows, without the object marks of its pictures (the badge strips).
QString shownDocumentText(const QTextDocument* document)
{
    return document->toPlainText().remove(QChar::ObjectReplacementCharacter);
}

TEST(OthersTextRows, NoticesAndWhisperLinesKeepTheNamesOverrideInside)
{
    for (const testsupport::HostileText& hostile : testsupport::hostileTexts()) {
        SCOPED_TRACE(hostile.label);
        msg::RoomFeed joined;
        joined.feedType = msg::RoomFeed::Type::Joined;
        joined.userName = hostile.text;
        EXPECT_TRUE(testsupport::shownAsOthersText(
            ui::chatlog::roomFeedText(joined), QStringLiteral("%1 joined the chat room"), hostile.visible));
        joined.feedType = msg::RoomFeed::Type::ViewedWebcam;
        EXPECT_TRUE(testsupport::shownAsOthersText(
            ui::chatlog::roomFeedText(joined), QStringLiteral("%1 viewed your webcam"), hostile.visible));

        msg::Whisper whisper;
        whisper.direction = msg::Whisper::Direction::ToMe;
        whisper.senderName = hostile.text;
        EXPECT_TRUE(testsupport::shownAsOthersText(
            ui::chatlog::whisperDirectionText(whisper, 10), QStringLiteral("%1 to You"), hostile.visible));
        whisper.direction = msg::Whisper::Direction::FromMe;
        whisper.receiverName = hostile.text;
        EXPECT_TRUE(testsupport::shownAsOthersText(
            ui::chatlog::whisperDirectionText(whisper, 10), QStringLiteral("You to %1"), hostile.visible));
    }
}

TEST(OthersTextRows, GiftAndThanksSentencesKeepTheNamesOverrideInside)
{
    for (const testsupport::HostileText& hostile : testsupport::hostileTexts()) {
        SCOPED_TRACE(hostile.label);
        QTextDocument sentence;
        ui::chatlog::buildGiftText(&sentence, msg::Gift::Subtype::ToUser, QString(), hostile.text, QColor(),
            QPixmap(), QPixmap(), QStringLiteral("bob"), QColor(), QPixmap(), QPixmap(), FontScale(2));
        EXPECT_TRUE(testsupport::shownAsOthersText(
            shownDocumentText(&sentence), QStringLiteral("%1 sent bob \na gift!"), hostile.visible));

        ui::chatlog::ThanksGiftBlock block(1701, 1702, FontScale(2));
        block.setUserName(hostile.text);
        EXPECT_TRUE(testsupport::shownAsOthersText(
            shownDocumentText(ui::chatlog::ThanksGiftBlockPrivate::get(&block)->text->document()),
            QStringLiteral("You can say thanks by sending %1 a Virtual Gift."), hostile.visible));
    }
}

// The welcome row shows the room's name and the owner's welcome: each line without controls, an
// override kept inside its own line.
TEST(OthersTextRows, TheWelcomeRowShowsTheRoomsTextsWithoutControls)
{
    for (const testsupport::HostileText& hostile : testsupport::hostileTexts()) {
        SCOPED_TRACE(hostile.label);
        ui::chatlog::WelcomeMessageWidget row;
        row.setTitle(hostile.text);
        row.setText(hostile.text + QStringLiteral("\nGrab a seat"));
        auto* d = ui::chatlog::WelcomeMessageWidgetPrivate::get(&row);
        EXPECT_TRUE(testsupport::shownAsOthersText(
            shownDocumentText(d->titleLabel->document()), QStringLiteral("%1"), hostile.visible));
        EXPECT_TRUE(testsupport::shownAsOthersText(
            shownDocumentText(d->textLabel->document()), QStringLiteral("%1\nGrab a seat"), hostile.visible));
    }
}

} // namespace
