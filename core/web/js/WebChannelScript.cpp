#include "core/web/js/WebChannelScript.h"

#include <QFile>
#include <QWebChannel>

#include <stdexcept>

namespace core::web::js {

WebChannelScript createWebChannelScript(const QList<BootstrapEntry>& entries, const QString& scriptName)
{
    QString declarations;
    QString bindings;
    for (const BootstrapEntry& entry : entries) {
        declarations += QStringLiteral("var %1 = null;").arg(entry.first);
        // An initial code that throws is shown, and the next entries still bind.
        bindings += QStringLiteral("%1 = channel.objects.%1 || {}; try {%2} catch (err) {alert(err);};")
                        .arg(entry.first, entry.second);
    }
    // Reading the channel's meta-object keeps its library, whose resources hold the client script,
    // among those the program loads (the linker drops libraries nothing refers to).
    const bool channelLinked = QWebChannel::staticMetaObject.className() != nullptr;
    QFile library(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    if (!channelLinked || !library.open(QIODevice::ReadOnly))
        throw std::logic_error("Cannot be true.. No qwebchannel.js?");
    WebChannelScript script;
    script.name = scriptName;
    script.sourceCode = QString::fromUtf8(library.readAll()) + declarations
        + QStringLiteral("new QWebChannel(qt.webChannelTransport, function(channel)") + QStringLiteral("{ ")
        + bindings + QStringLiteral("});");
    return script;
}

} // namespace core::web::js
