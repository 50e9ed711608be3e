# Entry points: `make demo` (the engine over examples/) and `make test`.
SHELL := /bin/bash
VENV := .venv
PYTHON := $(VENV)/bin/python
JOBS ?= 2
BUILD := build/dev
ASAN_BUILD := build/asan
CMAKE_COMMON := -G Ninja -DPython_EXECUTABLE=$(abspath $(PYTHON)) \
	-Dpybind11_DIR=$$($(PYTHON) -m pybind11 --cmakedir)

.PHONY: setup build install test grammar-check ctest asan-test pytest demo bench clean

setup:
	@scripts/setup.sh

build: setup
	cmake -S . -B $(BUILD) $(CMAKE_COMMON) -DQUARN_BUILD_TESTS=ON -DQUARN_BUILD_BENCH=ON >/dev/null
	ninja -C $(BUILD) -j $(JOBS)

# Builds and installs the module into the virtual environment (pip install .).
install: setup
	$(PYTHON) -m pip install -q --no-build-isolation .

grammar-check: setup
	grammar/check-generated.sh

ctest: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

asan-test: setup
	cmake -S . -B $(ASAN_BUILD) $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=Debug -DQUARN_SANITIZE=ON \
		-DQUARN_BUILD_MODULE=OFF -DQUARN_BUILD_TESTS=ON >/dev/null
	ninja -C $(ASAN_BUILD) -j $(JOBS) quarn_tests
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
		ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

pytest: install
	$(PYTHON) -m pytest tests/python -q

test: grammar-check ctest asan-test pytest

demo: install
	$(PYTHON) examples/demo.py examples/workspace examples/dialect.yaml

bench: build
	@for b in $(BUILD)/*_bench; do echo "== $$b"; $$b; done

clean:
	rm -rf build
