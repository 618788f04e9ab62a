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

    static CoachPopupManagerServices fromCore();
};

// Shows the coach pop-ups of one list, one at a time, and remembers which kinds were read.
class CoachPopupManager : public QObject
{
    Q_OBJECT

public:
    CoachPopupManager(QWidget* mainWindow, QObject* parent,
        CoachPopupManagerServices services = CoachPopupManagerServices::fromCore());
    ~CoachPopupManager() override;

    // Hides the pop-up on screen and drops the pending ones.
    void hide();
    // Replaces the pending list and shows its first unread kind whose anchor widget is visible.
    void showSequence(const QVector<CoachPopupAnchor>& anchors);
    void retranslate();

    bool imGroupRead() const;
    bool roomBrowserGroupRead() const;
    bool roomGroupRead() const;
    bool roomFirstGroupRead() const;
    bool roomSecondGroupRead() const;

    // The card on screen and its kind.
    QWidget* popupWidget() const;
    std::optional<core::CoachPopupType> currentType() const;

signals:
    void coachPopupHided(core::CoachPopupType type);

private:
    std::unique_ptr<CoachPopupManagerPrivate> d;
};

} // namespace ui
