# make run        builds the game alone and starts it
# make test       builds everything and runs every test (unit, widget, end-to-end)
# make test-fast  the same without the end-to-end and slow tests: about a minute
# make bench      builds and runs the benchmarks (timings; not part of make test)
# make fuzz       builds the parsers' fuzz targets with clang and runs each for
#                 FUZZ_SECONDS (300; FUZZ_SECONDS=30 make fuzz as in CI)
# Each first installs the Debian packages it needs that are missing
# (scripts/install-deps run, test, bench or fuzz): make run only what building
# and running the game need.
# PRESET=ci (warnings as errors, as .ci/run builds) or PRESET=sanitize picks
# another configuration of CMakePresets.json for run, test and test-fast.

PRESET ?= default
BUILD_DIR := $(if $(filter default,$(PRESET)),build,build-$(PRESET))
JOBS := $(shell nproc 2>/dev/null || echo 2)
FUZZ_SECONDS ?= 300

.PHONY: run test test-fast build bench test-sanitize fuzz screenshot screenshot-printed-cards screenshot-desktops screenshot-choose-cards assets clean \
        deps-run deps-test deps-bench deps-assets deps-fuzz

run: deps-run
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET) --target velarine -j $(JOBS)
	cd $(BUILD_DIR)/bin && ./velarine

test: build
	ctest --preset $(PRESET) -j $(JOBS)

test-fast: build
	ctest --preset $(PRESET) -j $(JOBS) --label-exclude '^(e2e|slow)$$'

# The game, the tests and their tools.
build: deps-test
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET) -j $(JOBS)

deps-run deps-test deps-bench deps-assets deps-fuzz:
	@scripts/install-deps $(@:deps-%=%)

# The benchmarks in bench/: figures printed, nothing asserted.
bench: deps-bench
	cmake --preset bench
	cmake --build --preset bench --target bench -j $(JOBS)

# The unit and widget tests again, built with AddressSanitizer and
# UndefinedBehaviorSanitizer: they run every rule and widget the end-to-end
# tests drive, and the real program's own runs (its leak check under
# valgrind among them) stay with make test, where they cost half as much.
test-sanitize:
	$(MAKE) build PRESET=sanitize
	ctest --preset sanitize -j $(JOBS) --label-exclude '^e2e$$'

# Every parser under libFuzzer with AddressSanitizer and UndefinedBehaviorSanitizer,
# FUZZ_SECONDS each, in a clang build of its own; non-zero on a crash.
fuzz: deps-fuzz
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	tests/fuzz/run-fuzzers build-fuzz $(FUZZ_SECONDS)

# The README's pictures of the main window, taken on a virtual screen: in
# English, and in each language the program speaks (docs/screenshots/), in the
# locales the top-level CMakeLists.txt names (written to languages.txt); and
# the names dialog and a timed card's timer panel in the languages whose
# words are longest (docs/screenshots/<language>-names.png, -timer.png).
SCREENSHOT_FIT_LANGUAGES := es:es_ES fr:fr_FR pl:pl_PL
screenshot: build
	scripts/with-desktop scripts/screenshot $(BUILD_DIR)/bin/velarine $(BUILD_DIR)/tests/e2e/grab-screen docs/screenshot.png
	for pair in $$(cat $(BUILD_DIR)/languages.txt); do \
	  scripts/with-desktop scripts/screenshot $(BUILD_DIR)/bin/velarine $(BUILD_DIR)/tests/e2e/grab-screen \
	    docs/screenshots/$${pair%%:*}.png $${pair#*:}.UTF-8 || exit 1; \
	done
	for pair in $(SCREENSHOT_FIT_LANGUAGES); do \
	  for shot in names timer; do \
	    scripts/with-desktop scripts/screenshot --$$([ $$shot = names ] && echo names-dialog || echo timer-panel) \
	      $(BUILD_DIR)/bin/velarine $(BUILD_DIR)/tests/e2e/grab-screen \
	      docs/screenshots/$${pair%%:*}-$$shot.png $${pair#*:}.UTF-8 || exit 1; \
	  done; \
	done
	for pair in en:C ar:ar_EG de:de_DE; do \
	  scripts/with-desktop scripts/screenshot --deck-editor $(BUILD_DIR)/bin/velarine $(BUILD_DIR)/tests/e2e/grab-screen \
	    docs/screenshots/$${pair%%:*}-deck-editor.png $$([ $${pair#*:} = C ] || echo $${pair#*:}.UTF-8) || exit 1; \
	done
	$(MAKE) screenshot-printed-cards
	$(MAKE) screenshot-desktops
	$(MAKE) screenshot-choose-cards

# The five steps of Card Set > Choose Cards Together in English and in Arabic,
# right to left: docs/screenshots/choose-cards/<language>-<n>-<step>.png.
screenshot-choose-cards: build
	for pair in en:C ar:ar_EG; do \
	  scripts/with-desktop scripts/screenshot --choose-cards $(BUILD_DIR)/bin/velarine $(BUILD_DIR)/tests/e2e/grab-screen \
	    docs/screenshots/choose-cards/$${pair%%:*} $$([ $${pair#*:} = C ] || echo $${pair#*:}.UTF-8) || exit 1; \
	done

# The main window as players see it under GNOME's mutter, on the screens they
# have, in English and in Arabic: docs/screenshots/desktops/<size>-<language>.jpg
# (JPEG: a full-HD screen of the speckled ground is several MB as PNG). The
# README shows the English one at 1920 x 1080.
SCREENSHOT_DESKTOPS := 1366x768:1 1920x1080:1 2560x1440:1 3840x2160:2
screenshot-desktops: build
	for desktop in $(SCREENSHOT_DESKTOPS); do \
	  size=$${desktop%%:*}; scale=$${desktop#*:}; \
	  for pair in en:C ar:ar_EG; do \
	    scripts/with-desktop --wm mutter --size $$size scripts/screenshot --scale $$scale \
	      $(BUILD_DIR)/bin/velarine $(BUILD_DIR)/tests/e2e/grab-screen \
	      docs/screenshots/desktops/$$size-$${pair%%:*}.jpg $$([ $${pair#*:} = C ] || echo $${pair#*:}.UTF-8) || exit 1; \
	  done; \
	done

# A printed page: the built-in cards' first page, as a PDF file turned into a picture.
screenshot-printed-cards: build
	LANGUAGE=en LC_ALL=C.UTF-8 $(BUILD_DIR)/bin/velarine --print-cards $(BUILD_DIR)/printed-cards.pdf
	pdftoppm -r 80 -png -f 1 -l 1 -singlefile $(BUILD_DIR)/printed-cards.pdf docs/screenshots/printed-cards

# Renders the pictures, the icon and time.wav into assets/ (committed).
assets: deps-assets
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET) --target velarine-make-assets -j $(JOBS)
	QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/tools/asset_generator/velarine-make-assets assets

clean:
	rm -rf build build-ci build-sanitize build-fuzz
