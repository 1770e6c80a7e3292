/*
 * Keeps four lists of values, of strings, integers, doubles and truth values, each reached by its
 * own index, and moves them to and from a record in the drawing or a template file. For the
 * drawing, the lists become one chain of result buffers: four counts, then the values in the order
 * of the counts. For the file, they travel inside a template entry that a menu transfer saves and
 * loads, and `Serialize` uses the same order. Each way of reading empties the lists first, so
 * nothing of the old values mixes with the new.
 */
#include "templates/store/Vy_GlobalDataStorage.h"

#include "host/drawing/ExtendedRecords.h"
#include "host/drawing/WorkingDrawing.h"
#include "platform/files/CArchive.h"
#include "templates/store/Vy_MenuTransfer.h"

using RizuriDA::VyCAL::eNotApplicable;
using RizuriDA::VyCAL::eOk;
using RizuriDA::VyCAL::ErrorStatus;

IMPLEMENT_SERIAL(Vy_GlobalDataStorageTemplate, Vy_TemplateEntry, VERSIONABLE_SCHEMA | 1)

namespace {

// Counts and truth values share code 70, so only the place in the chain tells them apart: the
// first four entries are counts.
enum GroupCode : int {
    TextCode = 1,
    CountCode = 70,
    BoolCode = 70,
    IntCode = 90,
    SubclassCode = 100,
    RealCode = 140,
    ShortCode = 280
};

template <class T>
ErrorStatus valueAt(const std::vector<T>& values, int index, T& value) {
    const bool held = index >= 0 && index < static_cast<int>(values.size());
    // The value is set on failure too, to an empty or zero one, so a caller that ignores the
    // status does not see its old content.
    value = held ? values[index] : T{};
    return held ? eOk : eNotApplicable;
}

template <class T>
ErrorStatus putAt(std::vector<T>& values, int index, const T& value) {
    // The limit is checked before the list grows. The highest index allowed gives a list of
    // exactly `MaxValues` entries, which the readers still accept.
    if (index < 0 || index >= Vy_GlobalDataStorage::MaxValues)
        return eNotApplicable;
    if (index >= static_cast<int>(values.size()))
        values.resize(index + 1);
    values[index] = value;
    return eOk;
}

template <class T>
ErrorStatus eraseAt(std::vector<T>& values, int index) {
    if (index < 0 || index >= static_cast<int>(values.size()))
        return eNotApplicable;
    // The values behind the erased one move down by one index, so a loop that deletes several
    // should run from the highest index to the lowest.
    values.erase(values.begin() + index);
    return eOk;
}

/// Appends to a chain through its last element.
class ChainBuilder {
public:
    // Takes over the chain: the destructor releases it from the head, together with the lists
    // added to it.
    explicit ChainBuilder(resbuf* head) : m_head(head), m_last(get_last_buffer(head)) {}
    ~ChainBuilder() { RizuriDA::vyCAL_relRb(m_head); }
    ChainBuilder(const ChainBuilder&) = delete;
    ChainBuilder& operator=(const ChainBuilder&) = delete;

    void add(resbuf* list) {
        if (!m_last)
            return;
        m_last->rbnext = list;
        // The search goes on from the old last element, not from `list`, so a null list leaves the
        // end where it was.
        m_last = get_last_buffer(m_last);
    }
    const resbuf* chain() const { return m_head; }

private:
    resbuf* m_head;
    resbuf* m_last;
};

} // namespace

Vy_GlobalDataStorage::Vy_GlobalDataStorage(const CString& xrecordName, const CString& templateName)
    : m_xrecordName(xrecordName), m_templateName(templateName) {}

ErrorStatus Vy_GlobalDataStorage::getAt(int index, CString& value) const {
    return valueAt(m_strings, index, value);
}

ErrorStatus Vy_GlobalDataStorage::getAt(int index, int& value) const {
    // The list holds `int32_t`, and `valueAt` needs a variable of exactly the element type; the
    // truth values below take the same detour through `uint8_t`.
    int32_t stored = 0;
    const ErrorStatus status = valueAt(m_ints, index, stored);
    value = stored;
    return status;
}

ErrorStatus Vy_GlobalDataStorage::getAt(int index, double& value) const {
    return valueAt(m_doubles, index, value);
}

ErrorStatus Vy_GlobalDataStorage::getAt(int index, bool& value) const {
    uint8_t stored = 0;
    const ErrorStatus status = valueAt(m_bools, index, stored);
    value = stored != 0;
    return status;
}

const wchar_t* Vy_GlobalDataStorage::getStringAt(int index) const {
    // One string serves all objects, and the next call replaces its text, so the caller must copy
    // the result before calling again. An index out of range gives an empty text.
    static CString shared;
    getAt(index, shared);
    return shared;
}

ErrorStatus Vy_GlobalDataStorage::setAt(int index, const CString& value) {
    return putAt(m_strings, index, value);
}

ErrorStatus Vy_GlobalDataStorage::setAt(int index, int value) {
    return putAt(m_ints, index, static_cast<int32_t>(value));
}

ErrorStatus Vy_GlobalDataStorage::setAt(int index, double value) {
    return putAt(m_doubles, index, value);
}

ErrorStatus Vy_GlobalDataStorage::setAt(int index, bool value) {
    return putAt(m_bools, index, static_cast<uint8_t>(value ? 1 : 0));
}

ErrorStatus Vy_GlobalDataStorage::deleteStringAt(int index) {
    return eraseAt(m_strings, index);
}

ErrorStatus Vy_GlobalDataStorage::deleteIntAt(int index) {
    return eraseAt(m_ints, index);
}

ErrorStatus Vy_GlobalDataStorage::deleteDoubleAt(int index) {
    return eraseAt(m_doubles, index);
}

ErrorStatus Vy_GlobalDataStorage::deleteBoolAt(int index) {
    return eraseAt(m_bools, index);
}

void Vy_GlobalDataStorage::init() {
    deleteAllStrings();
    deleteAllInts();
    deleteAllDoubles();
    deleteAllBools();
}

void Vy_GlobalDataStorage::copyFrom(const Vy_GlobalDataStorage* other) {
    if (!other || other == this)
        return;
    // Only the values are copied. The record name and the template name stay, so this object still
    // reads and writes under its own names.
    m_strings = other->m_strings;
    m_ints = other->m_ints;
    m_doubles = other->m_doubles;
    m_bools = other->m_bools;
}

ErrorStatus Vy_GlobalDataStorage::write(const CString* dictionary) const {
    if (m_xrecordName.IsEmpty())
        return eNotApplicable;
    using RizuriDA::vyCAL_buildList;
    // The closing 0 ends the arguments of each list. Two strings and one true value give 70/2,
    // 70/0, 70/0, 70/1, then two entries of code 1 and one of 70/1.
    ChainBuilder chain(vyCAL_buildList(CountCode, stringCount(), CountCode, intCount(), CountCode, doubleCount(),
                                       CountCode, boolCount(), 0));
    for (const CString& text : m_strings)
        chain.add(vyCAL_buildList(TextCode, text.GetString(), 0));
    for (const int32_t value : m_ints)
        chain.add(vyCAL_buildList(IntCode, static_cast<int>(value), 0));
    for (const double value : m_doubles)
        chain.add(vyCAL_buildList(RealCode, value, 0));
    for (const uint8_t value : m_bools)
        chain.add(vyCAL_buildList(BoolCode, value ? 1 : 0, 0));
    const int written = dictionary ? RizuriDA::xrecord_write(*dictionary, m_xrecordName, chain.chain())
                                   : RizuriDA::xrecord_write(m_xrecordName, chain.chain());
    return written == 1 ? eOk : eNotApplicable;
}

ErrorStatus Vy_GlobalDataStorage::read(const CString* dictionary) {
    init();
    resbuf* const chain =
        dictionary ? RizuriDA::xrecord_read(*dictionary, m_xrecordName) : RizuriDA::xrecord_read(m_xrecordName);
    if (!chain)
        return eNotApplicable;
    // Nothing is added here: the object only releases the chain on every return below.
    const ChainBuilder release(chain);
    const resbuf* entry = chain;

    // A record in a dictionary that does not begin with a count is read without counts, each entry
    // going to the list that its code names. Code 70 then means an integer, and the list of truth
    // values stays empty, which is why it is missing from the limit below.
    if (dictionary && entry->restype != CountCode) {
        for (; entry; entry = entry->rbnext) {
            const bool full = std::max({stringCount(), intCount(), doubleCount()}) >= MaxValues;
            if (full)
                break;
            switch (entry->restype) {
            case TextCode:
            case SubclassCode: m_strings.emplace_back(entry->resval.rstring); break;
            case CountCode:
            case ShortCode: m_ints.push_back(entry->resval.rint); break;
            case IntCode: m_ints.push_back(entry->resval.rlong); break;
            case RealCode: m_doubles.push_back(entry->resval.rreal); break;
            default: break;
            }
        }
        return eOk;
    }

    int counts[4] = {};
    for (int& count : counts) {
        if (!entry)
            break;
        // An entry of another code uses up its place and counts as 0, and counts missing at the
        // end of a short chain stay 0.
        count = entry->restype == CountCode ? entry->resval.rint : 0;
        entry = entry->rbnext;
    }
    for (const int count : counts) {
        // All counts are checked before the first value is taken, so a refused record leaves the
        // lists empty.
        if (count < 0 || count > MaxValues)
            return eNotApplicable;
    }
    // Each entry takes the place of one value of its kind, fitting or not, so that a stray entry cannot shift
    // the values of the kinds behind it.
    for (int i = 0; i < counts[0] && entry; ++i, entry = entry->rbnext) {
        // With the counts 2, 0, 0, 1 and a second entry of code 40, the second string becomes
        // empty and the truth value is still read from the third entry. A chain that ends early
        // gives shorter lists, and the answer stays eOk.
        const bool fits = entry->restype == TextCode || entry->restype == SubclassCode;
        m_strings.push_back(fits ? CString(entry->resval.rstring) : CString());
    }
    for (int i = 0; i < counts[1] && entry; ++i, entry = entry->rbnext)
        m_ints.push_back(entry->restype == IntCode ? entry->resval.rlong : 0);
    for (int i = 0; i < counts[2] && entry; ++i, entry = entry->rbnext)
        m_doubles.push_back(entry->restype == RealCode ? entry->resval.rreal : 0.0);
    for (int i = 0; i < counts[3] && entry; ++i, entry = entry->rbnext)
        m_bools.push_back(entry->restype == BoolCode && entry->resval.rint != 0 ? 1 : 0);
    return eOk;
}

ErrorStatus Vy_GlobalDataStorage::writeToDwg() const {
    return write(nullptr);
}

ErrorStatus Vy_GlobalDataStorage::readFromDwg() {
    return read(nullptr);
}

ErrorStatus Vy_GlobalDataStorage::writeToDictInDwg(const CString& dictionary) const {
    return write(&dictionary);
}

ErrorStatus Vy_GlobalDataStorage::readFromDictInDwg(const CString& dictionary) {
    return read(&dictionary);
}

ErrorStatus Vy_GlobalDataStorage::writeToFile() const {
    if (m_templateName.IsEmpty())
        return eNotApplicable;
    Vy_GlobalDataStorageTemplate kept;
    Vy_MenuTransfer transfer(m_templateName, &kept);
    kept.setData(this);
    return transfer.save() ? eOk : eNotApplicable;
}

ErrorStatus Vy_GlobalDataStorage::readFromFile() {
    init();
    if (m_templateName.IsEmpty())
        return eNotApplicable;
    Vy_GlobalDataStorageTemplate kept;
    Vy_MenuTransfer transfer(m_templateName, &kept);
    const bool loaded = transfer.load(true);
    // The values are taken over whatever `load` answered, so only the returned status tells
    // whether the file was loaded.
    copyFrom(&kept.storage);
    return loaded ? eOk : eNotApplicable;
}

Vy_GlobalDataStorageTemplate::Vy_GlobalDataStorageTemplate() {
    init();
}

Vy_GlobalDataStorageTemplate::~Vy_GlobalDataStorageTemplate() = default;

void Vy_GlobalDataStorageTemplate::init() {
    storage.init();
}

void Vy_GlobalDataStorageTemplate::copyFrom(const Vy_TemplateEntry* other) {
    Vy_TemplateEntry::copyFrom(other);
    // The part of the base class is copied in any case; the values follow only when the other
    // entry is of this class.
    if (const auto* kept = cast_c(other))
        storage.copyFrom(&kept->storage);
}

void Vy_GlobalDataStorageTemplate::Serialize(CArchive& archive) {
    Vy_TemplateEntry::Serialize(archive);
    // Doubles lie in the file divided by the scale of the working drawing and are multiplied by
    // the scale of the drawing that reads them: 25 at scale 10 is stored as 2.5 and becomes 2.5 at
    // scale 1. This applies to each double, whatever it measures, and not to the records in the
    // drawing.
    const double scale = RizuriDA::VyCALDbDwgFiler::getScale(RizuriDA::VyWorkingDatabase(1));
    Vy_GlobalDataStorage& data = storage;
    if (archive.IsStoring()) {
        archive << static_cast<uint32_t>(data.stringCount()) << static_cast<uint32_t>(data.intCount())
                << static_cast<uint32_t>(data.doubleCount()) << static_cast<uint32_t>(data.boolCount());
        for (const CString& text : data.m_strings)
            archive << text;
        for (const int32_t value : data.m_ints)
            archive << value;
        for (const double value : data.m_doubles)
            archive << value / scale;
        // A truth value takes four bytes in the file, and the reader below must take the same
        // width.
        for (const uint8_t value : data.m_bools)
            archive << static_cast<uint32_t>(value ? 1 : 0);
        return;
    }
    data.init();
    uint32_t counts[4];
    for (uint32_t& count : counts) {
        archive >> count;
        // The lists were emptied above and have not grown yet, so a bad count leaves the storage
        // empty.
        if (count > Vy_GlobalDataStorage::MaxValues)
            throw CArchiveException(CArchiveException::badCount);
    }
    // The sum is the least number of bytes that the values can take, with one byte for a string
    // and 4, 8 and 4 for the others: the counts 2, 3, 1, 1 give 2 + 12 + 8 + 4 = 26. It is checked
    // before the lists are given their sizes.
    archive.checkCount(uint64_t(counts[0]) + counts[1] * 4 + counts[2] * 8 + counts[3] * 4, 1);
    data.m_strings.resize(counts[0]);
    for (CString& text : data.m_strings)
        archive >> text;
    data.m_ints.resize(counts[1]);
    for (int32_t& value : data.m_ints)
        archive >> value;
    data.m_doubles.resize(counts[2]);
    for (double& value : data.m_doubles)
        value = archive.read<double>() * scale;
    data.m_bools.resize(counts[3]);
    for (uint8_t& value : data.m_bools)
        value = archive.read<uint32_t>() != 0 ? 1 : 0;
}
