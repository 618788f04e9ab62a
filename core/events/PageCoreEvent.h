#pragma once

#include <QEvent>

class QWebEnginePage;

namespace core::events {

// Base of the application events that come from embedded web pages. The page is not owned and is
// null when the request did not come from a page (deep links).
class PageCoreEvent : public QEvent
{
public:
    PageCoreEvent(QWebEnginePage* page, QEvent::Type type);
    ~PageCoreEvent() override;

    QWebEnginePage* page() const { return page_; }

private:
    QWebEnginePage* page_;
};

} // namespace core::events
