#pragma once

#include <QObject>
#include <QSharedPointer>

#include <memory>

class QWidget;

namespace core::rooms {
class Session;
} // namespace core::rooms

namespace ui {

class FollowToMentionPopupControllerPrivate;

// The pop-up over the edit box that asks a plain member to follow the room before mentioning
// people in it.
class FollowToMentionPopupController : public QObject
{
    Q_OBJECT

public:
    FollowToMentionPopupController(QSharedPointer<core::rooms::Session> session, QObject* parent = nullptr);
    ~FollowToMentionPopupController() override;

    // The user does not follow the room, has an own member entry of level 0, and the room is not
    // a transient private room.
    bool isFollowRequired() const;
    // Over the anchor (the edit box); without one, in the middle of the active window.
    void show(QWidget* anchor);
    void hide();
    // The pop-up while it is shown, else null.
    QWidget* popup() const;

signals:
    void followButtonClicked();

private:
    // Shows, raises and sizes the pop-up, then puts it above the editor inside the window.
    void place();
    std::unique_ptr<FollowToMentionPopupControllerPrivate> d;
};

} // namespace ui
