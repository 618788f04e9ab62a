#pragma once

// Stands in for the desktop's URL handlers while it lives: every URL of the given schemes that the
// program asks QDesktopServices to open is recorded instead of opened.

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVector>

namespace testsupport {

class UrlOpenRecorder : public QObject
{
    Q_OBJECT

public:
    explicit UrlOpenRecorder(const QStringList& schemes);
    ~UrlOpenRecorder() override;

    QVector<QUrl> opened;

public slots:
    void open(const QUrl& url);

private:
    QStringList schemes_;
};

} // namespace testsupport
