/*
 * Ties the two-step verification section of the settings to the server: clicks in the section open
 * cards, the cards' signals become calls to the code service, and the service's answers close the
 * code card and update the section. The private object remembers which flow was started last,
 * because a success answer carries only the enabled flag and the number, not which flow led to it.
 * Section and cards are held through QPointer and tested before use, so a late answer finds null
 * instead of a deleted widget. A click alone does not switch the section's state; that comes from
 * the user info or a success answer.
 */
#include "ui/settings/TwoStepVerificationDialogController.h"

#include "core/Core.h"
#include "core/session/MyUserInfo.h"
#include "domain/session/OtpValidationRepository.h"
#include "domain/session/Phone.h"
#include "domain/session/PhoneValidationRepository.h"
#include "duzi/base/Reply.h"
#include "ui/settings/TwoStepVerificationPages.h"
#include "ui/settings/TwoStepVerificationSettings.h"
#include "ui/zez/MessageBoxes.h"
#include "ui/zez/ZezInfoMessage.h"

#include <QCoreApplication>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace ui::settings {

namespace {

// Null without a core, so each caller tests the result and sends nothing in that case. The shared
// pointer keeps the repository alive for the length of the call.
std::shared_ptr<brevont::domain::OtpValidationRepository> codeService()
{
    auto* core = core::Core::instance();
    return core ? core->otpValidationRepository() : nullptr;
}

// For labels only: requests to the service carry the number as it was before this formatting.
// Without a core or a phone repository the number is shown as it came.
QString phoneForDisplay(const QString& phone)
{
    auto* core = core::Core::instance();
    auto* numbers = core ? core->phoneValidationRepository() : nullptr;
    return numbers ? numbers->normalizedRegionalFormat(phone) : phone;
}

} // namespace

// A QObject, so that it can be the context of the connections, which then end with it. The public
// controller is its parent and deletes it, which is why a plain pointer to it is enough there.
class TwoStepVerificationDialogControllerPrivate : public QObject
{
public:
    explicit TwoStepVerificationDialogControllerPrivate(QObject* parent)
        : QObject(parent)
    {
    }

    void refresh();
    void showSection(bool enabled);
    void startPhoneFlow(TwoStepVerificationFlow started);
    void openCodePageFor(const QString& number);
    void startTurnOff();
    void showOverSection(zez::LayeredWidget* card);

    // The unformatted number from the user info or the last success answer. Turning off uses it,
    // both for the first request and for a resend.
    QString phone;
    // Written when a flow starts and read when the success answer arrives, to choose the
    // announcement.
    TwoStepVerificationFlow flow = TwoStepVerificationFlow::TurnOff;
    QPointer<TwoStepVerificationSettings> section;
    // The reply identifies the confirmation box and the function closes it. Empty while no box is
    // waiting for an answer.
    std::optional<std::pair<duzi::base::Reply<bool>*, std::function<void()>>> pendingConfirmation;
    QPointer<SetupOtp> codePage;
    QPointer<SetupPhone> phonePage;
};

void TwoStepVerificationDialogControllerPrivate::refresh()
{
    auto* core = core::Core::instance();
    core::MyUserInfo* me = core ? core->myUserInfo() : nullptr;
    if (!me)
        return;
    // Stored before showSection, which takes the number from this member and not from a parameter.
    phone = me->twoStepVerificationPhone();
    showSection(me->twoStepVerificationEnabled());
}

void TwoStepVerificationDialogControllerPrivate::showSection(bool enabled)
{
    if (!section)
        return;
    section->setPhoneNumber(phoneForDisplay(phone));
    section->setTwoStepVerificationEnabled(enabled);
}

// The cards arrive here without a parent. With no section to show them over, nothing else would
// free them, so the card is deleted and the QPointer that watches it turns null.
void TwoStepVerificationDialogControllerPrivate::showOverSection(zez::LayeredWidget* card)
{
    if (section)
        card->showOver(section);
    else
        delete card;
}

// Shared by setting up and changing the number: both send the same enable request, so the stored
// flow is what tells them apart when the answer comes.
void TwoStepVerificationDialogControllerPrivate::startPhoneFlow(TwoStepVerificationFlow started)
{
    flow = started;
    auto* page = new SetupPhone();
    phonePage = page;
    connect(page, &SetupPhone::accepted, this, [this](const QString& number) {
        // The code card is opened before the request goes out, so codePage is already set even if
        // an answer is delivered during the call.
        openCodePageFor(number);
        if (auto service = codeService())
            service->enableTwoFactorAuthentication(number);
    });
    showOverSection(page);
}

void TwoStepVerificationDialogControllerPrivate::openCodePageFor(const QString& number)
{
    auto* page = new SetupOtp();
    codePage = page;
    page->setPhoneNumber(phoneForDisplay(number));
    connect(page, &SetupOtp::accepted, this, [](const QString& code) {
        if (auto service = codeService())
            service->validateCode(code, false);
    });
    // The number this flow started with, whatever the section shows meanwhile.
    connect(page, &SetupOtp::resendRequested, this, [number] {
        // A resend is the enable request made once more.
        if (auto service = codeService())
            service->enableTwoFactorAuthentication(number);
    });
    showOverSection(page);
}

void TwoStepVerificationDialogControllerPrivate::startTurnOff()
{
    flow = TwoStepVerificationFlow::TurnOff;
    if (!section)
        return;
    // The box needs the section's window, hence the test for the section above.
    auto confirmation = zez::confirmTwoStepVerificationDisable(section->window());
    pendingConfirmation = confirmation;
    confirmation.first->subscribe(this, [this](duzi::base::Reply<bool>* reply) {
        // A box replaced by a newer one answers late; the newer one stays the one to close.
        if (pendingConfirmation && pendingConfirmation->first == reply)
            pendingConfirmation.reset();
        // A reply without a value counts as a no: the server is not asked for anything and no code
        // card opens.
        if (!reply->hasValue() || !reply->value())
            return;
        if (auto service = codeService())
            service->disableTwoFactorAuthentication(phone);
        auto* page = new SetupOtp();
        codePage = page;
        page->setPhoneNumber(phoneForDisplay(phone));
        connect(page, &SetupOtp::accepted, this, [](const QString& code) {
            if (auto service = codeService())
                service->validateCode(code, false);
        });
        connect(page, &SetupOtp::resendRequested, this, [this] {
            // The number is read at the click, not captured, so it follows a change of the stored
            // phone.
            if (auto service = codeService())
                service->disableTwoFactorAuthentication(phone);
        });
        showOverSection(page);
    });
}

TwoStepVerificationDialogController::TwoStepVerificationDialogController(QObject* parent)
    : QObject(parent)
    , d(new TwoStepVerificationDialogControllerPrivate(this))
{
    // The answers are connected only here, so the service has to exist by the time the controller
    // is built.
    if (auto service = codeService()) {
        using Codes = brevont::domain::OtpValidationRepository;
        connect(service.get(), &Codes::twoFactorAuthenticationStatusUpdateSucceeded, d,
            [this](bool enabled, const brevont::domain::Phone& reported) {
                // The code card goes first, so that the announcement does not open on top of it.
                if (d->codePage)
                    d->codePage->reject();
                d->phone = reported.value();
                // The page went with its section: nothing is left to announce over.
                if (!d->section)
                    return;
                const TwoStepVerificationFlow announcement = d->flow == TwoStepVerificationFlow::Setup
                    ? TwoStepVerificationFlow::Setup
                    : d->flow == TwoStepVerificationFlow::ChangePhone ? TwoStepVerificationFlow::ChangePhone
                                                                       : TwoStepVerificationFlow::TurnOff;
                d->showOverSection(new SetupFinished(announcement));
                // The section follows the flag the server reported, not the flow that was started.
                d->showSection(enabled);
            });
        connect(service.get(), &Codes::twoFactorAuthenticationStatusUpdateFailed, d, [this](const QString& error) {
            if (d->codePage)
                d->codePage->reject();
            if (!d->section)
                return;
            auto* message = new zez::ZezInfoMessage();
            message->setTitle(QCoreApplication::translate("General", "Oops! Something went wrong"));
            // Set as plain text: the server's words are never markup.
            message->setText(error);
            d->showOverSection(message);
        });
        // A refused code keeps the card open for another try, while a failed status update closes
        // it.
        connect(service.get(), &Codes::otpValidationFailed, d, [this](const QString& errorString) {
            if (!d->codePage)
                return;
            // An empty text and "invalid otp" become the translated sentence; another text, for
            // example "too many attempts", is shown as the server sent it.
            d->codePage->showError(errorString.isEmpty() || errorString == QLatin1String("invalid otp")
                    ? QCoreApplication::translate("General", "Invalid code. Try again.")
                    : errorString);
        });
    }
    d->section = new TwoStepVerificationSettings();
    // The section is the receiver: nothing writes into it once its page deleted it.
    connect(d->section, &TwoStepVerificationSettings::setupClicked, d,
        [this] { d->startPhoneFlow(TwoStepVerificationFlow::Setup); });
    connect(d->section, &TwoStepVerificationSettings::changeClicked, d,
        [this] { d->startPhoneFlow(TwoStepVerificationFlow::ChangePhone); });
    connect(d->section, &TwoStepVerificationSettings::turnOffClicked, d, [this] { d->startTurnOff(); });
    auto* core = core::Core::instance();
    if (core::MyUserInfo* me = core ? core->myUserInfo() : nullptr)
        connect(me, &core::MyUserInfo::changed, d->section.data(), [this] { d->refresh(); });
    // Fills the section from what is already known; later updates come through the changed signal.
    d->refresh();
}

TwoStepVerificationDialogController::~TwoStepVerificationDialogController() = default;

TwoStepVerificationSettings* TwoStepVerificationDialogController::widget() const
{
    return d->section;
}

void TwoStepVerificationDialogController::closeDialogs()
{
    if (d->pendingConfirmation) {
        // The function is moved out and the member emptied before the call, because closing the
        // box may answer its reply at once, and that subscriber tests and resets the same member.
        auto close = std::move(d->pendingConfirmation->second);
        d->pendingConfirmation.reset();
        if (close)
            close();
    }
    if (d->codePage)
        d->codePage->reject();
    if (d->phonePage)
        d->phonePage->reject();
}

} // namespace ui::settings
