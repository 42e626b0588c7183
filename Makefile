# A thin wrapper over CMake. See README.md and docs/testing.md.
BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
QT_FREE_BUILD ?= build-qt-free
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?=
# Seconds each fuzz target runs: `make fuzz` takes FUZZ_SECONDS, the brief run of CI's
# `make test` CI_FUZZ_SECONDS.
FUZZ_SECONDS    ?= 60
CI_FUZZ_SECONDS ?= 20

.PHONY: all deps deps-fuzz build run check test test-plain test-qt-free test-asan test-valgrind test-fuzz \
        fuzz fuzz-build bench package clean

all: build

deps:
	@tools/install-deps.sh

deps-fuzz:
	@tools/install-deps.sh fuzz

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) $(CMAKE_ARGS)

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/app/brevlin

test-plain: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The edit-build-test loop: the plain build and its tests that take under a second each. The
# CTest labels of the others (docs/testing.md); `make test` runs them all, and the builds
# beside (Qt-free, sanitizers, valgrind, fuzzing).
CHECK_LEFT_OUT ?= ^(package|lintian|fuzz-corpus|slow)$$
check: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) \
	  -LE '$(CHECK_LEFT_OUT)'

$(ASAN_BUILD)/CMakeCache.txt:
	cmake -S . -B $(ASAN_BUILD) -DBREVLIN_SANITIZE=ON -DBREVLIN_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug $(CMAKE_ARGS)

test-asan: deps $(ASAN_BUILD)/CMakeCache.txt
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan.supp:print_suppressions=0 \
	  ctest --output-on-failure -j $(JOBS)

# The Qt-free libraries and their tests, built where Qt is not even looked for: a Qt header or a
# Qt library in them fails the build.
$(QT_FREE_BUILD)/CMakeCache.txt:
	cmake -S . -B $(QT_FREE_BUILD) -DBREVLIN_GUI=OFF -DBREVLIN_BENCH=OFF $(CMAKE_ARGS)

test-qt-free: deps $(QT_FREE_BUILD)/CMakeCache.txt
	cmake --build $(QT_FREE_BUILD) -j $(JOBS)
	cd $(QT_FREE_BUILD) && ctest --output-on-failure -j $(JOBS)

# The test programs of the plain build that use Qt, under valgrind's memcheck.
test-valgrind: build
	tools/run-valgrind.sh $(BUILD)

$(FUZZ_BUILD)/CMakeCache.txt:
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DBREVLIN_FUZZ=ON -DBREVLIN_GUI=OFF \
	  -DBREVLIN_BENCH=OFF $(CMAKE_ARGS)

fuzz-build: deps-fuzz $(FUZZ_BUILD)/CMakeCache.txt
	cmake --build $(FUZZ_BUILD) -j $(JOBS)

fuzz: fuzz-build
	tools/run-fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

test-fuzz: fuzz-build
	tools/run-fuzz.sh $(FUZZ_BUILD) $(CI_FUZZ_SECONDS)

# CI (CI=true) also fuzzes every target briefly.
test: test-plain test-qt-free test-asan test-valgrind $(if $(filter true,$(CI)),test-fuzz)

# The start-up time ("startup-ms: X tables-ms: Y", then "bare-window-ms: Z" for a plain Qt window
# of the main window's size that shows a text box and a button, "text-floor-ms: F floor-ratio: R"
# for a plain Qt window that shows the main window's text, and "startup-ratio: X/Z"; see
# docs/testing.md), the results memo's benchmark, the case picker's
# ("picker-1m-cases-ms: X"), then the maths and model benchmarks, whose last lines are
# "primes-ratio: X.XX", "yield-curve-ms: X.X" (a 48-inch log) and "best-pattern-ms: X.X" (a
# 48-inch log, five thicknesses, one core), "taper-plan-us: X taper-plan-ratio: R" (a tapered
# 24-inch log against its cylinder) and "best-pattern-taper-ms: X.X", and the log list's ("loglist-100k-s: X",
# "loglist-per-log-us: Y", "best-list-10k-s: Z" (every core),
# "loglist-peak-mib-10k: A loglist-peak-mib-100k: B"), then the Log list window's memory for a
# million logs ("loglist-window-1m-open-mib: A ..."),
# and the order's, each to 0.01% by the default solver and then by GLPK with its solver,
# status and gap ("order-50x5-s: X cbc optimal gap G", "order-50x5-glpk-s: ...", the same for
# order-50x5-margin, order-200x8, order-200x8-margin and order-fewest), then
# "order-200x8-plan-s: Y" and "order-fill-vs-greedy: R".
bench: build
	$(BUILD)/bench/startup/brevlin_startup_bench
	$(BUILD)/bench/window/results_memo_bench
	$(BUILD)/bench/window/picker_bench
	$(BUILD)/bench/maths/brevlin_maths_bench
	$(BUILD)/bench/loglist/log_list_bench
	$(BUILD)/bench/loglist/log_list_window_memory
	$(BUILD)/bench/order/order_bench

# The Debian package, build/brevlin_VERSION_ARCH.deb (see docs/installing.md).
package: build
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(QT_FREE_BUILD)
