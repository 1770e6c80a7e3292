#include "plugins/VyPlugIn.h"

#include "host/services/Vy_Global.h"
#include "platform/files/Paths.h"
#include "plugins/PlugInCalls.h"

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

/// Calls an entry point of an active plug-in that answers nothing. False when the export is missing or threw.
bool callActive(VyPlugIn* plugIn, const char* name) {
    const auto function = activeEntry<PlainExport>(plugIn, name);
    return function && PlugInCalls::contained(plugIn->getFilePath(), name, function);
}

/// What an entry point of an active plug-in answers; `fallback` when it is missing or threw.
template <class Function, class Result, class... Arguments>
Result answerOf(VyPlugIn* plugIn, const char* name, Result fallback, Arguments... arguments) {
    const auto function = activeEntry<Function>(plugIn, name);
    Result result = fallback;
    // A call that throws has assigned nothing.
    if (function)
        PlugInCalls::contained(plugIn->getFilePath(), name, [&] { result = function(arguments...); });
    return result;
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
    // A plug-in that could not be created is as it was before: not loaded.
    const auto create = entry<PlainExport>(m_module, "Create");
    if (create && !PlugInCalls::contained(m_filePath, "Create", create)) {
        FreeLibrary(std::exchange(m_module, nullptr));
        return false;
    }
    m_active = true;
    return true;
}

void VyPlugIn::unload() {
    if (!m_module)
        return;
    // Freed even when its Delete throws: nothing of the plug-in can be trusted after that.
    if (const auto destroy = entry<PlainExport>(m_module, "Delete"))
        PlugInCalls::contained(m_filePath, "Delete", destroy);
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
    const char* asked = "GetVYProductId";
    // A library that throws while it identifies itself is ignored like one that does not identify itself.
    const auto read = [&](const char* name) {
        asked = name;
        return identification(module, name);
    };
    const bool identified = PlugInCalls::contained(path, asked, [&] {
        if (read("GetVYProductId").CompareNoCase(ProductId) != 0 ||
            read("GetVYModuleId").CompareNoCase(m_moduleId) != 0)
            return;
        CString classId = read("GetVYClassId");
        CString classDescription = read("GetVYClassDescription");
        CString productRevision = read("GetVYProductRevision");
        CString plugInRevision = read("GetVYPlugInRevision");
        CString name = read("GetVYPlugInName");
        CString description = read("GetVYPlugInDescription");
        CString owner = read("GetVYPlugInOwner");
        if (!classId.IsEmpty() && !name.IsEmpty())
            plugIn = std::make_unique<VyPlugIn>(path, classId, classDescription, name, description, productRevision,
                                                plugInRevision, owner);
    });
    // Identification never leaves the library loaded; the texts are copies by now.
    FreeLibrary(module);
    if (!identified)
        return false;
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
    if (!plugIn)
        return false;
    const bool wasActive = plugIn->isActive();
    if (!plugIn->load())
        return false;
    const auto setPath = entry<PathExport>(plugIn->getModule(), "SetVYPlugInFilePath");
    if (setPath && !PlugInCalls::contained(plugIn->getFilePath(), "SetVYPlugInFilePath",
                                           [&] { setPath(plugIn->getFilePath()); })) {
        if (!wasActive)
            plugIn->unload();
        return false;
    }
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
    return callActive(plugIn, "Open");
}

void VyPlugInManager::closePlugIn(VyPlugIn* plugIn) {
    callActive(plugIn, "Close");
}

bool VyPlugInManager::aboutPlugIn(VyPlugIn* plugIn) {
    return callActive(plugIn, "Info");
}

void VyPlugInManager::updatePlugIn(VyPlugIn* plugIn) {
    callActive(plugIn, "Update");
}

int64_t VyPlugInManager::statePlugIn(VyPlugIn* plugIn) {
    return answerOf<StateExport>(plugIn, "State", int64_t{0});
}

void VyPlugInManager::setPlugIn(VyPlugIn* plugIn, int64_t value) {
    const auto set = activeEntry<SetExport>(plugIn, "Set");
    if (set)
        PlugInCalls::contained(plugIn->getFilePath(), "Set",
                               [&] { set(static_cast<int>(static_cast<uint32_t>(value & 0xFFFFFFFF))); });
}

int VyPlugInManager::executePlugIn(VyPlugIn* plugIn, CString command, int kind, void* data) {
    return answerOf<ExecuteExport>(plugIn, "Execute", 0, command.GetString(), kind, data);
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
    void* linked = answerOf<InterfaceExport>(q, "Interface", static_cast<void*>(nullptr));
    return linked && linkPlugIn(p, linked);
}

bool VyPlugInManager::linkPlugIn(VyPlugIn* p, VyPlugInInterface* linked) {
    return linkPlugIn(p, static_cast<void*>(linked));
}

bool VyPlugInManager::linkPlugIn(VyPlugIn* p, void* linked) {
    const auto link = linked ? activeEntry<LinkExport>(p, "Link") : nullptr;
    return link && PlugInCalls::contained(p->getFilePath(), "Link", [&] { link(linked); });
}

bool VyPlugInManager::catchPlugIn(VyPlugIn*) {
    return false;
}
