/*
 * Keeps the page number and the child pointers behind AuthWidget.
 */
#pragma once

#include "ui/auth/AuthWidget.h"

#include <QObject>

class QStackedWidget;
class QSvgRenderer;

namespace ui::auth {

class AuthWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    // Parented to q yet owned by q's unique_ptr, which deletes it before q clears its children, so
    // it is freed once.
    explicit AuthWidgetPrivate(AuthWidget* q)
        : QObject(q)
        , q(q)
    {
    }

    AuthWidget* q = nullptr;
    int page = 0;
    QSvgRenderer* background = nullptr;
    QStackedWidget* stack = nullptr;
    QWidget* signInPages = nullptr;
    QWidget* loadingPage = nullptr;
};

} // namespace ui::auth
