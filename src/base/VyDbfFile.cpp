#include "base/VyDbfFile.h"

#include "platform/core/Encoding.h"
#include "platform/files/CArchive.h"
#include "platform/files/ReplacementFile.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

namespace {

constexpr uint8_t Terminator = 0x0D;
constexpr uint8_t EndOfFile = 0x1A;
constexpr uint8_t LiveMark = ' ';
constexpr uint8_t DeletedMark = '*';
constexpr uint8_t Blank = ' ';
constexpr unsigned DescriptorBytes = 32;
constexpr unsigned HeaderBytes = 33; ///< With the terminator.
constexpr unsigned MaxNameBytes = 10;
constexpr int FirstYear = 2000;

constexpr char typeLetters[] = {0, 'C', 'N', 'L', 'D'};

char letterOf(int type) {
    return type > 0 && type < static_cast<int>(std::size(typeLetters)) ? typeLetters[type] : 0;
}

int typeOf(char letter) {
    const char* const found = std::find(typeLetters + 1, std::end(typeLetters), letter);
    return found == std::end(typeLetters) ? DbfNone : static_cast<int>(found - typeLetters);
}

std::string_view storedName(const VyDbfField::Descriptor& descriptor) {
    return {descriptor.name, strnlen(descriptor.name, MaxNameBytes)};
}

/// The stored form of a name of plain letters: they are their own bytes in every code page, cut where a field's name
/// is cut. False for any other name.
bool plainStoredName(const CString& name, std::string& bytes) {
    bytes.clear();
    for (const wchar_t* character = name.GetString(); *character && bytes.size() < MaxNameBytes; ++character) {
        if (*character >= 0x80)
            return false;
        bytes += static_cast<char>(*character);
    }
    return true;
}

char lowerPlain(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

/// Plain letters compare as their texts compare without regard to case. Nothing when the stored name has others.
std::optional<bool> equalPlainNoCase(std::string_view stored, std::string_view plain) {
    bool equal = stored.size() == plain.size();
    for (size_t i = 0; i < stored.size(); ++i) {
        if (static_cast<unsigned char>(stored[i]) >= 0x80)
            return std::nullopt;
        equal = equal && lowerPlain(stored[i]) == lowerPlain(plain[i]);
    }
    return equal;
}

} // namespace

VyDbfField::VyDbfField(unsigned number, VyDbfFile* owner) : m_number(number), m_owner(owner) {}

void VyDbfField::copyFrom(const VyListElement*) {}

bool VyDbfField::isEqualTo(const VyListElement*) const {
    return false;
}

int VyDbfField::getType(CString& name) const {
    name = decodeText(storedName(m_descriptor), CP_THREAD_ACP);
    return getType();
}

int VyDbfField::getType() const {
    return typeOf(m_descriptor.type);
}

void VyDbfField::setName(int type, const CString& name) {
    m_descriptor.type = letterOf(type);
    const std::optional<std::string> fitting = encodeWhole(name, CP_THREAD_ACP);
    m_nameFits = fitting.has_value();
    const std::string bytes = fitting ? *fitting : encodeText(name, CP_THREAD_ACP);
    std::memset(m_descriptor.name, 0, sizeof m_descriptor.name);
    std::memcpy(m_descriptor.name, bytes.data(), std::min<size_t>(bytes.size(), MaxNameBytes));
}

VyDbfRecord::VyDbfRecord(unsigned number, VyDbfFile* owner, size_t length)
    : m_number(number), m_owner(owner), m_data(length, Blank) {}

void VyDbfRecord::copyFrom(const VyListElement*) {}

bool VyDbfRecord::isEqualTo(const VyListElement*) const {
    return false;
}

bool VyDbfRecord::getValue(const VyDbfField* field, char* text) const {
    if (!field || field->getType() != DbfCharacter)
        return false;
    // A field that was declared after the record was made lies partly or wholly beyond its data.
    const size_t offset = field->getOffset();
    const size_t length = field->getLength();
    size_t count = 0;
    for (; count < length; ++count) {
        const uint8_t byte = offset + count < m_data.size() ? m_data[offset + count] : Blank;
        if (byte == 0)
            break;
        text[count] = static_cast<char>(byte);
    }
    text[count] = 0;
    return true;
}

bool VyDbfRecord::getValue(int type, const CString& name, char* text) const {
    const VyDbfField* field = m_owner ? m_owner->searchField(type, name) : nullptr;
    return field && getValue(field, text);
}

bool VyDbfRecord::setValue(const VyDbfField* field, const char* text) {
    if (!field || field->getType() != DbfCharacter)
        return false;
    const size_t offset = field->getOffset();
    const size_t length = std::min<size_t>(std::strlen(text), field->getLength());
    if (length == 0)
        return true;
    if (offset + length > m_data.size())
        m_data.resize(offset + length, Blank);
    std::memcpy(m_data.data() + offset, text, length);
    return true;
}

bool VyDbfRecord::setValue(int type, const CString& name, const char* text) {
    const VyDbfField* field = m_owner ? m_owner->searchField(type, name) : nullptr;
    return field && setValue(field, text);
}

VyDbfFile::VyDbfFile() {
    clear();
}

VyDbfFile::~VyDbfFile() {
    clear();
}

void VyDbfFile::clear() {
    m_fields.clear(true);
    m_records.clear(true);
    m_fieldsByNumber.clear();
    m_recordsByNumber.clear();
    m_header = Header{};
    m_header.version = Version;
    m_fieldCount = m_recordCount = 0;
    m_runningOffset = 0;
    m_recordLength = 1;
    m_cachedField = nullptr;
    m_cachedRecord = nullptr;
    m_refusal = {};
}

void VyDbfFile::refuse(const WriteRefusal& refusal) {
    if (m_refusal.isEmpty())
        m_refusal = refusal;
}

VyDbfField* VyDbfFile::addField(int type, const CString& name, uint8_t width, uint8_t decimals) {
    if (type == DbfNone || name.IsEmpty())
        return nullptr;
    if (VyDbfField* existing = searchField(type, name)) {
        existing->setLength(std::max(existing->getLength(), width));
        existing->setDecimals(std::max(existing->getDecimals(), decimals));
        return existing;
    }
    auto* field = new VyDbfField(m_fieldCount, this);
    field->setName(type, name);
    if (!field->nameFits())
        refuse({L"the column name " + quotedForMessage(name), holdsCharacterOutsideCodePage(name, CP_THREAD_ACP)});
    field->setLength(width);
    field->setDecimals(decimals);
    m_fields.insertAfter(field, nullptr);
    m_fieldsByNumber.push_back(field);
    ++m_fieldCount;
    return field;
}

VyDbfRecord* VyDbfFile::addRecord() {
    auto* record = new VyDbfRecord(m_recordCount, this, m_recordLength ? m_recordLength - 1 : 0);
    m_records.insertAfter(record, nullptr);
    m_recordsByNumber.push_back(record);
    ++m_recordCount;
    return record;
}

VyDbfField* VyDbfFile::getField(unsigned number) {
    return number < m_fieldsByNumber.size() ? m_fieldsByNumber[number] : nullptr;
}

VyDbfField* VyDbfFile::searchField(int type, const CString& name) {
    // Compared as stored, so that a name that was cut to its first ten bytes finds its field. Names of plain letters,
    // as nearly all are, compare without being converted.
    const auto search = [this](const auto& matches) -> VyDbfField* {
        if (m_cachedField && matches(m_cachedField))
            return m_cachedField;
        for (VyDbfField* field : m_fields.all<VyDbfField>()) {
            if (matches(field))
                return m_cachedField = field;
        }
        return nullptr;
    };
    if (std::string plain; plainStoredName(name, plain)) {
        const auto matches = [&](const VyDbfField* field) {
            if (field->getType() != type)
                return false;
            if (const std::optional<bool> equal = equalPlainNoCase(storedName(field->descriptor()), plain))
                return *equal;
            CString stored;
            field->getType(stored);
            return equalNoCase(stored, decodeText(plain, CP_THREAD_ACP));
        };
        return search(matches);
    }
    VyDbfField probe(0, this);
    probe.setName(type, name);
    CString wanted;
    probe.getType(wanted);
    const auto matches = [&](const VyDbfField* field) {
        CString stored;
        return field->getType(stored) == type && equalNoCase(stored, wanted);
    };
    return search(matches);
}

VyDbfRecord* VyDbfFile::getRecord(unsigned number) {
    return number < m_recordsByNumber.size() ? m_recordsByNumber[number] : nullptr;
}

VyDbfField* VyDbfFile::getFirstField() const {
    return VyDbfField::cast(m_fields.getFirstElement());
}

VyDbfRecord* VyDbfFile::getFirstRecord() const {
    return VyDbfRecord::cast(m_records.getFirstElement());
}

void VyDbfFile::calculateOffsets() {
    unsigned offset = 0;
    for (VyDbfField* field : m_fields.all<VyDbfField>()) {
        field->setOffset(static_cast<uint16_t>(std::min(offset, 0xFFFFu)));
        offset += field->getLength();
    }
}

void VyDbfFile::calculateRecordLength() {
    m_recordLength = 1;
    for (const VyDbfField* field : m_fields.all<VyDbfField>())
        m_recordLength += field->getLength();
}

uint16_t VyDbfFile::getRecordLength() const {
    return static_cast<uint16_t>(std::min<uint32_t>(m_recordLength, 0xFFFF));
}

int VyDbfFile::getValue(unsigned record, unsigned field, char* text) {
    if (!m_cachedRecord || m_cachedRecord->getNumber() != record)
        m_cachedRecord = getRecord(record);
    if (!m_cachedField || m_cachedField->getNumber() != field)
        m_cachedField = getField(field);
    if (!m_cachedRecord || !m_cachedField || !m_cachedRecord->getValue(m_cachedField, text))
        return 0;
    return m_cachedField->getType();
}

bool VyDbfFile::getValue(unsigned record, VyDbfField* field, char* text) {
    if (!m_cachedRecord || m_cachedRecord->getNumber() != record)
        m_cachedRecord = getRecord(record);
    return m_cachedRecord && m_cachedRecord->getValue(field, text);
}

bool VyDbfFile::getValue(unsigned record, int type, const CString& name, char* text) {
    return getValue(record, searchField(type, name), text);
}

bool VyDbfFile::write(const CString& path) {
    calculateRecordLength();
    const uint32_t headerLength = DescriptorBytes * m_fieldCount + HeaderBytes;
    if (m_recordLength > 0xFFFF || headerLength > 0xFFFF || !m_refusal.isEmpty() ||
        !std::ranges::all_of(m_fieldsByNumber, &VyDbfField::nameFits))
        return false;
    ReplacementFile file;
    if (!file.create(path))
        return false;
    CArchive archive(&file, CArchive::store, 4096);
    SYSTEMTIME now;
    GetLocalTime(&now);
    m_header.date[0] = static_cast<uint8_t>(now.wYear - FirstYear);
    m_header.date[1] = static_cast<uint8_t>(now.wMonth);
    m_header.date[2] = static_cast<uint8_t>(now.wDay);
    m_header.recordCount = m_recordCount;
    m_header.headerLength = static_cast<uint16_t>(headerLength);
    m_header.recordLength = static_cast<uint16_t>(m_recordLength);
    archive << m_header.version;
    archive.Write(m_header.date, sizeof m_header.date);
    archive << m_header.recordCount << m_header.headerLength << m_header.recordLength;
    archive.Write(m_header.reserved, sizeof m_header.reserved);
    for (const VyDbfField* field : m_fieldsByNumber)
        archive.Write(&field->descriptor(), DescriptorBytes);
    archive << Terminator;

    // Records made before a field was added or widened are shorter than the others: blanks make up the rest.
    const size_t dataLength = m_recordLength - 1;
    std::vector<uint8_t> row(dataLength);
    for (const VyDbfRecord* record : m_recordsByNumber) {
        archive << (record->isValid() ? LiveMark : DeletedMark);
        const std::vector<uint8_t>& data = record->data();
        const size_t count = std::min(data.size(), dataLength);
        std::copy_n(data.begin(), count, row.begin());
        std::fill(row.begin() + count, row.end(), Blank);
        archive.Write(row.data(), row.size());
    }
    archive << EndOfFile;
    archive.Close();
    file.commit();
    return true;
}

bool VyDbfFile::read(const CString& path) {
    clear();
    CFile file;
    if (!file.Open(path, CFile::modeRead))
        return false;
    CArchive archive(&file, CArchive::load, 4096);
    archive >> m_header.version;
    archive.Read(m_header.date, sizeof m_header.date);
    archive >> m_header.recordCount >> m_header.headerLength >> m_header.recordLength;
    archive.Read(m_header.reserved, sizeof m_header.reserved);

    const unsigned fieldCount =
        m_header.headerLength >= HeaderBytes ? (m_header.headerLength - HeaderBytes) / DescriptorBytes : 0;
    archive.checkCount(fieldCount, DescriptorBytes);
    for (unsigned n = 0; n < fieldCount; ++n) {
        auto* field = new VyDbfField(n, this);
        m_fields.insertAfter(field, nullptr);
        m_fieldsByNumber.push_back(field);
        ++m_fieldCount;
        archive.Read(&field->descriptor(), DescriptorBytes);
        field->setOffset(static_cast<uint16_t>(std::min(m_runningOffset, 0xFFFFu)));
        m_runningOffset += field->getLength();
    }
    archive.read<uint8_t>();

    m_recordLength = m_header.recordLength;
    const size_t dataLength = m_recordLength ? m_recordLength - 1 : 0;
    archive.checkCount(m_header.recordCount, 1 + dataLength);
    m_recordsByNumber.reserve(m_header.recordCount);
    for (uint32_t n = 0; n < m_header.recordCount; ++n) {
        VyDbfRecord* record = addRecord();
        record->setValid(archive.read<uint8_t>() != DeletedMark);
        if (dataLength > 0)
            archive.Read(record->data().data(), dataLength);
    }
    // Some writers leave the end mark out.
    if (archive.bytesLeft() > 0)
        archive.read<uint8_t>();
    archive.Close();
    return true;
}
