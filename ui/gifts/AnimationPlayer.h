#pragma once

#include <QColor>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <memory>

namespace ui::gifts {

// One party of a gift as the animation shows it.
struct AnimationParticipant
{
    int uid = 0;
    QString nickname;
    QColor color;
    QUrl avatar;
    QUrl alevel;
    QUrl flair;
};

// One gift animation: the gift, its points, sender and recipient, and the message line, a template
// in which "%%user_from%%", "%%user_to%%" and "%%gift%%" stand for the names.
struct AnimationInfo
{
    QUrl image;
    QString name;
    int points = 0;
    AnimationParticipant from;
    AnimationParticipant to;
    QUrl video;
    QString text;
};

class AnimationPlayerPrivate;

// Plays one gift animation at a time over the whole area its host gives it: the gift's video, then a
// card naming the gift, its points and who sent it to whom, on a web page of its own; the page
// reports the end. Clicks pass through.
class AnimationPlayer : public QWidget
{
    Q_OBJECT

public:
    explicit AnimationPlayer(QWidget* parent = nullptr);
    ~AnimationPlayer() override;

    // False, and nothing is sent to the page, while one is playing.
    bool play(const AnimationInfo& info);
    void reset();
    bool isPlaying() const;
    // The animation playing or played last.
    AnimationInfo currentAnimation() const;
    // A page that never reports is given up this long after a play (30 s).
    void setWatchdogInterval(int ms);

    // The script that starts `info` on the page.
    static QString playScript(const AnimationInfo& info);

signals:
    void finished();

private:
    std::unique_ptr<AnimationPlayerPrivate> d;
};

class AnimationPlayerControllerPrivate;

// Feeds queued gift animations to its player one at a time, while the player is visible; at most
// five wait, the oldest going first when there are more.
class AnimationPlayerController : public QObject
{
    Q_OBJECT

public:
    explicit AnimationPlayerController(QObject* parent = nullptr);
    ~AnimationPlayerController() override;

    // Made without a parent: the host's layout takes it. Null once destroyed.
    AnimationPlayer* player() const;
    void enqueue(const AnimationInfo& info);
    void clear();
    int pendingCount() const;

private:
    std::unique_ptr<AnimationPlayerControllerPrivate> d;
};

} // namespace ui::gifts
