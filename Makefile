BUILD_DIR := build
WEB_DIR := build-web
ASAN_DIR := build-asan
FUZZ_DIR := build-fuzz
PAGE := $(abspath $(WEB_DIR))/surface-path.html
JOBS := $(shell nproc 2>/dev/null || echo 2)
# Debian's emscripten finds its acorn module only here.
EMSCRIPTEN_ENV := NODE_PATH=/usr/share/nodejs

.PHONY: run test build web web-run package sanitize fuzz fuzz-short bench release build-types deps web-deps fuzz-deps x-deps test-deps format

run: build
	./$(BUILD_DIR)/surface-path

# Everything a test needs is installed before anything is configured, so the
# first run on a fresh machine runs the same tests as every later one. Then
# every test, all of them again under the sanitizers, a short fuzz, and an
# optimised build of the program, so that each build type keeps building.
test: test-deps build web package sanitize fuzz-short release
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# A .deb for schools: sudo apt install ./build/surface-path_1.0.0_amd64.deb
package: build
	cd $(BUILD_DIR) && cpack

build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSURFACE_PATH_WERROR=ON -DSURFACE_PATH_PAGE=$(PAGE)
	cmake --build $(BUILD_DIR) -j $(JOBS)

# One self-contained HTML file for the browser.
web: web-deps
	$(EMSCRIPTEN_ENV) emcmake cmake -S . -B $(WEB_DIR) -DCMAKE_BUILD_TYPE=Release -DSURFACE_PATH_WERROR=ON
	$(EMSCRIPTEN_ENV) cmake --build $(WEB_DIR) -j $(JOBS)

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer; any
# report fails its test.
sanitize: deps
	cmake -S . -B $(ASAN_DIR) -DCMAKE_BUILD_TYPE=Debug -DSURFACE_PATH_WERROR=ON -DSURFACE_PATH_SANITIZE=ON \
		-DSURFACE_PATH_BENCHMARKS=OFF
	cmake --build $(ASAN_DIR) -j $(JOBS)
	cd $(ASAN_DIR) && ctest --output-on-failure -j $(JOBS)

# libFuzzer on the reading of texts as numbers, lengths and angles.
FUZZ_SOURCES := tests/fuzz/input_fuzz.cpp scene/Conversions.cpp scene/Projection.cpp scene/Solid.cpp \
	tasklink/TaskLink.cpp
$(FUZZ_DIR)/input_fuzz: $(FUZZ_SOURCES) $(wildcard scene/*.h) $(wildcard tasklink/*.h)
	@mkdir -p $(FUZZ_DIR)/corpus
	clang++ -std=c++20 -I. -O1 -g -Wall -Wextra -Werror -fsanitize=fuzzer,address,undefined \
		-fno-sanitize-recover=all $(FUZZ_SOURCES) -o $@

fuzz-short: fuzz-deps $(FUZZ_DIR)/input_fuzz
	$(FUZZ_DIR)/input_fuzz -max_total_time=20 -print_final_stats=1 $(FUZZ_DIR)/corpus tests/fuzz/corpus

fuzz: fuzz-deps $(FUZZ_DIR)/input_fuzz
	$(FUZZ_DIR)/input_fuzz -max_total_time=600 -print_final_stats=1 $(FUZZ_DIR)/corpus tests/fuzz/corpus

# Serves the page on this machine only.
web-run: web
	@echo "Open http://127.0.0.1:8000/surface-path.html, or the site at http://127.0.0.1:8000/site/"
	cd $(WEB_DIR) && python3 -m http.server 8000 --bind 127.0.0.1

# Figures, not pass or fail: the desktop's redraws and glide, then the page's.
bench: x-deps build web
	./$(BUILD_DIR)/bench/table_bench
	./$(BUILD_DIR)/bench/soak_bench
	SURFACE_PATH_PAGE=$(PAGE) node bench/page_bench.mjs

# The program alone, as a packager builds it: optimised, warnings as errors.
release: deps
	cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DSURFACE_PATH_WERROR=ON -DBUILD_TESTING=OFF \
		-DSURFACE_PATH_BENCHMARKS=OFF
	cmake --build build-release -j $(JOBS) --target surface-path

# The program in every build type with both compilers, warnings as errors.
BUILD_TYPES := Debug Release RelWithDebInfo MinSizeRel
build-types: deps fuzz-deps
	for compiler in g++ clang++; do for type in $(BUILD_TYPES); do \
		dir=build-types/$$compiler-$$type; \
		cmake -S . -B $$dir -DCMAKE_CXX_COMPILER=$$compiler -DCMAKE_BUILD_TYPE=$$type \
			-DSURFACE_PATH_WERROR=ON -DSURFACE_PATH_BENCHMARKS=OFF && \
		cmake --build $$dir -j $(JOBS) || exit 1; \
	done; done

deps:
	@./tools/install-deps

test-deps:
	@./tools/install-deps web x fuzz

web-deps:
	@./tools/install-deps web

fuzz-deps:
	@./tools/install-deps fuzz

x-deps:
	@./tools/install-deps x

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')
