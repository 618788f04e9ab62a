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
        QSize size = helpers::dpiScaledSize(QSize(720, 560));
        // In the middle of the screen, wholly on it (with room for the window's frame).
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect available = screen->availableGeometry();
            size = size.boundedTo(available.size() * 9 / 10);
            QRect frame(QPoint(), size);
            frame.moveCenter(available.center());
            window->move(frame.topLeft());
        }
        window->resize(size);
    }
    window->setWindowTitle(url.toString(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo));
    window->load(url);
    window->show();
    helpers::bringWindowToFront(window);
    return window;
}

} // namespace ui::widgets::web
