#pragma once

#include "base/VyFileUtilities.h"
#include "base/VyTreeLeaf.h"
#include "templates/store/Vy_TemplateEntry.h"

class Vy_TreeMenuTransfer;

/// A template in the tree pool: a leaf that wraps one template entry and carries its place, favourite and lock.
class VY_API Vy_TreeTemplateEntry : public VyTreeLeaf {
    DECLARE_SERIAL(Vy_TreeTemplateEntry)
    VY_ELEMENT_CLASS(Vy_TreeTemplateEntry)

    Vy_TreeTemplateEntry();
    /// Wraps the entry without owning it.
    explicit Vy_TreeTemplateEntry(Vy_TemplateEntry* entry);
    ~Vy_TreeTemplateEntry() override;
    Vy_TreeTemplateEntry(const Vy_TreeTemplateEntry&) = delete;
    Vy_TreeTemplateEntry& operator=(const Vy_TreeTemplateEntry&) = delete;

    /// The leaf's part, the name, the flag text with its markers and the entry as an object. A stored entry is
    /// taken over; a null or shared one raises the archive exception.
    void Serialize(CArchive& archive) override;
    CString getName() const override { return m_name; }
    int getTreeIcon() const override;
    using VyTreeLeaf::copyFrom;
    void copyFrom(const VyTreeLeaf* other) override;

    /// Fills the record: type 44 holds the entry's archive, other types what the entry writes itself.
    virtual bool dataRecordOut(RizuriDA::Vy_DataRecord& record);
    virtual bool dataRecordIn(const RizuriDA::Vy_DataRecord& record);
    virtual bool dataRecordEnable(RizuriDA::Vy_DataRecord::RecordType& type);

    /// Name, flag text, version, favourite, transfer and lock, and the entry's values; an entry is made when this
    /// leaf has none. Null, or the leaf itself, changes nothing.
    void copyFrom(const Vy_TreeTemplateEntry* other);

    void setName(const CString& name) { m_name = name; }
    const CString& getFlagText() const { return m_flagText; }
    void setFlagText(const CString& text) { m_flagText = text; }
    /// Deletes an owned entry, then owns the new one when it is not null.
    void setTemplateEntry(Vy_TemplateEntry* entry);
    Vy_TemplateEntry* getTemplateEntry() const { return m_entry; }
    bool isFavorite() const { return m_favorite; }
    /// Favourites show in bold.
    void setAsFavorite(bool favorite);
    bool isLocked() const { return m_locked; }
    void setLocked(bool locked) { m_locked = locked; }
    uint64_t getSysId() const { return m_sysId; }
    void setSysId(uint64_t id) { m_sysId = id; }
    /// 1 equal to the pool's template of the path, -1 different, -2 none there, 0 not compared.
    int getSysState() const { return m_sysState; }
    void setSysState(int state) { m_sysState = state; }
    const CString& getSysPath() const { return m_sysPath; }
    void setSysPath(const CString& path) { m_sysPath = path; }
    Vy_TreeMenuTransfer* getTreeTransfer() const { return m_treeTransfer; }
    void setTreeTransfer(Vy_TreeMenuTransfer* transfer);
    bool isEqualType(const Vy_TreeTemplateEntry* other) const;

    // The record table: PATH is this leaf's path, the entry adds its own columns.
    using VyTreeLeaf::dBaseIn;
    using VyTreeLeaf::dBaseOut;
    using VyTreeLeaf::dBaseSet;
    bool dBaseSet();
    bool dBaseOut();
    bool dBaseIn();

    int displayMessage(const CString& text, UINT type) const;

private:
    CString m_name;
    CString m_flagText;
    Vy_TreeMenuTransfer* m_treeTransfer = nullptr;
    bool m_favorite = false;
    bool m_locked = false;
    Vy_TemplateEntry* m_entry = nullptr;
    bool m_ownsEntry = false;
    CString m_sysPath;
    uint64_t m_sysId = 0;
    int m_sysState = 0;
};

/// Where the tree control finds the icons of folders and templates.
enum TemplateTreeIcon : int {
    EqualToPoolIcon = 3527,
    DifferentFromPoolIcon = 3528,
    FolderIcon = 3614,
    TemplateIcon = 3617,
    OpenFolderIcon = 3623,
};

/// The separator of paths in a template tree.
inline constexpr wchar_t TemplatePathSeparator = L'/';
