#include "data/gateway/RequestSerializer.h"

#include <google/protobuf/message_lite.h>

namespace brevont::data {

std::string serializeRequest(const google::protobuf::MessageLite& request)
{
    std::string out;
    // The partial form: a request missing a required field still goes out and the server
    // judges it (the checked form would abort the process on it). A message too large to
    // serialize gives an empty string, which goes out like any other.
    if (!request.SerializePartialToString(&out))
        out.clear();
    return out;
}

} // namespace brevont::data
