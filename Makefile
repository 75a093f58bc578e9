# The two commands of the README; everything else is CMake.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test deps configure build clean

run: build
	$(BUILD)/orvex

test: build sanitize clang
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The unit and window tests again, built with AddressSanitizer and UBSan.
SANITIZE_BUILD ?= $(BUILD)-sanitize
# Every unit and window test that tests/CMakeLists.txt declares (orvex_test), and tst_hidpi.
SANITIZE_TESTS = $(shell sed -n 's/^orvex_test.\(tst_[a-z_]*\).*/\1/p' tests/CMakeLists.txt) tst_hidpi
.PHONY: sanitize
sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORVEX_SANITIZE=ON
	cmake --build $(SANITIZE_BUILD) -j $(JOBS) --target $(SANITIZE_TESTS)
	cd $(SANITIZE_BUILD) && \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS) -R '^tst_'

# The whole program built with clang too, in Release, where a warning fails the build, and the
# jumper settings' tests run (the library has no Qt and must compile with either compiler).
CLANG_BUILD ?= $(BUILD)-clang
.PHONY: clang
clang: deps
	CXX=clang++ cmake -S . -B $(CLANG_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
	cmake --build $(CLANG_BUILD) -j $(JOBS)
	cd $(CLANG_BUILD) && ctest --output-on-failure -R '^tst_settings$$'

deps:
	tools/deps.sh

# A warning fails the build, with GCC here as with clang above.
configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON

build: configure
	cmake --build $(BUILD) -j $(JOBS)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(CLANG_BUILD)

# Start-up time and memory against a bare Qt window (not part of the tests).
.PHONY: bench
bench: build
	tools/deps.sh bench
	bench/run.sh $(BUILD)

# Code style and static checks (clang-format and clang-tidy, Debian's clang-format and
# clang-tidy packages): `make format` rewrites the sources in place, `make tidy` reports.
SOURCES = $(shell git ls-files '*.cpp' '*.h' '*.c')
.PHONY: format tidy
format:
	clang-format -i $(SOURCES)
tidy: configure
	cmake -S . -B $(BUILD) -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
	@# The sources the build compiles (bench/drawn is a project of its own, for samepixels.sh).
	clang-tidy -p $(BUILD) --quiet $$(for f in $(filter %.cpp,$(SOURCES)); do \
	  grep -q "\"file\": \"$(CURDIR)/$$f\"" $(BUILD)/compile_commands.json && echo $$f; done)
