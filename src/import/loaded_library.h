#pragma once

#include <mutex>
#include <optional>

namespace zorb {

// A library opened at run time by its soname (RTLD_NOW | RTLD_LOCAL), and the addresses of the
// names a table needs from it. Kept, it stays loaded for the rest of the process, as the table
// points into it; otherwise the destructor closes it again.
class LibraryLoad {
public:
    explicit LibraryLoad(const char* soname);
    ~LibraryLoad();
    LibraryLoad(const LibraryLoad&) = delete;
    LibraryLoad& operator=(const LibraryLoad&) = delete;

    // A function's or a variable's address, by its name; null when it is missing.
    template <class Address> void find(Address& address, const char* name) {
        address = reinterpret_cast<Address>(symbol(name));
    }
    // Whether the library opened and every name was found; it then stays loaded.
    bool keep();

private:
    void* symbol(const char* name);

    void* handle_ = nullptr;
    bool complete_ = true;
};

// The table of a library that only some statements need, loaded by its soname the first time
// one asks for it, and looked up once. A load that fails is tried again at the next need: the
// library may have been installed meanwhile.
template <class Table> class LazyLibrary {
public:
    // Fills the table through the load.
    using Filler = void (*)(LibraryLoad&, Table&);

    LazyLibrary(const char* soname, Filler fill) : soname_(soname), own_(soname), fill_(fill) {}

    // Null when the library, or a name the table needs, cannot be found.
    const Table* table() {
        const std::lock_guard lock(mutex_);
        if (!table_) {
            LibraryLoad load(soname_);
            Table found{};
            fill_(load, found);
            if (load.keep())
                table_ = found;
        }
        return table_ ? &*table_ : nullptr;
    }

    const char* soname() {
        const std::lock_guard lock(mutex_);
        return soname_;
    }

    // Test seam, for tests only: from now on the library is loaded by this soname, as though it
    // had never been loaded; null names its own again.
    void setSonameForTesting(const char* soname) {
        const std::lock_guard lock(mutex_);
        soname_ = soname ? soname : own_;
        table_.reset();
    }

private:
    std::mutex mutex_;
    const char* soname_;
    const char* own_;
    Filler fill_;
    std::optional<Table> table_;
};

} // namespace zorb
