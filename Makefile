# Tarnwick: `make run` starts the program, `make test` runs every test headless.
# Both install what is missing (Debian/Ubuntu packages), configure and build first.

PACKAGES := g++ make cmake qt6-base-dev qt6-base-private-dev libgtest-dev libgmock-dev libbenchmark-dev \
            fonts-liberation2 xvfb libx11-dev libxtst-dev libxcb1-dev locales librsvg2-bin \
            dpkg-dev file lintian desktop-file-utils appstream \
            shared-mime-info xdg-utils libglib2.0-bin qt6-l10n-tools qt6-translations-l10n
# The window tests run once more in a locale whose decimal separator is a comma.
TEST_LOCALE := de_DE.UTF-8
BUILD    := build
JOBS     ?= $(shell nproc 2>/dev/null || echo 2)
SUDO     := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: deps configure build run test bench package screenshot clean translations \
        windows-deps windows-qt windows test-windows bench-windows \
        test-soft bench-soft check-soft-extended compare-logarithm arm64-deps test-arm64 bench-arm64 \
        web-deps web-qt web test-web web-suites-deps test-web-suites \
        web-browser-deps test-web-browser bench-web fuzz-deps fuzz

deps:
	@missing=$$(for p in $(PACKAGES); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; \
	  done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) apt-get update && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends $$missing; \
	fi
	@if ! locale -a 2>/dev/null | grep -qix '$(subst UTF-8,utf8,$(TEST_LOCALE))'; then \
	  echo "Generating the locale $(TEST_LOCALE)"; \
	  grep -qx '$(TEST_LOCALE) UTF-8' /etc/locale.gen 2>/dev/null || \
	    echo '$(TEST_LOCALE) UTF-8' | $(SUDO) tee -a /etc/locale.gen >/dev/null; \
	  $(SUDO) locale-gen --keep-existing; \
	fi

# Debian's hardening flags as dpkg-buildflags gives them to a package build,
# without its -g -O2 (the build type sets debugging and optimisation), for
# CMake to take from the environment. The release build, from which `make
# package` makes the Debian package, is configured with them.
DPKG_BUILDFLAGS := DEB_BUILD_MAINT_OPTIONS='hardening=+all reproducible=-all qa=-all optimize=-all' \
                   DEB_CXXFLAGS_MAINT_STRIP='-g -O2' dpkg-buildflags --get
BUILDFLAGS_ENV   = CXXFLAGS="$$($(DPKG_BUILDFLAGS) CPPFLAGS) $$($(DPKG_BUILDFLAGS) CXXFLAGS)" \
                   LDFLAGS="$$($(DPKG_BUILDFLAGS) LDFLAGS)"

$(BUILD)/CMakeCache.txt: | deps
	$(BUILDFLAGS_ENV) cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release

configure: deps $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Only the program's target: the tests and benchmarks are built by `make test`.
run: configure
	cmake --build $(BUILD) -j $(JOBS) --target tarnwick
	./$(BUILD)/src/tarnwick

# The whole suite runs twice: in the release build, and once more built with
# AddressSanitizer and UndefinedBehaviorSanitizer, where any report fails.
test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	cmake -S . -B $(BUILD)-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARNWICK_SANITIZE=ON -DTARNWICK_BENCH=OFF
	cmake --build $(BUILD)-asan -j $(JOBS)
	cd $(BUILD)-asan && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=abort_on_error=1:detect_leaks=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory test-soft
	@if command -v aarch64-linux-gnu-g++ >/dev/null && command -v qemu-aarch64 >/dev/null; then \
	  $(MAKE) --no-print-directory test-arm64; \
	else echo "ARM tests skipped: no aarch64-linux-gnu-g++ or qemu-aarch64 (make test-arm64 installs them)"; fi
	@if packaging/cross-qt.sh windows --check 2>/dev/null; then $(MAKE) --no-print-directory test-windows; \
	else echo "Windows tests skipped: no cross-built Qt (make windows builds it once, about half an hour)"; fi
	@if packaging/cross-qt.sh web --check 2>/dev/null; then $(MAKE) --no-print-directory test-web; \
	else echo "Browser tests skipped: no Qt for WebAssembly (make web builds it once, about an hour)"; fi
	@if command -v clang++ >/dev/null && [ -f "$(FUZZ_RUNTIME)" ]; then \
	  rm -rf $(FUZZ)/short-corpus && $(MAKE) --no-print-directory fuzz FUZZ_SECONDS=20 FUZZ_CORPUS=$(FUZZ)/short-corpus; \
	else echo "Fuzzing skipped: no clang++ or no libFuzzer (make fuzz installs them)"; fi

# The translations' sources, translations/tarnwick_LANG.ts, brought up to date
# with the program's texts for the translators: new texts come in unfinished,
# texts no longer in the program go. Without line numbers, so that a change
# of the code alone changes no .ts file.
LUPDATE   ?= /usr/lib/qt6/bin/lupdate
# The languages of the translations in the tree; `make translations LANGUAGES=it` starts a new one.
LANGUAGES ?= $(patsubst translations/tarnwick_%.ts,%,$(wildcard translations/tarnwick_*.ts))
translations: deps
	@for l in $(LANGUAGES); do \
	  $(LUPDATE) -silent -no-obsolete -locations none -source-language en -target-language $$l \
	    src -ts translations/tarnwick_$$l.ts || exit 1; \
	done

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b" --benchmark_repetitions=10 --benchmark_report_aggregates_only=true; done

# A Debian package of the program, in build/.
package: build
	cd $(BUILD) && cpack

# The pictures in the README: offscreen renders after start-up, of the window
# and of the window with the tooltip of the additive variance of Gene A; and
# the window in each of its other languages, as `tarnwick --language LANG`
# shows it, docs/window-LANG.png.
screenshot: build
	./$(BUILD)/tools/render_window docs/window.png
	./$(BUILD)/tools/render_window docs/tooltip.png tooltip qtlVarA
	@for l in $(LANGUAGES); do \
	  echo "./$(BUILD)/tools/render_window --language $$l docs/window-$$l.png"; \
	  ./$(BUILD)/tools/render_window --language $$l docs/window-$$l.png || exit 1; \
	done

# ---------------------------------------------------------------- Windows
# Cross-built on this machine with Debian's MinGW-w64 against a static Qt
# made from Debian's own qt6-base source (kept in ~/.cache/tarnwick), and
# tested under wine.
WINDOWS_PACKAGES := g++-mingw-w64-x86-64-posix cmake ninja-build dpkg-dev googletest \
                    qt6-base-dev qt6-base-dev-tools fonts-liberation2 ccache librsvg2-bin icoutils \
                    wixl msitools wine wine64 xvfb xdotool xclip imagemagick python3
WINDOWS  := build-windows
VERSION  := $(shell grep -o -m1 'Tarnwick VERSION [0-9.]*' CMakeLists.txt | cut -d' ' -f3)
ZIPNAME  := Tarnwick-$(VERSION)-windows-x64
WINE_RUN := $(CURDIR)/packaging/windows/wine-run.sh

windows-deps:
	@$(MAKE) --no-print-directory deps PACKAGES="$(WINDOWS_PACKAGES)"

windows-qt: windows-deps
	packaging/cross-qt.sh windows

$(WINDOWS)/CMakeCache.txt: | windows-qt
	cmake -S . -B $(WINDOWS) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/packaging/windows/mingw-w64-x86_64.cmake \
	  -DCMAKE_PREFIX_PATH=$$(packaging/cross-qt.sh windows --prefix) \
	  -DCMAKE_CROSSCOMPILING_EMULATOR=$(WINE_RUN) \
	  -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DTARNWICK_BENCH=OFF

# The program for Windows x86-64 as one zip, build-windows/$(ZIPNAME).zip,
# and as a Windows Installer package of the same files, $(ZIPNAME).msi.
windows: windows-qt $(WINDOWS)/CMakeCache.txt
	cmake --build $(WINDOWS) -j $(JOBS) --target tarnwick
	rm -rf $(WINDOWS)/stage && cmake --install $(WINDOWS) --strip --prefix $(WINDOWS)/stage/$(ZIPNAME)
	cd $(WINDOWS)/stage && rm -f ../$(ZIPNAME).zip && cmake -E tar cf ../$(ZIPNAME).zip --format=zip $(ZIPNAME)
	packaging/windows/build-msi.sh $(WINDOWS)/stage/$(ZIPNAME) $(WINDOWS)/src/tarnwick.ico $(VERSION) $(WINDOWS)/$(ZIPNAME).msi
	@echo "$(WINDOWS)/$(ZIPNAME).zip $(WINDOWS)/$(ZIPNAME).msi"

# The test suites built for Windows and run under wine (offscreen), then the
# zipped program itself under wine on an X server, then the installer
# package: installed, used, upgraded and uninstalled under wine.
test-windows: windows
	cmake --build $(WINDOWS) -j $(JOBS)
	cd $(WINDOWS) && ctest --output-on-failure -j $(JOBS)
	tests/windows/zip_program_test.sh $(WINDOWS)/$(ZIPNAME).zip $(WINE_RUN)
	tests/windows/msi_install_test.sh $(WINDOWS)/$(ZIPNAME).msi $(WINDOWS)/$(ZIPNAME).zip \
	  $(WINDOWS)/src/tarnwick.ico $(WINDOWS)/tools/render_window.exe

# The benchmarks on Linux and, right after, the same ones built for Windows
# under wine, with Google Benchmark built from Debian's source.
BENCH_FLAGS := --benchmark_repetitions=10 --benchmark_report_aggregates_only=true \
               --benchmark_enable_random_interleaving=true
bench-windows: build windows
	cmake -S . -B $(WINDOWS) -DTARNWICK_BENCH=ON \
	  -DTARNWICK_BENCHMARK_SOURCE=$$(packaging/windows/fetch-source.sh libbenchmark-dev $(HOME)/.cache/tarnwick/benchmark-source)
	cmake --build $(WINDOWS) -j $(JOBS) --target bench_window bench_model
	cd $(BUILD) && for b in bench/bench_window bench/bench_model; do QT_QPA_PLATFORM=offscreen ./$$b $(BENCH_FLAGS); done
	cd $(WINDOWS) && for b in bench/bench_window bench/bench_model; do QT_QPA_PLATFORM=offscreen $(WINE_RUN) $$b.exe $(BENCH_FLAGS); done

# ---------------------------------------------------------------- Web
# The program as a web page, built with Debian's emscripten against a static
# Qt for WebAssembly made from Debian's own qt6-base source (kept in
# ~/.cache/tarnwick): one folder of static files to serve, and a zip of it.
WEB_PACKAGES := emscripten cmake ninja-build qt6-base-dev qt6-base-dev-tools fonts-liberation2 fonts-dejavu-core \
                librsvg2-bin python3 brotli
WEB     := build-web
WEBNAME := Tarnwick-$(VERSION)-web
# Every emscripten command runs in the environment Debian's emscripten
# needs (see the script).
WEB_ENV  := packaging/web/emscripten-env.sh

web-deps:
	@$(MAKE) --no-print-directory deps PACKAGES="$(WEB_PACKAGES)"

web-qt: web-deps
	packaging/cross-qt.sh web

$(WEB)/CMakeCache.txt: | web-qt
	$(WEB_ENV) cmake -S . -B $(WEB) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_TOOLCHAIN_FILE=$$(em-config EMSCRIPTEN_ROOT)/cmake/Modules/Platform/Emscripten.cmake \
	  -DCMAKE_PREFIX_PATH=$$(packaging/cross-qt.sh web --prefix) -DCMAKE_FIND_ROOT_PATH_MODE_PACKAGE=BOTH \
	  -DBUILD_TESTING=OFF

# build-web/$(WEBNAME)/tarnwick.html and the folder's zip, $(WEBNAME).zip.
web: web-qt $(WEB)/CMakeCache.txt
	$(WEB_ENV) cmake --build $(WEB) -j $(JOBS) --target tarnwick
	rm -rf $(WEB)/$(WEBNAME) && cmake --install $(WEB) --prefix $(WEB)/$(WEBNAME)
	cd $(WEB) && rm -f $(WEBNAME).zip && cmake -E tar cf $(WEBNAME).zip --format=zip $(WEBNAME)
	@echo "$(WEB)/$(WEBNAME)/tarnwick.html $(WEB)/$(WEBNAME).zip"

# The model's tests and the number format's built for WebAssembly with
# Debian's emscripten, GoogleTest from Debian's source and the static Qt for
# WebAssembly (packaging/cross-qt.sh web), run under Node. Without that Qt
# the model's alone. The window is not built.
WEB_SUITES_PACKAGES := emscripten nodejs googletest cmake ninja-build
WEB_SUITES          := build-web-suites
WEB_TESTS_TOOLCHAIN := $(CURDIR)/packaging/web/wasm-tests.cmake

web-suites-deps:
	@$(MAKE) --no-print-directory deps PACKAGES="$(WEB_SUITES_PACKAGES)"

# The build folder is made afresh when it was configured with the other
# toolchain file (with or without Qt's).
test-web-suites: web-suites-deps
	@if packaging/cross-qt.sh web --check 2>/dev/null; then \
	  toolchain=$$(packaging/cross-qt.sh web --prefix)/lib/cmake/Qt6/qt.toolchain.cmake; \
	  options="-DQT_CHAINLOAD_TOOLCHAIN_FILE=$(WEB_TESTS_TOOLCHAIN) -DTARNWICK_NUMBER_FORMAT_TEST=ON"; \
	else \
	  echo "The number format's test is left out: no Qt for WebAssembly (packaging/cross-qt.sh web builds it)"; \
	  toolchain=$(WEB_TESTS_TOOLCHAIN); options=-DTARNWICK_NUMBER_FORMAT_TEST=OFF; \
	fi; \
	grep -qx "CMAKE_TOOLCHAIN_FILE:FILEPATH=$$toolchain" $(WEB_SUITES)/CMakeCache.txt 2>/dev/null || rm -rf $(WEB_SUITES); \
	set -x; $(WEB_ENV) cmake -S . -B $(WEB_SUITES) -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE=$$toolchain \
	  -DTARNWICK_MODEL_ONLY=ON -DTARNWICK_BENCH=OFF $$options
	$(WEB_ENV) cmake --build $(WEB_SUITES) -j $(JOBS)
	cd $(WEB_SUITES) && ctest --output-on-failure -j $(JOBS)

# Everything of the browser's: the suites under Node, then the page in a
# browser. `make test` runs it when the Qt for WebAssembly is there.
test-web: test-web-suites test-web-browser

# ---------------------------------------------------------------- Web page in a browser
# The web page (the folder `make web` builds) in Debian's Chromium, headless,
# driven by puppeteer-core from npm (exact versions in tests/web's
# package-lock.json) and served by the test itself from 127.0.0.1: held to
# this build's desktop program, its offscreen renders and the files it writes.
WEB_PAGE         ?= build-web/Tarnwick-$(VERSION)-web
# npm comes with Node.js where Node.js is not Debian's own.
BROWSER_PACKAGES := chromium nodejs $(if $(shell command -v npm),,npm)

tests/web/node_modules/.package-lock.json: tests/web/package.json tests/web/package-lock.json
	cd tests/web && npm ci --no-audit --no-fund

web-browser-deps:
	@$(MAKE) --no-print-directory deps PACKAGES="$(BROWSER_PACKAGES)"
	@$(MAKE) --no-print-directory tests/web/node_modules/.package-lock.json

test-web-browser: build web web-browser-deps
	node tests/web/run-tests.mjs --page $(WEB_PAGE) --linux-build $(BUILD) --source .

# The page's time to its first paint and one scroll-bar step through the
# whole refresh cycle, against the desktop's same two in this run, and the
# page's download size raw, gzipped and brotli; then the model's benchmark
# built for WebAssembly (Google Benchmark from Debian's source), under Node.
# WEB_PAGE_BEFORE=DIR, a page built earlier, is measured in the same run,
# in turn with this one, and each of its figures printed beside this one's.
WEB_PAGE_BEFORE ?=
WEB_BENCH := build-web-bench
bench-web: build web web-browser-deps web-suites-deps
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ./bench/bench_window \
	  --benchmark_filter='StartUpToFirstPaint|ScrollBarChangeWholeCycle' $(BENCH_FLAGS)
	node tests/web/bench.mjs --page $(WEB_PAGE) --source . $(if $(WEB_PAGE_BEFORE),--before $(WEB_PAGE_BEFORE))
	$(WEB_ENV) cmake -S . -B $(WEB_BENCH) -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE=$(WEB_TESTS_TOOLCHAIN) \
	  -DTARNWICK_MODEL_ONLY=ON -DTARNWICK_BENCH=ON -DTARNWICK_NUMBER_FORMAT_TEST=OFF \
	  -DTARNWICK_BENCHMARK_SOURCE=$$(packaging/windows/fetch-source.sh libbenchmark-dev $(HOME)/.cache/tarnwick/benchmark-source)
	$(WEB_ENV) cmake --build $(WEB_BENCH) -j $(JOBS) --target bench_model
	node --no-experimental-fetch $(WEB_BENCH)/bench/bench_model.js $(BENCH_FLAGS)

# ---------------------------------------------------------------- Fuzzing
# The example reader and the command line's file handling under clang's
# libFuzzer with AddressSanitizer and UndefinedBehaviorSanitizer
# (tests/fuzz/), each for FUZZ_SECONDS, from the seeds that example_seeds
# writes and the corpus kept in build-fuzz/corpus/ from earlier runs (the
# short run of `make test` starts from the seeds alone each time). A
# crash, a sanitizer's report or a broken property fails make and leaves the
# input that caused it in build-fuzz/artifacts/; replay it with
# `build-fuzz/tests/fuzz/TARGET FILE`.
FUZZ_PACKAGES := clang libclang-rt-14-dev
FUZZ          := build-fuzz
FUZZ_SECONDS  ?= 120
FUZZ_CORPUS   ?= $(FUZZ)/corpus
FUZZ_TARGETS  := example_reader_fuzz command_line_fuzz
FUZZ_RUNTIME   = $$(clang++ -print-runtime-dir)/libclang_rt.fuzzer-$$(uname -m).a

fuzz-deps:
	@$(MAKE) --no-print-directory deps PACKAGES="$(FUZZ_PACKAGES)"

$(FUZZ)/CMakeCache.txt: | deps fuzz-deps
	CXX=clang++ cmake -S . -B $(FUZZ) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARNWICK_FUZZ=ON -DBUILD_TESTING=OFF \
	  $(if $(shell command -v ccache),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

fuzz: deps fuzz-deps $(FUZZ)/CMakeCache.txt
	cmake --build $(FUZZ) -j $(JOBS) --target $(FUZZ_TARGETS) example_seeds
	rm -rf $(FUZZ)/seeds && $(FUZZ)/tests/fuzz/example_seeds $(addprefix $(FUZZ)/seeds/,$(FUZZ_TARGETS))
	@mkdir -p $(FUZZ)/artifacts
	@for t in $(FUZZ_TARGETS); do \
	  mkdir -p $(FUZZ_CORPUS)/$$t; echo "$$t for $(FUZZ_SECONDS) s"; \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 UBSAN_OPTIONS=print_stacktrace=1 \
	    $(FUZZ)/tests/fuzz/$$t -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	    -dict=tests/fuzz/example.dict -artifact_prefix=$(FUZZ)/artifacts/$$t- \
	    $(FUZZ_CORPUS)/$$t $(FUZZ)/seeds/$$t 2>$(FUZZ)/$$t.log; \
	  status=$$?; grep -E '^(stat::|Done|INFO: Seed|#[0-9]+[[:space:]]+DONE)' $(FUZZ)/$$t.log; \
	  if [ $$status != 0 ]; then tail -n 60 $(FUZZ)/$$t.log; \
	    echo "$$t failed: its input is in $(FUZZ)/artifacts/, its log in $(FUZZ)/$$t.log"; exit 1; fi; \
	done

# ---------------------------------------------------------------- Extended
# Extended is the x87 format: the hardware's long double on x86, a software
# type (SoftExtended) elsewhere. Here the software type is built on this x86
# machine too and held to the hardware: the model's tests and the window's
# known answers run with it, and the window's record of random actions
# (every box's text, each population and each picture) must equal the
# release build's line for line.
SOFT          := build-soft
CHAIN_ACTIONS := 1000
SOFT_TESTS    := $(filter-out soft_extended_test,$(notdir $(basename $(wildcard tests/model/*_test.cpp)))) \
                 known_population_test value_table_test geno_plot_test format_fixed_test explain_test
test-soft: build
	cmake -S . -B $(SOFT) -DCMAKE_BUILD_TYPE=Release -DTARNWICK_SOFT_EXTENDED=ON
	cmake --build $(SOFT) -j $(JOBS) --target chain_record $(SOFT_TESTS)
	cmake --build $(BUILD) -j $(JOBS) --target chain_record
	@for t in $(SOFT_TESTS); do \
	  bin=$$(find $(SOFT)/tests -name $$t -type f | head -1); echo "$$bin"; \
	  QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 $$bin --gtest_brief=1 || exit 1; done
	$(BUILD)/tools/chain_record $(CHAIN_ACTIONS) > $(BUILD)/chain_record.txt
	$(SOFT)/tools/chain_record $(CHAIN_ACTIONS) > $(SOFT)/chain_record.txt
	cmp $(BUILD)/chain_record.txt $(SOFT)/chain_record.txt
	@echo "The software Extended shows the same windows over $(CHAIN_ACTIONS) random actions"

# One population with the hardware's Extended and with the software one.
bench-soft: build
	cmake -S . -B $(SOFT) -DCMAKE_BUILD_TYPE=Release -DTARNWICK_SOFT_EXTENDED=ON
	cmake --build $(BUILD) -j $(JOBS) --target bench_model
	cmake --build $(SOFT) -j $(JOBS) --target bench_model
	$(BUILD)/bench/bench_model $(BENCH_FLAGS)
	$(SOFT)/bench/bench_model $(BENCH_FLAGS)

# The long runs whose results the README gives: SoftExtended against the
# x87 on tens of millions of operands and on every float, and the model's
# logarithm against glibc's logl over the first 50,000 populations.
check-soft-extended: build
	cmake --build $(BUILD) -j $(JOBS) --target soft_extended_check
	$(BUILD)/tools/soft_extended_check
compare-logarithm: build
	cmake --build $(BUILD) -j $(JOBS) --target compare_logarithm
	$(BUILD)/tools/compare_logarithm

# ---------------------------------------------------------------- ARM
# The model and its tests cross-built for 64-bit ARM Linux with Debian's
# g++-aarch64-linux-gnu and GoogleTest from Debian's source, run under
# qemu-user. The window is not built.
ARM64_PACKAGES := g++-aarch64-linux-gnu qemu-user googletest cmake ninja-build
ARM64          := build-arm64

arm64-deps:
	@$(MAKE) --no-print-directory deps PACKAGES="$(ARM64_PACKAGES)"

test-arm64: arm64-deps
	cmake -S . -B $(ARM64) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/packaging/arm64/aarch64-linux-gnu.cmake \
	  -DTARNWICK_MODEL_ONLY=ON -DTARNWICK_BENCH=OFF
	cmake --build $(ARM64) -j $(JOBS)
	cd $(ARM64) && ctest --output-on-failure -j $(JOBS)

# The model's benchmark built for ARM (Google Benchmark from Debian's
# source) and run under qemu-user: one population with the software Extended.
bench-arm64: arm64-deps
	cmake -S . -B $(ARM64) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/packaging/arm64/aarch64-linux-gnu.cmake \
	  -DTARNWICK_MODEL_ONLY=ON -DTARNWICK_BENCH=ON \
	  -DTARNWICK_BENCHMARK_SOURCE=$$(packaging/windows/fetch-source.sh libbenchmark-dev $(HOME)/.cache/tarnwick/benchmark-source)
	cmake --build $(ARM64) -j $(JOBS) --target bench_model
	$$(sed -n 's/^CMAKE_CROSSCOMPILING_EMULATOR:STRING=//p' $(ARM64)/CMakeCache.txt | tr ';' ' ') \
	  $(ARM64)/bench/bench_model $(BENCH_FLAGS)

clean:
	rm -rf $(BUILD) $(BUILD)-asan $(SOFT) $(ARM64) $(WINDOWS) $(WEB_SUITES) $(WEB) $(WEB_BENCH) $(FUZZ)
