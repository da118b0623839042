# The two commands of the README. Both install what a fresh Debian 12 machine
# lacks first, so a clean clone needs nothing else.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps build art run install deb deb-check test sanitize run-sanitized tsan web-check web web-test web-figures fuzz bench screens format format-check layers clean

deps:
	tools/install-deps.sh

# CI builds with WERROR=ON: any compiler warning stops it.
WERROR ?= OFF
CONFIGURE := cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLACQUER_WERROR=$(WERROR)

build: deps
	$(CONFIGURE)
	cmake --build $(BUILD) -j $(JOBS)

# The sanitizer builds take their sprites from $(BUILD): the same files,
# made once.
art: deps
	$(CONFIGURE)
	cmake --build $(BUILD) -j $(JOBS) --target art
SPRITES_FROM := -DLACQUER_SPRITES_FROM=$(abspath $(BUILD))

# Only the game and its art: the tests and benchmarks build under make test.
run: deps
	@echo "make run: configuring $(BUILD)/"
	@$(CONFIGURE) --log-level=WARNING
	@echo "make run: building the game and its sprites (the first time takes a few minutes)"
	cmake --build $(BUILD) -j $(JOBS) --target lacquer art
	@echo "make run: starting $(BUILD)/lacquer (close the window or press Ctrl+Q to quit)"
	$(BUILD)/lacquer

# The game, its data, launcher entry, icons and AppStream metadata under
# PREFIX (DESTDIR is honoured), e.g. make install PREFIX=~/.local.
PREFIX ?= /usr/local
INSTALLED := lacquer art icons
install: deps
	$(CONFIGURE)
	cmake --build $(BUILD) -j $(JOBS) --target $(INSTALLED)
	cmake --install $(BUILD) --prefix $(PREFIX) --strip

# The Debian package of the same: $(BUILD)/lacquer_VERSION_ARCH.deb, which
# `apt install ./lacquer_*.deb` installs with what it needs.
deb: deps
	LACQUER_EXTRA_PACKAGES="dpkg-dev file" tools/install-deps.sh
	$(CONFIGURE)
	cmake --build $(BUILD) -j $(JOBS) --target $(INSTALLED)
	cd $(BUILD) && cpack -G DEB

# The package unpacked into a scratch folder: its files where a desktop looks
# for them, and a scenario played from the installed copy alone.
deb-check: deb
	LACQUER_EXTRA_PACKAGES="desktop-file-utils appstream strace" tools/install-deps.sh
	tools/check-package.sh $(BUILD)/lacquer_*.deb tests/scenarios/shell_first_launch.script

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# Mesa frees what its GL driver allocated only by unloading the driver when
# the last window closes; LeakSanitizer then finds those blocks with nothing
# left to point at them and fails the run. Keeping the driver loaded for the
# whole run keeps them reachable from its globals (preloading it puts it
# before the sanitizer's runtime, hence verify_asan_link_order=0).
MESA_DRIVER := $(wildcard /usr/lib/*/libEGL_mesa.so.0 /usr/lib/*/dri/swrast_dri.so)

# The fast-finger player of the tests (tests/game/fingers/) for as long as
# asked: FAST_FINGER_STEPS per screen and seed, over four screens and two
# seeds (125000 is a million steps), with a correct play to the end of the
# screen every FAST_FINGER_PLAY_EVERY steps. make test plays a few hundred.
FAST_FINGER_STEPS ?= 125000
FAST_FINGER_PLAY_EVERY ?= 1000
FAST_FINGERS := --gtest_filter='Screens/FastFingers.*'
fast-fingers: build
	FAST_FINGER_STEPS=$(FAST_FINGER_STEPS) FAST_FINGER_PLAY_EVERY=$(FAST_FINGER_PLAY_EVERY) $(BUILD)/tests/lacquer_tests $(FAST_FINGERS)

# Built with clang: its UBSan also checks float-to-int conversions that
# overflow. After the tests, random input over every screen (RANDOM_EVENTS).
RANDOM_EVENTS ?= 20000
# tools/lsan.supp names the leaks of system libraries that a run in a window
# meets (libdbus), so that a windowed run reports only the game's own.
SANITIZE_ENV := LD_PRELOAD="$(MESA_DRIVER)" ASAN_OPTIONS=verify_asan_link_order=0 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan.supp:print_suppressions=0

# The sanitizer build, which also holds the fuzz targets.
define ASAN_CONFIGURE
LACQUER_EXTRA_PACKAGES="clang libclang-rt-14-dev" tools/install-deps.sh
	cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLACQUER_SANITIZE=ON -DLACQUER_BENCH=OFF $(SPRITES_FROM) -DLACQUER_WERROR=$(WERROR) \
		-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
endef

sanitize: art
	$(ASAN_CONFIGURE)
	cmake --build build-asan -j $(JOBS)
	$(SANITIZE_ENV) ctest --test-dir build-asan --output-on-failure -j $(JOBS)
	$(SANITIZE_ENV) tools/random-input.sh build-asan/lacquer $(RANDOM_EVENTS)

# The same under AddressSanitizer and UBSan, in build-asan.
fast-fingers-sanitized: art
	$(ASAN_CONFIGURE)
	cmake --build build-asan -j $(JOBS) --target lacquer_tests
	$(SANITIZE_ENV) FAST_FINGER_STEPS=$(FAST_FINGER_STEPS) FAST_FINGER_PLAY_EVERY=$(FAST_FINGER_PLAY_EVERY) build-asan/tests/lacquer_tests $(FAST_FINGERS)

# The game in a window from the sanitizer build of `make sanitize` (ARGS
# are passed on), e.g. make run-sanitized ARGS="--scene 4".
run-sanitized: art
	$(ASAN_CONFIGURE)
	cmake --build build-asan -j $(JOBS) --target lacquer
	$(SANITIZE_ENV) build-asan/lacquer $(ARGS)

# The test suites whose cases cross threads (tests/CMakeLists.txt names
# them), then the game itself on the scenarios whose work crosses threads
# (the album's worker, the advertising networks'), under ThreadSanitizer;
# any report fails the run. tools/tsan.supp names the software GL driver,
# whose own threads race inside it.
TSAN_SCENARIOS := free_mode_design_to_album match_video_watched match_video_skipped match_video_offline
TSAN_ENV := TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$(CURDIR)/tools/tsan.supp"
tsan: art
	cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLACQUER_TSAN=ON -DLACQUER_BENCH=OFF $(SPRITES_FROM) -DLACQUER_WERROR=$(WERROR)
	cmake --build build-tsan -j $(JOBS) --target lacquer_thread_tests lacquer
	TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" build-tsan/tests/lacquer_thread_tests
	for s in $(TSAN_SCENARIOS); do \
		$(TSAN_ENV) tests/scenarios/run-scenario.sh build-tsan/lacquer tests/scenarios/$$s.script || exit 1; \
	done

web-check: deps
	tools/web-compile-check.sh

# The game as a web page in build-web/site/ (tools/web/build.sh). The C
# libraries are built once from Debian's source packages and kept; the
# sprites come from the native build in $(BUILD).
web: deps
	BUILD=$(BUILD) JOBS=$(JOBS) tools/web/build.sh

# The page in headless Chromium as a phone held sideways, by touch.
web-test: web
	BUILD=$(BUILD) tools/web/test.sh

# The web build's figures: start-up against a bare SDL2 page, frame work
# on every screen.
web-figures: web
	tools/web/figures.sh

fuzz: art
	$(ASAN_CONFIGURE)
	cmake --build build-asan -j $(JOBS) --target fuzz_targets
	tools/fuzz-smoke.sh build-asan

# A picture of every screen and page at 1280x720, 2400x1080 and 800x600,
# played through the automation driver, in build/screens/.
screens: build
	python3 tools/screens.py $(BUILD)/lacquer $(BUILD)/screens

bench: build
	tools/run-benchmarks.sh $(BUILD)

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

format-check:
	tools/format-check.sh

# The engine's modules by layer with the arrows their includes draw; fails
# on one that runs back up (the tests run the same check).
layers:
	tools/check-layers.py

clean:
	rm -rf $(BUILD) build-asan build-tsan build-fuzz build-web
