#pragma once

#include <QString>

namespace core::chatlog::messages {
struct CallInfo;
struct HighlightedInfo;
struct HistoryCleared;
struct LocalWarning;
struct RoomFeed;
struct Whisper;
struct YouTubeVideoInfo;
} // namespace core::chatlog::messages

// The texts of system and whisper rows, shared by the rows and by copying to the clipboard.
namespace ui::chatlog {

QString callInfoText(const core::chatlog::messages::CallInfo& message);
// A call's length as m:ss, or h:mm:ss from an hour on, in the current language's digits.
QString callLengthText(int seconds);
QString highlightedInfoText(const core::chatlog::messages::HighlightedInfo& message);
QString historyClearedText(const core::chatlog::messages::HistoryCleared& message);
QString localWarningText(const core::chatlog::messages::LocalWarning& message);
QString roomFeedText(const core::chatlog::messages::RoomFeed& message);
QString youTubeVideoInfoText(const core::chatlog::messages::YouTubeVideoInfo& message);
// The direction line of a whisper; braces are taken out of the finished line, names included.
QString whisperDirectionText(const core::chatlog::messages::Whisper& message, int ownUserId);

} // namespace ui::chatlog
