#include "plugins/VyPlugIn.h"

#include "host/services/Vy_Global.h"
#include "platform/files/Paths.h"

#include <utility>

namespace {

// The entry points of a plug-in library.
using TextExport = const wchar_t* (*)();
using PlainExport = void (*)();
using PathExport = void (*)(const wchar_t*);
using ExecuteExport = int (*)(const wchar_t*, int, void*);
using StateExport = int64_t (*)();
using SetExport = void (*)(int);
using InterfaceExport = void* (*)();
using LinkExport = void (*)(void*);

/// The product whose plug-ins are accepted.
constexpr const wchar_t* ProductId = L"Vantrell";
/// The subfolder of the root in which the plug-ins lie, unless the directory setting is empty.
constexpr const wchar_t* PlugInSubfolder = L"PlugIns";

template <class Function>
Function entry(HMODULE module, const char* name) {
    return module ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

/// The text that an identification export gives, copied while the library is still loaded; "" when it is missing
/// or gives null.
CString identification(HMODULE module, const char* name) {
    const auto function = entry<TextExport>(module, name);
    const wchar_t* text = function ? function() : nullptr;
    return text ? CString(text) : CString();
}

template <class Function>
Function activeEntry(VyPlugIn* plugIn, const char* name) {
    if (!plugIn || !plugIn->isActive())
        return nullptr;
    return entry<Function>(plugIn->getModule(), name);
}

} // namespace

VyPlugIn::VyPlugIn(CString filePath, CString classId, CString classDescription, CString name, CString description,
                   CString productRevision, CString plugInRevision, CString owner)
    : m_classId(std::move(classId)), m_name(std::move(name)), m_classDescription(std::move(classDescription)),
      m_description(std::move(description)), m_productRevision(std::move(productRevision)),
      m_plugInRevision(std::move(plugInRevision)), m_owner(std::move(owner)), m_filePath(std::move(filePath)) {}

VyPlugIn::VyPlugIn(const VyPlugIn& other) : RizuriDA::VyListElement(other) {
    *this = other;
}

VyPlugIn& VyPlugIn::operator=(const VyPlugIn& other) {
    if (this != &other) {
        copyFrom(&other);
        // Only the record that loaded the library frees it.
        m_module = nullptr;
        m_active = false;
    }
    return *this;
}

void VyPlugIn::copyFrom(const RizuriDA::VyListElement* other) {
    const VyPlugIn* source = cast_c(other);
    if (!source || source == this)
        return;
    m_classId = source->m_classId;
    m_name = source->m_name;
    m_classDescription = source->m_classDescription;
    m_description = source->m_description;
    m_productRevision = source->m_productRevision;
    m_plugInRevision = source->m_plugInRevision;
    m_owner = source->m_owner;
    m_filePath = source->m_filePath;
    m_module = source->m_module;
    m_enabled = source->m_enabled;
    m_active = source->m_active;
}

bool VyPlugIn::isEqualTo(const RizuriDA::VyListElement* other) const {
    const VyPlugIn* plugIn = cast_c(other);
    return plugIn && m_classId.CompareNoCase(plugIn->m_classId) == 0 && m_name.CompareNoCase(plugIn->m_name) == 0;
}

bool VyPlugIn::load() {
    if (!m_enabled)
        return false;
    if (m_active && m_module)
        return true;
    m_module = LoadLibraryW(m_filePath);
    if (!m_module)
        return false;
    if (const auto create = entry<PlainExport>(m_module, "Create"))
        create();
    m_active = true;
    return true;
}

void VyPlugIn::unload() {
    if (!m_module)
        return;
    if (const auto destroy = entry<PlainExport>(m_module, "Delete"))
        destroy();
    FreeLibrary(m_module);
    m_module = nullptr;
    m_active = false;
}

void VyPlugIn::setEnable(bool enable) {
    if (!enable)
        unload();
    m_enabled = enable;
}

FARPROC VyPlugIn::getFcPointer(const char* name) const {
    return m_module && name ? GetProcAddress(m_module, name) : nullptr;
}

VyPlugInManager::VyPlugInManager() : VyPlugInManager(nullptr) {}

VyPlugInManager::VyPlugInManager(const wchar_t* moduleId) : m_plugInDirectory(PlugInSubfolder), m_moduleId(moduleId) {
    setRootPath({});
}

VyPlugInManager::~VyPlugInManager() = default;

void VyPlugInManager::setRootPath(CString path) {
    // Without a path of its own the root is the folder of the application, and without that there is none.
    m_rootPath = path.IsEmpty() ? folderOf(_VyGlobal->getApplicationPath()) : std::move(path);
}

void VyPlugInManager::setPlugInDirectory(CString directory) {
    m_plugInDirectory = std::move(directory);
}

void VyPlugInManager::setModuleId(const wchar_t* moduleId) {
    m_moduleId = moduleId;
}

CString VyPlugInManager::getPlugInFolder() const {
    // An empty root gives an empty folder, never one at the root of the drive.
    return m_plugInDirectory.IsEmpty() ? m_rootPath : joinPath(m_rootPath, PlugInSubfolder);
}

void VyPlugInManager::scanPlugIns(bool keep) {
    if (!keep)
        m_plugIns.clear(true);
    const CString folder = getPlugInFolder();
    if (folder.IsEmpty())
        return;
    // Only names that end in ".dll" themselves, not by their short form.
    for (const CString& name : listFolder(folder, FolderEntries::Files, L".dll"))
        checkAndInsertDLL(joinPath(folder, name));
}

bool VyPlugInManager::checkAndInsertDLL(const CString& path) {
    const HMODULE module = LoadLibraryW(path);
    if (!module)
        return false;
    std::unique_ptr<VyPlugIn> plugIn;
    if (identification(module, "GetVYProductId").CompareNoCase(ProductId) == 0 &&
        identification(module, "GetVYModuleId").CompareNoCase(m_moduleId) == 0) {
        CString classId = identification(module, "GetVYClassId");
        CString classDescription = identification(module, "GetVYClassDescription");
        CString productRevision = identification(module, "GetVYProductRevision");
        CString plugInRevision = identification(module, "GetVYPlugInRevision");
        CString name = identification(module, "GetVYPlugInName");
        CString description = identification(module, "GetVYPlugInDescription");
        CString owner = identification(module, "GetVYPlugInOwner");
        if (!classId.IsEmpty() && !name.IsEmpty())
            plugIn = std::make_unique<VyPlugIn>(path, classId, classDescription, name, description, productRevision,
                                                plugInRevision, owner);
    }
    // Identification never leaves the library loaded; the texts are copies by now.
    FreeLibrary(module);
    if (!plugIn || catchPlugIn(plugIn.get()) || m_plugIns.hasEqualElement(plugIn.get()))
        return false;
    m_plugIns.append(std::move(plugIn));
    return true;
}

VyPlugIn* VyPlugInManager::getFirstPlugIn() const {
    return VyPlugIn::cast(m_plugIns.getFirstElement());
}

VyPlugIn* VyPlugInManager::getPlugIn(const CString& name, const CString& classId) const {
    for (VyPlugIn* plugIn : m_plugIns.all<VyPlugIn>())
        if (plugIn->getClassId().CompareNoCase(classId) == 0 && plugIn->getName().CompareNoCase(name) == 0)
            return plugIn;
    return nullptr;
}

bool VyPlugInManager::hasActivePlugIns() const {
    for (VyPlugIn* plugIn : m_plugIns.all<VyPlugIn>())
        if (plugIn->isActive())
            return true;
    return false;
}

bool VyPlugInManager::hasEnabledPlugIns() const {
    for (VyPlugIn* plugIn : m_plugIns.all<VyPlugIn>())
        if (plugIn->isEnabled())
            return true;
    return false;
}

bool VyPlugInManager::loadPlugIn(VyPlugIn* plugIn) {
    if (!plugIn || !plugIn->load())
        return false;
    if (const auto setPath = entry<PathExport>(plugIn->getModule(), "SetVYPlugInFilePath"))
        setPath(plugIn->getFilePath());
    return true;
}

void VyPlugInManager::unloadPlugIn(VyPlugIn* plugIn) {
    if (plugIn)
        plugIn->unload();
}

void VyPlugInManager::unloadAllPlugIns() {
    for (VyPlugIn* plugIn : m_plugIns.all<VyPlugIn>()) {
        closePlugIn(plugIn);
        unloadPlugIn(plugIn);
    }
}

bool VyPlugInManager::openPlugIn(VyPlugIn* plugIn) {
    const auto open = activeEntry<PlainExport>(plugIn, "Open");
    if (open)
        open();
    return open != nullptr;
}

void VyPlugInManager::closePlugIn(VyPlugIn* plugIn) {
    if (const auto close = activeEntry<PlainExport>(plugIn, "Close"))
        close();
}

bool VyPlugInManager::aboutPlugIn(VyPlugIn* plugIn) {
    const auto info = activeEntry<PlainExport>(plugIn, "Info");
    if (info)
        info();
    return info != nullptr;
}

void VyPlugInManager::updatePlugIn(VyPlugIn* plugIn) {
    if (const auto update = activeEntry<PlainExport>(plugIn, "Update"))
        update();
}

int64_t VyPlugInManager::statePlugIn(VyPlugIn* plugIn) {
    const auto state = activeEntry<StateExport>(plugIn, "State");
    return state ? state() : 0;
}

void VyPlugInManager::setPlugIn(VyPlugIn* plugIn, int64_t value) {
    if (const auto set = activeEntry<SetExport>(plugIn, "Set"))
        set(static_cast<int>(static_cast<uint32_t>(value & 0xFFFFFFFF)));
}

int VyPlugInManager::executePlugIn(VyPlugIn* plugIn, CString command, int kind, void* data) {
    const auto execute = activeEntry<ExecuteExport>(plugIn, "Execute");
    return execute ? execute(command, kind, data) : 0;
}

int VyPlugInManager::executePlugIn(VyPlugIn* plugIn, CString command, const wchar_t* text) {
    if (!text)
        return 0;
    return executePlugIn(plugIn, std::move(command), VyExecuteWideText, const_cast<wchar_t*>(text));
}

int VyPlugInManager::executePlugIn(VyPlugIn* plugIn, CString command, const CString& text) {
    return executePlugIn(plugIn, std::move(command), VyExecuteStringText,
                         const_cast<wchar_t*>(static_cast<const wchar_t*>(text)));
}

int VyPlugInManager::executePlugIn(VyPlugIn* plugIn, CString command, VyPlugInData* data) {
    if (!data)
        return 0;
    return executePlugIn(plugIn, std::move(command), VyExecutePlugInData, data);
}

int VyPlugInManager::executePlugIn(VyPlugIn* plugIn, CString command, RizuriDA::DocumentFileData& document) {
    return executePlugIn(plugIn, std::move(command), VyExecuteDocument, &document);
}

bool VyPlugInManager::linkPlugIn(VyPlugIn* p, VyPlugIn* q) {
    const auto getInterface = activeEntry<InterfaceExport>(q, "Interface");
    void* linked = getInterface ? getInterface() : nullptr;
    return linked && linkPlugIn(p, linked);
}

bool VyPlugInManager::linkPlugIn(VyPlugIn* p, VyPlugInInterface* linked) {
    return linkPlugIn(p, static_cast<void*>(linked));
}

bool VyPlugInManager::linkPlugIn(VyPlugIn* p, void* linked) {
    const auto link = linked ? activeEntry<LinkExport>(p, "Link") : nullptr;
    if (!link)
        return false;
    link(linked);
    return true;
}

bool VyPlugInManager::catchPlugIn(VyPlugIn*) {
    return false;
}
