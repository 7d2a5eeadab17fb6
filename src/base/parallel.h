// Shares a loop among the processor's cores.
#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace koralu {

// Calls `body(i)` for each i below `count`, on several threads, and returns when all calls have.
template <class Body> void parallel_for(std::size_t count, const Body& body) {
    std::atomic<std::size_t> next = 0;
    const auto take_turns = [&] {
        for (std::size_t i = next++; i < count; i = next++)
            body(i);
    };
    std::vector<std::jthread> threads;
    while (threads.size() + 1 < std::min<std::size_t>(count, std::min(std::thread::hardware_concurrency(), 8u)))
        threads.emplace_back(take_turns);
    take_turns();
}

} // namespace koralu
