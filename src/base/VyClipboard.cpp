#include "base/VyClipboard.h"

#include "base/VyTextFile.h"

#include <cstring>
#include <cwchar>

namespace {

/// Opens the clipboard for the life of the object, if it can.
class OpenClipboardScope {
public:
    OpenClipboardScope() : m_isOpen(OpenClipboard(nullptr)) {}
    ~OpenClipboardScope() {
        if (m_isOpen)
            CloseClipboard();
    }
    OpenClipboardScope(const OpenClipboardScope&) = delete;
    OpenClipboardScope& operator=(const OpenClipboardScope&) = delete;

    explicit operator bool() const { return m_isOpen; }

private:
    bool m_isOpen;
};

/// Global memory that is freed unless it was handed over.
class GlobalBlock {
public:
    explicit GlobalBlock(size_t bytes) : m_handle(GlobalAlloc(GMEM_MOVEABLE | GMEM_SHARE, bytes)) {}
    ~GlobalBlock() {
        if (m_handle)
            GlobalFree(m_handle);
    }
    GlobalBlock(const GlobalBlock&) = delete;
    GlobalBlock& operator=(const GlobalBlock&) = delete;

    HGLOBAL get() const { return m_handle; }
    void handedOver() { m_handle = nullptr; }

private:
    HGLOBAL m_handle;
};

} // namespace

bool VyClipboard::write(const CString& text) {
    const size_t bytes = (static_cast<size_t>(text.GetLength()) + 1) * sizeof(wchar_t);
    GlobalBlock block(bytes);
    if (!block.get())
        return false;
    void* const characters = GlobalLock(block.get());
    if (!characters)
        return false;
    std::memcpy(characters, text.GetString(), bytes);
    GlobalUnlock(block.get());
    const OpenClipboardScope clipboard;
    if (!clipboard || !EmptyClipboard() || !SetClipboardData(CF_UNICODETEXT, block.get()))
        return false;
    block.handedOver();
    return true;
}

bool VyClipboard::write(VyTextFile* file) {
    CString text;
    return file && file->copyTo(text) && write(text);
}

bool VyClipboard::read(CString& text) {
    text.Empty();
    const OpenClipboardScope clipboard;
    if (!clipboard)
        return false;
    const HANDLE data = GetClipboardData(CF_UNICODETEXT);
    const auto* const characters = data ? static_cast<const wchar_t*>(GlobalLock(data)) : nullptr;
    if (!characters)
        return false;
    // Whoever put the text there may have left out its terminator.
    const size_t room = GlobalSize(data) / sizeof(wchar_t);
    text = CString(characters, static_cast<int>(wcsnlen(characters, room)));
    GlobalUnlock(data);
    return true;
}

bool VyClipboard::read(VyTextFile* file) {
    if (!file)
        return false;
    file->clearData();
    CString text;
    const bool isRead = read(text);
    if (isRead) {
        const std::wstring_view all = text.view();
        for (size_t start = 0;;) {
            const size_t end = all.find(L"\r\n", start);
            file->writeLine(CString(all.substr(start, end == std::wstring_view::npos ? end : end - start)));
            if (end == std::wstring_view::npos)
                break;
            start = end + 2;
        }
    }
    return isRead;
}

bool VyClipboard::sendToApplication(const CString& text, const CString& messageName) {
    const bool written = write(text);
    sendMessage(messageName);
    return written;
}

bool VyClipboard::sendToApplication(VyTextFile* file, const CString& messageName) {
    const bool written = write(file);
    sendMessage(messageName);
    return written;
}

void VyClipboard::sendMessage(const CString& messageName) {
    if (!messageName.IsEmpty())
        PostMessageW(HWND_BROADCAST, RegisterWindowMessageW(messageName), 0, 0);
}
