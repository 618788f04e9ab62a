#pragma once

#include <QString>
#include <QStringList>

class QUrl;

namespace handoff {

// Deep links carry sign-in tokens and forwarded command lines carry deep links, and log lines
// leave the process (log file, log server, tracer). These give what a log may hold: a link whole,
// as the user would read it, with only its credentials masked.

// The link with its sign-in tokens, codes and passwords masked (brevont::data::reportedLinkText).
QString describeUrl(const QUrl& url);

// The command word of a deep link (lower case): its host, or its first path segment.
QString deepLinkWord(const QUrl& url);

// Each argument quoted, separated by ", ", the whole in parentheses. The program path and option
// names are kept; values are shown as describeUrl when they are URLs and as "***" otherwise (a file
// path names the user's folders).
QString describeArguments(const QStringList& arguments);

} // namespace handoff
