#pragma once

#include <QJsonArray>
#include <QMetaMethod>
#include <QString>

class QObject;

// The glue a back end without a web channel uses to offer a bridge object to page scripts: a
// script defining each bridge method in the page (calls become JSON messages to the host, answered
// through promises numbered per page), and the call of a bridge method from a message's params.
namespace ui::web {

// The page script defining window[bridgeName][methodName].
QString bridgeMethodScript(const QString& bridgeName, const QString& methodName);

// Calls the method with the params converted to its parameter types; the result as script text:
// empty for none or a wrong number of params, "true"/"false" for bool, bytes that are a JSON
// document wrapped in JSON.stringify, other bytes as text.
QString invokeBridgeMethod(QObject* target, const QMetaMethod& method, const QJsonArray& params);

QString boolText(bool value);

} // namespace ui::web
