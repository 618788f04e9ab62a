#pragma once

#include <string>

namespace google::protobuf {
class MessageLite;
} // namespace google::protobuf

namespace brevont::data {

// The wire bytes of one client request, set fields only; never refuses a request.
std::string serializeRequest(const google::protobuf::MessageLite& request);

} // namespace brevont::data
