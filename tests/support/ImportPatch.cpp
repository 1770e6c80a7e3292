/*
 * Redirects a function by overwriting the import table slots that hold its address, and puts the
 * address back on destruction. Slots are found by walking the headers of the modules loaded at
 * construction, so modules loaded later and addresses obtained through GetProcAddress are not
 * affected. A replacement that calls the function through a patched import would reach itself.
 */
#include "tests/support/ImportPatch.h"

#include <cstring>
#include <tlhelp32.h>

namespace {

std::vector<HMODULE> loadedModules() {
    std::vector<HMODULE> modules;
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, GetCurrentProcessId());
    if (snapshot == INVALID_HANDLE_VALUE)
        return modules;
    MODULEENTRY32W entry{};
    // Module32FirstW fails unless the size is set beforehand.
    entry.dwSize = sizeof entry;
    for (BOOL more = Module32FirstW(snapshot, &entry); more; more = Module32NextW(snapshot, &entry))
        modules.push_back(entry.hModule);
    CloseHandle(snapshot);
    return modules;
}

template <class T>
T readAt(const BYTE* place) {
    T value;
    std::memcpy(&value, place, sizeof value); // the tables of some modules are not aligned
    return value;
}

/// The entries of the module's import address tables.
std::vector<BYTE*> importSlots(HMODULE module) {
    std::vector<BYTE*> slots;
    auto* const base = reinterpret_cast<BYTE*>(module);
    const auto dos = readAt<IMAGE_DOS_HEADER>(base);
    if (dos.e_magic != IMAGE_DOS_SIGNATURE)
        return slots;
    const auto nt = readAt<IMAGE_NT_HEADERS>(base + dos.e_lfanew);
    const IMAGE_DATA_DIRECTORY imports = nt.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (nt.Signature != IMAGE_NT_SIGNATURE || imports.VirtualAddress == 0)
        return slots;
    // The table has no count; an empty descriptor ends it.
    for (const BYTE* place = base + imports.VirtualAddress;; place += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
        const auto descriptor = readAt<IMAGE_IMPORT_DESCRIPTOR>(place);
        if (descriptor.Name == 0 || descriptor.FirstThunk == 0)
            break;
        // Slots are read as eight bytes each, the layout of 64-bit modules, up to a zero entry.
        for (BYTE* thunk = base + descriptor.FirstThunk; readAt<ULONGLONG>(thunk) != 0; thunk += sizeof(ULONGLONG))
            slots.push_back(thunk);
    }
    return slots;
}

// `value` is itself the address to store, so the bytes of the pointer are copied. Import tables
// are often read-only, hence the brief change of protection.
void write(BYTE* place, const void* value) {
    DWORD protection = 0;
    if (!VirtualProtect(place, sizeof value, PAGE_READWRITE, &protection))
        return;
    std::memcpy(place, &value, sizeof value);
    VirtualProtect(place, sizeof value, protection, &protection);
}

} // namespace

ImportPatch::ImportPatch(const wchar_t* library, const char* function, const void* replacement) {
    // GetModuleHandleW does not load anything: if the library is absent, no slot is touched and
    // the destructor has nothing to restore.
    const HMODULE system = GetModuleHandleW(library);
    m_function = system ? reinterpret_cast<const void*>(GetProcAddress(system, function)) : nullptr;
    if (!m_function)
        return;
    for (const HMODULE module : loadedModules()) {
        for (BYTE* slot : importSlots(module)) {
            // Comparing addresses and not names also finds imports by ordinal.
            if (readAt<const void*>(slot) == m_function) {
                write(slot, replacement);
                m_places.push_back(slot);
            }
        }
    }
}

ImportPatch::~ImportPatch() {
    // Each recorded slot held `m_function` before, so one value restores them all. The patched
    // modules must still be loaded at this point.
    for (BYTE* place : m_places)
        write(place, m_function);
}
