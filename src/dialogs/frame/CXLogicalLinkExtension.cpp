#include "dialogs/frame/CXLogicalLinkExtension.h"

#include "dialogs/frame/CXFrameDialog.h"
#include "dialogs/frame/CXFrameSheet.h"
#include "host/model/Vy_Object.h"
#include "platform/core/Scoped.h"

#include <cstring>

using namespace RizuriDA;

CXLogicalLinkExtension::CXLogicalLinkExtension() = default;

CXLogicalLinkExtension::~CXLogicalLinkExtension() = default;

void CXLogicalLinkExtension::undoLastCreation() {}

bool CXLogicalLinkExtension::setParameters(int, double, int, const CString&) {
    return false;
}

bool CXLogicalLinkExtension::setAllParameter() {
    return false;
}

void CXLogicalLinkExtension::afterEditTemplateAction() {}

void CXLogicalLinkExtension::readObjectData() {}

void CXLogicalLinkExtension::readObjectArrayData() {}

void CXLogicalLinkExtension::readTemplateData(bool) {}

void CXLogicalLinkExtension::readAdditionalData() {}

void CXLogicalLinkExtension::readLogicalLinkData(Vy_LogicalLink*) {}

void CXLogicalLinkExtension::writeObjectData() {}

void CXLogicalLinkExtension::writeObjectArrayData() {}

void CXLogicalLinkExtension::writeTemplateData(bool) {}

void CXLogicalLinkExtension::writeAdditionalData() {}

int CXLogicalLinkExtension::add2CurrentObjectIdArray(const WBArray<VyCALDbObjectId>& ids) {
    for (const VyCALDbObjectId& id : ids)
        m_objectIds.append(id);
    return m_objectIds.length();
}

int CXLogicalLinkExtension::add2CurrentObjectIdArray(const VyCALDbObjectId& id) {
    m_objectIds.append(id);
    return m_objectIds.length();
}

VyCALDbObjectId CXLogicalLinkExtension::getCurrentObjectArrayAt(int index) const {
    if (index < 0 || index >= m_objectIds.length())
        return {};
    return m_objectIds[index];
}

void CXLogicalLinkExtension::setCurrentLogicalLink(const Vy_LogicalLink* link) {
    // Copied before the old copy goes, since the link may be that copy.
    std::unique_ptr<Vy_LogicalLink> copy = link ? std::make_unique<Vy_LogicalLink>(*link) : nullptr;
    m_link = std::move(copy);
    m_snapshot.clear();
    m_hasSnapshot = m_link != nullptr;
    if (m_link && m_link->getParameterSize() > 0)
        m_snapshot.assign(m_link->getParameterData(), m_link->getParameterData() + m_link->getParameterSize());
}

void CXLogicalLinkExtension::updateCurrentLogicalLink(const Vy_LogicalLink* link) {
    if (!link || link == m_link.get())
        return;
    m_link = std::make_unique<Vy_LogicalLink>(*link);
}

void CXLogicalLinkExtension::restoreInitialSettings() {
    if (!m_hasSnapshot || !m_link)
        return;
    // The model may have grown or shrunk the block since it was bound; the block goes back as it was then.
    const auto size = static_cast<unsigned>(m_snapshot.size());
    if (m_link->getParameterSize() == size) {
        if (size > 0)
            std::memcpy(m_link->openParameterDataForWriting(), m_snapshot.data(), size);
    } else {
        m_link->setParameterData(m_snapshot.data(), size);
    }
    setParameter(-1, 0);
}

void CXLogicalLinkExtension::initData() {
    readTemplateData(true);
    if (!m_objectIds.isEmpty()) {
        readObjectArrayData();
        readAdditionalData();
        return;
    }
    if (m_objectId.isValid()) {
        readObjectData();
        if (m_link)
            readLogicalLinkData(m_link.get());
    }
    readAdditionalData();
}

void CXLogicalLinkExtension::shutDownData(bool ok) {
    if (!ok)
        return;
    writeAdditionalData();
    if (!m_objectIds.isEmpty()) {
        writeObjectArrayData();
        writeTemplateData(true);
        return;
    }
    if (m_objectId.isValid())
        writeObjectData();
    writeTemplateData(true);
}

bool CXLogicalLinkExtension::applyParameter(int id, double number, int value, const CString& text) {
    if (m_reentranceBlocker)
        return false;
    bool changed = false;
    {
        const ScopedFlag blocked(m_reentranceBlocker);
        changed = setParameters(id, number, value, text);
    }
    if (changed) {
        m_dataChanged = true;
        updateDialogData();
    }
    return changed;
}

bool CXLogicalLinkExtension::setParameter(int id, int value) {
    return applyParameter(id, 0.0, value, CString());
}

bool CXLogicalLinkExtension::setParameter(int id, double value) {
    const bool changed = applyParameter(id, value, 0, CString());
    if (changed)
        m_connectionNeedsUpdate = true;
    return changed;
}

bool CXLogicalLinkExtension::setParameter(int id, const wchar_t* text) {
    return applyParameter(id, 0.0, 0, CString(text ? text : L""));
}

void CXLogicalLinkExtension::refreshLinkFromModel() {
    if (!m_link)
        return;
    Vy_Object* object = nullptr;
    const VyOpenObject<Vy_Object> opened(object, m_objectId, kForRead);
    if (object)
        updateCurrentLogicalLink(object->getLogicalLink(m_linkIndex, kForRead));
}

void CXLogicalLinkExtension::updateDialogData() {
    // A page tree is a frame dialog too.
    if (auto* sheet = dynamicDowncast<CXFrameSheet>(m_linkedWindow))
        sheet->updateDialog();
    else if (auto* dialog = dynamicDowncast<CXFrameDialog>(m_linkedWindow))
        dialog->updateDialog();
}
