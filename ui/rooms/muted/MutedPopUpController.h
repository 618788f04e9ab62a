#pragma once

#include <QObject>
#include <QSharedPointer>

#include <memory>

class QWidget;

namespace core::rooms {
class Session;
} // namespace core::rooms

namespace ui::rooms {

class MutedPopUp;
class MutedPopUpControllerPrivate;

// Tells the user once per room window that the room's speaker starts muted, under a control of the
// room's top panel, when the settings ask for both the muting and the notice.
class MutedPopUpController : public QObject
{
    Q_OBJECT

public:
    explicit MutedPopUpController(QSharedPointer<core::rooms::Session> session);
    ~MutedPopUpController() override;

    void show(QWidget* parent, QWidget* anchor);

    // The pop-up while it exists.
    MutedPopUp* popUp() const;
    // Shown and not closed yet; it may be hidden for a while with its room window.
    bool isOpen() const;

signals:
    void chatroomSettingsRequested();
    // The pop-up was closed for good: the room's next hint may come.
    void popUpClosed();

private:
    std::unique_ptr<MutedPopUpControllerPrivate> d;
};

} // namespace ui::rooms
