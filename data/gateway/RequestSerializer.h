#pragma once

#include <string>

namespace google::protobuf {
class MessageLite;
} // namespace google::protobuf

namespace brevont::data {

// Serializes one client request into out. An incomplete request (a required field unset)
// is refused with a warning naming its type, never its values: the protobuf runtime would
// abort the process on it.
bool serializeRequest(const google::protobuf::MessageLite& request, int type, std::string& out);

} // namespace brevont::data
