#pragma once

#include <QJSValue>
#include <QObject>
#include <QStringList>

#include <memory>

class QJSEngine;

namespace brevont::data {

class PhoneValidationRepositoryJs;

class PhoneValidationRepositoryJsPrivate : public QObject
{
public:
    PhoneValidationRepositoryJsPrivate(PhoneValidationRepositoryJs* q, const QString& scriptPath);
    ~PhoneValidationRepositoryJsPrivate() override;

    QJSEngine& engine();
    // Calls an entry function with the arguments as string values (never as script text); an
    // undefined value when the function is not there.
    QJSValue call(const QString& function, const QStringList& arguments);
    // The function's text answer, or `fallback` when there is none.
    QString text(const QString& function, const QStringList& arguments, const QString& fallback);

    PhoneValidationRepositoryJs* q;
    QString scriptPath;
    std::unique_ptr<QJSEngine> jsEngine;
};

} // namespace brevont::data
