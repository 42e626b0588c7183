// The program's pool: results in the items' order whatever the threads, the first error
// rethrown, and a thread that cannot be started leaving its work to the others, never ending the
// program.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <new>
#include <numeric>
#include <set>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "utils/parallel_map.h"

namespace brevlin {
namespace {

std::vector<int> Items(int n) {
  std::vector<int> items(static_cast<std::size_t>(n));
  std::iota(items.begin(), items.end(), 0);
  return items;
}

// Starts `good` threads, then fails as `fail` says.
struct FailingStarter {
  int good;
  std::function<void()> fail;
  std::atomic<int> started{0};

  ThreadStarter Starter() {
    return [this](std::function<void()> work) {
      if (started >= good)
        fail();
      ++started;
      return std::thread(std::move(work));
    };
  }
};

TEST(MapInOrder, AThreadThatCannotStartLeavesItsWorkToTheOthers) {
  const std::function<void()> failures[] = {
      [] {
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
      },
      [] { throw std::bad_alloc(); },
  };
  for (const int good : {0, 1, 3})
    for (const std::function<void()>& fail : failures) {
      SCOPED_TRACE(good);
      FailingStarter starter{good, fail};
      std::mutex lock;
      std::set<std::thread::id> threads;
      const std::vector<int> out = MapInOrder(
          Items(200),
          [&](int i) {
            std::this_thread::yield();  // leaves the other threads room to take items
            const std::lock_guard<std::mutex> guard(lock);
            threads.insert(std::this_thread::get_id());
            return i * i;
          },
          8, starter.Starter());
      ASSERT_EQ(out.size(), 200u);
      for (int i = 0; i < 200; ++i)
        EXPECT_EQ(out[static_cast<std::size_t>(i)], i * i);
      EXPECT_EQ(starter.started, good);
      EXPECT_LE(threads.size(), static_cast<std::size_t>(good) + 1);
      if (good == 0) {
        EXPECT_EQ(threads, std::set<std::thread::id>{std::this_thread::get_id()});
      }
    }
}

TEST(MapInOrder, TheFirstErrorIsRethrownAndNoLaterJobBegins) {
  std::atomic<int> ran{0};
  EXPECT_THROW(MapInOrder(
                   Items(1000),
                   [&](int i) {
                     ++ran;
                     if (i == 5)
                       throw std::runtime_error("five");
                     return i;
                   },
                   1),
               std::runtime_error);
  EXPECT_EQ(ran, 6);
}

TEST(MapInOrder, NoItemsNoThreads) {
  FailingStarter starter{0, [] { FAIL() << "no thread is wanted"; }};
  EXPECT_TRUE(MapInOrder(
                  std::vector<int>{}, [](int i) { return i; }, 8, starter.Starter())
                  .empty());
}

}  // namespace
}  // namespace brevlin
