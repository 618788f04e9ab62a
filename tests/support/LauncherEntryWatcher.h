#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QVector>

namespace testsupport {

// Listens on the session bus for the launcher-entry updates this process sends (the taskbar count).
class LauncherEntryWatcher : public QObject
{
    Q_OBJECT

public:
    struct Update
    {
        QString application;
        QVariantMap properties;
        qint64 count() const { return properties.value(QStringLiteral("count")).toLongLong(); }
        bool countVisible() const { return properties.value(QStringLiteral("count-visible")).toBool(); }
    };

    LauncherEntryWatcher();
    ~LauncherEntryWatcher() override;

    // False without a session bus, or when the bus refused the match.
    bool isListening() const { return listening_; }

    QVector<Update> updates;

signals:
    void received();

private slots:
    void onUpdate(const QString& application, const QVariantMap& properties);

private:
    QString sender_;
    bool listening_ = false;
};

} // namespace testsupport
