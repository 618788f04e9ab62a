#pragma once

// A notification-sound player that records what it is asked and keeps a sound "playing" until it
// is stopped or finish() is called. Install it with ui::sounds::setPlayer; it is then owned there.

#include "ui/sounds/Sounds.h"

#include <QSet>
#include <QUrl>
#include <QVector>

namespace testsupport {

class RecordingSoundPlayer : public ui::sounds::Player
{
public:
    struct Played
    {
        int sound;
        QUrl file;
        bool loop;
    };

    struct Record
    {
        QVector<Played> played;
        QVector<int> stopped;
        QSet<int> playing;
    };

    explicit RecordingSoundPlayer(Record* record)
        : record_(record)
    {
    }

    void play(int sound, const QUrl& file, bool loop) override
    {
        record_->played.append({ sound, file, loop });
        record_->playing.insert(sound);
    }
    void stop(int sound) override
    {
        record_->stopped.append(sound);
        record_->playing.remove(sound);
    }
    bool isPlaying(int sound) const override { return record_->playing.contains(sound); }

private:
    Record* record_;
};

} // namespace testsupport
