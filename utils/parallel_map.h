#pragma once
// The program's one pool: one job per item on every core, the results in the items' order.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace brevlin {

// The threads a run uses: one per core the system reports (at least one).
inline unsigned WorkerCount() {
  return std::max(1u, std::thread::hardware_concurrency());
}

// Starts a thread that runs `work`; throws (std::system_error) when no thread can be had.
using ThreadStarter = std::function<std::thread(std::function<void()> work)>;

inline std::thread StartThread(std::function<void()> work) {
  return std::thread(std::move(work));
}

// fn(items[i]) for every i on `workers` threads (the calling thread among them), each result at
// its item's place. fn must not touch shared state unguarded. A thread that cannot be started
// leaves the work to those that were (at the least the calling thread). The first exception a
// job throws is rethrown here once every thread has stopped; the jobs not yet begun are not run.
template <typename In, typename Fn>
auto MapInOrder(const std::vector<In>& items, Fn fn, unsigned workers,
                const ThreadStarter& start = StartThread)
    -> std::vector<decltype(fn(items.front()))> {
  using Out = decltype(fn(items.front()));
  std::vector<std::optional<Out>> results(items.size());
  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  std::exception_ptr error;
  std::mutex errorLock;
  const auto work = [&] {
    for (std::size_t i; !failed && (i = next++) < items.size();) {
      try {
        results[i].emplace(fn(items[i]));
      } catch (...) {
        const std::lock_guard<std::mutex> lock(errorLock);
        if (!error)
          error = std::current_exception();
        failed = true;
      }
    }
  };
  const unsigned threads =
      static_cast<unsigned>(std::min<std::size_t>(std::max(1u, workers), items.size()));
  std::vector<std::thread> pool;
  pool.reserve(threads);  // no allocation between a thread's start and its keeping
  for (unsigned t = 1; t < threads; ++t) {
    try {
      pool.push_back(start(work));
    } catch (...) {
      // No more threads to be had (or no memory to start one): those started do the work.
      // Leaving here with threads running would end the program.
      break;
    }
  }
  work();
  for (std::thread& thread : pool)
    thread.join();
  if (error)
    std::rethrow_exception(error);
  std::vector<Out> out;
  out.reserve(results.size());
  for (std::optional<Out>& r : results)
    out.push_back(std::move(*r));
  return out;
}

}  // namespace brevlin
