#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QVector>

#include <memory>

class QWidget;

namespace core {
class IZul;
} // namespace core
namespace core::chatlog {
class CommonChatlog;
} // namespace core::chatlog

namespace ui::im {

class GiftAnimationPlayerControllerPrivate;

// Plays the animation of each live gift added to a conversation's chat log, once, over the chat
// log; the set of gifts already animated is kept by the caller across bindings.
class GiftAnimationPlayerController : public QObject
{
    Q_OBJECT

public:
    explicit GiftAnimationPlayerController(QObject* parent = nullptr);
    ~GiftAnimationPlayerController() override;

    // The transparent layer laid over the chat log; null once gone.
    QWidget* widget() const;
    void setPlayedGiftMessageIds(const QVector<int>& ids);
    QVector<int> playedGiftMessageIds() const;
    void setPeer(QSharedPointer<core::IZul> peer);
    void setChatlog(std::shared_ptr<core::chatlog::CommonChatlog> chatlog);
    void unbind();
    // Animations handed to the player and not yet started.
    int pendingCount() const;

private:
    std::unique_ptr<GiftAnimationPlayerControllerPrivate> d;
};

} // namespace ui::im
