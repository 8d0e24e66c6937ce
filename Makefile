BUILD_DIR := build
WEB_DIR := build-web
PAGE := $(abspath $(WEB_DIR))/surface-path.html
JOBS := $(shell nproc 2>/dev/null || echo 2)
# Debian's emscripten finds its acorn module only here.
EMSCRIPTEN_ENV := NODE_PATH=/usr/share/nodejs

.PHONY: run test build web web-run bench deps web-deps format

run: build
	./$(BUILD_DIR)/surface-path

test: build web
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSURFACE_PATH_PAGE=$(PAGE)
	cmake --build $(BUILD_DIR) -j $(JOBS)

# One self-contained HTML file for the browser.
web: web-deps
	$(EMSCRIPTEN_ENV) emcmake cmake -S . -B $(WEB_DIR) -DCMAKE_BUILD_TYPE=Release
	$(EMSCRIPTEN_ENV) cmake --build $(WEB_DIR) -j $(JOBS)

# Serves the page on this machine only.
web-run: web
	@echo "Open http://127.0.0.1:8000/surface-path.html"
	cd $(WEB_DIR) && python3 -m http.server 8000 --bind 127.0.0.1

# Figures, not pass or fail: the desktop's redraws and glide, then the page's.
bench: build web
	./$(BUILD_DIR)/bench/redraw_bench
	SURFACE_PATH_PAGE=$(PAGE) node bench/page_bench.mjs

deps:
	@./tools/install-deps

web-deps:
	@./tools/install-deps web

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')
