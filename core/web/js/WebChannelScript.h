#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace core::web::js {

// Object name under which a bridge is published on the page's channel, and the code run once it
// is bound (may be empty).
using BootstrapEntry = QPair<QString, QString>;

// The page script that binds the published bridges to page variables. The engine module makes a
// script of it run at document ready in the main world (id 0); this side stays engine-free.
struct WebChannelScript
{
    QString name;
    QString sourceCode;
};

// Throws std::logic_error when the web-channel client library is not compiled in.
WebChannelScript createWebChannelScript(const QList<BootstrapEntry>& entries, const QString& scriptName);

} // namespace core::web::js
