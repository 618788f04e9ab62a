#include "core/CommandLineOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {
const QString bypassRunGuardOption = QStringLiteral("bypass-runguard");
const QString minimizedOption = QStringLiteral("minimized");
const QString openFileOption = QStringLiteral("open-brevont-file");
const QString urlOption = QStringLiteral("url");
const QString debuggingPortOption = QStringLiteral("edge-remote-debugging-port");
const QString inspectorOption = QStringLiteral("enable-darwin-webview-inspector");
const QString ignoredFirstArgument = QStringLiteral("ignored-first-argument");

std::optional<QString> nonEmptyValue(const QCommandLineParser& parser, const QString& option)
{
    if (!parser.isSet(option))
        return std::nullopt;
    const QString value = parser.value(option);
    if (value.isEmpty())
        return std::nullopt;
    return value;
}
} // namespace

CommandLineOptions::CommandLineOptions(const QStringList& arguments)
    : parser_(std::make_unique<QCommandLineParser>())
{
    auto& p = *parser_;
    p.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    p.addOption({ bypassRunGuardOption, QString() });
    p.addOption({ minimizedOption, QString() });
    p.addOption({ openFileOption, QStringLiteral("Opens associated configuration file."),
        QStringLiteral("filename") });
    p.addOption({ urlOption, QStringLiteral("Opens deep link url."), QStringLiteral("url") });
    p.addOption({ debuggingPortOption, QString(), QStringLiteral("port") });
    p.addOption({ inspectorOption, QString() });
    p.addOption({ ignoredFirstArgument, QString() });

    // The parser takes the first element as the program name; a list that does not start with
    // our own path gets a stand-in word so that every element is read as an argument.
    QStringList args = arguments;
    const bool startsWithProgram = QCoreApplication::instance() && !args.isEmpty()
        && args.first() == QCoreApplication::applicationFilePath();
    if (!startsWithProgram)
        args.prepend(ignoredFirstArgument);
    p.parse(args); // errors (unknown options) leave the known ones readable
}

CommandLineOptions::~CommandLineOptions() = default;

bool CommandLineOptions::bypassRunGuard() const
{
    return parser_->isSet(bypassRunGuardOption);
}

bool CommandLineOptions::minimized() const
{
    return parser_->isSet(minimizedOption);
}

std::optional<QUrl> CommandLineOptions::url() const
{
    if (const auto value = nonEmptyValue(*parser_, urlOption))
        return QUrl(*value, QUrl::TolerantMode);
    // A link on its own, as the desktop's openers hand it over; only the program's own scheme, so
    // a stray word or a web address is not taken for a deep link.
    for (const QString& argument : parser_->positionalArguments()) {
        const QUrl link(argument, QUrl::TolerantMode);
        if (link.isValid() && link.scheme() == QLatin1String("brevont"))
            return link;
    }
    return std::nullopt;
}

std::optional<QString> CommandLineOptions::openBrevontFile() const
{
    return nonEmptyValue(*parser_, openFileOption);
}

std::optional<int> CommandLineOptions::edgeRemoteDebuggingPort() const
{
    const auto value = nonEmptyValue(*parser_, debuggingPortOption);
    if (!value)
        return std::nullopt;
    bool ok = false;
    const int port = value->toInt(&ok);
    if (!ok || port <= 0 || port > 65535)
        return std::nullopt;
    return port;
}

bool CommandLineOptions::enableDarwinWebviewInspector() const
{
    return parser_->isSet(inspectorOption);
}
