#pragma once

#include "platform/idle/IdleTimeSource.h"

#include <QByteArray>
#include <memory>

namespace brevont::platform {

class XssIdleTimeSourcePrivate;

// Idle time from the X server's MIT-SCREEN-SAVER extension, over a connection of its own
// (so it works whatever Qt platform plugin runs the program). GUI thread only.
class XssIdleTimeSource : public IdleTimeSource
{
public:
    // An empty name means the DISPLAY environment variable.
    explicit XssIdleTimeSource(const QByteArray& displayName = QByteArray());
    ~XssIdleTimeSource() override;

    XssIdleTimeSource(const XssIdleTimeSource&) = delete;
    XssIdleTimeSource& operator=(const XssIdleTimeSource&) = delete;

    // True when the display opened and offers the extension.
    bool isAvailable() const;
    std::optional<quint32> idleSeconds() override;

private:
    std::unique_ptr<XssIdleTimeSourcePrivate> d;
};

} // namespace brevont::platform
