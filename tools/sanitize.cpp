// Linked into every program and test of the sanitizer build, never into the plain build.
// AddressSanitizer's own operator new reports a failed allocation and aborts instead of throwing,
// which would hide the suite's "not enough memory" line: these replacements allocate with the
// sanitized malloc and throw std::bad_alloc as the plain build does. The default options make
// every sanitizer report end the process with a signal and a stack trace, never with status 1.
#include <cstdlib>
#include <new>

namespace {

// AddressSanitizer's largest allocation (1 TiB): larger requests are refused here, before its
// allocator prints a warning about them.
constexpr std::size_t kLargest = std::size_t{1} << 40;

void* allocate(std::size_t size) noexcept {
    return size < kLargest ? std::malloc(size == 0 ? 1 : size) : nullptr;
}

void* allocate_or_throw(std::size_t size) {
    void* p = allocate(size);
    if (p == nullptr) throw std::bad_alloc();
    return p;
}

}  // namespace

void* operator new(std::size_t size) {
    return allocate_or_throw(size);
}
void* operator new[](std::size_t size) {
    return allocate_or_throw(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

extern "C" const char* __asan_default_options() {
    return "allocator_may_return_null=1:abort_on_error=1:halt_on_error=1:print_stacktrace=1:"
           "detect_leaks=1";
}

extern "C" const char* __ubsan_default_options() {
    return "abort_on_error=1:halt_on_error=1:print_stacktrace=1";
}
