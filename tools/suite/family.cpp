// The output of the families' generators and the ladders of their measured sizes.
#include "suite/family.h"

#include <algorithm>
#include <cerrno>
#include <set>

namespace suite {

namespace {

constexpr std::size_t kBuffer = 1 << 20;

}  // namespace

Out::Out(std::FILE* file, void (*failed)(int error))
    : file_(file), failed_(failed), buf_(kBuffer) {}

Out::Out(std::string& into) : into_(&into), buf_(kBuffer) {}

void Out::num(long long v) {
    // Leaves room for the longest number: a space, a minus sign and 19 digits, 21 bytes.
    if (used_ + 24 > buf_.size()) flush();
    if (!line_start_) buf_[used_++] = ' ';
    line_start_ = false;
    // Negating in unsigned arithmetic also holds for the smallest long long, whose magnitude does
    // not fit the signed type.
    unsigned long long u = v < 0 ? 0ULL - static_cast<unsigned long long>(v) : v;
    if (v < 0) buf_[used_++] = '-';
    char digits[20];
    int k = 0;
    // Digits come out lowest first and are copied in reverse below; the do form gives 0 its one
    // digit.
    do {
        digits[k++] = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u);
    while (k) buf_[used_++] = digits[--k];
}

void Out::line() {
    if (used_ + 1 > buf_.size()) flush();
    buf_[used_++] = '\n';
    line_start_ = true;
}

// Out has no destructor that flushes, so a writer must call this last or lose the buffered tail.
void Out::flush() {
    if (into_ != nullptr) {
        into_->append(buf_.data(), used_);
    } else if (std::fwrite(buf_.data(), 1, used_, file_) != used_ || std::fflush(file_) != 0) {
        failed_(errno);
    }
    used_ = 0;
}

// The set sorts the sizes and merges equal ones, so fewer than count may come back: ladder(10, 3,
// 4) meets 8, 4 and 0 raised to 4, and returns 4 and 8.
std::vector<long long> ladder(long long top, int count, long long multiple) {
    std::set<long long> sizes;
    for (int k = 0; k < count; ++k)
        sizes.insert(std::max(multiple, (top >> k) / multiple * multiple));
    return {sizes.begin(), sizes.end()};
}

std::vector<long long> doubling(long long first, int count) {
    std::vector<long long> sizes;
    for (int k = 0; k < count; ++k) sizes.push_back(first << k);
    return sizes;
}

std::string instance_of(const Family& f, long long size, unsigned long long seed) {
    std::string text;
    Out out(text);
    Generator g{std::mt19937_64(seed), out};
    f.write(g, size);
    out.flush();
    return text;
}

}  // namespace suite
