#pragma once

#include "core/qos/IQosUnit.h"

#include <functional>
#include <memory>

class QWebEnginePage;

namespace brevont::big_query_api {
class BigQuerryApi;
} // namespace brevont::big_query_api

namespace brevont::data::qos {

// The analytics uploader's failed posts. Addresses leave without their query.
class BigQueryUnit : public core::qos::IQosUnit
{
public:
    explicit BigQueryUnit(big_query_api::BigQuerryApi* uploader);
};

class NegativeUserIdUnitPrivate;

// A user id of -1 where a real user must be: in the buddy list the chat engine delivers, and in a
// request to open a conversation. Listens to the chat engine and the event bus while it lives.
class NegativeUserIdUnit : public core::qos::IQosUnit
{
public:
    // `pageAddress` gives the current address of a web page that sent the request (empty without).
    explicit NegativeUserIdUnit(std::function<QString(QWebEnginePage*)> pageAddress = {});
    ~NegativeUserIdUnit() override;

private:
    std::unique_ptr<NegativeUserIdUnitPrivate> d;
};

} // namespace brevont::data::qos
