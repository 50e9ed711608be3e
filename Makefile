# Entry points: `make demo` (the engine and zanther-ls over examples/) and `make test`.
SHELL := /bin/bash
VENV := .venv
PYTHON := $(VENV)/bin/python
JOBS ?= 2
BUILD := build/dev
ASAN_BUILD := build/asan
ASAN_MODULE_BUILD := build/asan-module
NVIM_PLUGIN := editors/neovim
NVIM_PARSER := $(NVIM_PLUGIN)/parser/zanther.so
NVIM_YAML_PARSER := build/neovim/parser/yaml.so
VSCODE := editors/vscode
VSIX := build/vscode/zanther.vsix
FUZZ_SECONDS ?= 600
CMAKE_COMMON := -G Ninja -DPython_EXECUTABLE=$(abspath $(PYTHON)) \
	-Dpybind11_DIR=$$($(PYTHON) -m pybind11 --cmakedir)

.PHONY: setup build install test grammar-check grammar-highlights neovim neovim-test-parsers vscode editors-test stubs stubs-check ctest asan-test asan-pytest pytest server-test demo bench fuzz fuzz-smoke clean

setup:
	@scripts/setup.sh

build: setup
	cmake -S . -B $(BUILD) $(CMAKE_COMMON) -DQUARN_BUILD_TESTS=ON -DQUARN_BUILD_BENCH=ON >/dev/null
	ninja -C $(BUILD) -j $(JOBS)

# Builds and installs the module into the virtual environment (pip install .).
install: setup
	$(PYTHON) -m pip install -q --no-build-isolation .

# Type stubs of the module (stubs/quarn-stubs), regenerated from build/dev, and
# the check that the committed ones match the module.
stubs: build
	scripts/stubs.sh

stubs-check: build
	scripts/stubs.sh --check

grammar-check: setup
	grammar/check-generated.sh

# The highlight tests in grammar/test/highlight and a capture on every construct
# of the sample workspace, through `tree-sitter highlight` (YAML injected).
grammar-highlights: setup
	$(PYTHON) grammar/check-highlights.py

# The Neovim plugin's parser, compiled from grammar/src.
neovim: $(NVIM_PARSER)

$(NVIM_PARSER): grammar/src/parser.c grammar/src/scanner.cc grammar/src/unicode_classes.h grammar/src/tree_sitter/parser.h
	$(NVIM_PLUGIN)/build-parser.sh grammar/src $@

# A YAML parser for the meta-block injection in the Neovim test.
$(NVIM_YAML_PARSER): package-lock.json | setup
	$(NVIM_PLUGIN)/build-parser.sh node_modules/tree-sitter-yaml/src $@

neovim-test-parsers: $(NVIM_PARSER) $(NVIM_YAML_PARSER)

# The VS Code extension: type-checked and compiled, then packaged into a .vsix.
vscode: setup
	cd $(VSCODE) && node_modules/.bin/tsc -p .
	mkdir -p $(dir $(VSIX))
	cd $(VSCODE) && node_modules/.bin/vsce package --skip-license --allow-missing-repository \
		--out $(abspath $(VSIX)) >/dev/null

# Editor integration: the Neovim plugin in a headless Neovim, the VS Code
# extension's package and type check.
editors-test: install neovim-test-parsers vscode
	$(PYTHON) -m pytest tests/editors -q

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

# zanther-ls end to end: pytest-lsp sessions and a headless Neovim.
server-test: install
	$(PYTHON) -m pytest tests/server -q -p no:cacheprovider

# The pytest suite against a module built with ASan + UBSan. Python itself is
# not built with them, so the runtimes are preloaded, and leaks are not
# checked (the interpreter leaks at exit; the C++ lifecycle test covers ours).
asan-pytest: setup
	cmake -S . -B $(ASAN_MODULE_BUILD) $(CMAKE_COMMON) -DQUARN_SANITIZE=ON -DQUARN_BUILD_TESTS=OFF >/dev/null
	ninja -C $(ASAN_MODULE_BUILD) -j $(JOBS) quarn
	LD_PRELOAD="$$(gcc -print-file-name=libasan.so):$$(gcc -print-file-name=libubsan.so)" \
		ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 PYTHONPATH=$(abspath $(ASAN_MODULE_BUILD)) \
		$(PYTHON) -m pytest tests/python -q -p no:cacheprovider

# libFuzzer targets (clang, ASan + UBSan), each run for FUZZ_SECONDS in turn.
fuzz: setup
	fuzz/run.sh $(FUZZ_SECONDS)

# A one-minute run of each target from its seeds, part of `make test`.
fuzz-smoke: setup
	fuzz/run.sh 60

test: grammar-check grammar-highlights editors-test stubs-check ctest asan-test pytest server-test asan-pytest fuzz-smoke

demo: install
	$(PYTHON) examples/demo.py examples/workspace examples/dialect.yaml
	@printf '\n== An editing session through zanther-ls over stdio\n'
	$(PYTHON) examples/server_demo.py examples/workspace examples/dialect.yaml

bench: build install
	@for b in $(BUILD)/*_bench; do echo "== $$b"; $$b; done
	@echo "== bench/server_bench.py"; $(PYTHON) bench/server_bench.py
	@echo "== bench/requests_bench.py"; $(PYTHON) bench/requests_bench.py
	@echo "== bench/explain_bench.py"; $(PYTHON) bench/explain_bench.py

clean:
	rm -rf build $(NVIM_PLUGIN)/parser $(VSCODE)/out
