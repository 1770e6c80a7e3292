// The database's exports as dBASE table and as XML document.

#include "base/VyDatabase.h"
#include "base/VyDbfFile.h"
#include "host/services/HostFrame.h"

bool VyDatabase::dBaseOut(const CString& path) {
    VyDbfFile table;
    for (VyTreeNode* node : m_nodes->all<VyTreeNode>()) {
        node->dBaseSet(&table);
        for (VyTreeLeaf* leaf : node->leaves().all<VyTreeLeaf>())
            leaf->dBaseSet(&table);
    }
    table.calculateOffsets();
    table.calculateRecordLength();
    for (VyTreeNode* node : m_nodes->all<VyTreeNode>()) {
        node->dBaseOut(&table);
        for (VyTreeLeaf* leaf : node->leaves().all<VyTreeLeaf>())
            leaf->dBaseOut(&table);
    }
    if (table.write(path))
        return true;
    // A name or value that the table could not hold is told on the message line, as the XML export tells its own.
    if (!table.refusal().isEmpty())
        RizuriDA::vyCAL_printf(L"%s", refusalMessage(path, table.refusal()));
    return false;
}
