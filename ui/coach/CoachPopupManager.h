#pragma once

#include "ui/coach/CoachPopupAnchor.h"

#include <QObject>
#include <QVector>

#include <memory>
#include <optional>

class QWidget;

namespace brevont::domain {
class SettingsRepository;
} // namespace brevont::domain
namespace core {
class SessionState;
} // namespace core

namespace ui {

class CoachPopupManagerPrivate;

struct CoachPopupManagerServices
{
    brevont::domain::SettingsRepository* settings = nullptr;
    core::SessionState* sessionState = nullptr;
};

// Shows the coach pop-ups of one list, one at a time, keeps the card on its control while windows
// move, and remembers in the settings which hints were read.
class CoachPopupManager : public QObject
{
    Q_OBJECT

public:
    CoachPopupManager(QWidget* mainWindow, QObject* parent, CoachPopupManagerServices services);
    ~CoachPopupManager() override;

    // Hides the card on screen and takes the list as the new queue; shows its first unread entry whose
    // control still exists and is visible. A card waits while the user is busy (a card or a menu
    // open, a line being written, input less than the input pause ago) and gives way to a card or
    // menu that comes up, or to writing, coming again afterwards.
    void showCoachPopups(const QVector<CoachPopupInfo>& infos);
    // 3000 ms unless a test wants it shorter; 0 holds no card back for the input alone.
    void setInputPause(int milliseconds);
    // Hides the card on screen and drops the queue.
    void hideAll();
    void hideIfShown(core::CoachPopupType type);
    void retranslate();

    bool isMainWindowGroupRead() const;
    bool isRoomGroupRead() const;
    bool isImGroupRead() const;
    bool isRoomFirstBatchRead() const;
    bool isRoomSecondBatchRead() const;

    // The names the main widget's controller calls.
    void hide();
    void showSequence(const QVector<CoachPopupAnchor>& anchors);
    bool imGroupRead() const;
    bool roomBrowserGroupRead() const;
    bool roomGroupRead() const;
    bool roomFirstGroupRead() const;
    bool roomSecondGroupRead() const;

    // The card on screen and its hint.
    QWidget* popupWidget() const;
    std::optional<core::CoachPopupType> currentType() const;

private:
    std::unique_ptr<CoachPopupManagerPrivate> d;
};

} // namespace ui
