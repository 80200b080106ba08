# The front door to the CMake presets. `make run` plays, `make test` tests.

JOBS ?= $(shell nproc)
SOURCES = $(shell find src tests tools -name '*.cpp' -o -name '*.h')

.PHONY: all packages run test sanitize bench gallery format check-format tidy clean

all: build/release/build.ninja
	cmake --build --preset release -j $(JOBS)

build/%/build.ninja:
	cmake --preset $*

packages:
	@tools/install-packages.sh

run: packages
	$(MAKE) all
	build/release/zumbalo

test: packages
	$(MAKE) all
	ctest --preset release -j $(JOBS)

sanitize: build/sanitize/build.ninja
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

# SCENES="BoxGame menu" narrows the bench and the gallery to those scenes.
# SIZE=960x1280 (4:3) or SIZE=720x1680 (21:9) takes the gallery at another shape, in build/gallery-SIZE.
bench: all
	build/release/bench $(SCENES)

gallery: all
	SIZE=$(or $(SIZE),720x1280) tools/gallery.sh build/release/playtest build/gallery$(if $(SIZE),-$(SIZE)) $(SCENES)

format:
	@clang-format -i $(SOURCES)

check-format:
	@clang-format --dry-run --Werror $(SOURCES)

tidy: all
	run-clang-tidy -quiet -p build/release -j $(JOBS)

clean:
	rm -rf build
