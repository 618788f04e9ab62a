#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Records every Qt log message (from any thread) while alive, instead of printing it.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();

    bool contains(QtMsgType type, const QString& text) const;
    QStringList messages() const;

private:
    QtMessageHandler previous_;
};
