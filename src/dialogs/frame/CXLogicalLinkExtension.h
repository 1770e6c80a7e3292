#pragma once

#include "base/Export.h"
#include "host/drawing/VyCALDbObjectId.h"
#include "host/list/WBArray.h"
#include "host/model/Vy_LogicalLink.h"
#include "platform/core/CString.h"

#include <memory>
#include <vector>

class CWnd;

/// Binds a frame to the model: one object, optionally one of its logical links, or an array of objects. It keeps a
/// copy of the link and the link's parameter block as it was when it was bound, applies single parameters through
/// the frame's `setParameters` under a reentrance guard, and puts that block back when the user cancels.
///
/// One extension to a frame; it owns its link copy and snapshot and is never copied.
class VY_API CXLogicalLinkExtension {
public:
    CXLogicalLinkExtension();
    virtual ~CXLogicalLinkExtension();
    CXLogicalLinkExtension(const CXLogicalLinkExtension&) = delete;
    CXLogicalLinkExtension& operator=(const CXLogicalLinkExtension&) = delete;

    // What a frame overrides; the defaults do nothing.
    virtual void undoLastCreation();
    /// Applies one parameter to the model; true when something changed. Id -1 asks to apply the whole block of
    /// the link copy.
    virtual bool setParameters(int id, double number, int value, const CString& text);
    virtual bool setAllParameter();
    virtual void afterEditTemplateAction();
    virtual void readObjectData();
    virtual void readObjectArrayData();
    virtual void readTemplateData(bool initial);
    virtual void readAdditionalData();
    virtual void readLogicalLinkData(RizuriDA::Vy_LogicalLink* link);
    virtual void writeObjectData();
    virtual void writeObjectArrayData();
    virtual void writeTemplateData(bool final);
    virtual void writeAdditionalData();

    /// The frame window that `updateDialogData` refreshes; not owned.
    void linkTo(CWnd* window) { m_linkedWindow = window; }

    void setCurrentObjectId(const RizuriDA::VyCALDbObjectId& id) { m_objectId = id; }
    const RizuriDA::VyCALDbObjectId& getCurrentObjectId() const { return m_objectId; }
    void setCurrentLinkIndex(int index) { m_linkIndex = index; }
    int getCurrentLinkIndex() const { return m_linkIndex; }

    void setCurrentObjectArray(const RizuriDA::WBArray<RizuriDA::VyCALDbObjectId>& ids) { m_objectIds = ids; }
    /// Both answer the new count.
    int add2CurrentObjectIdArray(const RizuriDA::WBArray<RizuriDA::VyCALDbObjectId>& ids);
    int add2CurrentObjectIdArray(const RizuriDA::VyCALDbObjectId& id);
    void getCurrentObjectArray(RizuriDA::WBArray<RizuriDA::VyCALDbObjectId>& ids) const { ids = m_objectIds; }
    /// The null id for an index outside the array.
    RizuriDA::VyCALDbObjectId getCurrentObjectArrayAt(int index) const;
    int getCurrentObjectArrayLength() const { return m_objectIds.length(); }
    void clearCurrentObjectIdArray() { m_objectIds.clear(); }

    /// Keeps a copy of the link and a snapshot of its block; null unbinds. The link may be the current copy.
    void setCurrentLogicalLink(const RizuriDA::Vy_LogicalLink* link);
    /// Replaces the copy and keeps the snapshot of the first binding. Null, or the copy itself, changes nothing.
    void updateCurrentLogicalLink(const RizuriDA::Vy_LogicalLink* link);
    RizuriDA::Vy_LogicalLink* getCurrentLogicalLink() const { return m_link.get(); }
    /// Writes the snapshot into the copy's block and has the frame apply it (`setParameters` with id -1).
    void restoreInitialSettings();

    /// Offers the frame what it edits to read: the template, then the objects or the object and its link.
    void initData();
    /// With ok, has the frame write back what it edits; without, nothing.
    void shutDownData(bool ok);
    /// Refreshes the linked frame's controls.
    void updateDialogData();

    /// Each answers what `setParameters` answered; false without a call while the guard is on.
    bool setParameter(int id, int value);
    bool setParameter(int id, double value);
    bool setParameter(int id, const wchar_t* text);

    void setBlockUpdateAction(bool block) { m_blockUpdateAction = block; }
    bool getBlockUpdateAction() const { return m_blockUpdateAction; }
    void setReentranceBlocker(bool block) { m_reentranceBlocker = block; }
    bool getReentranceBlocker() const { return m_reentranceBlocker; }
    void setDataChanged(bool changed) { m_dataChanged = changed; }
    bool isDataChanged() const { return m_dataChanged; }
    void setConnectionNeedsUpdateFlag() { m_connectionNeedsUpdate = true; }
    void clearConnectionNeedsUpdateFlag() { m_connectionNeedsUpdate = false; }
    bool isConnectionNeedsUpdateFlag() const { return m_connectionNeedsUpdate; }
    void setExtendedMaterialList(bool extended) { m_extendedMaterialList = extended; }
    bool isExtendedMaterialList() const { return m_extendedMaterialList; }
    void setCancelAction(bool undo) { m_cancelAction = undo; }
    bool isCancelAction() const { return m_cancelAction; }

    /// Sees the link as the model now holds it, when the user clicks into the frame.
    void refreshLinkFromModel();

private:
    bool applyParameter(int id, double number, int value, const CString& text);

    RizuriDA::VyCALDbObjectId m_objectId;
    int m_linkIndex = -1;
    std::unique_ptr<RizuriDA::Vy_LogicalLink> m_link;
    RizuriDA::WBArray<RizuriDA::VyCALDbObjectId> m_objectIds;
    std::vector<uint8_t> m_snapshot;
    bool m_hasSnapshot = false;
    bool m_blockUpdateAction = false;
    bool m_reentranceBlocker = false;
    bool m_dataChanged = false;
    bool m_connectionNeedsUpdate = false;
    bool m_extendedMaterialList = false;
    bool m_cancelAction = false;
    CWnd* m_linkedWindow = nullptr;
};
