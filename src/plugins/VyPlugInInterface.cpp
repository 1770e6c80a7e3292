#include "plugins/VyPlugInInterface.h"

VyPlugInData::~VyPlugInData() = default;

void VyPlugInData::addObject(const RizuriDA::VyCALDbObjectId& id, int reset) {
    if (reset)
        m_objects.clear();
    m_objects.append(id);
}

void VyPlugInData::addObjects(RizuriDA::WBArray<RizuriDA::VyCALDbObjectId>& ids, int reset) {
    if (reset)
        m_objects.clear();
    for (const RizuriDA::VyCALDbObjectId& id : ids)
        m_objects.append(id);
}

void VyPlugInData::getObjects(RizuriDA::WBArray<RizuriDA::VyCALDbObjectId>& ids) {
    for (const RizuriDA::VyCALDbObjectId& id : m_objects)
        ids.append(id);
}

void VyPlugInData::addString(CString text, int reset) {
    if (reset)
        m_strings.RemoveAll();
    m_strings.AddTail(std::move(text));
}

void VyPlugInData::addStrings(CStringList& texts, int reset) {
    if (reset)
        m_strings.RemoveAll();
    for (POSITION at = texts.GetHeadPosition(); at;)
        m_strings.AddTail(texts.GetNext(at));
}

void VyPlugInData::getStrings(CStringList& texts) {
    for (POSITION at = m_strings.GetHeadPosition(); at;)
        texts.AddTail(m_strings.GetNext(at));
}

CString VyPlugInData::getFirstString() {
    POSITION first = m_strings.GetHeadPosition();
    return first ? m_strings.GetAt(first) : CString();
}

VyPlugInInterface::~VyPlugInInterface() = default;

void VyPlugInInterface::linkInterface(VyPlugInInterface* linked) {
    m_linked = linked;
}

int VyPlugInInterface::executeDispatch(wchar_t* command, int kind, void* data) {
    if (!command)
        return 0;
    const CString name(command);
    if (!data)
        return executeInterface(name, CString());
    switch (kind) {
    case VyExecuteWideText:
    case VyExecuteStringText: return executeInterface(name, CString(static_cast<const wchar_t*>(data)));
    case VyExecutePlugInData: return executeInterface(name, static_cast<VyPlugInData*>(data));
    case VyExecuteDocument: return executeInterface(name, static_cast<RizuriDA::DocumentFileData*>(data));
    default: return executeInterface(name, data);
    }
}

void VyPlugInInterface::timerEvent(UINT_PTR) {}

int VyPlugInInterface::documentEvent(VyDocumentType, VyDocumentMessage) {
    return 0;
}

CString VyPlugInInterface::documentTitle(VyDocumentType, VyDocumentMessage) {
    return {};
}

int VyPlugInInterface::stateInterface() {
    return 0;
}

int VyPlugInInterface::executeInterface(CString command, RizuriDA::DocumentFileData*) {
    return notImplemented(command);
}

int VyPlugInInterface::executeInterface(CString command, VyPlugInData*) {
    return notImplemented(command);
}

int VyPlugInInterface::executeInterface(CString command, CString) {
    return notImplemented(command);
}

int VyPlugInInterface::executeInterface(CString command, void*) {
    return notImplemented(command);
}

int VyPlugInInterface::executeInterface(CString command, wchar_t* text) {
    return executeInterface(std::move(command), text ? CString(text) : CString());
}

int VyPlugInInterface::executeLinked(CString command, CString text) {
    if (m_linked)
        m_linked->executeInterface(std::move(command), std::move(text));
    return 0;
}

int VyPlugInInterface::executeLinked(CString command, VyPlugInData* data) {
    if (m_linked)
        m_linked->executeInterface(std::move(command), data);
    return 0;
}

int VyPlugInInterface::executeLinked(CString command, void* data) {
    if (m_linked)
        m_linked->executeInterface(std::move(command), data);
    return 0;
}

int VyPlugInInterface::executeLinked(CString command, wchar_t* text) {
    if (m_linked)
        m_linked->executeInterface(std::move(command), text);
    return 0;
}

int VyPlugInInterface::stateLinked() {
    return m_linked ? m_linked->stateInterface() : 0;
}

int VyPlugInInterface::notImplemented(CString) {
    return 0;
}
