#include "ui/web/BrowserPageWindow.h"

#include "diduda/DefaultWindowContainer.h"
#include "diduda/WindowPlacement.h"
#include "ui/helpers/Dpi.h"
#include "ui/helpers/WindowFront.h"
#include "ui/web/WebView.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QShortcut>

namespace ui::widgets::web {

WebView* showBrowserPage(const QUrl& url)
{
    static QPointer<diduda::DefaultWindowContainer> window;
    static QPointer<WebView> view;
    if (!window) {
        // The system's frame, or without a window manager the stand-in title bar with its close
        // button: nothing else would close the window there.
        window = new diduda::DefaultWindowContainer;
        window->setObjectName(QStringLiteral("BrowserPageWindow"));
        window->setAttribute(Qt::WA_DeleteOnClose);
        // Mode 0: the page alone, its links and forms followed as in a browser.
        view = new WebView(window, 0, QStringLiteral("BrowserPageView"));
        window->setWidget(view);
        // As a browser's window would, whatever in the page has the focus.
        auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
        escape->setContext(Qt::WindowShortcut);
        QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
        QSize size = helpers::dpiScaledSize(QSize(720, 560));
        // Wholly on the screen, with room for the window's frame.
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
        window->resize(size);
        // Over the window the user asked from, as a browser brought up by it would come.
        diduda::placeOnOwner(window, QApplication::activeWindow());
    }
    window->setWindowTitle(url.toString(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo));
    view->load(url);
    window->show();
    helpers::bringWindowToFront(window);
    return view;
}

} // namespace ui::widgets::web
