# make run [LEVEL=1..4]   build and start a level
# make test               build and run every test
# make snapshots          pictures of each level for the README
# make install            install every level (PREFIX=/usr/local)
# make uninstall          remove what make install installed
# make deb                the Debian package: build/pelmora_<version>_<arch>.deb
# make deb ARCH=arm64     the same for a Raspberry Pi, cross built on an amd64
#                         Debian machine: build-arm64/pelmora_<version>_arm64.deb
# make sanitize           every test again, built with AddressSanitizer and UBSan
# make fuzz               each level's fuzz target for FUZZ_SECONDS (clang)
# make bench              the benchmarks and the whole-program measurements
# make bench-web          the browser: start over a slow line, bytes, processor, Lighthouse
# make pot                po/pelmora.pot made again of the English texts
# make update-po          every po/<code>.po brought to the template (msgmerge):
#                         a changed English text shows fuzzy there
# make bench-serve        the site's server beside nginx: requests a second, p99, errors
# make web                every level as a static site in build-web/site
# make serve [PORT=8000]  that site on this machine, for a try in a browser
#                         (HOST=0.0.0.0 serves the class's tablets on the local network)

LEVEL ?= 1
HOST_ARCH := $(shell dpkg --print-architecture 2>/dev/null)
ARCH ?= $(HOST_ARCH)
ifeq ($(ARCH),$(HOST_ARCH))
BUILD ?= build
else ifeq ($(ARCH),arm64)
# Only the package is built there: no tests, no benchmarks.
BUILD ?= build-arm64
CROSS = -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/aarch64-linux-gnu.cmake -DPELMORA_TESTS=OFF -DPELMORA_BENCH=OFF
DEPS_FOR = --arm64
else
$(error ARCH=$(ARCH): packages are made for this machine's architecture ($(HOST_ARCH)) or for arm64)
endif
PREFIX ?= /usr/local
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 20
WEB_BUILD ?= build-web
PORT ?= 8000
HOST ?= 127.0.0.1
SANITIZERS = -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer

.PHONY: all deps deps-test deps-web configure build run test snapshots install uninstall deb clean sanitize fuzz bench bench-web bench-serve web serve pot update-po

all: build

deps:
	@scripts/install-deps $(DEPS_FOR)

deps-test:
	@scripts/install-deps --test

deps-web:
	@scripts/install-deps --web

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_INSTALL_PREFIX=$(PREFIX) $(CROSS)

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Leaving the level (status 2) is no failure of make's.
run: build
	@echo $(BUILD)/bin/pelmora$(LEVEL)
	@$(BUILD)/bin/pelmora$(LEVEL) || { status=$$?; [ $$status -eq 2 ] || exit $$status; }

test: deps-test build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

pot: configure
	@cmake --build $(BUILD) -j $(JOBS) --target pot

update-po: pot
	@cmake -DPO_DIR=$(CURDIR)/po -P cmake/update_po.cmake

snapshots: build
	scripts/make-snapshots $(BUILD)/bin docs/images

# The folders install makes are readable by every account whatever the
# builder's umask, as the package's are (packaging/modes.cmake). The tests
# install too, over CMake's manifest: make uninstall reads a record
# of every make install since the last make uninstall.
install: build
	umask 022 && cmake --install $(BUILD)
	@sort -u $(BUILD)/install_manifest.txt $(wildcard $(BUILD)/installed-files.txt) \
	  -o $(BUILD)/installed-files.txt

uninstall:
	@packaging/uninstall $(BUILD)/installed-files.txt

deb: configure
	@cmake --build $(BUILD) -j $(JOBS) --target programs
	cd $(BUILD) && umask 022 && cpack -G DEB

sanitize: deps-test
	@cmake -S . -B $(ASAN_BUILD) -DPELMORA_BENCH=OFF -DPELMORA_RELEASE_FLAGS=OFF -DCMAKE_C_FLAGS="$(SANITIZERS)" \
	  -DCMAKE_CXX_FLAGS="$(SANITIZERS)" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/stress/lsan.supp:print_suppressions=0 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS) -E "^web_"

fuzz: deps-test
	@cmake -S . -B $(FUZZ_BUILD) -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	  -DPELMORA_FUZZ=ON -DPELMORA_SDL=OFF -DPELMORA_TESTS=OFF -DPELMORA_BENCH=OFF
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzzers
	fuzz/run $(FUZZ_BUILD) $(FUZZ_SECONDS)

bench: deps-test build
	$(BUILD)/bin/platform_bench
	bench/programs.sh $(BUILD)

clean:
	rm -rf $(BUILD)

web: deps-web
	@JOBS=$(JOBS) node web/build.mjs $(WEB_BUILD)

bench-web: deps-test web
	node bench/web_load.mjs $(WEB_BUILD)/site
	node bench/web_cpu.mjs $(WEB_BUILD)/site
	node bench/web_lighthouse.mjs $(WEB_BUILD)/site

# The server is npm's send, kept in node_modules.
node_modules/.package-lock.json: package.json package-lock.json
	npm ci --no-audit --no-fund --loglevel=error

serve: web node_modules/.package-lock.json
	@web/serve.mjs $(WEB_BUILD)/site "$(PORT)" "$(HOST)"

# nginx and wrk are the benchmark's alone: its own step installs them.
bench-serve: web node_modules/.package-lock.json
	@scripts/install-deps --bench
	node bench/serve_load.mjs $(WEB_BUILD)/site
