#pragma once

#include <memory>
#include <vector>

namespace google::protobuf {
class MessageLite;
}

// A required field (or a nested record's required field, "outer.inner") that a case can lose.
struct RequiredDrop
{
    const char* field;
    void (*drop)(google::protobuf::MessageLite&);
};

// One message of the engine schemas.
struct MessageCase
{
    const char* typeName; // as the runtime reports it
    const char* schemaFile; // without ".proto"
    const char* header; // header message of its channel, or nullptr for records without a type
    int typeNumber; // the type the complete instance carries, -1 without a type field
    std::unique_ptr<google::protobuf::MessageLite> (*make)();
    void (*fillComplete)(google::protobuf::MessageLite&); // every field set, nested records complete
    long long (*typeOf)(const google::protobuf::MessageLite&); // value of the type field, nullptr without one
    std::vector<RequiredDrop> drops;
};

const std::vector<MessageCase>& messageCatalog();
