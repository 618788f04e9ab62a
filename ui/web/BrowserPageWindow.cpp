#include "ui/web/BrowserPageWindow.h"

#include "ui/helpers/Dpi.h"
#include "ui/helpers/WindowFront.h"
#include "ui/web/WebView.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

namespace ui::widgets::web {

WebView* showBrowserPage(const QUrl& url)
{
    static QPointer<WebView> window;
    if (!window) {
        // Mode 0: the page alone, its links and forms followed as in a browser.
        window = new WebView(nullptr, 0, QStringLiteral("BrowserPageWindow"));
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->resize(helpers::dpiScaledSize(QSize(720, 560)));
        // In the middle of the screen, wholly on it.
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect frame(QPoint(), window->size());
            frame.moveCenter(screen->availableGeometry().center());
            window->move(frame.topLeft());
        }
    }
    window->setWindowTitle(url.toString(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo));
    window->load(url);
    window->show();
    helpers::bringWindowToFront(window);
    return window;
}

} // namespace ui::widgets::web
