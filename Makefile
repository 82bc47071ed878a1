# Front door. `make run` installs only what building and playing the game needs, then builds and
# starts it; `make test` adds the tools of the tests; every other target adds its own (the sets are
# listed in scripts/install-deps).
.PHONY: configure configure-play build run test tidy asan asan-build bench soak fuzz install uninstall package windows windows-test web web-test web-start-up serve-web serve clean

# Where `make install` puts the game; a staged install also takes DESTDIR.
PREFIX ?= /usr/local
# The tests run as many at once as the machine has processors (the presets name no count).
export CTEST_PARALLEL_LEVEL ?= $(shell nproc)

# deps-SET: the Debian packages of SET (scripts/install-deps), installed once.
deps-%:
	@scripts/install-deps $*

# build/ with its tests.
configure: deps-test
	@cmake --preset default -DBUILD_TESTING=ON >/dev/null

# build/ as it is; a new one without the tests, which need more than the game.
configure-play: deps-play
	@cmake --preset default $$([ -f build/CMakeCache.txt ] || echo -DBUILD_TESTING=OFF) >/dev/null

build: configure
	@cmake --build --preset default

# Only the game and its data: the tests and the benchmarks wait for `make test` and `make bench`.
run: configure-play
	@cmake --build --preset default --target zumbra3 zumbra_data
	build/zumbra3

# The Linux build's tests: unit tests, scenarios, the data and the package, and the end-to-end
# tests under Xvfb. The sanitizer, Windows and browser builds have their own targets.
test: build
	ctest --preset default

# clang-tidy (.clang-tidy) over the sources and tools, with the build's compile commands.
tidy: configure deps-tidy
	@scripts/check-tidy

# The sanitizer build (build-asan/): every unit test and scenario under AddressSanitizer and
# UndefinedBehaviorSanitizer, then each fuzz target for 20 s.
asan: asan-build
	ctest --preset asan

asan-build: deps-asan
	@cmake --preset asan >/dev/null
	cmake --build --preset asan

bench: build
	@for b in build/bench/zumbra3-bench-*; do echo "== $$b"; $$b; done

# A million frames of seeded random play, headless: bounded sprites, flat memory, no error box, a
# valid records table (minutes; not in CI, which plays twenty thousand under the sanitizers).
soak: configure-play
	@cmake --build --preset default --target zumbra3-soak zumbra_data
	build/zumbra3-soak --frames 1000000 --dir build

# Each fuzz target for FUZZ_SECONDS (default ten minutes each), from its corpus in fuzz/corpus/,
# which the run grows (not in CI, which runs each for 20 s in `make asan`). The fuzz build
# (build-fuzz/) instruments everything the targets test, and libjpeg-turbo too when Debian's source
# of it can be had (scripts/instrumented-libjpeg); else the JPEG target uses the system's library.
FUZZ_SECONDS ?= 600
fuzz: deps-asan
	@if jpeg=$$(scripts/instrumented-libjpeg build-fuzz/libjpeg-turbo); then \
	  cmake --preset fuzz -DJPEG_INCLUDE_DIR=$$jpeg/include -DJPEG_LIBRARY_RELEASE=$$jpeg/lib/libjpeg.a >/dev/null; \
	else \
	  echo "fuzz: the JPEG target fuzzes the system's libjpeg-turbo, unseen"; cmake --preset fuzz >/dev/null; \
	fi
	@cmake --build --preset fuzz
	scripts/fuzz $(FUZZ_SECONDS)

install: configure-play
	@cmake --build --preset default --target zumbra3 zumbra_data zumbra_icons zumbra_man_page zumbra_changelog
	cmake --install build --prefix "$(PREFIX)"

# Removes what the last `make install` put down (build/install_manifest.txt), and the game's own
# folders; each player's records stay.
uninstall:
	@cmake -P dist/uninstall.cmake build/install_manifest.txt

# zumbra3_VERSION_ARCH.deb here, built apart in build-package/ for /usr.
package: deps-package
	@cmake --preset package >/dev/null
	cmake --build --preset package
	rm -f zumbra3_*.deb build-package/zumbra3_*.deb
	cd build-package && cpack >/dev/null && cp zumbra3_*.deb ..
	@ls zumbra3_*.deb

# The game for 64-bit Windows in build-windows/: zumbra3.exe beside its libraries and its data,
# cross-built with MinGW-w64 against the libraries scripts/windows-deps builds once from Debian's
# sources (kept in windows-deps in the cache folder, $XDG_CACHE_HOME/zumbra3 or ~/.cache/zumbra3). The data is drawn by the asset tools of build/.
windows: configure-play deps-windows
	@cmake --build --preset default --target assetgen
	@scripts/windows-deps >/dev/null
	@cmake --preset windows >/dev/null
	cmake --build --preset windows

# The Windows build's tests and scenarios, each run under Wine (scripts/wine-run).
windows-test: deps-windows-test windows
	ctest --preset windows

# zumbra3-VERSION-win64.zip (one folder, zumbra3-VERSION, to unpack anywhere) and
# zumbra3-VERSION-setup.exe (the installer; makensis) here, made in build-windows/.
.PHONY: windows-package
windows-package: windows
	@rm -f build-windows/zumbra3-*-win64.zip build-windows/zumbra3-*-setup.exe zumbra3-*-win64.zip zumbra3-*-setup.exe
	cmake --build --preset windows --target windows-package
	cp build-windows/zumbra3-*-win64.zip build-windows/zumbra3-*-setup.exe .
	@ls -l zumbra3-*-win64.zip zumbra3-*-setup.exe

# The game as a web page in build-web/site/ (index.html, page.js, zumbra3.js, zumbra3.wasm,
# zumbra3.data, zumbra3-music.js and .wasm), built with Emscripten against the libraries scripts/web-deps builds once from
# Debian's sources (kept in web-deps in the cache folder). The data is drawn by the asset tools of build/.
web: configure-play deps-web
	@cmake --build --preset default --target assetgen
	@scripts/web-deps >/dev/null
	@cmake --preset web >/dev/null
	cmake --build --preset web

# The page played end to end (tests/web/run): on a phone by touch (Chromium's emulation of one), on
# the desktop in headless Chromium and in Firefox ESR, side by side; puppeteer-core from npm's
# registry, installed once by scripts/web-test-deps. Screenshots and logs in build-web/web-test/.
web-test: deps-web-test web
	@scripts/web-test-deps >/dev/null
	tests/web/run build-web/site build-web/web-test

# How long the page takes to its first menu frame in headless Chromium (tests/web/start-up.mjs):
# cold, reloaded, and under the "Slow 4G" profile, with what a cold load downloads file by file.
# Timings to read, not a test: outside CI.
web-start-up: deps-web-test web
	@scripts/web-test-deps >/dev/null
	node tests/web/start-up.mjs build-web/site

# The site served on 127.0.0.1 (PORT, default 8080) until Ctrl+C.
PORT ?= 8080
serve-web: web
	scripts/serve-web build-web/site $(PORT)

# The online records table (zumbra3-server) with the browser build's site, on 127.0.0.1 (PORT,
# default 8080) until Ctrl+C; its table in build/online/zumbra3-online.sqlite.
serve: web deps-server
	@cmake --preset default -DZUMBRA_SERVER=ON >/dev/null
	@cmake --build --preset default --target zumbra3-server zumbra3-check zumbra_data
	@mkdir -p build/online
	build/zumbra3-server --port $(PORT) --db build/online/zumbra3-online.sqlite --data build/data --site build-web/site

clean:
	rm -rf build build-asan build-fuzz build-package build-windows build-web zumbra3_*.deb zumbra3-*-win64.zip zumbra3-*-setup.exe
