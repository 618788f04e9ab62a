#pragma once

#include <QJsonObject>
#include <QString>

namespace sim {

// The "bootstrap" section with every URL on `baseUrl` (http://127.0.0.1:PORT, no trailing
// slash). Served at /sim/bootstrap and sent in the bootstrap event.
QJsonObject bootstrapDocument(const QString& baseUrl, bool showKvOtlPage = false);

// The bootstrap document as served for the endpoint set `set`: the set "alt" (the URL's query
// "set=alt") adds "sim_set":"alt", so a client shows which set it reached; any other is unchanged.
QString bootstrapForSet(const QString& bootstrapJson, const QString& set);
// The set a bootstrap endpoint URL names in its query ("set"), empty for none.
QString bootstrapSetOf(const QString& endpointUrl);

// The client's whole local configuration file: "bootstrap" and "client". `logFile` names the
// client's log file.
QJsonObject clientConfiguration(const QString& baseUrl, const QString& logFile, bool showKvOtlPage = false);

// Writes `file` (the configuration) and `file + ".env"` (BREVONTKV_SIM_ENDPOINT=host:port).
// Each is written to a temporary file and renamed, so a reader never sees half a file.
bool writeClientConfiguration(const QString& file, const QString& baseUrl, quint16 relayPort, QString* error,
    bool showKvOtlPage = false);

} // namespace sim
