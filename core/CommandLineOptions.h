#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <optional>

class QCommandLineParser;

// The program's command line, also used for argument lists forwarded by a second instance.
// Unknown options are ignored: a forwarded command line must never end the process.
class CommandLineOptions
{
public:
    explicit CommandLineOptions(const QStringList& arguments);
    ~CommandLineOptions();

    bool bypassRunGuard() const;
    bool minimized() const;
    // "-url=LINK", or else the first bare argument that is a "brevont:" link.
    std::optional<QUrl> url() const;
    std::optional<QString> openBrevontFile() const;
    std::optional<int> edgeRemoteDebuggingPort() const;
    bool enableDarwinWebviewInspector() const;

private:
    std::unique_ptr<QCommandLineParser> parser_;
};
