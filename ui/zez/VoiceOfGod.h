#pragma once

#include <QObject>

#include <memory>

class QWidget;

namespace brevont::domain {
class VoiceOfGodInteractor;
} // namespace brevont::domain
namespace core {
class SessionState;
} // namespace core

namespace ui::zez {

class VoiceOfGodPrivate;

// Shows the server's pushed messages: a message as an information card over the main window (the
// sign-in window while signed out), a message with buttons as a card with one button per link.
// Links open in the system browser, http and https only. Pages meant for the client itself are
// logged (without their query) and dropped until the client has a web view.
class VoiceOfGod : public QObject
{
    Q_OBJECT

public:
    VoiceOfGod(brevont::domain::VoiceOfGodInteractor* interactor, core::SessionState* sessionState);
    ~VoiceOfGod() override;

    void setAuthWindow(QWidget* window);
    void setMainWindow(QWidget* window);

    // The window messages go over now.
    QWidget* messageHost() const;

signals:
    void logoutRequested();

private:
    std::unique_ptr<VoiceOfGodPrivate> d;
};

} // namespace ui::zez
