#include "tests/damaged/DamagedFile.h"

#include "tests/support/Processes.h"

#include <psapi.h>

#include <algorithm>
#include <random>

namespace {

constexpr size_t MemoryAllowance = 200 << 20;

std::string mutated(std::string bytes, std::mt19937& random) {
    // The values that make a length or a count empty, huge or negative.
    constexpr std::string_view Extremes[] = {
        {"\0\0\0\0", 4}, "\xFF\xFF\xFF\xFF", "\xFF\xFF\xFF\x7F", "\xFF\x7F", {"\0\x80", 2}, "\x01", "2147483647"};
    const size_t place = random() % bytes.size();
    const size_t length = 1 + random() % 16;
    const std::string_view extreme = Extremes[random() % std::size(Extremes)];
    switch (random() % 6) {
    case 0: bytes[place] = static_cast<char>(bytes[place] ^ (1 << random() % 8)); return bytes;
    case 1: bytes[place] = static_cast<char>(random()); return bytes;
    case 2: return bytes.erase(place, length);
    case 3: return bytes.insert(place, bytes.substr(random() % bytes.size(), length));
    default: return bytes.replace(place, extreme.size(), extreme);
    }
}

size_t peakMemory() {
    PROCESS_MEMORY_COUNTERS counters{};
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters.PeakWorkingSetSize;
}

} // namespace

// VY_MUTATIONS raises the number of mutations of every row; VY_TEST_SECONDS the time that one read may take.
TEST_P(DamagedFile, IsRefusedOrUsable) {
    const FileReader& reader = GetParam();
    const CString path = sandbox.path(reader.file);
    reader.writeSample(path);
    const std::string good = readBytes(path);
    ASSERT_FALSE(good.empty());
    ASSERT_TRUE(reader.read(path));

    const size_t memoryBefore = peakMemory();
    // Every damaged file is a step of its own: only one read that takes too long counts as a hang.
    const auto feed = [&](const std::string& bytes) {
        restartTestClock();
        writeBytes(path, bytes);
        reader.read(path);
    };
    for (size_t length = 0; length < good.size(); ++length)
        ASSERT_NO_THROW(feed(good.substr(0, length))) << "cut to " << length << " bytes";
    const int mutations = std::max(reader.mutations, environmentNumber(L"VY_MUTATIONS", 0));
    for (int seed = 0; seed < mutations; ++seed) {
        std::mt19937 random(seed);
        ASSERT_NO_THROW(feed(mutated(good, random))) << "mutation " << seed;
    }
    // Wine may report a peak below an earlier one, so the two are not subtracted.
    EXPECT_LT(peakMemory(), memoryBefore + MemoryAllowance);
}
