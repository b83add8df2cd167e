# Top-level driver of the CMake build.
#   make play   installs what is missing, builds and starts the game
#   make check  installs what is missing, checks the layout of the C++
#               files, builds and runs every test, once normally and once
#               under AddressSanitizer + UBSan, then runs each fuzz target
#               for a short while
#   make format        rewrites the tracked C++ files in the committed layout
#   make format-check  lists the files whose layout differs, and fails if any
#   make fuzz   runs each fuzz target for FUZZ_SECONDS (default 10 minutes)
#   make install    installs into PREFIX (default /usr/local), under DESTDIR
#   make package    builds the Debian package in the build folder
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
BUILD ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
CMAKE_FLAGS ?=
FUZZ_SECONDS ?= 600
FUZZ_CHECK_SECONDS ?= 40
PREFIX ?= /usr/local
DESTDIR ?=

# With ccache installed, work trees side by side share its cache.
export CCACHE_BASEDIR ?= $(abspath $(CURDIR)/..)
export CCACHE_NOHASHDIR ?= 1

export SDL_VIDEODRIVER ?= dummy
export SDL_AUDIODRIVER ?= dummy

.PHONY: all deps build build-asan build-fuzz play check test test-normal test-asan fuzz fuzz-check bench clean install package format format-check

all: build

deps:
	bash scripts/install-deps.sh

build:
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

build-asan:
	cmake -S . -B $(ASAN_BUILD) -DTIDEPOOL_SANITIZE=ON -DTIDEPOOL_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build $(ASAN_BUILD) -j $(JOBS)

# The fuzz targets: clang with libFuzzer, ASan and UBSan, in a build of their own.
build-fuzz:
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DTIDEPOOL_FUZZ=ON $(CMAKE_FLAGS)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_shape fuzz_room fuzz_level_script \
		fuzz_saved_game fuzz_config

play: deps build
	env -u SDL_VIDEODRIVER -u SDL_AUDIODRIVER $(BUILD)/src/game/tidepool systemdir=data

test-normal: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-asan: build-asan
	cd $(ASAN_BUILD) && \
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	ctest --output-on-failure -j $(JOBS)

test: test-normal test-asan

# One target after another; the inputs that found faults stay in $(FUZZ_BUILD)/fuzz-runs/.
fuzz: build-fuzz
	bash scripts/run-fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

fuzz-check: build-fuzz
	bash scripts/run-fuzz.sh $(FUZZ_BUILD) $(FUZZ_CHECK_SECONDS)

check: deps
	$(MAKE) format-check
	$(MAKE) test
	$(MAKE) fuzz-check

format:
	bash scripts/format.sh

format-check:
	bash scripts/format.sh --check

install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

package: build
	cd $(BUILD) && cpack -G DEB

bench: build
	for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
