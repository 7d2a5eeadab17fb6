/*
 * Opens a shared library and returns a lookup by name whose last copy closes it, so a pointer it
 * gave must not be called after that.
 */
#include "gaze/driver.h"

#include <dlfcn.h>
#include <glib.h>

#include <memory>

namespace koralu {

Driver load_driver(const Path& file, const char* maker, bool* loaded) {
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (loaded)
        *loaded = handle;
    if (!handle) {
        g_message("Failed to load %s library: %s", maker, dlerror());
        return [](const char*) { return nullptr; };
    }
    return [library = std::shared_ptr<void>(handle, dlclose)](const char* name) { return dlsym(library.get(), name); };
}

} // namespace koralu
