#pragma once

#include "templates/store/PoolFile.h"
#include "templates/store/VyDataType.h"
#include "templates/store/Vy_RecordFields.h"

#include <memory>

class Vy_MenuTemplate;
class Vy_TemplateEntry;

/// A short-lived handle on the flat templates of one kind around the caller's entry: the pool file, the last-used
/// and factory files, the record table and old template files. The constructor loads nothing; every operation that
/// saves the pool file reads it first when it was not read yet or has changed since (as `Vy_TreeMenuTransfer` does).
class VY_API Vy_MenuTransfer {
public:
    /// The entry stays the caller's; it is the prototype of every entry that the transfer makes.
    Vy_MenuTransfer(const CString& kindName, Vy_TemplateEntry* currentEntry);
    ~Vy_MenuTransfer();
    Vy_MenuTransfer(const Vy_MenuTransfer&) = delete;
    Vy_MenuTransfer& operator=(const Vy_MenuTransfer&) = delete;

    virtual void init();

    /// The last-used template into the current entry, else the factory one. False without a current entry.
    bool load(bool createDefault);
    bool save();
    bool factory(bool createDefault);

    bool loadAllTemplates(VyFileType type);
    bool saveAllTemplates(VyFileType type);
    bool loadTemplate(const CString& name, VyFileType type);
    /// An empty path is the kind's pool file.
    bool loadBinaryTemplateData(const CString& path);
    /// False when the pool file could not be written; it keeps its old content then. A pool file that exists but
    /// could not be read is never written over, nor one that changed since it was last read or written here (it is
    /// read again instead).
    bool saveBinaryTemplateData();
    /// Adds the records of the table to the list. An empty path is the kind's record table.
    bool loadDBaseTemplateData(const CString& path);
    bool saveDBaseTemplateData();

    bool setCurrentEntryFrom(const CString& name);
    /// Saves the pool file; false when that failed.
    bool saveCurrentEntryAs(const CString& name, bool overwrite);
    bool renameEntry(const CString& oldName, const CString& newName);
    bool deleteEntry(const CString& name);
    /// Type 1 a pool file, 2 and 3 an old template file.
    bool mergeWithAllFrom(const CString& path, int type);
    CString getMergeSelection(CString& defaultExtension) const;

    Vy_MenuTemplate* getTemplate() const { return m_list.get(); }
    int getCount() const;
    bool hasEntries() const;
    bool getNextEntryName(CString& name, int restart);

    void addField(const CString& name, const CString& text);
    void addField(const CString& name, int value, int width);
    void addField(const CString& name, double value, int width, int decimals);
    /// Declares nothing.
    void addField(const CString& name, bool value);
    VyFieldEntry* getField(const CString& name) const;
    VyFieldEntry* getFirstField() const;

    bool getIgnoreImperial() const { return m_ignoreImperial; }
    void setIgnoreImperial(bool ignore) { m_ignoreImperial = ignore; }
    bool getUseDimensionFolder() const { return m_useDimensionFolder; }
    void setUseDimensionFolder(bool use) { m_useDimensionFolder = use; }

private:
    bool hasEqualNamesAs(const Vy_MenuTransfer* other) const;
    bool isEqualTypeAs(const Vy_MenuTransfer* other) const;
    bool convertTemplateData(const CString& path, bool deleteOld);
    int displayMessage(const CString& text, int style) const;
    CString poolFilePath(bool forWriting) const;
    /// Applies `change` to the list as the pool file holds it now and saves it (see `PoolFile::change`).
    bool changePool(const std::function<bool()>& change);
    /// Reads one template entry, showing what went wrong; null when none was read.
    std::unique_ptr<Vy_TemplateEntry> readEntry(const CString& path) const;

    Vy_TemplateEntry* m_currentEntry;
    std::unique_ptr<Vy_MenuTemplate> m_list;
    CString m_kindName;
    Vy_RecordFields m_fields;
    bool m_ignoreImperial = false;
    bool m_useDimensionFolder = true;
    PoolFile m_poolFile;
};
