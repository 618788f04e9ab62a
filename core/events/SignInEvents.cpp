#include "core/events/SignInEvents.h"

namespace core::events {

AutologinToken::AutologinToken(const QString& token)
    : QEvent(kType)
    , token_(token)
{
}

AutologinToken::~AutologinToken() = default;

ShowRegistrationPage::ShowRegistrationPage(const QString& actionSource, const QString& browserType)
    : QEvent(ShowRegistrationPage::kType)
    , actionSource_(actionSource)
    , browserType_(browserType)
{
}

ShowRegistrationPage::~ShowRegistrationPage() = default;

} // namespace core::events
