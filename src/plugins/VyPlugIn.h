#pragma once
// Plug-in libraries: one record per library that identified itself, and the manager that finds, loads and calls them.

#include "base/Export.h"
#include "host/list/VyList.h"
#include "plugins/VyPlugInInterface.h"

#include <cstdint>

/// One plug-in library that identified itself. Destroying the record does not unload its library.
class VY_API VyPlugIn : public RizuriDA::VyListElement {
    VY_ELEMENT_CLASS(VyPlugIn)

    VyPlugIn() = default;
    VyPlugIn(CString filePath, CString classId, CString classDescription, CString name, CString description,
             CString productRevision, CString plugInRevision, CString owner);
    /// A copy stands for the same library but does not hold it: it is neither loaded nor active.
    VyPlugIn(const VyPlugIn& other);
    VyPlugIn& operator=(const VyPlugIn& other);

    /// Copies every field, module and flags included.
    void copyFrom(const RizuriDA::VyListElement* other) override;
    void copyFrom(VyPlugIn* other) { copyFrom(static_cast<const RizuriDA::VyListElement*>(other)); }
    /// The same class id and name, without regard to case.
    bool isEqualTo(const RizuriDA::VyListElement* other) const override;
    bool isEqualTo(VyPlugIn* other) const { return isEqualTo(static_cast<const RizuriDA::VyListElement*>(other)); }

    /// Loads and creates the plug-in; only an enabled one. True at once when it is already loaded.
    bool load();
    /// Deletes the plug-in and frees its library; nothing without a library.
    void unload();
    bool isEnabled() const { return m_enabled; }
    /// Disabling unloads first.
    void setEnable(bool enable);
    bool isActive() const { return m_active; }
    void setActive(bool active) { m_active = active; }
    CString getFilePath() const { return m_filePath; }
    HMODULE getModule() const { return m_module; }
    /// Null without a library or a name.
    FARPROC getFcPointer(const char* name) const;

    CString getClassId() const { return m_classId; }
    CString getName() const { return m_name; }
    CString getClassDescription() const { return m_classDescription; }
    CString getDescription() const { return m_description; }
    CString getProductRevision() const { return m_productRevision; }
    CString getPlugInRevision() const { return m_plugInRevision; }
    CString getOwner() const { return m_owner; }

private:
    CString m_classId;
    CString m_name;
    CString m_classDescription;
    CString m_description;
    CString m_productRevision;
    CString m_plugInRevision;
    CString m_owner;
    CString m_filePath;
    HMODULE m_module = nullptr;
    bool m_enabled = false;
    bool m_active = false;
};

/// Finds the plug-ins of one module of the application in its plug-in folder, and loads and calls them.
class VY_API VyPlugInManager {
public:
    VyPlugInManager();
    explicit VyPlugInManager(const wchar_t* moduleId);
    VyPlugInManager(const VyPlugInManager&) = delete;
    VyPlugInManager& operator=(const VyPlugInManager&) = delete;
    /// Deletes the records without unloading: the owner calls unloadAllPlugIns first.
    virtual ~VyPlugInManager();

    /// An empty path stands for the folder of the application.
    void setRootPath(CString path);
    /// Empty: the plug-ins lie in the root folder itself; otherwise in its subfolder "PlugIns".
    void setPlugInDirectory(CString directory);
    void setModuleId(const wchar_t* moduleId);
    CString getRootPath() const { return m_rootPath; }
    /// The folder that a scan looks in; empty when there is none.
    CString getPlugInFolder() const;

    /// Lists the plug-ins of the folder; without `keep` the list is emptied first.
    void scanPlugIns(bool keep);
    VyPlugIn* getFirstPlugIn() const;
    /// By class id and name, without regard to case.
    VyPlugIn* getPlugIn(const CString& name, const CString& classId) const;
    const RizuriDA::VyList& getPlugIns() const { return m_plugIns; }
    bool hasActivePlugIns() const;
    bool hasEnabledPlugIns() const;

    bool loadPlugIn(VyPlugIn* plugIn);
    void unloadPlugIn(VyPlugIn* plugIn);
    void unloadAllPlugIns();

    // These call into a loaded plug-in; a plug-in that is not loaded, or lacks the entry point, is not called.
    bool openPlugIn(VyPlugIn* plugIn);
    void closePlugIn(VyPlugIn* plugIn);
    bool aboutPlugIn(VyPlugIn* plugIn);
    void updatePlugIn(VyPlugIn* plugIn);
    int64_t statePlugIn(VyPlugIn* plugIn);
    /// Passes the low 32 bits.
    void setPlugIn(VyPlugIn* plugIn, int64_t value);
    int executePlugIn(VyPlugIn* plugIn, CString command, int kind, void* data);
    // The typed forms; those with a pointer answer 0 without calling when it is null.
    int executePlugIn(VyPlugIn* plugIn, CString command, const wchar_t* text);
    int executePlugIn(VyPlugIn* plugIn, CString command, const CString& text);
    int executePlugIn(VyPlugIn* plugIn, CString command, VyPlugInData* data);
    int executePlugIn(VyPlugIn* plugIn, CString command, RizuriDA::DocumentFileData& document);

    /// Hands q's interface to p.
    bool linkPlugIn(VyPlugIn* p, VyPlugIn* q);
    bool linkPlugIn(VyPlugIn* p, VyPlugInInterface* linked);
    bool linkPlugIn(VyPlugIn* p, void* linked);

protected:
    /// Asked for every newly identified plug-in; true keeps it out of the list.
    virtual bool catchPlugIn(VyPlugIn* plugIn);

private:
    bool checkAndInsertDLL(const CString& path);

    RizuriDA::VyList m_plugIns;
    CString m_rootPath;
    CString m_plugInDirectory;
    CString m_moduleId;
};
