#include "tests/support/GlDriver.h"

#include <dlfcn.h>
#include <link.h>

#include <cstring>
#include <string>
#include <vector>

namespace testsupport {

namespace {

// Mesa's DRI drivers: <libdir>/dri/<name>_dri.so.
bool isGlDriver(const char* path)
{
    const char* dri = std::strstr(path, "/dri/");
    const std::size_t length = std::strlen(path);
    return dri && length > 7 && std::strcmp(path + length - 7, "_dri.so") == 0;
}

} // namespace

int keepGlDriverLoaded()
{
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            if (info->dlpi_name && isGlDriver(info->dlpi_name))
                static_cast<std::vector<std::string>*>(out)->emplace_back(info->dlpi_name);
            return 0;
        },
        &drivers);
    int pinned = 0;
    for (const std::string& path : drivers) {
        // Only one already mapped (RTLD_NOLOAD); the handle is kept on purpose, so it never unloads.
        if (dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE))
            ++pinned;
    }
    return pinned;
}

} // namespace testsupport
