#pragma once

#include "base/VyDatabase.h"
#include "exchange/VyExchangeMapData.h"
#include "exchange/VyExchangeMapEntry.h"
#include "exchange/VyNameTable.h"
#include "platform/core/Collections.h"
#include "templates/store/VyDataType.h"

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

/// What kind of name a lookup translates. Misses of section names of kind 0 may be collected rather than asked for;
/// kind 3 names are asked for with the section dialog and never remembered.
enum VyExchangeNameKind : int {
    ExchangeCollectedSection = 0,
    ExchangeSection = 1,
    ExchangeMaterial = 2,
    ExchangeOtherName = 3,
    ExchangeBolt = 4,
};

/// What the exchange map dialog lists.
enum VyExchangeMappingMode : int { MappingSections = 0, MappingMaterials = 1, MappingBolts = 4 };

/// Translates the application's names of sections, materials and bolts (internal names) into the names of another
/// program (partner names) and back. The map owns a record tree with one node per catalogue and one entry per internal
/// name; the lookups never walk it but read hash tables that `rebuild` derives from it. Loading and updating change
/// only the tree: the caller rebuilds afterwards.
///
/// The hash tables compare names exactly and let the entry written last win; the ordered maps compare them without
/// regard to case and keep the first. Answers that a user gives live in the tables until the next rebuild unless they
/// were remembered in the tree.
class VY_API VyExchangeMap {
public:
    /// The buckets of each hash table.
    enum : size_t { TableBuckets = 15013 };
    using Table = VyNameTable;
    using OrderedMap = std::map<VyExchangeMapData, VyExchangeMapData>;

    /// Empty, with the drawing's dimension system as the base system.
    VyExchangeMap();
    ~VyExchangeMap();
    VyExchangeMap(const VyExchangeMap&) = delete;
    VyExchangeMap& operator=(const VyExchangeMap&) = delete;

    /// Runs the exchange map dialog when the host has a main window; rebuilds the tables and answers true after OK.
    virtual bool edit(bool dBaseOffered);
    /// Fills the four hash tables from the tree: sections and bolts first, the node "Material" last.
    virtual void rebuild();
    /// Fills the tree from the application's catalogues, shape folders, materials and bolt styles. The last two flags
    /// have no effect.
    virtual void update(bool reset, bool noMaterials, bool noBolts, bool unused4, bool unused5);
    /// As getUnknown2 without the catalogue of the answer.
    virtual bool getUnknown(int kind, CString name, CString& answer, bool& remember, bool& cancel);
    /// Asks the user for the internal name of an unknown name. True when the user confirmed one (for sections, a
    /// non-empty one). `cancel` is written only when the dialog was cancelled: true to stop asking, false for a skip.
    virtual bool getUnknown2(int kind, CString name, CString& file, CString& answer, bool& remember, bool& cancel);
    virtual void setSelectionTitles(const CString& sectionTitle, const CString& materialTitle);
    /// Internal name to partner name; on a miss the output is the name itself and the answer false.
    virtual bool mapToOutput(int kind, CString name, CString& partner, CString& file, bool& cancel, bool ask);
    /// Partner name to internal name; with `collect`, misses of kinds 0 and 2 are listed instead of asked for.
    virtual bool mapFromInput(int kind, CString name, CString& internal, CString& file, bool& cancel, bool ask,
                              bool collect);
    /// Always asks for the partner name of an internal name; a remembered answer becomes its first partner name.
    virtual bool mapUnknown(int kind, CString name, CString& partner, CString& file, bool& cancel);
    /// Looks a section name of an organization up in the unknown section table, letter case counting.
    bool mapFromUnknownYotInput(int kind, CString name, CString organization, CString& internal, CString& file,
                                bool& cancel, bool ask);

    // Dimension systems, modes and flags.

    /// 0 metric, 1 imperial; other values are ignored. Rebuilds the tables when the base system changes to metric,
    /// and always for imperial.
    void setDimensionSystem(int system);
    int getBaseDimensionSystem();
    int getOtherDimensionSystem();
    void setMappingMode(int mode);
    int getMappingMode() const { return m_mappingMode; }
    void setUpdateMode(int mode);
    int getUpdateMode() const { return m_updateMode; }
    void setChanged(bool changed) { m_changed = changed; }
    bool isChanged() const { return m_changed; }
    void setIsYotCommand(bool yot) { m_isYotCommand = yot; }
    bool getIsYotCommand() const { return m_isYotCommand; }
    CString getSectionTitle() const { return m_sectionTitle; }
    CString getMaterialTitle() const { return m_materialTitle; }

    // The tree.

    VyDatabase* getDatabase() const { return m_database.get(); }
    /// The first node for an empty name.
    VyTreeNode* getNode(const CString& name) const;
    /// The first entry of the node for an empty entry name, else the entry of that name (without regard to case).
    VyExchangeMapEntry* getEntry(const CString& nodeName, const CString& entryName) const;
    /// The file last read or written, and the tree's description.
    CString getFile(CString& description) const;
    /// The distinct types of the nodes' first entries, in node order.
    void getTypeList(CStringList& types) const;
    void removeNode(const CString& name);
    /// Inserts a new entry into the node, replacing an equal one, with the exchange and import names as its first
    /// partners. Null for an empty node or metric name; the map owns the entry.
    VyExchangeMapEntry* addNewEntry(const CString& nodeName, const CString& metric, const CString& imperial,
                                    const CString& type, const CString& exchangeName, const CString& importName);
    /// Inserts a copy of the entry into the node, or the node of its catalog for an empty name; the entry stays the
    /// caller's.
    bool addNewEntry(const VyExchangeMapEntry* entry, const CString& nodeName);
    /// Adds the mirrored twin of an entry to its node. Null when the entry is mirrored itself, has no node or metric
    /// name, or when its node has the twin already: an existing twin is never replaced.
    VyExchangeMapEntry* addMirroredEntry(const VyExchangeMapEntry* entry);

    // The tables.

    void SetMappedEntry(const CString& partnerName, const CString& internalName);
    /// Records the pair unless its key is recorded already.
    void SetUnknownSectionTableMap(const CString& partnerName, const CString& organization, const CString& internalName,
                                   const CString& file);
    /// Whether the unknown section table has a key equal to `key` letter for letter.
    bool isKeyValid(const VyExchangeMapData& key) const;
    const Table& internalTable() const { return m_internalTable; }
    const Table& inputTable() const { return m_inputTable; }
    const Table& outputTable(int system) const { return m_outputTable[system == 1 ? 1 : 0]; }
    const OrderedMap& internalToPartner() const { return m_internalToPartner; }
    const OrderedMap& partnerToInternal() const { return m_partnerToInternal; }
    const OrderedMap& unknownSectionTable() const { return m_unknownSectionTable; }
    /// The section names that no table knew, each as name, "@@@", organization; and the material names as name and
    /// "@@@N/A". The map never empties them.
    const CStringList& getUnknownSections() const { return m_unknownSections; }
    const CStringList& getUnknownMaterials() const { return m_unknownMaterials; }

    // The files.

    /// Names the tree "Exchange Mapping" with the description and writes it in the form. An existing file is replaced
    /// only by a whole new one; false when nothing was written.
    bool save(const CString& path, const CString& description, int fileType);
    /// Reads the file into a tree of its own and takes that in place of the map's tree only when the read succeeded,
    /// clearing the changed flag then. The tables are not rebuilt.
    bool load(const CString& path, int fileType);
    bool dBaseOut(const CString& path);
    bool writeToXML(const CString& path);
    bool readFromXML(const CString& path);
    /// Declares a column of the dBASE form being written, or widens it to the value's length.
    void addField(const CString& columnName, const CString& value);
    const CStringList& getColumnNames() const { return m_columnNames; }
    const std::vector<int>& getColumnWidths() const { return m_columnWidths; }

protected:
    /// Adds one node's entries to the hash tables.
    void rebuild(VyTreeNode* node, bool unused);
    void rebuildMap();
    void buildMap(VyTreeNode* node);
    /// Converts one record of the dBASE form; family and file carry over between records.
    void dBaseInRecordConvert(CString& family, CString& file, bool hasMirroredColumn);

private:
    bool dBaseIn(const CString& path);
    /// The entry of a name that a lookup remembers an answer for, by the rules of its kind; null when none.
    VyExchangeMapEntry* entryOfName(int kind, const CString& name, bool yotNode) const;
    /// The first entry of that name in the nodes not named "Material".
    VyExchangeMapEntry* sectionEntry(const CString& name) const;
    /// The first entry of that name in the node; null for a null node.
    VyExchangeMapEntry* entryIn(const VyTreeNode* node, const CString& name) const;
    /// The file of the entry of a section name; empty when none.
    CString sectionFile(const CString& name) const;
    void addUnknownSection(const CString& name);
    /// Takes a tree read aside in place of the map's own.
    void adoptDatabase(std::unique_ptr<VyDatabase> database);
    /// Inserts into the node, which is made when missing, in place of an equal entry there. Takes ownership on true.
    bool insertReplacing(VyExchangeMapEntry* entry, const CString& nodeName);

    class InsertionIndex;
    friend class InsertionIndex;
    void linkEntries();

    // The fields in the order the map has always declared them; the organization among them is public.
    CStringList m_columnNames;
    std::vector<int> m_columnWidths;
    /// For each column, the row whose value made it as wide as it is, as a message names it; and the row being
    /// declared.
    std::vector<CString> m_columnRows;
    CString m_declaringRow;
    CStringList m_unknownSections;
    CStringList m_unknownMaterials;

public:
    /// The organization of the names that the model-exchange command imports.
    CString currentOrganization;

private:
    int m_baseSystem = 0;
    int m_otherSystem = 1;
    std::unique_ptr<VyDatabase> m_database;
    Table m_internalTable;
    Table m_inputTable;
    Table m_outputTable[2];
    int m_mappingMode = MappingSections;
    int m_updateMode = 1;
    CString m_sectionTitle;
    CString m_materialTitle;
    bool m_changed = false;
    bool m_isYotCommand = false;
    OrderedMap m_internalToPartner;
    OrderedMap m_partnerToInternal;
    OrderedMap m_unknownSectionTable;
    /// While the map is filled in bulk, the entries of the tree by node and equality, so that an insert finds the
    /// entry it replaces without a walk of the node.
    InsertionIndex* m_insertionIndex = nullptr;
    class EntryIndex;
    friend class EntryIndex;
    /// The entries by name, so that a lookup finds the entry of a name without a walk of the tree.
    std::unique_ptr<EntryIndex> m_entryIndex;
};
