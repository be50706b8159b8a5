# The front door: `make` builds, `make test` builds and runs every test,
# `make demo` shows the programs. Each installs what it needs first.
BUILD := build
JOBS := $(shell nproc)

.PHONY: all deps build sanitize test demo demo-dos bench install clean
PREFIX ?= /usr/local

all: deps build

deps:
	@sh tools/deps.sh

build:
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(BUILD) -j$(JOBS)

# The unit tests again, under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize:
	@cmake -S . -B $(BUILD)/sanitize -DSANITIZE=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
	@cmake --build $(BUILD)/sanitize -j$(JOBS)

test: deps build sanitize
	@echo "== unit tests under the sanitizers"
	@ctest --test-dir $(BUILD)/sanitize -L unit --output-on-failure -j$(JOBS)
	@echo "== all tests"
	@ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)

# korven on an example menu in this terminal, then a few zt boxes.
demo: deps build
	@sh tools/demo_terminal.sh $(BUILD)

# The terminal programs against dialog and whiptail (installed first).
bench: deps build
	@sh tools/deps.sh bench
	@$(BUILD)/bench/terminal_bench $(BUILD)/korven $(BUILD)/zt

install: build
	install -d $(DESTDIR)$(PREFIX)/bin $(DESTDIR)$(PREFIX)/share/man/man1
	install -m 755 $(BUILD)/korven $(BUILD)/zt $(DESTDIR)$(PREFIX)/bin
	install -m 644 man/korven.1 man/zt.1 $(DESTDIR)$(PREFIX)/share/man/man1

# KORVEN.EXE in a DOSBox window, with the example menus.
demo-dos: deps build
	@sh tools/demo_dos.sh $(BUILD)

clean:
	rm -rf $(BUILD)
