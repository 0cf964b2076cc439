#pragma once

#include <mutex>

namespace data {

// A shared library opened at the first call of one of its functions rather than
// at start. A library or function that cannot be found is warned about once and
// given as nullptr, so the caller fails the way the real function fails.
class LazyLibrary {
public:
    explicit LazyLibrary(const char* soname) : soname_(soname) {}
    LazyLibrary(const LazyLibrary&) = delete;
    LazyLibrary& operator=(const LazyLibrary&) = delete;

    void* symbol(const char* name);

    template <typename F>
    F* function(const char* name)
    {
        return reinterpret_cast<F*>(symbol(name));
    }

    const char* soname() const { return soname_; }

private:
    const char* soname_;
    void* handle_ = nullptr;
    std::once_flag once_;
};

}  // namespace data

// Inside a forwarding function of the same name: `real` is the library's own
// function, or nullptr when it could not be loaded.
#define RD_LAZY_REAL(lib, name) static auto* const real = (lib).function<decltype(name)>(#name)
