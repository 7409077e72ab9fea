# The two entry points: `make run` and `make test` (see README.md).
JOBS ?= $(shell nproc)
BUILD ?= build
TEST_BUILD ?= build-test
SAMPLE ?= data/SAMPLES/sample-trace.txt

.PHONY: deps run build test fuzz bench clean

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/bin/quorvan -i $(SAMPLE) -o $(BUILD)/sample-decoded.txt
	@cat $(BUILD)/sample-decoded.txt

test: deps
	cmake -S . -B $(TEST_BUILD) -DCMAKE_BUILD_TYPE=Debug -DQUORVAN_SANITIZE=ON
	cmake --build $(TEST_BUILD) -j $(JOBS)
	cd $(TEST_BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	./$(BUILD)/bin/quorvan_bench

clean:
	rm -rf $(BUILD) $(TEST_BUILD)
