#include "data/gateway/RequestSerializer.h"

#include <google/protobuf/message_lite.h>

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcGateway)

namespace brevont::data {

bool serializeRequest(const google::protobuf::MessageLite& request, int type, std::string& out)
{
    out.clear();
    if (!request.IsInitialized()) {
        // The lite runtime cannot name the missing fields; the type is enough to find the caller.
        qCWarning(lcGateway) << "Request not sent, incomplete:" << type;
        return false;
    }
    if (!request.SerializeToString(&out)) {
        qCWarning(lcGateway) << "Request not sent, serialization failed:" << type;
        out.clear();
        return false;
    }
    return true;
}

} // namespace brevont::data
