/*
 * Pins the graphics libraries that are loaded at the time of the first call, so that they stay in
 * memory until the process ends. Later calls do nothing, so the first must come after the drivers
 * are loaded.
 */
#include "host/device/drivers.h"

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <string_view>
#include <vector>

namespace host {

namespace {

bool is_graphics_driver(std::string_view library) {
    return library.ends_with("_dri.so") || library.find("libEGL") != std::string_view::npos ||
           library.find("libGLES") != std::string_view::npos ||
           library.find("libgallium") != std::string_view::npos;
}

}  // namespace

void keep_graphics_drivers() {
    static const bool kept = [] {
        std::vector<std::string> loaded;
        dl_iterate_phdr(
            [](dl_phdr_info* info, size_t, void* names) {
                // The names are copied, to be opened after the walk. Returning 0 continues it.
                if (info->dlpi_name && is_graphics_driver(info->dlpi_name))
                    static_cast<std::vector<std::string>*>(names)->emplace_back(info->dlpi_name);
                return 0;
            },
            &loaded);
        // Opened once more, never to be closed; RTLD_NOLOAD loads nothing that is not there already.
        for (const std::string& library : loaded)
            dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        return true;
    }();
    (void)kept;
}

}  // namespace host
