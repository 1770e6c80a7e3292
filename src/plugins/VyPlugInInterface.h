#pragma once
// What a plug-in implements: the typed operations behind the host's generic Execute call, and what the host hands in.

#include "base/Export.h"
#include "host/documents/DocumentFileData.h"
#include "host/drawing/VyCALDbObjectId.h"
#include "host/list/WBArray.h"
#include "platform/core/Collections.h"

/// The kinds of an Execute call; any other number is a pointer whose meaning caller and plug-in agree on.
enum VyPlugInExecuteKind : int {
    VyExecuteWideText = 1,
    VyExecuteStringText = 2,
    VyExecutePlugInData = 3,
    VyExecuteDocument = 4,
};

/// Which document and what happened to it; the numbers are the application's own and pass through unchanged.
enum VyDocumentType : int {};
enum VyDocumentMessage : int {};

/// Object ids, texts and a document description for one Execute call.
class VY_API VyPlugInData {
public:
    VyPlugInData() = default;
    virtual ~VyPlugInData();

    /// A non-zero reset empties the list before appending.
    void addObject(const RizuriDA::VyCALDbObjectId& id, int reset);
    void addObjects(RizuriDA::WBArray<RizuriDA::VyCALDbObjectId>& ids, int reset);
    /// Appends to the caller's array.
    void getObjects(RizuriDA::WBArray<RizuriDA::VyCALDbObjectId>& ids);
    void addString(CString text, int reset);
    void addStrings(CStringList& texts, int reset);
    /// Appends to the caller's list.
    void getStrings(CStringList& texts);
    /// Empty when there is no text.
    CString getFirstString();

    RizuriDA::WBArray<RizuriDA::VyCALDbObjectId> m_objects;
    CStringList m_strings;
    void* m_reserved[3] = {nullptr, nullptr, nullptr}; ///< kept for the layout; nothing here uses them
    RizuriDA::DocumentFileData m_document;             ///< filled directly by the callers
};

/// Base of a plug-in's object. May be linked to another plug-in's object, to which calls can be passed on.
class VY_API VyPlugInInterface {
public:
    explicit VyPlugInInterface(VyPlugInInterface* linked = nullptr) : m_linked(linked) {}
    virtual ~VyPlugInInterface();

    virtual void linkInterface(VyPlugInInterface* linked);
    /// Turns a generic call into one of the typed ones below; 0 without a command.
    virtual int executeDispatch(wchar_t* command, int kind, void* data);
    virtual void timerEvent(UINT_PTR id);
    virtual int documentEvent(VyDocumentType type, VyDocumentMessage message);
    virtual CString documentTitle(VyDocumentType type, VyDocumentMessage message);
    virtual int stateInterface();
    virtual int executeInterface(CString command, RizuriDA::DocumentFileData* document);
    virtual int executeInterface(CString command, VyPlugInData* data);
    virtual int executeInterface(CString command, CString text);
    virtual int executeInterface(CString command, void* data);

    /// The text form; a null text is empty.
    int executeInterface(CString command, wchar_t* text);
    /// Passes the call on to the linked interface, when there is one; answers 0 whatever that answered.
    int executeLinked(CString command, CString text);
    int executeLinked(CString command, VyPlugInData* data);
    int executeLinked(CString command, void* data);
    int executeLinked(CString command, wchar_t* text);
    /// The linked interface's state, 0 without one.
    int stateLinked();
    VyPlugInInterface* getLinkedInterface() const { return m_linked; }

protected:
    int notImplemented(CString command);

private:
    VyPlugInInterface* m_linked;
};
