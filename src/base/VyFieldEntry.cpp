#include "base/VyFieldEntry.h"

#include "base/VyTime.h"
#include "host/drawing/WorkingDrawing.h"
#include "host/services/Checksums.h"
#include "host/services/NumberTexts.h"
#include "host/services/Vy_Global.h"
#include "platform/files/CArchive.h"

IMPLEMENT_SERIAL(VyFieldEntry, VyTreeLeaf, VERSIONABLE_SCHEMA | 3)

namespace {

constexpr unsigned Schema = 3;
/// Doubles closer than this, in the drawing's unit, are neither higher nor lower.
constexpr double ValueTolerance = 0.000001;

VyStringMap stringPool;

CString pooled(const CString* text) {
    return text ? *text : CString();
}

template <class Value>
int compareValues(Value a, Value b) {
    return a < b ? -1 : b < a ? 1 : 0;
}

} // namespace

VyStringMap* VyFieldEntry::mpStringMap = &stringPool;

VyFieldEntry::VyFieldEntry() {
    m_version = Schema;
}

VyFieldEntry::VyFieldEntry(const CString& name, const CString& text) : text(text), textCRC(RizuriDA::getCRC(text)) {
    m_version = Schema;
    setMappedField(name);
}

VyFieldEntry::VyFieldEntry(const CString& name, int value) : type(FieldInteger), intValue(value) {
    m_version = Schema;
    setMappedField(name);
}

VyFieldEntry::VyFieldEntry(const CString& name, unsigned int value, int kind)
    : type(kind == DateCode   ? FieldDate
           : kind == TimeCode ? FieldTime
                              : FieldUnsigned),
      unsignedValue(value) {
    m_version = Schema;
    setMappedField(name);
}

VyFieldEntry::VyFieldEntry(const CString& name, double value, bool converted)
    : type(converted ? FieldLength : FieldDouble), doubleValue(value) {
    m_version = Schema;
    setMappedField(name);
}

CString VyFieldEntry::getName() const {
    return pooled(m_name);
}

void VyFieldEntry::copyFrom(const VyTreeLeaf* other) {
    if (other == this)
        return;
    VyTreeLeaf::copyFrom(other);
    if (const VyFieldEntry* field = cast_c(other))
        copyFrom(field);
}

bool VyFieldEntry::isEqualTo(const VyTreeLeaf* other) const {
    const VyFieldEntry* field = cast_c(other);
    return field && isEqualTo(field);
}

bool VyFieldEntry::isLowerThan(const VyTreeLeaf* other) const {
    const VyFieldEntry* field = cast_c(other);
    return field && isLowerThan(field);
}

bool VyFieldEntry::isHigherThan(const VyTreeLeaf* other) const {
    const VyFieldEntry* field = cast_c(other);
    return field && isHigherThan(field);
}

void VyFieldEntry::copyFrom(const VyFieldEntry* other) {
    if (!other || other == this)
        return;
    m_name = other->m_name;
    m_description = other->m_description;
    type = other->type;
    text = other->text;
    textCRC = other->textCRC;
    intValue = other->intValue;
    doubleValue = other->doubleValue;
    unsignedValue = other->unsignedValue;
    access = other->access;
    m_fromUserData = other->m_fromUserData;
    width = other->width;
    decimals = other->decimals;
}

bool VyFieldEntry::isEqualTo(const VyFieldEntry* other) const {
    return other && m_name == other->m_name;
}

bool VyFieldEntry::isHigherThan(const VyFieldEntry* other) const {
    return other && compareWith(*other) > 0;
}

bool VyFieldEntry::isLowerThan(const VyFieldEntry* other) const {
    return other && compareWith(*other) < 0;
}

int VyFieldEntry::compareWith(const VyFieldEntry& other) const {
    const bool byDescription = access == 1;
    const CString mine = pooled(byDescription ? m_description : m_name);
    const CString theirs = pooled(byDescription ? other.m_description : other.m_name);
    if (const int labels = mine.CompareNoCase(theirs))
        return labels < 0 ? -1 : 1;
    switch (type) {
    case FieldInteger: return compareValues(intValue, other.intValue);
    case FieldLength:
    case FieldDouble: {
        const double difference = doubleValue - other.doubleValue;
        const double tolerance = RizuriDA::getDimensionTol(ValueTolerance);
        return difference > tolerance ? 1 : difference < -tolerance ? -1 : 0;
    }
    case FieldUnsigned:
    case FieldDate:
    case FieldTime: return compareValues(unsignedValue, other.unsignedValue);
    default: return compareValues(text.CompareNoCase(other.text), 0);
    }
}

void VyFieldEntry::Serialize(CArchive& archive) {
    VyTreeLeaf::Serialize(archive);
    if (archive.IsStoring()) {
        archive << getName() << getDescription() << access << type;
        switch (type) {
        case FieldInteger: archive << intValue; break;
        case FieldLength:
        case FieldDouble: archive << doubleValue; break;
        case FieldUnsigned:
        case FieldDate:
        case FieldTime: archive << unsignedValue; break;
        default: archive << text;
        }
        return;
    }
    setMappedField(archive.read<CString>());
    if (m_version >= 2)
        setMappedDescription(archive.read<CString>());
    if (m_version >= 3)
        archive >> access;
    archive >> type;
    switch (type) {
    case FieldInteger: archive >> intValue; break;
    case FieldLength:
    case FieldDouble: archive >> doubleValue; break;
    case FieldUnsigned:
    case FieldDate:
    case FieldTime: archive >> unsignedValue; break;
    default:
        archive >> text;
        if (type == FieldText)
            textCRC = RizuriDA::getCRC(text);
    }
}

void VyFieldEntry::setDescription(const CString& description, int newAccess) {
    setMappedDescription(description);
    access = newAccess;
}

CString VyFieldEntry::getDescription() const {
    return pooled(m_description);
}

CString VyFieldEntry::getAccess() const {
    return pooled(access == 1 ? m_description : m_name);
}

CString VyFieldEntry::getData() const {
    CString shown;
    switch (type) {
    case FieldText: return text;
    case FieldInteger: shown.Format(L"%d", intValue); break;
    case FieldLength: RizuriDA::vy_ftoa(doubleValue, shown, _VyGlobal->getAccuracyLength()); break;
    case FieldDouble: RizuriDA::vy_ftoa_unconv(doubleValue, shown, -3, false); break;
    case FieldUnsigned: shown.Format(L"%u", unsignedValue); break;
    case FieldDate:
        if (unsignedValue) {
            sharedTime().getTimeFromCode(unsignedValue, 0);
            shown = sharedTime().m_date;
        }
        break;
    case FieldTime:
        if (unsignedValue) {
            sharedTime().getTimeFromCode(0, unsignedValue);
            shown = sharedTime().m_time;
        }
        break;
    default: break;
    }
    return shown;
}

void VyFieldEntry::setMappedField(const CString& name) {
    m_name = name.IsEmpty() ? nullptr : mpStringMap->getStringPtr(name);
}

void VyFieldEntry::setMappedDescription(const CString& description) {
    m_description = description.IsEmpty() ? nullptr : mpStringMap->getStringPtr(description);
}
