#pragma once

#include <QObject>
#include <QSharedPointer>

#include <functional>
#include <memory>

namespace core::rooms {
class WaitingList;
}

namespace ui::rooms {

class MicButtonPopup;
class MicButtonPopupControllerPrivate;

// Owns the microphone-queue balloon: its texts follow the room's queue and the signed-in user's
// place in it; its button becomes a join or a leave request.
class MicButtonPopupController : public QObject
{
    Q_OBJECT

public:
    explicit MicButtonPopupController(
        QSharedPointer<core::rooms::WaitingList> waitingList, QObject* parent = nullptr);
    ~MicButtonPopupController() override;

    void showAt(const QPoint& anchor);
    void startHideTimer();
    void hide();
    void setApprovalMode(bool approvalMode);

    // The balloon once shown (null before).
    MicButtonPopup* popup() const;
    // Where the signed-in user's id comes from; the session's own user unless replaced.
    void setUserIdSource(std::function<int()> source);

signals:
    void joinWaitingListButtonClicked();
    void leaveWaitingListButtonClicked();

private:
    std::unique_ptr<MicButtonPopupControllerPrivate> d;
};

// The English ordinal of a queue position: 1st, 2nd, 3rd, 4th, 11th, 21st, 111th.
QString queueOrdinal(int position);

} // namespace ui::rooms
