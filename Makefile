# The two entry points: `make run` and `make test` (see README.md).
JOBS ?= $(shell nproc)
BUILD ?= build
TEST_BUILD ?= build-test
SAMPLE ?= data/SAMPLES/sample-trace.txt
# Fuzzing: seconds per target for `make fuzz`, and for the short run of `make test`.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TEST_SECONDS ?= 4

.PHONY: deps run build test fuzz bench clean

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DQUORVAN_TESTS=OFF
	cmake --build $(BUILD) -j $(JOBS)

run: build
	rm -f $(BUILD)/sample-decoded.txt
	./$(BUILD)/bin/quorvan -i $(SAMPLE) -o $(BUILD)/sample-decoded.txt
	@cat $(BUILD)/sample-decoded.txt

test: deps
	cmake -S . -B $(TEST_BUILD) -DCMAKE_BUILD_TYPE=Debug -DQUORVAN_SANITIZE=ON
	cmake --build $(TEST_BUILD) -j $(JOBS)
	cd $(TEST_BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	FUZZ_JOBS=$(JOBS) bash fuzz/scripts/run_fuzz.sh $(TEST_BUILD)-fuzz $(FUZZ_TEST_SECONDS)

# Every fuzz target for FUZZ_SECONDS each; stops at the first finding.
fuzz: deps
	FUZZ_JOBS=$(JOBS) bash fuzz/scripts/run_fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

bench: build
	./$(BUILD)/bin/quorvan_bench

clean:
	rm -rf $(BUILD) $(TEST_BUILD) $(TEST_BUILD)-fuzz $(FUZZ_BUILD)
