#pragma once

#include <memory>

namespace google::protobuf {
class MessageLite;
}

namespace sim {

// A fresh message of the class that carries chat request `type`, or nullptr for a type the
// schema does not declare. Types without a class of their own give the bare header (CliMsg).
std::unique_ptr<google::protobuf::MessageLite> newRequestMessage(int type);
// The class name for `type` ("CliInitSession"), or nullptr when undeclared.
const char* requestTypeName(int type);

} // namespace sim
