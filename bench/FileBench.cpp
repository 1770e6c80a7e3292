/*
 * Reads 10,000 keys from a settings file of 200 groups, once through VyTextFile and once through
 * the Windows profile call. writeSettings makes the file, and groupName and keyName give the
 * writer and both readers the same names. VyTextFile reads the file once and then searches it,
 * while the Windows call is given the path again for each key.
 */
#include "base/VyTextFile.h"
#include "bench/Benchmark.h"
#include "platform/core/Encoding.h"
#include "platform/files/CFile.h"

namespace {

constexpr int Groups = 200;
constexpr int KeysPerGroup = 50;

CString groupName(int group) {
    return CString::formatted(L"Style %d", group);
}

CString keyName(int key) {
    return CString::formatted(L"Key%d", key);
}

void writeSettings(const CString& path) {
    std::string text;
    for (int group = 0; group < Groups; ++group) {
        // Group 7 becomes "[Style 7]", and its key 3 the line "Key3=7.3 ; note".
        text += encodeText(L"[" + groupName(group) + L"]\r\n");
        for (int key = 0; key < KeysPerGroup; ++key)
            text += encodeText(CString::formatted(L"%s=%d.%d ; note\r\n", keyName(key), group, key));
    }
    CFile file;
    require(file.Open(path, CFile::modeCreate | CFile::modeWrite), "the settings file was written");
    file.Write(text.data(), text.size());
}

const Benchmark textRead("text.read", 0.1, [](Sandbox& sandbox) {
    const CString path = sandbox.path(L"settings.ini");
    writeSettings(path);
    // The names are made ahead, so that formatting them is not timed on either side.
    std::vector<CString> groups, keys;
    for (int group = 0; group < Groups; ++group)
        groups.push_back(groupName(group));
    for (int key = 0; key < KeysPerGroup; ++key)
        keys.push_back(keyName(key));
    return compare(
        [&](Stopwatch& stopwatch) {
            int found = 0;
            stopwatch.time([&] {
                VyTextFile file;
                file.read(path);
                CString value;
                for (const CString& group : groups) {
                    // readString is given no group, so the group has to be found first.
                    file.searchGroup(group);
                    for (const CString& key : keys)
                        found += file.readString(key, value, L"");
                }
            });
            require(found == Groups * KeysPerGroup, "every key was read");
        },
        [&](Stopwatch& stopwatch) {
            int found = 0;
            stopwatch.time([&] {
                // The call returns the number of characters copied. With an empty default a
                // missing key gives 0 and is not counted.
                wchar_t value[256];
                for (const CString& group : groups)
                    for (const CString& key : keys)
                        found += GetPrivateProfileStringW(group, key, L"", value, 256, path) > 0;
            });
            require(found == Groups * KeysPerGroup, "every key was read");
        });
});

} // namespace
