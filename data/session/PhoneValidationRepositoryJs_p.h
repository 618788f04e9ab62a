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
    explicit PhoneValidationRepositoryJsPrivate(PhoneValidationRepositoryJs* q);
    ~PhoneValidationRepositoryJsPrivate() override;

    QJSEngine& engine();
    // Calls an entry function with the arguments as string values (never as script text).
    QJSValue call(const QString& function, const QStringList& arguments);

    PhoneValidationRepositoryJs* q;
    std::unique_ptr<QJSEngine> jsEngine;
};

} // namespace brevont::data
