/*
 * Holds the state behind the not-registered page: the method, the identifier and plain pointers to
 * widgets that the page owns as its children. retranslate() turns the first two into text and
 * expects every widget pointer to be set.
 */
#pragma once

#include "ui/auth/AuthPageLoginEmptyState.h"

#include <QObject>
#include <QString>

namespace diduda {
class FlatButton;
class PlainText;
} // namespace diduda

namespace ui::auth {

namespace helpers {
class AuthButton;
} // namespace helpers

class AuthPageLoginEmptyStatePrivate : public QObject
{
    Q_OBJECT

public:
    void retranslate();

    int method = 0;
    QString identifier;
    AuthPageLoginEmptyState* q = nullptr;
    diduda::FlatButton* backButton = nullptr;
    diduda::PlainText* header = nullptr;
    diduda::PlainText* title = nullptr;
    diduda::PlainText* message = nullptr;
    diduda::PlainText* hint = nullptr;
    helpers::AuthButton* continueButton = nullptr;
    helpers::AuthButton* backToMethodsButton = nullptr;
};

} // namespace ui::auth
