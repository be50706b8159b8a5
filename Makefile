# The front door: `make` builds, `make test` builds and runs every test,
# `make demo` shows the programs. Each installs what it needs first.
BUILD := build
JOBS := $(shell nproc)
# Under `make -jN` the builds share make's N job slots (the recipes marked
# + hand make's job server on to them); otherwise each build takes JOBS.
PARALLEL = $(if $(findstring jobserver,$(MAKEFLAGS)),,-j$(JOBS))
MAKEFLAGS += --no-print-directory

.PHONY: all deps build sanitize fuzz-build test fuzz demo demo-dos bench install uninstall \
	deb dist-dos dist-windows lint-deb screenshots clean
PREFIX ?= /usr/local

all: deps build

deps:
	@sh tools/deps.sh

# Every build waits for the packages: under `make -j` a configure that
# started beside the installation would not find its tools.
build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DWARNINGS_AS_ERRORS=ON >/dev/null
	+@cmake --build $(BUILD) $(PARALLEL)

# The unit tests again, under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: deps
	@cmake -S . -B $(BUILD)/sanitize -DSANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DWARNINGS_AS_ERRORS=ON >/dev/null
	+@cmake --build $(BUILD)/sanitize $(PARALLEL)

# The fuzzers, with clang's libFuzzer and the same two sanitizers.
fuzz-build: deps
	@cmake -S . -B $(BUILD)/fuzz -DFUZZ=ON -DCMAKE_CXX_COMPILER=clang++ \
		-DCMAKE_BUILD_TYPE=RelWithDebInfo -DWARNINGS_AS_ERRORS=ON >/dev/null
	+@cmake --build $(BUILD)/fuzz $(PARALLEL)

test: deps build sanitize fuzz-build
	@echo "== unit tests under the sanitizers"
	@ctest --test-dir $(BUILD)/sanitize -L unit --output-on-failure -j$(JOBS)
	@echo "== all tests"
	@ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)
	@echo "== every fuzzer for a few seconds"
	@ctest --test-dir $(BUILD)/fuzz -L fuzz --output-on-failure -j$(JOBS)

# Every fuzzer for FUZZ_SECONDS (side by side), then the lines their
# corpora reach. The corpora are kept in $(BUILD)/fuzz/corpus.
FUZZ_SECONDS ?= 600
fuzz: deps fuzz-build
	@cmake -S . -B $(BUILD)/fuzz-coverage -DFUZZ=ON -DFUZZ_COVERAGE=ON \
		-DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	+@cmake --build $(BUILD)/fuzz-coverage $(PARALLEL)
	@sh tests/fuzz/fuzz_all.sh $(CURDIR) $(BUILD)/fuzz $(BUILD)/fuzz-coverage $(FUZZ_SECONDS)

# korven on an example menu in this terminal, then a few zt boxes.
demo: deps build
	@sh tools/demo_terminal.sh $(BUILD)

# The terminal programs against dialog and whiptail (installed first),
# then the sizes of the DOS and Windows programs into the README's tables.
bench: deps build
	@sh tools/deps.sh bench
	@$(BUILD)/bench/terminal_bench $(BUILD)/korven $(BUILD)/zt
	@sh tools/readme_sizes.sh write $(BUILD)
	@sh tools/readme_sizes.sh rows $(BUILD)

# The programs (stripped) and their man pages (as the build fills in their
# version) under PREFIX; uninstall removes exactly these files again.
INSTALLED := bin/korven bin/zt share/man/man1/korven.1 share/man/man1/zt.1
install: build
	install -d $(DESTDIR)$(PREFIX)/bin $(DESTDIR)$(PREFIX)/share/man/man1
	install -s -m 755 $(BUILD)/korven $(BUILD)/zt $(DESTDIR)$(PREFIX)/bin
	install -m 644 $(BUILD)/man/korven.1 $(BUILD)/man/zt.1 $(DESTDIR)$(PREFIX)/share/man/man1

uninstall:
	rm -f $(addprefix $(DESTDIR)$(PREFIX)/,$(INSTALLED))

# Packages, made by every build into $(BUILD)/packages (see packages/).
# The Debian package: programs, man pages, examples, copyright.
deb: build
	@ls $(BUILD)/packages/*.deb

# lintian over the Debian package (installed first: it is large, so
# `make test` checks with it only where it is already there).
lint-deb: build
	@sh tools/deps.sh lintian
	@lintian --fail-on error,warning $(BUILD)/packages/*.deb

# The zips for DOS: KORVEN.EXE, ZT.EXE, DOS text, examples, LSM file;
# side by side, and as a FreeDOS package (KORVEN.ZIP).
dist-dos: build
	@ls $(BUILD)/packages/*-dos.zip $(BUILD)/packages/KORVEN.ZIP

# The zip for Windows: korven.exe, zt.exe, Windows text, examples.
dist-windows: build
	@ls $(BUILD)/packages/*-windows.zip

# The pictures at the top of README.md, from real tmux captures.
screenshots: build
	@sh tools/screenshots.sh $(BUILD) docs

# KORVEN.EXE in a DOSBox window, with the example menus.
demo-dos: deps build
	@sh tools/demo_dos.sh $(BUILD)

clean:
	rm -rf $(BUILD)
