#include "base/VyHostLink.h"
#include "host/styles/Vy_HoleDisplayStyle.h"
#include "styles/StyleKeys.h"

using RizuriDA::Vy_HoleDisplayStyle;
using RizuriDA::Vy_HoleDisplayStyleRecord;
using namespace styles;

namespace {

using Style = Vy_HoleDisplayStyle;
using Record = Vy_HoleDisplayStyleRecord;

constexpr FileIdentity Identity{L"Vantrell    HoleDisplayStyle Definition", L"HoleDisplay Style Name ", L"1.02"};

StyleKeys<Record>& diameters(StyleKeys<Record>& keys) {
    return keys.number(L"MinDm", &Record::getMinDm, &Record::setMinDm, 0, Units::Drawing)
        .number(L"MaxDm", &Record::getMaxDm, &Record::setMaxDm, 0, Units::Drawing);
}

StyleKeys<Record>& invisibleBlocks(StyleKeys<Record>& keys) {
    return keys.text(L"InvNormBlock", &Record::getInvNormalDisplayBlock, &Record::setInvNormalDisplayBlock)
        .text(L"InvCounterBlock", &Record::getInvCounterSunkDisplayBlock, &Record::setInvCounterSunkDisplayBlock)
        .text(L"InvStepBlock", &Record::getInvStepDisplayBlock, &Record::setInvStepDisplayBlock)
        .text(L"InvThreadBlock", &Record::getInvThreadedDisplayBlock, &Record::setInvThreadedDisplayBlock);
}

const StyleKeys<Record>& verticalKeys() {
    static const StyleKeys<Record> table = [] {
        StyleKeys<Record> keys;
        diameters(keys)
            .text(L"VisNormBlock", &Record::getVisNormalDisplayBlock, &Record::setVisNormalDisplayBlock)
            .text(L"VisCounterBlock", &Record::getVisCounterSunkDisplayBlock, &Record::setVisCounterSunkDisplayBlock)
            .text(L"VisStepBlock", &Record::getVisStepDisplayBlock, &Record::setVisStepDisplayBlock)
            .text(L"VisThreadBlock", &Record::getVisThreadedDisplayBlock, &Record::setVisThreadedDisplayBlock);
        invisibleBlocks(keys);
        return keys;
    }();
    return table;
}

const StyleKeys<Record>& parallelKeys() {
    static const StyleKeys<Record> table = [] {
        StyleKeys<Record> keys;
        invisibleBlocks(diameters(keys));
        return keys;
    }();
    return table;
}

/// The members through which one of the two lists of records is reached.
struct RecordList {
    const wchar_t* countGroup;
    const wchar_t* countKey;
    const wchar_t* recordGroup;
    const StyleKeys<Record>& (*keys)();
    int (Style::*count)() const;
    Record* (Style::*record)(int);
    void (Style::*append)(const Record*);
};

const RecordList Vertical{L"VERRECORDS",
                          L"VerticalRecordCount",
                          L"VertRecordData",
                          verticalKeys,
                          &Style::getVerticalRecordCount,
                          &Style::getVerticalRecord,
                          &Style::appendVerticalRecord};
const RecordList Parallel{L"PARRECORDS",
                          L"ParallelRecordCount",
                          L"ParRecordData",
                          parallelKeys,
                          &Style::getParallelRecordCount,
                          &Style::getParallelRecord,
                          &Style::appendParallelRecord};

CString recordGroup(const RecordList& list, int number) {
    return CString::formatted(L"%s%d", list.recordGroup, number);
}

void writeRecords(const Style& constStyle, VyTextFile& file, const RecordList& list) {
    // Fetching a record needs the changeable style, although nothing is changed.
    Style& style = const_cast<Style&>(constStyle);
    const int count = (style.*list.count)();
    file.createGroup(list.countGroup);
    file.writeInt(list.countKey, count);
    for (int index = 0; index < count; ++index) {
        file.createGroup(recordGroup(list, index + 1));
        if (const Record* record = (style.*list.record)(index))
            list.keys().write(*record, file);
    }
}

// A record of diameter 0 cannot be told from one that the file lacks, so it is dropped.
void readRecords(Style& style, VyTextFile& file, const RecordList& list) {
    file.searchGroup(list.countGroup);
    int count = 0;
    file.readInt(list.countKey, count, 0);
    for (int number = 1; number <= boundedCount(count, file); ++number) {
        file.searchGroup(recordGroup(list, number));
        Record record;
        list.keys().read(record, file, FirstRevision);
        if (record.getMinDm() != 0 && record.getMaxDm() != 0)
            (style.*list.append)(&record);
    }
}

const StyleKeys<Style>& keys() {
    static const StyleKeys<Style> table =
        StyleKeys<Style>()
            .group(L"GENERAL")
            .baseKeys(false)
            .section([](const Style& style, VyTextFile& file) { writeRecords(style, file, Vertical); },
                     [](Style& style, VyTextFile& file, double) { readRecords(style, file, Vertical); })
            .section([](const Style& style, VyTextFile& file) { writeRecords(style, file, Parallel); },
                     [](Style& style, VyTextFile& file, double) { readRecords(style, file, Parallel); });
    return table;
}

void loadBlocks(std::initializer_list<CString> names) {
    for (const CString& name : names)
        if (!name.IsEmpty())
            VyHostLink().loadHoleDisplayBlock(name);
}

} // namespace

namespace RizuriDA {

bool Vy_HoleDisplayStyle::writeToFile(const wchar_t* path) {
    return writeStyle(*this, path, Identity, keys());
}

bool Vy_HoleDisplayStyle::readFromFile(const wchar_t* path) {
    return readStyle(
        *this, path, keys(), [this] { init(); }, [this](const Header&) { reloadBlocks(); });
}

void Vy_HoleDisplayStyle::reloadBlocks() {
    for (int index = 0; index < getVerticalRecordCount(); ++index) {
        Record* const record = getVerticalRecord(index);
        if (!record)
            continue;
        loadBlocks({record->getVisNormalDisplayBlock(), record->getInvNormalDisplayBlock(),
                    record->getVisCounterSunkDisplayBlock(), record->getInvCounterSunkDisplayBlock(),
                    record->getVisStepDisplayBlock(), record->getInvStepDisplayBlock(),
                    record->getVisThreadedDisplayBlock(), record->getInvThreadedDisplayBlock()});
        record->reloadBlocks();
    }
    for (int index = 0; index < getParallelRecordCount(); ++index) {
        Record* const record = getParallelRecord(index);
        if (!record)
            continue;
        loadBlocks({record->getInvNormalDisplayBlock(), record->getInvCounterSunkDisplayBlock(),
                    record->getInvStepDisplayBlock(), record->getInvThreadedDisplayBlock()});
        record->reloadBlocks();
    }
}

} // namespace RizuriDA
