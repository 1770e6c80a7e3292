/*
 * Supplies the default behaviour of a tree record, for subclasses to override piece by piece.
 * Path, tree caption and comparisons go through the virtual getName, so a subclass that gives a
 * name changes them together. A list knows its elements only as VyListElement; the overloads for
 * that type downcast and pass on to the typed virtual forms. The import and export hooks defined
 * here answer false, and the filter check lets the leaf through.
 */
#include "base/VyTreeLeaf.h"

#include "base/VyTreeNode.h"
#include "platform/files/CArchive.h"

IMPLEMENT_SERIAL(VyTreeLeaf, CObject, VERSIONABLE_SCHEMA | 1)

VyTreeLeaf::VyTreeLeaf() = default;

VyTreeLeaf::~VyTreeLeaf() = default;

CString VyTreeLeaf::getName() const {
    return {};
}

void VyTreeLeaf::initialize() {}

CString VyTreeLeaf::getPath(wchar_t separator) const {
    // With L'/' a leaf x in node B below node A gives A/B/x; a leaf without a name leaves the
    // separator at the end, A/B/.
    return m_node ? m_node->getPath(separator) + separator + getName() : getName();
}

CString VyTreeLeaf::getTreeName() const {
    return getName();
}

int VyTreeLeaf::getTreeIcon() const {
    return -1;
}

CBitmap* VyTreeLeaf::getTreeBitmap() const {
    return nullptr;
}

bool VyTreeLeaf::getTreeColor(int& red, int& green, int& blue) const {
    red = green = blue = 0;
    return false;
}

void VyTreeLeaf::getFilterData(VyDatabaseFilter*) {}

void VyTreeLeaf::clearFilterData(VyDatabaseFilter*) {}

bool VyTreeLeaf::checkFilter(int, int) {
    return true;
}

void VyTreeLeaf::copyFrom(const VyTreeLeaf* other) {
    if (!other || other == this)
        return;
    // The node is left alone because membership comes from inserting: VyTreeNode::copyFrom calls
    // this on a fresh clone and lets insert set the node afterwards.
    m_version = other->m_version;
    m_index = other->m_index;
    m_hidden = other->m_hidden;
    m_bold = other->m_bold;
}

bool VyTreeLeaf::isEqualTo(const VyTreeLeaf* other) const {
    return other && getName().CompareNoCase(other->getName()) == 0;
}

bool VyTreeLeaf::isLowerThan(const VyTreeLeaf* other) const {
    return other && getName().CompareNoCase(other->getName()) < 0;
}

bool VyTreeLeaf::isHigherThan(const VyTreeLeaf* other) const {
    return other && getName().CompareNoCase(other->getName()) > 0;
}

bool VyTreeLeaf::hasValidData() const {
    return true;
}

bool VyTreeLeaf::dBaseSet(VyDbfFile*) {
    return false;
}

bool VyTreeLeaf::dBaseOut(VyDbfFile*) {
    return false;
}

bool VyTreeLeaf::dBaseIn(VyDbfFile*) {
    return false;
}

bool VyTreeLeaf::dBaseNodeSet(VyDbfFile*) {
    return false;
}

bool VyTreeLeaf::dBaseNodeOut(VyDbfFile*) {
    return false;
}

bool VyTreeLeaf::dBaseNodeIn(VyDbfFile*) {
    return false;
}

bool VyTreeLeaf::xmlIn(VyXMLChildEntry*) {
    return false;
}

bool VyTreeLeaf::xmlFamilyIn(VyXMLChildEntry*) {
    return false;
}

void VyTreeLeaf::Serialize(CArchive& archive) {
    // Only loading touches the version, and the index is all that the base stores; a subclass adds
    // its own fields.
    if (archive.IsLoading())
        m_version = archive.GetObjectSchema();
    archive.exchange(m_index);
}

void VyTreeLeaf::copyFrom(const RizuriDA::VyListElement* other) {
    if (const VyTreeLeaf* leaf = cast_c(other))
        copyFrom(leaf);
}

bool VyTreeLeaf::isEqualTo(const RizuriDA::VyListElement* other) const {
    const VyTreeLeaf* leaf = cast_c(other);
    return leaf && isEqualTo(leaf);
}

bool VyTreeLeaf::isHigherThan(const RizuriDA::VyListElement* other) const {
    const VyTreeLeaf* leaf = cast_c(other);
    return leaf && isHigherThan(leaf);
}

bool VyTreeLeaf::isLowerThan(const RizuriDA::VyListElement* other) const {
    const VyTreeLeaf* leaf = cast_c(other);
    return leaf && isLowerThan(leaf);
}

void VyTreeLeaf::setCompareMode(int) {}

int VyTreeLeaf::getCompareMode() const {
    return 0;
}

CString VyTreeLeaf::getNodeName() const {
    return m_node ? m_node->getName() : CString();
}
