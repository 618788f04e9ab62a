#pragma once

#include "domain/settings/DetachedVideoSize.h"

#include <QMetaType>
#include <QStringList>
#include <QWidget>

#include <memory>

namespace ui::settings {

class ChatRoomPagePrivate;

// "CHAT ROOM": detached video size, webcam and video behaviour on joining, the feed filter and
// the highlight words. Setters only show values (the highlight field reports its text changes).
class ChatRoomPage : public QWidget
{
    Q_OBJECT

public:
    ChatRoomPage();
    ~ChatRoomPage() override;

    void setVideoWindowSize(brevont::domain::DetachedVideoSize size);
    void setAutomaticallyPublishVideo(bool enabled);
    // Also enables or disables the video count and "Auto view Zuls where possible".
    void setAutoOpenVideos(bool enabled);
    void setAutoOpenedVideosCount(int count);
    void setNotifyWhenMuted(bool enabled);
    void setMuteSpeakerOnRoomJoin(bool enabled);
    void setZulPriorityForAutoOpenedVideos(bool enabled);
    void setSomeoneViewsMyWebcamFilter(bool enabled);
    void setSomeoneStartsWebcamFilter(bool enabled);
    void setSomeoneEntersRoomFilter(bool enabled);
    void setSomeoneExitsRoomFilter(bool enabled);
    void setSomeoneFollowsRoomFilter(bool enabled);
    void setHighlightWords(const QStringList& words);
    // The field split at commas, empty parts dropped.
    QStringList highlightWords() const;

signals:
    void videoWindowSizeChanged(brevont::domain::DetachedVideoSize videoSize);
    void automaticallyPublishVideoChanged(bool enabled);
    void autoOpenVideosChanged(bool enabled);
    void notifyWhenMutedChanged(bool enabled);
    void autoOpenedVideosCountChanged(int videosCount);
    void muteSpeakerOnRoomJoinChanged(bool enabled);
    void zulPriorityForAutoOpenedVideosChanged(bool enabled);
    void someoneViewsMyWebcamFilterChanged(bool enabled);
    void someoneStartsWebcamFilterChanged(bool enabled);
    void someoneEntersRoomFilterChanged(bool enabled);
    void someoneExitsRoomFilterChanged(bool enabled);
    void someoneFollowsRoomFilterChanged(bool enabled);
    void highlightWordsChanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<ChatRoomPagePrivate> d;
};

} // namespace ui::settings

Q_DECLARE_METATYPE(brevont::domain::DetachedVideoSize)
