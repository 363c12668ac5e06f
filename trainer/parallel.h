// Independent jobs on all processors. Each job has its own result, so the order they run in changes nothing.
#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

/// The results of job(0) to job(count - 1). Jobs start in this order, so put the long ones first.
template <class Job>
auto InParallel(size_t count, Job job) {
    std::vector<decltype(job(0))> results(count);
    std::atomic<size_t> next = 0;
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (size_t number = next++; number < count; number = next++) results[number] = job(number);
        });
    }
    for (auto& worker : workers) worker.get();
    return results;
}
