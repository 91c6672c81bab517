// Linked into every program and test of the sanitizer build, never into the plain build.
// AddressSanitizer's own operator new reports a failed allocation and aborts instead of throwing,
// which would hide the suite's "not enough memory" line: these replacements allocate with the
// sanitized malloc and throw std::bad_alloc as the plain build does. The default options make
// every sanitizer report end the process with a signal and a stack trace, never with status 1.
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// AddressSanitizer's largest allocation (1 TiB).
constexpr std::size_t kLargest = std::size_t{1} << 40;
constexpr char kCapFlag[] = "max_allocation_size_mb=";

// Requests of this many bytes or more are refused here, before the sanitizer's allocator prints
// a warning about them: its largest allocation, or the smaller cap that ASAN_OPTIONS sets with
// max_allocation_size_mb (as the tests do, to stand for a machine with little memory).
std::size_t limit() {
    static const std::size_t value = [] {
        const char* options = std::getenv("ASAN_OPTIONS");
        const char* last = nullptr;  // the sanitizer takes the last setting of a flag
        for (const char* p = options == nullptr ? nullptr : std::strstr(options, kCapFlag);
             p != nullptr; p = std::strstr(p + 1, kCapFlag)) {
            last = p;
        }
        if (last == nullptr) return kLargest;
        const unsigned long long megabytes = std::strtoull(last + sizeof kCapFlag - 1, nullptr, 10);
        if (megabytes == 0 || megabytes >= (kLargest >> 20)) return kLargest;
        return static_cast<std::size_t>(megabytes) << 20;
    }();
    return value;
}

void* allocate(std::size_t size) noexcept {
    return size < limit() ? std::malloc(size == 0 ? 1 : size) : nullptr;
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
