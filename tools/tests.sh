# Runs the test programs and counts their results. Sourced by ./dev.

passed=0
failures=()
POISONED_HEAP=-all,warn+heap

# run_test_process SUITE FILTER WINEDEBUG [SHARDS]
run_test_process() {
    local shards=${4:-1} shard statuses=() status=0
    if ((shards == 1)); then
        run_test_program "$1" "$2" "$3" build/test-output/$1.log || status=$?
        count_results "$1" build/test-output/$1.log "$status"
        return
    fi
    # Shards share the prefix, so only suites that open no window of their own are run this way.
    for ((shard = 0; shard < shards; ++shard)); do
        GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$shard \
            run_test_program "$1" "$2" "$3" "build/test-output/$1.$shard.log" &
        statuses+=($!)
    done
    for ((shard = 0; shard < shards; ++shard)); do
        status=0
        wait "${statuses[shard]}" || status=$?
        count_results "$1" "build/test-output/$1.$shard.log" "$status"
    done
}

# run_test_program SUITE FILTER WINEDEBUG LOG
run_test_program() {
    WINEDEBUG=$3 run_limited 900 "build/checked/bin/$1_tests.exe" "--gtest_filter=$2" >"$4" 2>&1
}

# count_results SUITE LOG STATUS
count_results() {
    local log=$2 status=$3 failed
    passed=$((passed + $(grep -c '^\[       OK \]' "$log" || true)))
    mapfile -t failed < <(sed -nE 's/^\[  FAILED  \] ([^ ,]+).* \(([0-9]+ ms|aborted)\)$/\1/p' "$log")
    ((status == 0 || ${#failed[@]})) || failed=("$1 (exit status $status)")
    if ((${#failed[@]})); then
        failures+=("${failed[@]}")
        grep -vE '^(\[ RUN      \]|\[       OK \]|\[----------\]|\[==========\]|$)' "$log" || true
    fi
}

run_suite() {
    local suite=$1 filter=$2 before=$passed started=$SECONDS name
    # A suite that names a number of shards in tests/SUITE/shards runs in that many processes at once.
    local shards=1
    [[ ! -f tests/$suite/shards ]] || shards=$(<"tests/$suite/shards")
    run_test_process "$suite" "$filter-Big*" "$POISONED_HEAP" "$shards"
    # The poisoned heap cannot bear big data: fixtures named Big... get a plain heap and a process for each case.
    if grep -rqE '^TEST(_F)?\(Big' "tests/$suite"; then
        for name in $(run_limited 60 "build/checked/bin/${suite}_tests.exe" --gtest_list_tests "--gtest_filter=$filter" |
            awk '/^[^ ]/ { fixture = $1 } /^ / && fixture ~ /^Big/ { print fixture $1 }'); do
            run_test_process "$suite" "$name" -all
        done
    fi
    # Tests leave files in build/test-output/ for this script to hand to programs outside Wine.
    if [[ -f tests/$suite/verify.sh && $filter == '*' ]]; then
        if bash "tests/$suite/verify.sh" build/test-output; then
            passed=$((passed + 1))
        else
            failures+=("tests/$suite/verify.sh")
        fi
    fi
    echo "$suite: $((passed - before)) passed in $((SECONDS - started)) s"
}

run_tests() {
    local suites=() suite folder
    if [[ -n ${1:-} && -d tests/$1 ]]; then
        suites=("$1")
        shift
    else
        for folder in tests/*/; do
            [[ $folder == tests/support/ ]] || suites+=("$(basename "$folder")")
        done
    fi
    build checked "${suites[@]/%/_tests}"
    start_wine
    rm -rf build/test-output
    mkdir -p build/test-output

    for suite in "${suites[@]}"; do
        run_suite "$suite" "*${1:+$1*}"
    done
    ((${#failures[@]} == 0)) || printf 'FAILED: %s\n' "${failures[@]}"
    echo "$passed passed, ${#failures[@]} failed"
    ((${#failures[@]} == 0))
}
