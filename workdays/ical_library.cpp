#include "workdays/ical_library.h"

#include <dlfcn.h>

#include <mutex>

namespace {

// The name of the package's library (libical3), not of the development
// link libical.so.
constexpr const char* kLibraryName = "libical.so.3";

const IcalLibrary* Load() {
    // RTLD_LOCAL: its symbols and ICU's stay out of the program's namespace.
    void* handle = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) return nullptr;
    static IcalLibrary lib;
    bool complete = true;
#define QUORVEX_ICAL_LOOKUP(name)                                                 \
    lib.name = reinterpret_cast<decltype(lib.name)>(dlsym(handle, #name));        \
    complete = complete && lib.name != nullptr;
    QUORVEX_ICAL_FUNCTIONS(QUORVEX_ICAL_LOOKUP)
#undef QUORVEX_ICAL_LOOKUP
    if (!complete) {
        dlclose(handle);
        return nullptr;
    }
    // Its errors abort the program unless told otherwise, once for all
    // threads. The library stays loaded to the end.
    lib.icalerror_set_errors_are_fatal(0);
    return &lib;
}

}  // namespace

const IcalLibrary* Ical() {
    static std::once_flag once;
    static const IcalLibrary* lib = nullptr;
    std::call_once(once, [] { lib = Load(); });
    return lib;
}
