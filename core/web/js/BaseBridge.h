#pragma once

#include <QObject>
#include <QPointer>

class QWebEnginePage;

namespace core::web::js {

// The object a web page's script calls into. It only logs the calls and turns them into notifier
// signals or application events; the hosting page is written by the web-channel wrapper of the
// engine module, and stays null under back ends without one.
class BaseBridge : public QObject
{
    Q_OBJECT

public:
    explicit BaseBridge(QObject* parent = nullptr);
    ~BaseBridge() override;

    virtual void setPage(QWebEnginePage* page);
    // Null once a watched page is gone, even when nobody unset it.
    virtual QWebEnginePage* page() const;

    // For code that sees the page's whole type (the engine module): sets the page and watches it.
    template <typename EnginePage> void attachPage(EnginePage* page)
    {
        setPage(page);
        pageWatch_ = page;
        watched_ = page != nullptr;
    }

private:
    QWebEnginePage* page_ = nullptr;
    QPointer<QObject> pageWatch_;
    bool watched_ = false;
};

} // namespace core::web::js
