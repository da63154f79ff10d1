# make play   installs what is missing, builds the game, the asset generator and the floor-map writer (nothing else),
#             generates the game folder and starts the game
# make test   installs what is missing, builds, runs every test, then again under ASan and UBSan (all but the long
#             plays labelled `long` in tests/CMakeLists.txt, whose code the other tests run under the sanitizers, and
#             the checks that only read text, REGULAR_ONLY_SOURCES there; the story screens once, effects off);
#             make test-fast runs the first half, make test-asan the second
#             (make asan-build only builds it)
# make bench  builds and runs the benchmarks (make test leaves them unbuilt), and the heaviest actions in a window under
#             Xvfb (bench/action_window.sh)
# make fuzz   builds the file readers and the game behind them under libFuzzer (clang) and runs each for a few seconds
# make fuzz-long runs each fuzz target for FUZZ_LONG_RUNS executions or FUZZ_LONG_SECONDS seconds, whichever ends first,
#             in FUZZ_JOBS processes (FUZZ_TARGETS=slot_fuzz runs one target)
# make gallery builds the gallery and writes every screen a player meets, effects on and off, to GALLERY_DIR
# make story-seeds plays the story's stages again, each from the save of the stage before it, with its seed moved by
#             each of SHIFTS (1 to 10; the first stage by each of FIRST_SHIFTS, 1 to 60) at most JOBS at a time:
#             the long form of the story's tests, outside CI
# make soak   builds and runs the soak: SOAK_FRAMES frames of random presses from the title on, and as many
#             again shared by the four groups of floors, each from a saved game, all with drawing off; then
#             SOAK_DRAWN_FRAMES frames from the title with every frame drawn (add SOAK_BUILD=build-asan after
#             `make test-asan` to run both under the sanitizers)

JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
GAME := build/game

# With CI_TIMES=<file>, each build and test step below appends its wall and CPU seconds to the file (.ci/run lists
# them); with CI_CPU_LOGS=<folder> as well, every compile and link of a build is timed into <folder>/<step>.log
# (configure with scripts/cpu-launcher as the launcher; scripts/cpu-log-summary sums a log).
time_format = %e s wall, %U s user, %S s system
timed = $(if $(CI_TIMES),$(if $(CI_CPU_LOGS),VORLAINE_CPU_LOG=$(CI_CPU_LOGS)/$(1).log) \
	/usr/bin/time -a -o $(CI_TIMES) -f "$(1): $(time_format)")

.PHONY: deps configure build play test test-fast asan-build test-asan fuzz-build fuzz fuzz-long bench soak story-seeds gallery format clean

deps:
	bash scripts/install-deps

configure: deps
	cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

build: configure
	$(call timed,regular-build) cmake --build build -j $(JOBS)

# Only what a player needs: the tests and benchmarks are built by make test and make bench.
play: configure
	cmake --build build -j $(JOBS) --target vorlaine2 make-assets make-floor-maps
	build/make-assets $(GAME)
	build/make-floor-maps $(GAME)
	$(GAME)/vorlaine2

test-fast: build
	$(call timed,regular-suite) ctest --test-dir build -j $(JOBS) --output-on-failure

# Clang compiles the sanitizer build in well under half of GCC's time (bench/README.md); the regular build, which
# players run, stays GCC's.
asan-build: deps
	@# A tree another compiler configured would be configured afresh by CMake without the options given here (the
	@# sanitizers among them): its cache goes first.
	@if [ -f build-asan/CMakeCache.txt ] && ! grep -q '^CMAKE_CXX_COMPILER:.*clang++$$' build-asan/CMakeCache.txt; then \
		rm -rf build-asan/CMakeCache.txt build-asan/CMakeFiles; fi
	cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORLAINE_SANITIZE=ON \
		-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ $(CMAKE_FLAGS)
	$(call timed,sanitizer-build) cmake --build build-asan -j $(JOBS)

test-asan: asan-build
	$(call timed,sanitizer-suite) ctest --test-dir build-asan -j $(JOBS) -LE '^long$$' --output-on-failure

test: test-fast test-asan

# Each file reader under libFuzzer for FUZZ_SECONDS seconds (clang, ASan and UBSan), the game's code instrumented with
# it; the rest of the platform comes from build/. Each target starts from its seeds in fuzz/corpus/<target> and keeps what it finds in
# build-fuzz/corpus/<target>.
FUZZ_SECONDS ?= 5
FUZZ_LONG_SECONDS ?= 3600
FUZZ_LONG_RUNS ?= 10000000
FUZZ_LAUNCHER := $(if $(shell command -v ccache),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fuzz-build: build
	CC=clang CXX=clang++ cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DVORLAINE_BUILD_DIR=$(CURDIR)/build $(FUZZ_LAUNCHER) $(CMAKE_FLAGS)
	$(call timed,fuzz-build) cmake --build build-fuzz -j $(JOBS)

# The game's messages on standard error are dropped (-close_fd_mask): writing them costs more than many a run, and
# libFuzzer keeps its own output and the sanitizers' reports. make fuzz runs JOBS targets at a time (each for its
# FUZZ_SECONDS: one at a time, the short runs kept one core of two busy), each one's output shown whole when it ends,
# from build-fuzz/<target>.log. fuzz-long runs the targets one after the other and shares each target's runs among
# FUZZ_JOBS processes, whose logs (fuzz-N.log) land in build-fuzz/.
FUZZ_JOBS ?= 1
FUZZ_TARGETS ?= *_fuzz
# $(1): seconds a target; $(2): further libFuzzer options; $(3): targets run at a time.
define run_fuzzers
@cd build-fuzz && for f in $(FUZZ_TARGETS); do echo "$$f"; done | xargs -P $(3) -I @ sh -c '\
		mkdir -p corpus/@; seeds=$(CURDIR)/fuzz/corpus/@; [ -d "$$seeds" ] || seeds=; \
		LSAN_OPTIONS=suppressions=$(CURDIR)/fuzz/lsan.supp ./@ corpus/@ $$seeds -max_total_time=$(1) $(2) \
		-close_fd_mask=3 -print_final_stats=1 >@.log 2>&1; status=$$?; \
		echo @; cat @.log; [ $$status -eq 0 ] || { echo "@ failed ($$status): build-fuzz/@.log"; exit 255; }'
endef

fuzz: fuzz-build
	$(call run_fuzzers,$(FUZZ_SECONDS),,$(JOBS))
	fuzz/check_feedback.sh build-fuzz

fuzz-long: fuzz-build
	$(call run_fuzzers,$(FUZZ_LONG_SECONDS),-runs=$$(( ($(FUZZ_LONG_RUNS) + $(FUZZ_JOBS) - 1) / $(FUZZ_JOBS) )) -jobs=$(FUZZ_JOBS) -workers=$(FUZZ_JOBS),1)

bench: build
	cmake --build build -j $(JOBS) --target benchmarks
	@for b in build/bench/*_bench; do [ -x "$$b" ] && "$$b" || exit 1; done
	bash bench/action_window.sh

GALLERY_DIR ?= build/gallery-shots
gallery: build
	cmake --build build -j $(JOBS) --target gallery
	build/tests/gallery $(GALLERY_DIR)

SOAK_FRAMES ?= 100000
SOAK_DRAWN_FRAMES ?= 10000
SOAK_BUILD ?= build
soak: build
	cmake --build $(SOAK_BUILD) -j $(JOBS) --target soak_tests
	cd $(SOAK_BUILD)/tests && VORLAINE_SOAK_FRAMES=$(SOAK_FRAMES) ./soak_tests
	cd $(SOAK_BUILD)/tests && VORLAINE_SOAK_FRAMES=$(SOAK_DRAWN_FRAMES) VORLAINE_SOAK_DRAWING=1 \
		./soak_tests --gtest_filter='SoakTest.*'

story-seeds: build
	SHIFTS="$(SHIFTS)" FIRST_SHIFTS="$(FIRST_SHIFTS)" JOBS=$(JOBS) scripts/story-seeds build

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build build-asan build-fuzz
