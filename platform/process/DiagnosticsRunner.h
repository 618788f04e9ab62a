#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QProcess;

namespace brevont::platform {

// Runs the service's diagnostics reports one at a time, in the order asked, and hands each one's
// text back. Only reports of its own table run: what the service names is looked up, never run.
class DiagnosticsRunner : public QObject
{
    Q_OBJECT
public:
    struct Program
    {
        QString path;
        QStringList arguments;
        int timeoutMs = 30000;
    };
    // A report made inside the process instead of by a program.
    using InProcessReport = std::function<QString()>;
    // Each report's name and its text (the program's merged output, or why there is none).
    using Done = std::function<void(const QString& item, const QString& report)>;

    explicit DiagnosticsRunner(QObject* parent = nullptr);
    ~DiagnosticsRunner() override;

    // The table: "qtdiag" runs the Qt diagnostics program found on the path; "dxdiag" has no
    // program here and is the in-process report given.
    void setProgram(const QString& item, const Program& program);
    void setInProcessReport(const QString& item, InProcessReport report);
    bool knows(const QString& item) const;

    // Queued behind the runs asked before; an item the table does not hold is skipped.
    void run(const QString& item, Done done);
    int pending() const;

    // The table the program uses.
    static Program qtDiagnostics();

private:
    void startNext();
    void finish(const QString& report);

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace brevont::platform
