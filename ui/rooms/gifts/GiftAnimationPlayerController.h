#pragma once

#include <QObject>
#include <QSharedPointer>

#include <memory>

class QWidget;

namespace core::rooms {
class Session;
} // namespace core::rooms

namespace ui::rooms {

class GiftAnimationPlayerControllerPrivate;

// Plays the gifts given in one room (to a member or to the whole room) over its chat: a
// mouse-transparent container that takes the animation player on the first such gift.
class GiftAnimationPlayerController : public QObject
{
    Q_OBJECT

public:
    GiftAnimationPlayerController(QSharedPointer<core::rooms::Session> session, QObject* parent = nullptr);
    ~GiftAnimationPlayerController() override;

    // The container; null once destroyed.
    QWidget* widget() const;

private:
    std::unique_ptr<GiftAnimationPlayerControllerPrivate> d;
};

} // namespace ui::rooms
