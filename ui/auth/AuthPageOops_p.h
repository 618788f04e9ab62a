/*
 * Holds the failed sign-in page's widget pointers out of its public header, together with the
 * routine that refills the fixed texts; the page owns the widgets as their parent.
 */
#pragma once

#include <QObject>

class QLabel;

namespace diduda {
class FlatButton;
class PlainText;
} // namespace diduda

namespace ui::auth {

class AuthPageOops;

class AuthPageOopsPrivate : public QObject
{
    Q_OBJECT

public:
    explicit AuthPageOopsPrivate(AuthPageOops* q);

    void retranslate();

    AuthPageOops* q = nullptr;
    diduda::FlatButton* backButton = nullptr;
    diduda::PlainText* title = nullptr;
    diduda::PlainText* message = nullptr;
    QLabel* websiteLine = nullptr;
    diduda::FlatButton* retryButton = nullptr;
};

} // namespace ui::auth
