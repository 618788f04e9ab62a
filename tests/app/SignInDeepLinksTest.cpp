/*
 * Sends sign-in links through sendSignInDeepLink and checks both its return value and the event
 * that reaches the bus. A recorder subscribed to the bus turns each event it knows into one line
 * of text, and a table compares those lines with the expected ones. The bus has to be set up
 * before the recorder subscribes and torn down after it has unsubscribed.
 */
#include "app/SignInServices.h"

#include "core/events/Bus.h"
#include "core/events/SignInEvents.h"

#include <QEvent>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Takes every event the bus delivers and keeps what it carried.
class SignInEventRecorder : public QObject
{
public:
    bool event(QEvent* e) override
    {
        using namespace core::events;
        switch (int(e->type())) {
        case FacebookRedirect::kType:
            // The leading number is plain text written here to tell the event kinds apart; the
            // table repeats it in its expected strings.
            received << QStringLiteral("2018 ") + static_cast<FacebookRedirect*>(e)->url().toString();
            return true;
        case AppleRedirect::kType:
            received << QStringLiteral("2019 ") + static_cast<AppleRedirect*>(e)->url().toString();
            return true;
        case CustomToken::kType:
            received << QStringLiteral("2020 ") + static_cast<CustomToken*>(e)->url().toString();
            return true;
        case AutologinToken::kType:
            received << QStringLiteral("2106 %1").arg(static_cast<AutologinToken*>(e)->token());
            return true;
        case ShowRegistrationPage::kType: {
            auto* page = static_cast<ShowRegistrationPage*>(e);
            received << QStringLiteral("2323 %1 %2").arg(page->actionSource(), page->browserType());
            return true;
        }
        default:
            // Events of other types go on to QObject, which needs them for its own work such as
            // deferred deletion.
            return QObject::event(e);
        }
    }
    QStringList received;
};

TEST(SignInDeepLinks, EachWordBecomesItsBusEvent)
{
    core::events::Bus::init();
    {
        // The inner block makes the recorder end before the bus is torn down.
        SignInEventRecorder recorder;
        core::events::Bus::subscribe(&recorder);
        struct Row
        {
            const char* link;
            bool signedIn;
            bool handled;
            const char* event; // empty: nothing sent
        };
        // Handled and sent are separate results: a login link while signed in is handled yet sends
        // nothing, while the home link is not handled at all. An unrecognised browserType such as
        // odd still sends the event, with unknown in its place.
        const Row rows[] = {
            { "brevont://apple_redirect/?code=C&id_token=T&state=S", false, true,
                "2019 brevont://apple_redirect/?code=C&id_token=T&state=S" },
            { "brevont://facebook_redirect/?#access_token=A&state=S", false, true,
                "2018 brevont://facebook_redirect/?#access_token=A&state=S" },
            { "brevont://ctk?uid=7&token=K", false, true, "2020 brevont://ctk?uid=7&token=K" },
            { "brevont://login/TOKEN1", false, true, "2106 TOKEN1" },
            { "brevont:login/TOKEN2", false, true, "2106 TOKEN2" },
            { "brevont://login/TOKEN3", true, true, "" },
            { "brevont://register?actionSource=banner&browserType=embedded", false, true,
                "2323 banner embedded" },
            { "brevont://register?actionSource=x&browserType=odd", false, true, "2323 x unknown" },
            { "brevont://home", false, false, "" },
        };
        for (const Row& row : rows) {
            SCOPED_TRACE(row.link);
            recorder.received.clear();
            const bool signedIn = row.signedIn;
            EXPECT_EQ(sendSignInDeepLink(QUrl(QLatin1String(row.link)), [signedIn] { return signedIn; }),
                row.handled);
            const QString expected = QLatin1String(row.event);
            // No event loop runs between the call and this comparison, so the event has to be
            // delivered during the call. Comparing whole lists also catches a second, unwanted
            // event.
            EXPECT_EQ(recorder.received, expected.isEmpty() ? QStringList() : QStringList { expected });
        }
        core::events::Bus::unsubscribe(&recorder);
    }
    core::events::Bus::teardown();
}

} // namespace
