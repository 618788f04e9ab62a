/*
 * Declares the state behind AuthSecretWidget: the back pointer, the child widgets and an error
 * popup that is watched rather than owned.
 */
#pragma once

#include "ui/auth/AuthSecretWidget.h"

#include <QObject>
#include <QPointer>

namespace diduda {
class FlatButton;
class LineEdit;
class PlainText;
} // namespace diduda

namespace ui::auth {

class ErrorPopupWidget;

class AuthSecretWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    void submit();
    void checkText();
    void restoreBorderColors();
    void closeErrorBubble();
    void retranslate();

    AuthSecretWidget* q = nullptr;
    // The guard turns null when the popup is destroyed, whoever does it, so test it before use;
    // the raw pointers below give no such sign.
    QPointer<ErrorPopupWidget> errorBubble;
    diduda::FlatButton* backButton = nullptr;
    diduda::PlainText* title = nullptr;
    diduda::PlainText* heading = nullptr;
    diduda::PlainText* intro = nullptr;
    diduda::PlainText* questionCaption = nullptr;
    diduda::PlainText* question = nullptr;
    diduda::LineEdit* answer = nullptr;
    diduda::FlatButton* submitButton = nullptr;
    diduda::FlatButton* supportLink = nullptr;
};

} // namespace ui::auth
