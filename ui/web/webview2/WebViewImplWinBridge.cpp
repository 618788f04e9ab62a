/*
 * Connects page JavaScript with a Qt bridge object and runs scripts in the WebView2 page. The
 * bridge's methods get script stubs in the page; a call from one arrives as JSON in
 * onMessageReceived, is matched by name, invoked, and answered by a script that settles the entry
 * in window._rpc. While coreWebView is null, scripts wait in two lists, one for every new document
 * and one for a single run.
 */
#include "ui/web/webview2/WebViewImplWin_p.h"

#include "ui/web/BridgeMethodGlue.h"
#include "ui/web/WebView.h"

#include "core/web/js/BaseBridge.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaMethod>
#include <QTimer>

namespace ui::widgets::web {

using namespace brevont::platform::webview2;

namespace {

const char kUnsupportedReturnText[] = "Return type not implemented";

// Runs `work` on the next pass of the event loop, unless `context` is gone by then.
void invokeLater(QObject* context, std::function<void()> work)
{
    QTimer::singleShot(0, context, std::move(work));
}

// The bridge object's own methods (none of its base classes'), in index order.
QVector<QMetaMethod> ownBridgeMethods(const QObject* bridge)
{
    // methodOffset() is the first index of the most derived class: with 8 inherited methods and 3
    // own ones the loop takes 8, 9 and 10. Signals and slots count too.
    QVector<QMetaMethod> methods;
    const QMetaObject* meta = bridge->metaObject();
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
        methods.append(meta->method(i));
    return methods;
}

} // namespace

EvalJavaScriptHandler::EvalJavaScriptHandler(std::function<void(const std::wstring&, EvalJavaScriptHandler*)> done)
    : done_(std::move(done))
{
}

HRESULT EvalJavaScriptHandler::QueryInterface(REFIID riid, void** object)
{
    if (!object)
        return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_ICoreWebView2ExecuteScriptCompletedHandler) {
        *object = static_cast<ICoreWebView2ExecuteScriptCompletedHandler*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG EvalJavaScriptHandler::AddRef()
{
    return ++count_;
}

ULONG EvalJavaScriptHandler::Release()
{
    // The count is copied because the member is gone once the object has deleted itself.
    const ULONG left = --count_;
    if (left == 0)
        delete this;
    return left;
}

HRESULT EvalJavaScriptHandler::Invoke(HRESULT, LPCWSTR resultAsJson)
{
    // The status code is ignored, and a null result is passed on as empty text. done_ may give
    // back a reference to this object, so no member is used after it.
    if (done_)
        done_(resultAsJson ? std::wstring(resultAsJson) : std::wstring(), this);
    return S_OK;
}

void WebViewImplWinPrivate::addDocumentCreatedScript(const std::string& script)
{
    if (!coreWebView) {
        pendingDocumentScripts.append(script);
        return;
    }
    // Takes effect from the next document on; the one already loaded does not run it.
    const std::wstring wide = toWide(QString::fromStdString(script));
    coreWebView->AddScriptToExecuteOnDocumentCreated(wide.c_str(), nullptr);
}

void WebViewImplWinPrivate::executeScript(const std::string& script, std::function<void(const QVariant&)> callback)
{
    if (!coreWebView) {
        // Kept with its callback: it runs once, in the first document that loads.
        pendingRunScripts.append(PendingScript{script, std::move(callback)});
        return;
    }
    const std::wstring wide = toWide(QString::fromStdString(script));
    EvalJavaScriptHandler* handler = nullptr;
    if (callback) {
        // The result is a bare JSON value, wrapped so that it can be read as an object: 5 becomes
        // {"value" : 5} and comes out as a number. Empty or unparsable text yields an object
        // without the key, and the callback gets an invalid QVariant.
        handler = new EvalJavaScriptHandler([callback](const std::wstring& json, EvalJavaScriptHandler* self) {
            const QString text = QString::fromStdWString(json);
            const QJsonDocument document
                = QJsonDocument::fromJson(QStringLiteral("{\"value\" : %1}").arg(text).toUtf8());
            const QJsonObject object = document.object();
            callback(object.contains(QLatin1String("value")) ? object.value(QLatin1String("value")).toVariant()
                                                              : QVariant());
            self->Release();
        });
        // Held for the pending call and given back by self->Release() at the end of the lambda.
        handler->AddRef();
    }
    coreWebView->ExecuteScript(wide.c_str(), handler);
}

void WebViewImplWinPrivate::runPendingScripts()
{
    // Copied and cleared before the loop, because executeScript appends to this same list while
    // there is no view.
    const QVector<PendingScript> scripts = pendingRunScripts;
    pendingRunScripts.clear();
    for (const PendingScript& pending : scripts)
        executeScript(pending.script, pending.callback);
}

void WebViewImplWinPrivate::installBridgeObject(core::web::js::BaseBridge* bridge, const QString& name)
{
    // Stored even when null: that detaches the bridge, and onMessageReceived then drops what stubs
    // still in the page send.
    bridgeObject = bridge;
    bridgeName = name;
    if (!bridge)
        return;
    if (!coreWebView) {
        // The stubs are the only scripts that become part of every document: calls they carry are
        // heard only from the service's own pages.
        for (const QMetaMethod& method : ownBridgeMethods(bridge))
            pendingDocumentScripts.append(
                ui::web::bridgeMethodScript(name, QString::fromLatin1(method.name())).toStdString());
        return;
    }
    defineBridgeStubs();
}

void WebViewImplWinPrivate::defineBridgeStubs()
{
    // Pages of other origins get no bridge.
    if (!isTrustedWebOrigin(url))
        return;
    for (const QMetaMethod& method : ownBridgeMethods(bridgeObject))
        executeScript(ui::web::bridgeMethodScript(bridgeName, QString::fromLatin1(method.name())).toStdString());
}

void WebViewImplWinPrivate::onMessageReceived(const std::string& message, const QUrl& source)
{
    // Without a bridge nobody answers; from a page of another origin nothing is called.
    if (!bridgeObject || !isTrustedWebOrigin(source))
        return;
    const QJsonObject request = QJsonDocument::fromJson(QByteArray::fromStdString(message)).object();
    // Forcing the id to an int keeps page text out of the script built in answerRequest; a missing
    // or non-numeric id becomes 0. Malformed JSON gives an empty object, so no method matches and
    // the request is rejected.
    const QString id = QString::number(request.value(QLatin1String("id")).toInt(0));
    const QString method = request.value(QLatin1String("method")).toString();
    const QJsonArray params = request.value(QLatin1String("params")).toArray();
    for (const QMetaMethod& candidate : ownBridgeMethods(bridgeObject)) {
        // Matched by name alone: of several overloads, the first in index order is called.
        if (QString::fromLatin1(candidate.name()) != method)
            continue;
        const QString result = ui::web::invokeBridgeMethod(bridgeObject, candidate, params);
        // A text that is no script would leave the promise pending for ever.
        if (result == QLatin1String(kUnsupportedReturnText))
            answerRequest(id, QStringLiteral("reject"), QStringLiteral("\"%1\"").arg(QLatin1String(kUnsupportedReturnText)));
        else
            answerRequest(id, QStringLiteral("resolve"), result);
        return;
    }
    answerRequest(id, QStringLiteral("reject"), QString());
}

void WebViewImplWinPrivate::answerRequest(const QString& id, const QString& verb, const QString& result)
{
    invokeLater(this, [this, id, verb, result] {
        // Id 7 with result 5 gives "window._rpc[ 7 ].resolve(5); window._rpc[ 7 ] = undefined;".
        // The multi-argument arg() replaces all markers in one pass, so a %1 inside the result
        // stays as it is.
        const QString script = QStringLiteral("window._rpc[ %1 ].%2(%3); window._rpc[ %4 ] = undefined;")
                                   .arg(id, verb, result, id);
        executeScript(script.toStdString());
    });
}

} // namespace ui::widgets::web
