#pragma once
// Every file reader is one row of this test: INSTANTIATE_TEST_SUITE_P(Area, DamagedFile, Values(rows...), readerName).

#include "tests/support/HostTest.h"

#include <functional>

/// How many seeded mutations a row gets, unless VY_MUTATIONS asks for more. A reader that was mended of a fault
/// gets the thorough count.
enum : int { DefaultMutations = 300, ThoroughMutations = 10 * DefaultMutations };

struct FileReader {
    const char* name;
    /// Relative to the sandbox, whose configured folders are named after their variables.
    const wchar_t* file;
    /// Writes a small good file that uses every part of the format.
    std::function<void(const CString& path)> writeSample;
    /// Answers whether the file was accepted, and if so uses all that it read. No exception may escape.
    std::function<bool(const CString& path)> read;
    int mutations = DefaultMutations;
};

inline void PrintTo(const FileReader& reader, std::ostream* stream) {
    *stream << reader.name;
}

inline std::string readerName(const testing::TestParamInfo<FileReader>& row) {
    return row.param.name;
}

class DamagedFile : public HostTest, public testing::WithParamInterface<FileReader> {};
