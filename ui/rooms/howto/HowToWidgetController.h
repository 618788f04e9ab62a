#pragma once

#include <QObject>
#include <QSharedPointer>

#include <functional>
#include <memory>

class QWidget;

namespace brevont::domain {
class SettingsRepository;
} // namespace brevont::domain
namespace core::rooms {
class Session;
} // namespace core::rooms

namespace ui::rooms {

class HowToWidgetControllerPrivate;

// The room's video walkthrough: once ever by itself, a while after the room window asks for it and
// only while the room is in view (else when it next comes to the front); on demand at any time.
class HowToWidgetController : public QObject
{
    Q_OBJECT

public:
    HowToWidgetController(
        brevont::domain::SettingsRepository* settings, const QSharedPointer<core::rooms::Session>& session);
    ~HowToWidgetController() override;

    void scheduleHowTo(QWidget* roomWidget);
    void showPendingHowTo(QWidget* roomWidget);
    void showHowTo(QWidget* roomWidget);
    // Shows the walkthrough over the room now and returns it.
    QWidget* showHowToCard(QWidget* roomWidget);
    bool isHowToPending() const;
    // True from scheduleHowTo() until its delayed check has run.
    bool isHowToScheduled() const;

    // 20000 ms unless a test wants it shorter.
    void setDelay(int milliseconds);
    // Nor does it open while the user works in the program (see ui::zez::UserAttention): it
    // waits for every line being written to be sent and for the delay, or this pause if longer,
    // without a key, a click, a wheel turn or a pointer move (3000 ms unless a test wants it
    // shorter), so that no click aimed at the room lands on it.
    void setInputPause(int milliseconds);
    // The room's other hints come first: while this says one is on screen the walkthrough waits,
    // and opens once they are gone (the room still in view). Nor does it open under a held mouse
    // button, whose release would land on it, nor over a card or an open menu.
    void setOtherHintOnScreen(std::function<bool()> onScreen);

private:
    std::unique_ptr<HowToWidgetControllerPrivate> d;
};

} // namespace ui::rooms
