// The bridge glue of a back end without a web channel: the page script per method, and calls from
// a message's params answered as script text.

#include "ui/web/BridgeMethodGlue.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QMetaMethod>
#include <QObject>

namespace {

// The return types cover the ways an answer is formed: byte arrays holding JSON or plain text, a
// bool, nothing, and an int, which the glue does not turn into text. The methods are invokable so
// that they can be found by name at run time.
class GlueBridge : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE QByteArray settings() const { return QByteArrayLiteral("{\"volume\":3}"); }
    Q_INVOKABLE QByteArray greeting() const { return QByteArrayLiteral("ok"); }
    Q_INVOKABLE bool join(int room, const QString& name)
    {
        // The call is noted before the result is worked out, so a join answered with false still
        // leaves a trace.
        joined << QStringLiteral("%1:%2").arg(room).arg(name);
        return room > 0;
    }
    Q_INVOKABLE void ping() { ++pings; }
    Q_INVOKABLE int count() const { return 7; }

    QStringList joined;
    int pings = 0;
};

QMetaMethod glueMethod(const QObject& object, const char* name)
{
    const QMetaObject* meta = object.metaObject();
    // Starting at the class's own offset skips the methods inherited from QObject. The first match
    // by name wins, and an unknown name yields an invalid method, which the caller asserts
    // against.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        if (meta->method(i).name() == name)
            return meta->method(i);
    }
    return QMetaMethod();
}

TEST(BridgeMethodGlueTest, ScriptNamesTheMethodAndTheBridgeAndKeepsTheCounter)
{
    const QString script = ui::web::bridgeMethodScript(QStringLiteral("kv"), QStringLiteral("join"));
    EXPECT_TRUE(script.startsWith(QStringLiteral("(function() { var name = 'join'; var bridge = 'kv';")));
    // A percent sign left over would mean that a placeholder of the script template was not filled
    // in.
    EXPECT_FALSE(script.contains(QLatin1Char('%')));
    // An existing _rpc object (and its counter) is reused by every injected method.
    EXPECT_TRUE(script.contains(QStringLiteral("window._rpc = (window._rpc || {nextSeq: 1})")));
    EXPECT_TRUE(script.contains(QStringLiteral("window.external.invoke(JSON.stringify({id: seq,method: name,")));
}

TEST(BridgeMethodGlueTest, CallsAnswerByReturnType)
{
    GlueBridge bridge;
    const struct {
        const char* method;
        QJsonArray params;
        QString answer;
    } cases[] = {
        { "settings", {}, QStringLiteral("JSON.stringify({\"volume\":3})") },
        { "greeting", {}, QStringLiteral("ok") },
        { "join", { 5, "lounge" }, QStringLiteral("true") },
        { "join", { -1, "den" }, QStringLiteral("false") },
        // One argument for two parameters: not called.
        { "join", { 5 }, QString() },
        { "ping", {}, QString() },
        { "count", {}, QStringLiteral("Return type not implemented") },
    };
    for (const auto& c : cases) {
        const QMetaMethod method = glueMethod(bridge, c.method);
        ASSERT_TRUE(method.isValid()) << c.method;
        EXPECT_EQ(ui::web::invokeBridgeMethod(&bridge, method, c.params), c.answer) << c.method;
    }
    // Of the three join rows two reached the object; the one with a missing argument left no
    // entry. The refused room -1 is listed, since false is an answer and not a failed call.
    EXPECT_EQ(bridge.joined, (QStringList { "5:lounge", "-1:den" }));
    // The void method has no answer text, so the counter is the proof that it ran.
    EXPECT_EQ(bridge.pings, 1);
    EXPECT_EQ(ui::web::boolText(true), QStringLiteral("true"));
}

} // namespace

#include "BridgeMethodGlueTest.moc"
