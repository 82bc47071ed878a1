# Front door. `make run` and `make test` are all the set-up a fresh Debian 12 machine needs.
.PHONY: deps configure build run test asan bench clean

deps:
	@scripts/install-deps

configure: deps
	@cmake --preset default >/dev/null

build: configure
	@cmake --build --preset default

run: build
	cd build && ./zumbra3

test: build
	ctest --preset default

asan: deps
	@cmake --preset asan >/dev/null
	cmake --build --preset asan
	ctest --preset asan

bench: build
	@for b in build/bench/zumbra3-bench-*; do echo "== $$b"; $$b; done

clean:
	rm -rf build build-asan
