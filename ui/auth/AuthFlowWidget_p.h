/*
 * State and child widgets of the footer; signUpLook chooses which texts retranslate() writes, and
 * onLinkActivated() turns link words into signals of q.
 */
#pragma once

#include <QObject>

namespace diduda {
class PlainText;
}

namespace ui::auth::helpers {
class AuthButton;
}

namespace ui::auth {

class AuthFlowWidget;

class AuthFlowWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    explicit AuthFlowWidgetPrivate(AuthFlowWidget* q);

    void retranslate();
    void onLinkActivated(const QString& link);

    bool signUpLook = false;
    diduda::PlainText* legalText = nullptr;
    helpers::AuthButton* button = nullptr;
    AuthFlowWidget* q = nullptr;
};

} // namespace ui::auth
