#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QWebEnginePage;

namespace core::web::js {

// Publishes one bridge object on a page's web channel and takes it off again. Gone with its
// owner, it takes the object off its page first, so no bridge keeps a page that is going away.
// The module links nothing of the program: the bridge hears of its page through `pageChanged`.
class BridgeWrapper : public QObject
{
public:
    BridgeWrapper(QObject* bridge, QObject* parent, std::function<void(QWebEnginePage*)> pageChanged = {});
    ~BridgeWrapper() override;

    // Registers the object under `name` on the page's channel (made on the page when it has none),
    // unless it is registered there already or the object is gone.
    void registerOn(QWebEnginePage* page, const QString& name);
    // Takes the object off the page it was registered on and tells the bridge it has no page.
    void unregister();

    QObject* bridge() const { return bridge_; }
    QWebEnginePage* page() const { return page_; }

private:
    QPointer<QObject> bridge_;
    QPointer<QWebEnginePage> page_;
    std::function<void(QWebEnginePage*)> pageChanged_;
};

} // namespace core::web::js
