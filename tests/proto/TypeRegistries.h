#pragma once

#include <vector>

struct RegistryRow
{
    int number;
    const char* valueName;
    const char* message; // nullptr: no message of its own
};

struct Registry
{
    const char* enumName;
    std::vector<RegistryRow> rows;
};

// The type enums of the engine channels with the message each type carries.
const std::vector<Registry>& typeRegistries();
