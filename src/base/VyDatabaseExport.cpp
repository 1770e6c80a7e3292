// The database's exports as dBASE table and as XML document.

#include "base/VyDatabase.h"
#include "base/VyDbfFile.h"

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
    return table.write(path);
}
