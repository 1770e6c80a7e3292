#pragma once

#include "base/Export.h"
#include "platform/core/CString.h"

class VyTextFile;

/// Text on the system's clipboard, and a way to tell another program that some is waiting for it. Each call opens
/// and closes the clipboard; on false nothing has changed.
class VY_API VyClipboard {
public:
    bool write(const CString& text);
    /// The file's lines, each followed by CR LF. False for no file or one without lines.
    bool write(VyTextFile* file);
    bool read(CString& text);
    /// Replaces the file's content by the clipboard's text, one line for each piece between CR LF.
    bool read(VyTextFile* file);

    /// Writes, then broadcasts the message whatever the write gave; answers the write's result.
    bool sendToApplication(const CString& text, const CString& messageName);
    bool sendToApplication(VyTextFile* file, const CString& messageName);
    /// Posts the registered message of that name to every top-level window. An empty name sends nothing.
    void sendMessage(const CString& messageName);
};
