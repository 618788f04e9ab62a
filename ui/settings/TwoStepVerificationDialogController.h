#pragma once

#include <QObject>

namespace ui::settings {

class TwoStepVerificationDialogControllerPrivate;
class TwoStepVerificationSettings;

// Runs the General page's two-step verification block: setting it up with a phone number,
// changing the number and turning it off, each over small cards asking for the number and the
// code the service sends to it.
class TwoStepVerificationDialogController : public QObject
{
    Q_OBJECT

public:
    explicit TwoStepVerificationDialogController(QObject* parent = nullptr);
    ~TwoStepVerificationDialogController() override;

    // Owned by the page that shows it; null once that page is gone.
    TwoStepVerificationSettings* widget() const;
    // When the settings close: the open confirmation, code and phone cards go.
    void closeDialogs();

private:
    TwoStepVerificationDialogControllerPrivate* d;
};

} // namespace ui::settings
