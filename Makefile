# make run   builds the game and starts it
# make test  builds everything and runs every test (unit, widget, end-to-end)
# make bench builds and runs the benchmarks (timings; not part of make test)
# Both first install whatever Debian packages are missing (scripts/install-deps).

JOBS := $(shell nproc 2>/dev/null || echo 2)

.PHONY: run test build deps bench test-sanitize screenshot assets clean

run: build
	cd build/bin && ./velarine

test: build
	ctest --preset default -j $(JOBS)

build: deps
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

deps:
	@scripts/install-deps

# The benchmarks in bench/: figures printed, nothing asserted.
bench: build
	cmake --build --preset default --target bench

# The whole suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: deps
	cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

# The README's picture of the main window, taken on a virtual screen.
screenshot: build
	scripts/with-desktop scripts/screenshot build/bin/velarine build/tests/e2e/grab-screen docs/screenshot.png

# Renders the pictures, the icon and time.wav into assets/ (committed).
assets: build
	QT_QPA_PLATFORM=offscreen build/tools/asset_generator/velarine-make-assets assets

clean:
	rm -rf build build-sanitize
