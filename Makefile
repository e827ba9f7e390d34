# Swell: `make play` plays the game, `make test` runs the tests. Both install what they need first.
# `make test-asan` runs the tests and the bot under AddressSanitizer and UndefinedBehaviorSanitizer;
# `make fuzz` runs each fuzz target for FUZZ_SECONDS; both share the clang build in ASAN_DIR.
# `make test-threads` runs the renderer's threaded tests under ThreadSanitizer, built in TSAN_DIR.
BUILD_DIR ?= build
ASAN_DIR ?= build-asan
TSAN_DIR ?= build-tsan
FUZZ_SECONDS ?= 60
WEB_DIR ?= build-web
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
PORT ?= 8080
SANITIZER_OPTIONS = ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

.PHONY: deps configure build test play bench difficulty levels pictures format format-check format-tool clean web serve browser-tools test-web bench-web asan-build test-asan fuzz test-threads

deps:
	@bash tools/deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS) > /dev/null

build: configure
	@cmake --build $(BUILD_DIR) --parallel $(JOBS)

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure --parallel $(JOBS)

# One instrumented build serves both: sanitizers everywhere, coverage for the fuzzers. The gcc build
# holds the line on warnings; clang's own extra ones do not fail this one.
asan-build: deps
	@cmake -S . -B $(ASAN_DIR) -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DSWELL_SANITIZE=ON -DSWELL_FUZZ=ON \
	  -DSWELL_WERROR=OFF -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" $(CMAKE_FLAGS) > /dev/null
	@cmake --build $(ASAN_DIR) --parallel $(JOBS)

test-asan: asan-build
	@cd $(ASAN_DIR) && $(SANITIZER_OPTIONS) ctest --output-on-failure --parallel $(JOBS)
	@$(SANITIZER_OPTIONS) bash tools/autoplay-all.sh $(ASAN_DIR)

fuzz: asan-build
	@$(SANITIZER_OPTIONS) bash tools/fuzz.sh $(ASAN_DIR) $(FUZZ_SECONDS)

# The threads that share the renderer's walk of the scene must only read what others read.
test-threads: deps
	@cmake -S . -B $(TSAN_DIR) -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DSWELL_WERROR=OFF \
	  -DCMAKE_CXX_FLAGS=-fsanitize=thread -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread $(CMAKE_FLAGS) > /dev/null
	@cmake --build $(TSAN_DIR) --parallel $(JOBS) --target render_tests
	@$(TSAN_DIR)/render_tests --gtest_filter='WorkerPool.*:SceneDrawList.*'

play: build
	@bash tools/play.sh $(BUILD_DIR)

# The peers the benchmarks compare with are installed first, so the build finds them.
bench:
	@bash tools/deps.sh bench
	@$(MAKE) --no-print-directory build
	@python3 tools/bench.py $(BUILD_DIR)

# The bot at several skills over every level: share of runs won and final size per level.
difficulty: build
	@$(BUILD_DIR)/tools/difficulty/difficulty_table --jobs $(JOBS)

# The level scenes under assets/scenes/ from their plans in tools/levels/plans/ (tools/levels/README.md).
levels: build
	@$(BUILD_DIR)/tools/levels/make_levels tools/levels/plans tools/levels/LevelFrame.json assets/scenes

pictures: build
	@$(BUILD_DIR)/tools/pictures/make_pictures assets/pictures

# The browser build: $(WEB_DIR)/index.html with the game's wasm, js and data. Emscripten's
# optimiser needs Debian's JavaScript modules on NODE_PATH.
web:
	@bash tools/deps.sh web
	@emcmake cmake -S . -B $(WEB_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
	@NODE_PATH=/usr/share/nodejs cmake --build $(WEB_DIR) --parallel $(JOBS)

serve: web
	@python3 tools/serve-web.py $(WEB_DIR) $(PORT)

# playwright-core, pinned in tools/browser/package-lock.json; it drives Debian's Chromium.
browser-tools:
	@cd tools/browser && npm ci --no-audit --no-fund --loglevel=error

# The browser build in headless Chromium at a phone's size; screenshots in $(WEB_DIR)/phone*.png.
test-web: web browser-tools
	@WEB_DIR=$(WEB_DIR) node --test --test-timeout=300000 tests/web/

bench-web: web browser-tools
	@node bench/web_load.mjs $(WEB_DIR)

# C++ (clang-format 14) and the JSON files under assets/ in the house layout; format-check writes
# nothing and names the files that differ.
format: format-tool
	@bash tools/format.sh $(BUILD_DIR)

format-check: format-tool
	@bash tools/format.sh $(BUILD_DIR) --check

format-tool: configure
	@cmake --build $(BUILD_DIR) --target format_assets > /dev/null

clean:
	@rm -rf $(BUILD_DIR) $(WEB_DIR)
