# make run [LEVEL=1..4]   build and start a level
# make test               build and run every test
# make snapshots          pictures of each level for the README
# make install            install the four levels (PREFIX=/usr/local)

LEVEL ?= 1
BUILD ?= build
PREFIX ?= /usr/local
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps configure build run test snapshots install clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_INSTALL_PREFIX=$(PREFIX) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/pelmora$(LEVEL)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

snapshots: build
	scripts/make-snapshots $(BUILD)/bin docs/images

install: build
	cmake --install $(BUILD)

clean:
	rm -rf $(BUILD)
