// Calling a function on many indices at once, for tests whose rows each run a process.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <functional>
#include <thread>
#include <vector>

#include "process/process.h"

// Calls each(0 .. count - 1) on as many threads as this process may use processors.
inline void parallel(std::size_t count, const std::function<void(std::size_t)>& each) {
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i; (i = next++) < count;) each(i);
    };
    std::vector<std::thread> workers;
    for (std::size_t k = 1; k < std::min<std::size_t>(process::cores(), count); ++k)
        workers.emplace_back(work);
    work();
    for (std::thread& w : workers) w.join();
}
