/*
 * Adds one POST route that maps the last part of the path to a call on the service and sends the
 * result back as a line of text. Each branch leaves its result in one string, and an empty string
 * after the branches means 404, so a new word must set a text to succeed.
 */
#include "sim/core/SignInControlRoute.h"

#include "sim/core/AuthKitService.h"
#include "sim/core/SimService.h"

#include <QString>

#include <httplib.h>

namespace sim {

void installSignInControlRoute(httplib::Server& server, SimService& service)
{
    // The handler keeps a reference to the service, which must outlive the server. Digits are in
    // the pattern because of "2fa-timeout".
    server.Post(R"(/sim/control/signin/([a-z0-9-]+))",
        [&service](const httplib::Request& req, httplib::Response& res) {
            const std::string word = req.matches[1].str();
            // An absent parameter reads as an empty string, the same as one given without a value.
            const auto param
                = [&req](const char* key) { return QString::fromStdString(req.get_param_value(key)); };
            QString answer;
            if (word == "otp-refuse") {
                service.refuseNextCodeRequest();
                answer = QStringLiteral("ok");
            } else if (word == "otp-expire") {
                // Only "0" ends the expiry; an absent or different value starts it.
                service.setCodesExpired(param("on") != QLatin1String("0"));
                answer = QStringLiteral("ok");
            } else if (word == "otl") {
                answer = service.mintOtlToken(param("nickname"));
            } else if (word == "ctk") {
                const QString email = param("email");
                answer = email.isEmpty()
                    ? QString()
                    : service.authKit().mintCustomToken(QStringLiteral("email"), email, email);
            } else if (word == "code") {
                // When both parameters are present, the nickname wins and the address is ignored.
                answer = req.has_param("nickname") ? service.pendingTwoStepCode(param("nickname"))
                                                   : service.pendingCode(param("address"));
            } else if (word == "two-step") {
                // An empty or absent phone switches it off.
                if (service.requireTwoStep(param("nickname"), param("phone")))
                    answer = QStringLiteral("ok");
            } else if (word == "2fa-timeout") {
                // The result counts challenges, so a nickname with none waiting ends in the 404
                // below.
                if (service.timeOutTwoStep(param("nickname")) > 0)
                    answer = QStringLiteral("ok");
            } else {
                res.status = 400;
                res.set_content("unknown word\n", "text/plain");
                return;
            }
            if (answer.isEmpty()) {
                res.status = 404;
                res.set_content("nothing to hand out\n", "text/plain");
                return;
            }
            res.set_content((answer + QLatin1Char('\n')).toStdString(), "text/plain");
        });
}

} // namespace sim
