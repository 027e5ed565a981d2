#include "import/loaded_library.h"

#include <dlfcn.h>

namespace zorb {

LibraryLoad::LibraryLoad(const char* soname) : handle_(::dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {}

LibraryLoad::~LibraryLoad() {
    if (handle_)
        ::dlclose(handle_);
}

void* LibraryLoad::symbol(const char* name) {
    void* address = handle_ ? ::dlsym(handle_, name) : nullptr;
    complete_ = complete_ && address;
    return address;
}

bool LibraryLoad::keep() {
    if (!handle_ || !complete_)
        return false;
    handle_ = nullptr;
    return true;
}

} // namespace zorb
