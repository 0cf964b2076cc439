/*
 * The first lookup does the one dlopen, even with several threads asking; a failed open is not
 * retried, and later lookups return nullptr.
 */
#include "data/lazylibrary.h"

#include <dlfcn.h>

#include <QtGlobal>

namespace data {

void* LazyLibrary::symbol(const char* name)
{
    std::call_once(once_, [this] {
        handle_ = dlopen(soname_, RTLD_NOW | RTLD_LOCAL);
        if (!handle_) qWarning("%s could not be loaded: %s", soname_, dlerror());
    });
    if (!handle_) return nullptr;
    // Clears older errors, so the warning reports this lookup.
    dlerror();
    void* f = dlsym(handle_, name);
    if (!f) qWarning("%s has no %s: %s", soname_, name, dlerror());
    return f;
}

}  // namespace data
