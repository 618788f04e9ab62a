#pragma once

#include <QString>
#include <QStringList>

class QUrl;

namespace handoff {

// Deep links carry sign-in tokens and forwarded command lines carry deep links, and log lines
// leave the process (log file, log server, tracer). These give what a log may hold: the scheme,
// the command word and the query keys, never a value.

// "scheme://word?key1&key2"; the word is the host, or the first path segment when there is none.
QString describeUrl(const QUrl& url);

// The command word of a deep link (lower case): its host, or its first path segment.
QString deepLinkWord(const QUrl& url);

// Each argument quoted, separated by ", ", the whole in parentheses. The program path and option
// names are kept; values are reduced to describeUrl when they are URLs and to "***" otherwise.
QString describeArguments(const QStringList& arguments);

} // namespace handoff
