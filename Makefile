# The two entry points: `make run` and `make test` (see README.md).
JOBS ?= $(shell nproc)
BUILD ?= build
TEST_BUILD ?= build-test
SAMPLE ?= data/SAMPLES/sample-trace.txt
# Fuzzing: seconds per target for `make fuzz`; the short pass of `make test`
# shares FUZZ_TEST_SECONDS of processor time among all the targets.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TEST_SECONDS ?= 60
# The test build keeps line tables only: sanitizer reports still name file and
# line, and compiling and linking take far less time than with full debug data.
TEST_DEBUG_FLAGS ?= -O0 -gline-tables-only
# The tests and the fuzz targets come from one clang build. A build folder
# first configured with another compiler or for another source folder (the
# fuzz targets were once a project of their own) is emptied and built afresh.
CLANG_CONFIGURE = if [ -f $(1)/CMakeCache.txt ] && { ! grep -q '^CMAKE_CXX_COMPILER:.*clang' $(1)/CMakeCache.txt \
	    || ! grep -qx -e 'CMAKE_HOME_DIRECTORY:INTERNAL=$(CURDIR)' \
		-e 'CMAKE_HOME_DIRECTORY:INTERNAL=$(realpath $(CURDIR))' $(1)/CMakeCache.txt; }; then \
	    echo "$(1) was configured with another compiler or source folder: building it afresh with clang"; \
	    rm -rf $(1); fi; \
	CC=clang CXX=clang++ cmake -S . -B $(1)

.PHONY: deps run build test test-release test-sanitize fuzz bench clean

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DQUORVAN_TESTS=OFF
	cmake --build $(BUILD) -j $(JOBS)

run: build
	rm -f $(BUILD)/sample-decoded.txt
	./$(BUILD)/bin/quorvan -i $(SAMPLE) -o $(BUILD)/sample-decoded.txt
	@cat $(BUILD)/sample-decoded.txt

# `make test` checks two builds side by side: the Release build of the
# default compiler, the one `make run` makes and users run (in the same
# folder, with the tests on), whose programs then run end to end under
# valgrind; and the clang build under AddressSanitizer and UBSan, with the
# fuzz targets. Each may use every core: when one side waits or ends, the
# other takes the cores.
test: deps
	$(MAKE) --no-print-directory -j2 test-release test-sanitize
	@echo "make test: every check passed"

test-release:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DQUORVAN_TESTS=ON
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	MEMCHECK_JOBS=$(JOBS) bash tests/end_to_end/memcheck.sh $(BUILD)/bin

test-sanitize:
	$(call CLANG_CONFIGURE,$(TEST_BUILD)) -DCMAKE_BUILD_TYPE=Debug -DQUORVAN_SANITIZE=ON -DQUORVAN_FUZZ=ON \
	    -DQUORVAN_SHARED_LIBS=ON -DQUORVAN_BENCH=OFF -DCMAKE_CXX_FLAGS_DEBUG="$(TEST_DEBUG_FLAGS)"
	cmake --build $(TEST_BUILD) -j $(JOBS)
	cd $(TEST_BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	FUZZ_PARALLEL=$(JOBS) bash fuzz/scripts/run_fuzz.sh --total $(TEST_BUILD) $(FUZZ_TEST_SECONDS)

# Every fuzz target for FUZZ_SECONDS each; stops at the first finding.
fuzz: deps
	$(call CLANG_CONFIGURE,$(FUZZ_BUILD)) -DCMAKE_BUILD_TYPE=Fuzz -DQUORVAN_SANITIZE=ON -DQUORVAN_FUZZ=ON \
	    -DQUORVAN_TESTS=OFF -DQUORVAN_GUI=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_all
	bash fuzz/scripts/run_fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

bench: build
	./$(BUILD)/bin/quorvan_bench

clean:
	rm -rf $(BUILD) $(TEST_BUILD) $(FUZZ_BUILD)
