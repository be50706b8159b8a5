# The front door: `make` builds, `make test` builds and runs every test,
# `make demo` shows the programs. Each installs what it needs first.
BUILD := build
JOBS := $(shell nproc)

.PHONY: all deps build sanitize test demo demo-dos clean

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

demo: deps build
	@$(BUILD)/tools/sim_demo

# KORVEN.EXE in a DOSBox window, with the example menus.
demo-dos: deps build
	@sh tools/demo_dos.sh $(BUILD)

clean:
	rm -rf $(BUILD)
