#pragma once

#include "base/VyDatabase.h"
#include "dialogs/parameters/VyParameterEntry.h"
#include "host/list/WBArray.h"

/// The editing model of the drawing's parameter variables: tables of `VyParameterEntry` records, read from the
/// drawing and written back to it, the tracking of changed variables (also those whose expressions use changed ones),
/// the construction-data file that carries the tables to other drawings, and the interactive operations of the
/// editor dialogs and the hot controls.
///
/// A variable of the current table is referred to by its key, one of another table by the table's name, "." and the
/// key; the drawing knows each by the code of that text. Refused and failed operations leave the tables as they were.
class VY_API VyEditParameters {
public:
    /// Holds the empty current table.
    VyEditParameters();
    virtual ~VyEditParameters();
    VyEditParameters(const VyEditParameters&) = delete;
    VyEditParameters& operator=(const VyEditParameters&) = delete;

    /// Replaces the tables by the drawing's variables.
    void readParameters();
    /// Reads the drawing, runs the editor and after OK writes the variables back. Nothing while editing is blocked.
    void editParameters();
    /// Reads the drawing first when `read`; runs the editor in `mode` (1 chooses) and answers the chosen reference,
    /// empty after Cancel or while editing is blocked.
    CString selectParameter(int mode, bool read);

    /// Adds the code of every changed variable to `codes`, and marks and adds those whose data use a changed
    /// variable of their own table that comes before them.
    void checkAllDirtyFlags(RizuriDA::WBArray<int>& codes);
    /// Clears every changed flag and writes the variables into the drawing.
    void clearAllDirtyFlags();
    void checkTable();

    VyTreeNode* getFirstTable() const;
    /// Without regard to case; null for an empty name.
    VyTreeNode* getTable(const CString& name) const;
    /// With `ask` and no name, the user is asked for one. A new table at the end, or null for an empty name or one
    /// that a table has (then, with `ask`, the user is told).
    VyTreeNode* addTable(const CString& name, bool ask);
    /// The variable dialog for a new variable (null entry) or the given one. Answers the entry made or changed, or
    /// null when the dialog was cancelled, nothing changed or the key does not start with a letter. A renamed
    /// variable is added beside the old one.
    VyParameterEntry* addData(VyTreeNode* table, VyParameterEntry* entry);
    /// Without dialog: the table's variable of that key gets the data, or a new changed one is appended.
    VyParameterEntry* addData(VyTreeNode* table, const CString& key, const CString& data);
    /// With `ask`, only after Yes. The entry is deleted, and its table with it when it held nothing else.
    bool deleteData(VyParameterEntry* entry, bool ask);
    /// The current table is never deleted. With `ask`, only after Yes.
    bool deleteTable(VyTreeNode* table, bool ask);

    /// With `ask` and no path, the user confirms and chooses the file; with `ask` the outcome is shown. The tables
    /// are replaced only by a file that was read; the drawing is not touched.
    bool loadParameters(const CString& path, bool ask);
    /// With `ask` and no path, the user chooses the file; with `ask` the outcome is shown.
    bool saveParameters(const CString& path, bool ask);

    const CString& getCurrentTableName() const { return m_currentTable; }
    VyDatabase& tables() { return m_tables; }
    const VyDatabase& tables() const { return m_tables; }
    bool isEditingBlocked() const { return m_editingBlocked; }
    void setEditingBlocked(bool blocked) { m_editingBlocked = blocked; }

    /// Writes the tables as a construction-data file; the result of the write.
    bool saveToXML(const CString& path) const;

private:
    void readFromDrawing();
    void writeToDrawing();
    /// Gives the entry the code of its reference text: `tableName`.key when that names another table than the
    /// current one, else its reference from the current table. False for null.
    bool checkCRC(VyParameterEntry* entry, const CString& tableName) const;
    bool loadFromXML(const CString& path);
    /// The name the user enters for a new table; empty after Cancel.
    CString askTableName();
    /// Runs the editor sheet modally with this library's resources; true after OK.
    bool runEditor(int mode, CString* selection);
    /// Variables that the drawing holds without a table, kept aside so that writing back does not drop them.
    void keepTableless(const RizuriDA::VyListElement* variable);

    CString m_currentTable = L"Standard";
    VyDatabase m_tables;
    bool m_editingBlocked = false;
    RizuriDA::VyList m_tableless;
};
