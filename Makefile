# Thin wrapper over the CMake presets. `make run` builds and starts the program,
# `make test` builds and runs the whole test suite; both first install what is missing.
.PHONY: setup build run test package clean

setup:
	./scripts/setup.sh

build: setup
	cmake --preset dev
	cmake --build --preset dev

# Builds only the program, so the first start does not wait for the test suites.
run: setup
	cmake --preset dev
	cmake --build --preset dev --target knife-edge
	./build/dev/ui/knife-edge

test: setup
	./scripts/test.sh

package: setup
	./scripts/package.sh

clean:
	rm -rf build
