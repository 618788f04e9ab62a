#pragma once

#include "domain/settings/ChatlogImageBlurPolicy.h"

#include <QMetaType>
#include <QWidget>

#include <memory>

namespace ui::settings {

class MessagingPagePrivate;

// "MESSAGING": whether a double click opens a conversation in its own window, and which received
// images are blurred. Setters only show a value; the signals report the user's clicks.
class MessagingPage : public QWidget
{
    Q_OBJECT

public:
    MessagingPage();
    ~MessagingPage() override;

    void setOpenImInNewWindowByDoubleClick(bool enabled);
    // A value without a radio button changes nothing.
    void setChatlogImageBlurPolicy(brevont::domain::ChatlogImageBlurPolicy policy);

signals:
    void openImInNewWindowByDoubleClickChanged(bool enabled);
    void chatlogImageBlurPolicyChanged(brevont::domain::ChatlogImageBlurPolicy policy);

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<MessagingPagePrivate> d;
};

} // namespace ui::settings

Q_DECLARE_METATYPE(brevont::domain::ChatlogImageBlurPolicy)
