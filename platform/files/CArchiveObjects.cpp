// Object headers. Classes and objects are numbered together from 1, in the order of their first appearance.

#include "platform/core/Scoped.h"
#include "platform/files/CArchive.h"

namespace {

constexpr uint16_t NullTag = 0;
constexpr uint16_t NewClassTag = 0xFFFF;
constexpr uint16_t ClassBit = 0x8000;
// Short indices end below this value. An index of 0x7FFF with the class bit would be 0xFFFF, which
// is NewClassTag.
constexpr uint16_t LongIndexTag = 0x7FFF;
constexpr uint32_t LongClassBit = 0x80000000;

UINT schemaNumber(const CRuntimeClass& runtimeClass) {
    return runtimeClass.m_wSchema & ~VERSIONABLE_SCHEMA;
}

} // namespace

// Both directions pass through here, so they share one depth limit. The scoped value takes the
// level back even when Serialize raises an exception.
void CArchive::serializeNested(CObject& object) {
    if (m_nesting >= MaxNesting)
        throw CArchiveException(CArchiveException::tooDeep);
    const ScopedValue deeper(m_nesting, m_nesting + 1);
    object.Serialize(*this);
}

// Index 5 is written as 0x0005 for an object and 0x8005 for a class. From 0x7FFF on, the tag and a
// 32-bit number with its own class bit take six bytes.
void CArchive::writeReference(uint32_t index, bool isClass) {
    if (index < LongIndexTag)
        *this << static_cast<uint16_t>(index | (isClass ? ClassBit : 0));
    else
        *this << LongIndexTag << (index | (isClass ? LongClassBit : 0));
}

void CArchive::writeClass(const CRuntimeClass* runtimeClass) {
    if (runtimeClass->m_wSchema == CRuntimeClass::NotSerializable)
        throw CArchiveException(CArchiveException::badClass);
    // Classes and objects share one map keyed by address, so its size plus one is the next number.
    // It must stay in step with m_loaded, where slot 0 stands for null and the first entry gets 1.
    const auto [entry, isNew] = m_storedIndices.try_emplace(runtimeClass, m_storedIndices.size() + 1);
    if (!isNew)
        return writeReference(entry->second, true);
    const std::string_view name = runtimeClass->m_lpszClassName;
    *this << NewClassTag << static_cast<uint16_t>(schemaNumber(*runtimeClass)) << static_cast<uint16_t>(name.size());
    Write(name.data(), name.size());
}

void CArchive::WriteObject(const CObject* object) {
    if (!object) {
        *this << NullTag;
    } else if (const auto known = m_storedIndices.find(object); known != m_storedIndices.end()) {
        writeReference(known->second, false);
    } else {
        writeClass(object->GetRuntimeClass());
        // The object gets its number after its class and before its contents: in a new archive the
        // class is 1 and the object 2. An object inside that points back to this one is then
        // written as a reference instead of recursing without end.
        m_storedIndices.emplace(object, m_storedIndices.size() + 1);
        // Serialize serves both directions, so it cannot be const.
        serializeNested(*const_cast<CObject*>(object));
    }
}

CArchive::Loaded CArchive::readNewClass() {
    const UINT schema = read<uint16_t>();
    const auto nameLength = read<uint16_t>();
    checkCount(nameLength, sizeof(char));
    std::string name(nameLength, '\0');
    Read(name.data(), nameLength);

    const CRuntimeClass* const runtimeClass = CRuntimeClass::FromName(name);
    if (!runtimeClass)
        throw CArchiveException(CArchiveException::badClass);
    // A class has to be marked versionable to accept a schema other than its current one; its
    // Serialize can then ask GetObjectSchema which one was stored.
    if (schema != schemaNumber(*runtimeClass) && !(runtimeClass->m_wSchema & VERSIONABLE_SCHEMA))
        throw CArchiveException(CArchiveException::badSchema);
    return m_loaded.emplace_back(Loaded{nullptr, runtimeClass, schema});
}

CArchive::Loaded CArchive::readObjectHeader() {
    const auto tag = read<uint16_t>();
    if (tag == NewClassTag)
        return readNewClass();
    const uint32_t reference = tag == LongIndexTag ? read<uint32_t>() : tag;
    const uint32_t classBit = tag == LongIndexTag ? LongClassBit : ClassBit;
    // The class bit is removed to get the index: 0x8001 means class 1, and 0x0002 means object 2.
    const uint32_t index = reference & ~classBit;
    const bool isClass = reference & classBit;
    // The range is checked before the slot is touched, and then the slot must be of the kind the
    // bit claims. Index 0 passes only without the class bit and answers the empty slot, which is
    // how null is read.
    if (index >= m_loaded.size() || isClass != (m_loaded[index].runtimeClass != nullptr))
        throw CArchiveException(CArchiveException::badIndex);
    return m_loaded[index];
}

CObject* CArchive::ReadObject(const CRuntimeClass* expected) {
    return readObject(expected ? expected : RUNTIME_CLASS(CObject), Accept::Any);
}

// A header that names a class announces a new object, whose contents follow. Any other header is
// null or a reference to an object read earlier, and `accept` decides which of these the caller
// can take.
CObject* CArchive::readObject(const CRuntimeClass* expected, Accept accept) {
    const Loaded header = readObjectHeader();
    if (!header.runtimeClass) {
        // A reference would give a second owner to an object that already has one, so both strict
        // modes refuse it; they differ only on null.
        if (accept == Accept::New || (header.object && accept == Accept::NewOrNull))
            throw CArchiveException(CArchiveException::badIndex);
        if (header.object && !header.object->IsKindOf(expected))
            throw CArchiveException(CArchiveException::badClass);
        return header.object;
    }

    if (!header.runtimeClass->IsDerivedFrom(expected))
        throw CArchiveException(CArchiveException::badClass);
    std::unique_ptr<CObject> object(header.runtimeClass->CreateObject());
    // Registered before its contents are read, as WriteObject numbers it, so that later indices
    // agree and objects inside can refer back to it. If Serialize fails, the object is deleted but
    // its address stays in this table, so the archive must not be read further.
    m_loaded.push_back({object.get(), nullptr, NoSchema});
    // Each nested object sees its own schema. Afterwards the enclosing object gets its value back,
    // whether it has asked for it yet or not.
    const ScopedValue schema(m_objectSchema, header.schema);
    serializeNested(*object);
    return object.release();
}
