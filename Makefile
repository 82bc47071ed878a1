# Front door. `make run` and `make test` are all the set-up a fresh Debian 12 machine needs.
.PHONY: deps configure build run test asan bench soak fuzz install uninstall package clean

# Where `make install` puts the game; a staged install also takes DESTDIR.
PREFIX ?= /usr/local

deps:
	@scripts/install-deps

configure: deps
	@cmake --preset default >/dev/null

build: configure
	@cmake --build --preset default

# Only the game and its data: the tests and the benchmarks wait for `make test` and `make bench`.
run: configure
	@cmake --build --preset default --target zumbra3 zumbra_data
	build/zumbra3

test: build
	ctest --preset default

asan: deps
	@cmake --preset asan >/dev/null
	cmake --build --preset asan
	ctest --preset asan

bench: build
	@for b in build/bench/zumbra3-bench-*; do echo "== $$b"; $$b; done

# A million frames of seeded random play, headless: bounded sprites, flat memory, no error box, a
# valid records table (minutes; not in CI, which plays twenty thousand under the sanitizers).
soak: configure
	@cmake --build --preset default --target zumbra3-soak zumbra_data
	build/zumbra3-soak --frames 1000000 --dir build

# Each fuzz target for FUZZ_SECONDS (default ten minutes each), from its corpus in fuzz/corpus/,
# which the run grows (not in CI, which runs each for 20 s in the sanitizer build's tests).
FUZZ_SECONDS ?= 600
fuzz: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan --target fuzz-bmp fuzz-jpeg fuzz-records fuzz-script
	scripts/fuzz $(FUZZ_SECONDS)

install: configure
	@cmake --build --preset default --target zumbra3 zumbra_data zumbra_icons zumbra_man_page zumbra_changelog
	cmake --install build --prefix "$(PREFIX)"

# Removes what the last `make install` put down (build/install_manifest.txt), and the game's own
# folders; each player's records stay.
uninstall:
	@cmake -P dist/uninstall.cmake build/install_manifest.txt

# zumbra3_VERSION_ARCH.deb here, built apart in build-package/ for /usr.
package: deps
	@cmake --preset package >/dev/null
	cmake --build --preset package
	rm -f zumbra3_*.deb build-package/zumbra3_*.deb
	cd build-package && cpack >/dev/null && cp zumbra3_*.deb ..
	@ls zumbra3_*.deb

clean:
	rm -rf build build-asan build-package zumbra3_*.deb
