/*
 * Joins page scripts to the methods of a Qt object in two halves. bridgeMethodScript fills a
 * JavaScript template that turns a page call into a numbered message, and invokeBridgeMethod runs
 * the method named by the caller through Qt's meta-object system and gives its result as script
 * text.
 */
#include "ui/web/BridgeMethodGlue.h"

#include <QDebug>
#include <QJsonDocument>
#include <QObject>
#include <QVariant>

#include <vector>

namespace ui::web {

namespace {

// All methods share window._rpc, so numbers are unique across bridges in a page: the first call
// gets id 1, the next 2. The resolve and reject functions wait under that id for the answer.
const char kBridgeMethodTemplate[]
    = "(function() { var name = '%name%'; var bridge = '%bridge_name%';var RPC = window._rpc = (window._rpc "
      "|| {nextSeq: 1});if (!window[bridge]) window[bridge] = new Object();window[bridge][name] = function() "
      "{var seq = RPC.nextSeq++;var promise = new Promise(function(resolve, reject) {RPC[seq] = {resolve: "
      "resolve,reject: reject,};});window.external.invoke(JSON.stringify({id: seq,method: name,params: "
      "Array.prototype.slice.call(arguments),}));return promise;}})()";

// QMetaMethod::invoke takes at most ten arguments.
constexpr int kBridgeMaxArguments = 10;

} // namespace

QString bridgeMethodScript(const QString& bridgeName, const QString& methodName)
{
    QString script = QString::fromLatin1(kBridgeMethodTemplate);
    script.replace(QLatin1String("%name%"), methodName, Qt::CaseSensitive);
    script.replace(QLatin1String("%bridge_name%"), bridgeName, Qt::CaseSensitive);
    return script;
}

QString invokeBridgeMethod(QObject* target, const QMetaMethod& method, const QJsonArray& params)
{
    if (!target || params.size() != method.parameterCount())
        return QString();
    // The converted values live here while the call reads them through the generic arguments.
    std::vector<QVariant> values;
    std::vector<QByteArray> typeNames;
    // The arguments point into these vectors, so they must not reallocate while being filled.
    // Reserving the maximum up front keeps the earlier pointers valid.
    values.reserve(kBridgeMaxArguments);
    typeNames.reserve(kBridgeMaxArguments);
    QGenericArgument arguments[kBridgeMaxArguments];
    for (int i = 0; i < params.size() && i < kBridgeMaxArguments; ++i) {
        QVariant value = params.at(i).toVariant();
        // JSON numbers arrive as general numeric types, while invoke needs each argument's type
        // name to match the parameter.
        value.convert(method.parameterType(i));
        values.push_back(value);
        typeNames.push_back(QByteArray(values.back().typeName()));
        arguments[i] = QGenericArgument(typeNames.back().constData(), values.back().constData());
    }
    const int returnType = method.returnType();
    if (returnType == QMetaType::Void || returnType == QMetaType::UnknownType) {
        // Arguments not filled above have no name and end the list. The direct connection runs the
        // method before invoke returns, so a result is ready to read.
        method.invoke(target, Qt::DirectConnection, arguments[0], arguments[1], arguments[2], arguments[3],
            arguments[4], arguments[5], arguments[6], arguments[7], arguments[8], arguments[9]);
        return QString();
    }
    if (returnType == QMetaType::Bool) {
        bool result = false;
        method.invoke(target, Qt::DirectConnection, Q_RETURN_ARG(bool, result), arguments[0], arguments[1],
            arguments[2], arguments[3], arguments[4], arguments[5], arguments[6], arguments[7], arguments[8],
            arguments[9]);
        return boolText(result);
    }
    if (returnType == QMetaType::QByteArray) {
        QByteArray result;
        method.invoke(target, Qt::DirectConnection, Q_RETURN_ARG(QByteArray, result), arguments[0], arguments[1],
            arguments[2], arguments[3], arguments[4], arguments[5], arguments[6], arguments[7], arguments[8],
            arguments[9]);
        const QString text = QString::fromUtf8(result);
        // Bytes holding {"a":1} come back as JSON.stringify({"a":1}); bytes holding plain words
        // don't parse and come back unchanged.
        if (!QJsonDocument::fromJson(result).isEmpty())
            return QStringLiteral("JSON.stringify(%1)").arg(text);
        return text;
    }
    qWarning() << "Return type not implemented:" << QMetaType::typeName(returnType);
    return QStringLiteral("Return type not implemented");
}

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace ui::web
