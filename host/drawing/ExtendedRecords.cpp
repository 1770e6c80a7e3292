#include "host/drawing/ExtendedRecords.h"

#include "host/drawing/VyCALDbDatabase.h"
#include "host/drawing/Vy_Dictionary.h"
#include "host/drawing/WorkingDrawing.h"

#include <cstdarg>
#include <cstring>
#include <memory>

namespace RizuriDA {

IMPLEMENT_DYNAMIC(VyCALDbXrecord, VyCALDbObject)

GroupValue groupValueOf(int code) {
    const auto within = [code](int first, int last) { return code >= first && code <= last; };
    if (within(0, 9) || within(100, 109) || within(300, 309) || within(1000, 1009))
        return GroupValue::Text;
    if (within(60, 79) || within(170, 179) || within(280, 289) || code == 1070)
        return GroupValue::Short;
    if (within(90, 99) || code == 1071)
        return GroupValue::Long;
    if (within(10, 59) || within(140, 149) || within(1010, 1059))
        return GroupValue::Real;
    return GroupValue::None;
}

namespace {

wchar_t* copyText(const wchar_t* text) {
    const size_t length = text ? std::wcslen(text) : 0;
    auto* copy = new wchar_t[length + 1];
    std::wmemcpy(copy, text ? text : L"", length);
    copy[length] = L'\0';
    return copy;
}

} // namespace

resbuf* vyCAL_newRb(int code) {
    if (groupValueOf(code) == GroupValue::None)
        return nullptr;
    auto* element = new resbuf{};
    element->restype = static_cast<short>(code);
    if (groupValueOf(code) == GroupValue::Text)
        element->resval.rstring = copyText(L"");
    return element;
}

resbuf* vyCAL_buildList(int code, ...) {
    va_list values;
    va_start(values, code);
    resbuf* head = nullptr;
    resbuf** tail = &head;
    for (; code != 0; code = va_arg(values, int)) {
        resbuf* element = vyCAL_newRb(code);
        if (!element) {
            vyCAL_relRb(head);
            head = nullptr;
            break;
        }
        switch (groupValueOf(code)) {
        case GroupValue::Text:
            delete[] element->resval.rstring;
            element->resval.rstring = copyText(va_arg(values, const wchar_t*));
            break;
        case GroupValue::Short: element->resval.rint = static_cast<short>(va_arg(values, int)); break;
        case GroupValue::Long: element->resval.rlong = va_arg(values, int); break;
        case GroupValue::Real: element->resval.rreal = va_arg(values, double); break;
        case GroupValue::None: break;
        }
        *tail = element;
        tail = &element->rbnext;
    }
    va_end(values);
    return head;
}

resbuf* vyCAL_copyRb(const resbuf* chain) {
    resbuf* head = nullptr;
    resbuf** tail = &head;
    for (; chain; chain = chain->rbnext) {
        auto* element = new resbuf(*chain);
        element->rbnext = nullptr;
        if (groupValueOf(chain->restype) == GroupValue::Text)
            element->resval.rstring = copyText(chain->resval.rstring);
        *tail = element;
        tail = &element->rbnext;
    }
    return head;
}

void vyCAL_relRb(resbuf* chain) {
    while (chain) {
        resbuf* const next = chain->rbnext;
        if (groupValueOf(chain->restype) == GroupValue::Text)
            delete[] chain->resval.rstring;
        delete chain;
        chain = next;
    }
}

VyCALDbXrecord::~VyCALDbXrecord() {
    vyCAL_relRb(m_chain);
}

VyCAL::ErrorStatus VyCALDbXrecord::rbChain(resbuf*& chain) const {
    chain = nullptr;
    if (const auto status = assertReadEnabled(); status != VyCAL::eOk)
        return status;
    chain = vyCAL_copyRb(m_chain);
    return VyCAL::eOk;
}

VyCAL::ErrorStatus VyCALDbXrecord::setFromRbChain(const resbuf* chain) {
    if (const auto status = assertWriteEnabled(); status != VyCAL::eOk)
        return status;
    for (const resbuf* element = chain; element; element = element->rbnext) {
        if (groupValueOf(element->restype) == GroupValue::None)
            return VyCAL::eInvalidInput;
    }
    vyCAL_relRb(std::exchange(m_chain, vyCAL_copyRb(chain)));
    return VyCAL::eOk;
}

namespace {

int writeInto(VyCALDbDictionary& dictionary, const CString& name, const resbuf* chain) {
    VyCALDbObject* existing = nullptr;
    if (dictionary.getAt(name, existing, kForWrite) == VyCAL::eOk) {
        auto* record = dynamicDowncast<VyCALDbXrecord>(existing);
        const bool written = record && record->setFromRbChain(chain) == VyCAL::eOk;
        existing->close();
        return written ? 1 : 0;
    }
    if (dictionary.has(name) || dictionary.upgradeOpen() != VyCAL::eOk)
        return 0;
    auto record = std::make_unique<VyCALDbXrecord>();
    VyCALDbObjectId id;
    const bool written =
        record->setFromRbChain(chain) == VyCAL::eOk && dictionary.setAt(name, record.get(), id) == VyCAL::eOk;
    if (written)
        record.release()->close();
    dictionary.downgradeOpen();
    return written ? 1 : 0;
}

resbuf* readFrom(const VyCALDbDictionary& dictionary, const CString& name) {
    VyCALDbObject* object = nullptr;
    if (dictionary.getAt(name, object, kForRead) != VyCAL::eOk)
        return nullptr;
    resbuf* chain = nullptr;
    if (const auto* record = dynamicDowncast<VyCALDbXrecord>(object))
        record->rbChain(chain);
    object->close();
    return chain;
}

} // namespace

int xrecord_write(const CString& name, const resbuf* chain) {
    if (name.IsEmpty())
        return 0;
    VyCALDbDictionary* root = nullptr;
    if (VyCALDbDatabase::getNamedObjectsDictionary(VyWorkingDatabase(1), root, kForRead) != VyCAL::eOk)
        return 0;
    const int written = writeInto(*root, name, chain);
    root->close();
    return written;
}

int xrecord_write(const CString& dictionary, const CString& name, const resbuf* chain) {
    if (dictionary.IsEmpty() || name.IsEmpty())
        return 0;
    const Vy_Dictionary holder(dictionary, true);
    return holder.dictionary() ? writeInto(*holder.dictionary(), name, chain) : 0;
}

resbuf* xrecord_read(const CString& name) {
    VyCALDbDictionary* root = nullptr;
    if (VyCALDbDatabase::getNamedObjectsDictionary(VyWorkingDatabase(1), root, kForRead) != VyCAL::eOk)
        return nullptr;
    resbuf* chain = readFrom(*root, name);
    root->close();
    return chain;
}

resbuf* xrecord_read(const CString& dictionary, const CString& name) {
    const Vy_Dictionary holder(dictionary, false);
    return holder.dictionary() ? readFrom(*holder.dictionary(), name) : nullptr;
}

} // namespace RizuriDA

resbuf* get_last_buffer(resbuf* chain) {
    while (chain && chain->rbnext)
        chain = chain->rbnext;
    return chain;
}
