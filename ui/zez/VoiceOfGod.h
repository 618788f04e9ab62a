#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QSize;
class QUrl;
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
// They are no hints: each shows as it comes, whatever the user is doing, stacked over the earlier
// ones; while no window is shown to go over, they wait for one. Only the client's own update
// message waits for the user to pause.
// Links open in the system browser, http and https only. Pages meant for the client itself (a
// page to open, an embedded button, the upgrade offer) go to the page opener the shell sets (a
// web overlay over the window), hidden-browser pages to the hidden-page opener, slider pages to the
// slider-page opener; without one they are logged without their query and dropped.
class VoiceOfGod : public QObject
{
    Q_OBJECT

public:
    VoiceOfGod(brevont::domain::VoiceOfGodInteractor* interactor, core::SessionState* sessionState);
    ~VoiceOfGod() override;

    void setAuthWindow(QWidget* window);
    void setMainWindow(QWidget* window);
    // Opens a web page over the host window.
    using PageOpener = std::function<void(const QUrl& url, QWidget* host)>;
    void setPageOpener(PageOpener opener);
    // Loads a page that is never shown (the server's hidden-browser requests); web pages only.
    using HiddenPageOpener = std::function<void(const QUrl& url)>;
    void setHiddenPageOpener(HiddenPageOpener opener);
    // Shows a page in a slider of about the preferred size and returns the slider (closed with the
    // other notifications); web pages only.
    using SliderPageOpener = std::function<QWidget*(const QUrl& url, const QSize& preferredSize)>;
    void setSliderPageOpener(SliderPageOpener opener);

    // The window messages go over now.
    QWidget* messageHost() const;

signals:
    void logoutRequested();

private:
    std::unique_ptr<VoiceOfGodPrivate> d;
};

} // namespace ui::zez
