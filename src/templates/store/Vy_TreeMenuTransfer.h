#pragma once

#include "base/VyDatabase.h"
#include "templates/store/PoolFile.h"
#include "templates/store/VyDataType.h"
#include "templates/store/Vy_RecordFields.h"
#include "templates/store/Vy_TreeMenuTemplate.h"

#include <functional>
#include <memory>

class Vy_TreeTemplateEntry;

/// A short-lived handle on the templates of one kind around the caller's leaf: the tree pool and its file, the
/// last-used and factory files, the record table, and the templates that the drawing holds.
///
/// Every change of the pool is saved at once; an operation whose save fails answers false, and the file keeps its old
/// content. A pool file that exists but could not be read is never written over.
///
/// Other transfers and other programs may save the same pool meanwhile. Every operation that saves applies itself to
/// what the file holds at that moment: when the file is no longer the one last read or written here, it is read
/// again first. Saves of one pool take turns by a save lock of their own (`HeldLockFile`).
class VY_API Vy_TreeMenuTransfer {
public:
    Vy_TreeMenuTransfer();
    /// Loads the pool. The leaf stays the caller's; its entry's class is the prototype of every entry made here.
    Vy_TreeMenuTransfer(const CString& kindName, Vy_TreeTemplateEntry* currentEntry);
    ~Vy_TreeMenuTransfer();
    Vy_TreeMenuTransfer(const Vy_TreeMenuTransfer&) = delete;
    Vy_TreeMenuTransfer& operator=(const Vy_TreeMenuTransfer&) = delete;

    // State.
    Vy_TreeTemplateEntry* getCurrentEntry() const { return m_currentEntry; }
    void setCurrentEntry(Vy_TreeTemplateEntry* leaf) { m_currentEntry = leaf; }
    const CString& getCurrentFile() const { return m_kindName; }
    void setCurrentFile(const CString& kindName) { m_kindName = kindName; }
    Vy_TreeMenuTemplate* getTemplate() const { return m_pool.get(); }
    int getCount() const;
    bool hasEntries() const;
    CString getTemplatePath() const;
    /// The drawing's templates while the source is the drawing, else the pool's.
    VyDatabase* getCurrentDatabase();

    // Sources.
    bool isSourceEnabled(VyDataType source) const;
    VyDataType getCurrentSource() const { return m_source; }
    bool setCurrentSource(VyDataType source);
    void enableSourceMode(bool recording, bool mapping, bool selection, bool edit);
    bool isSourceRecordingEnabled() const;
    bool isSourceMappingEnabled() const;
    bool isSourceSelectionEnabled() const;
    bool isSourceEditEnabled() const;
    bool isEqualTypeAs(Vy_TreeMenuTransfer* other);

    // Pool and record table.
    bool loadAllTemplates(VyFileType type);
    /// Writes the pool as it is in memory. A pool file that changed since it was last read or written here is read
    /// again instead, and the answer is false, since what was changed in memory cannot be applied to it.
    bool saveAllTemplates(VyFileType type);
    /// An empty path is the pool file of the current source.
    bool loadBinaryTemplateData(const CString& path);
    bool saveBinaryTemplateData();
    bool readTemplatesFromBinary(Vy_TreeMenuTemplate* tree, const CString& path);
    /// Raises the file and archive exceptions of writing; the file keeps its old content then.
    bool writeTemplatesToBinary(Vy_TreeMenuTemplate* tree, const CString& path);
    bool readTemplatesFromDBase(Vy_TreeMenuTemplate* tree, const CString& path);
    bool writeTemplatesToDBase(Vy_TreeMenuTemplate* tree, const CString& path);
    bool saveDBaseTemplateData();
    void addField(const CString& name, const CString& text);
    void addField(const CString& name, int value, int width);
    void addField(const CString& name, double value, int width, int decimals);
    /// An integer column of width 1.
    void addField(const CString& name, bool value);
    VyFieldEntry* getField(const CString& name) const;
    VyFieldEntry* getFirstField() const;

    // The current entry.
    /// The last-used template; false when it was not there, even when the factory one was taken instead.
    bool load(bool createDefault);
    bool save();
    bool factory(bool createDefault);
    bool readEntryFromBinary(Vy_TreeTemplateEntry* leaf, const CString& path, bool createDefault);
    bool writeEntryToBinary(Vy_TreeTemplateEntry* leaf, const CString& path);
    bool setCurrentEntryFrom(const CString& path);
    bool loadTemplate(const CString& path);
    bool saveTemplate(const CString& path);
    bool recordTemplate(const CString& path, const CString& unused);

    // What the user does.
    bool writeTemplate(Vy_TreeTemplateEntry* leaf, const CString& path, VyDataType target, bool noQuestion,
                       const CString& unused);
    bool saveCurrentEntryAs(const CString& folderPath, const CString& name, bool noQuestion);
    bool updateTemplate(const CString& path, VyDataType target);
    bool deleteEntry(const CString& path, bool checkLock, bool noQuestion);
    bool deleteNode(const CString& path, bool checkLock, bool noQuestion);
    bool deleteTemplate(const CString& path, VyDataType source, const CString& unused);
    bool dropEntry(const CString& targetFolder, const CString& path, bool checkLock, bool noQuestion);
    bool dropNode(const CString& targetFolder, const CString& path, bool checkLock, bool noQuestion);
    bool insertNode(const CString& parentPath, const CString& name);
    bool renameEntry(const CString& path, const CString& newName);
    bool renameNode(const CString& path, const CString& newName);
    bool exportAll(const CString& file, VyFileType type);
    bool exportEntry(const CString& path, const CString& file, VyFileType type);
    bool exportNode(const CString& path, const CString& file, VyFileType type);
    bool mergeWithAllFrom(const CString& file, VyFileType type, const CString& folderPath);
    void getAllTemplateNames(CStringList* names, bool favoritesOnly);
    bool getNextEntryName(CString& name, int restart);
    /// Opens the Template Manager on the pool; true when the user loaded a template or confirmed.
    bool editTemplates(bool favorites);
    /// Opens the Template Manager to choose a template; its path, or empty.
    CString selectTemplateName();
    CString getFileTypeSelection(CString& defaultExtension) const;
    CString getFileTypeSelectionDovra(CString& defaultExtension, int& count) const;
    CString getMergeSelection(CString& defaultExtension) const;

    /// Applies `change` to the pool as its file holds it now and saves the pool, in turn with other programs. False
    /// when `change` does, or the file cannot be read or written; the pool then holds what the file holds. `change`
    /// may be run a second time, on what another program saved while it ran the first time.
    bool changePool(const std::function<bool()>& change);

private:
    void loadDrawingTemplateData();
    Vy_TreeTemplateEntry* convertDrawingTemplateEntry(uint64_t id);
    bool insertDrawingTemplateEntry(Vy_TreeTemplateEntry* leaf);
    bool addTemplateToDrawing(Vy_TreeTemplateEntry* leaf);
    bool removeTemplateFromDrawing(Vy_TreeTemplateEntry* leaf);
    Vy_TreeTemplateEntry* getTemplateFromDrawing(const CString& path);
    int displayMessage(const CString& text, UINT type) const;

    CString poolFilePath(bool forWriting) const;
    /// A new empty leaf of the current entry's class with a new entry of the prototype's class; null without one.
    std::unique_ptr<Vy_TreeTemplateEntry> newLeaf() const;
    bool writeTree(Vy_TreeMenuTemplate* tree, const CString& file, VyFileType type);
    // The changes of the operations of the same names to the pool in memory, for `changePool`.
    bool moveEntry(const CString& targetFolder, const CString& path, bool checkLock, bool noQuestion);
    bool moveNode(const CString& targetFolder, const CString& path, bool checkLock);
    bool renameLeaf(const CString& path, const CString& newName);
    bool renameFolder(const CString& path, const CString& newName);

    Vy_TreeTemplateEntry* m_currentEntry = nullptr;
    std::unique_ptr<Vy_TreeMenuTemplate> m_pool;
    CString m_kindName;
    VyDataType m_source = PoolTemplates;
    VyDatabase m_drawingTemplates;
    bool m_drawingSource = false;
    bool m_recording = false;
    bool m_mapping = false;
    bool m_selection = false;
    bool m_edit = false;
    CStringList m_names;
    POSITION m_namePosition;
    Vy_RecordFields m_fields;
    PoolFile m_poolFile;
};
