#include "host/styles/Vy_UniversalStyle.h"
#include "styles/StyleKeys.h"

using RizuriDA::Vy_UniversalStyle;
using namespace styles;

namespace {

using Style = Vy_UniversalStyle;

constexpr FileIdentity Identity{L"Vantrell    UniversalStyle Definition", L"Universal Style Name ", L"1.01"};
/// Universal doubles keep four decimals.
constexpr int Accuracy = 4;

/// "Strings_000", ..., "Strings_999", "Strings_1000".
CString indexKey(const wchar_t* prefix, int index) {
    return CString::formatted(L"%s%03d", prefix, index);
}

// One list of values: its count key, its group, the prefix of its keys.
template <class Value>
struct ValueList {
    const wchar_t* countKey;
    const wchar_t* group;
    const wchar_t* keyPrefix;
    int (Style::*count)() const;
};

constexpr ValueList<CString> Strings{L"StringCount", L"STRINGS", L"Strings_", &Style::stringCount};
constexpr ValueList<int> Integers{L"IntCount", L"INTEGER", L"Integer_", &Style::intCount};
constexpr ValueList<double> Doubles{L"DoubleCount", L"DOUBLES", L"Double_", &Style::doubleCount};
constexpr ValueList<bool> Flags{L"BoolCount", L"BOOLES", L"Booles_", &Style::boolCount};

void writeValue(VyTextFile& file, const CString& key, const CString& value) {
    file.writeString(key, value);
}
void writeValue(VyTextFile& file, const CString& key, int value) {
    file.writeInt(key, value);
}
void writeValue(VyTextFile& file, const CString& key, double value) {
    file.writeDouble(key, value, Accuracy, true);
}
void writeValue(VyTextFile& file, const CString& key, bool value) {
    file.writeBool(key, value);
}

void readValue(VyTextFile& file, const CString& key, CString& value) {
    file.readString(key, value, L"");
}
void readValue(VyTextFile& file, const CString& key, int& value) {
    file.readInt(key, value, 0);
}
void readValue(VyTextFile& file, const CString& key, double& value) {
    file.readDouble(key, value, 0, true);
}
void readValue(VyTextFile& file, const CString& key, bool& value) {
    file.readBool(key, value, false);
}

template <class Value>
void writeList(const Style& style, VyTextFile& file, const ValueList<Value>& list) {
    file.createGroup(list.group);
    for (int index = 0; index < (style.*list.count)(); ++index) {
        Value value{};
        style.getAt(index, value);
        writeValue(file, indexKey(list.keyPrefix, index), value);
    }
}

template <class Value>
void readList(Style& style, VyTextFile& file, const ValueList<Value>& list, int count) {
    if (count == 0)
        return;
    file.searchGroup(list.group);
    for (int index = 0; index < boundedCount(count, file); ++index) {
        Value value{};
        readValue(file, indexKey(list.keyPrefix, index), value);
        style.setAt(index, value);
    }
}

void writeValues(const Style& style, VyTextFile& file) {
    file.createGroup(L"COUNTS");
    file.writeInt(Strings.countKey, style.stringCount());
    file.writeInt(Integers.countKey, style.intCount());
    file.writeInt(Doubles.countKey, style.doubleCount());
    file.writeInt(Flags.countKey, style.boolCount());
    writeList(style, file, Strings);
    writeList(style, file, Integers);
    writeList(style, file, Doubles);
    writeList(style, file, Flags);
}

void readValues(Style& style, VyTextFile& file) {
    file.searchGroup(L"COUNTS");
    int counts[4] = {};
    file.readInt(Strings.countKey, counts[0], 0);
    file.readInt(Integers.countKey, counts[1], 0);
    file.readInt(Doubles.countKey, counts[2], 0);
    file.readInt(Flags.countKey, counts[3], 0);
    readList(style, file, Strings, counts[0]);
    readList(style, file, Integers, counts[1]);
    readList(style, file, Doubles, counts[2]);
    readList(style, file, Flags, counts[3]);
}

const StyleKeys<Style>& keys() {
    static const StyleKeys<Style> table = StyleKeys<Style>(Accuracy).section(
        writeValues, [](Style& style, VyTextFile& file, double) { readValues(style, file); });
    return table;
}

} // namespace

namespace RizuriDA {

bool Vy_UniversalStyle::writeToFile(const wchar_t* path) {
    return writeStyle(*this, path, Identity, keys());
}

// This kind's name is the one of its heading.
bool Vy_UniversalStyle::readFromFile(const wchar_t* path) {
    return readStyle(
        *this, path, keys(), [this] { init(); }, [this](const Header& header) { setName(header.name); });
}

} // namespace RizuriDA
