/*
 * Keeps a named link between a style and two lists of codes, and moves it through an archive and a
 * list control. Codes enter the lists singly, without duplicates, or as a whole through reading
 * and copying, which take them as they come. Reading and writing must keep the same order: both
 * texts, main codes, sub codes.
 */
#include "templates/wizards/VyStyleLinkEntry.h"

#include <algorithm>

namespace {

void addOnce(std::vector<int32_t>& codes, int code) {
    if (std::ranges::find(codes, code) == codes.end())
        codes.push_back(code);
}

// The stored form is a 32-bit count followed by the codes. A count of zero or less leaves the list
// empty.
void readCodes(CArchive& archive, std::vector<int32_t>& codes) {
    codes.clear();
    const auto count = archive.read<int32_t>();
    if (count <= 0)
        return;
    // The count comes from the file, so it is checked before it sets the size of the list.
    archive.checkCount(count, sizeof(int32_t));
    codes.resize(count);
    archive.Read(codes.data(), count * sizeof(int32_t));
}

void writeCodes(CArchive& archive, const std::vector<int32_t>& codes) {
    archive << static_cast<int32_t>(codes.size());
    for (const int32_t code : codes)
        archive << code;
}

} // namespace

VyStyleLinkEntry::VyStyleLinkEntry(CString name, CString styleName)
    : name(std::move(name)), styleName(std::move(styleName)) {}

VyStyleLinkEntry::~VyStyleLinkEntry() = default;

void VyStyleLinkEntry::addMain(int code) {
    addOnce(mainCodes, code);
}

void VyStyleLinkEntry::addSub(int code) {
    addOnce(subCodes, code);
}

// Unlike checkSub, an empty list matches no code here.
bool VyStyleLinkEntry::checkMain(int code) const {
    return std::ranges::find(mainCodes, code) != mainCodes.end();
}

bool VyStyleLinkEntry::checkSub(int code) const {
    return subCodes.empty() || std::ranges::find(subCodes, code) != subCodes.end();
}

void VyStyleLinkEntry::read(CArchive& archive) {
    archive >> name >> styleName;
    readCodes(archive, mainCodes);
    readCodes(archive, subCodes);
}

void VyStyleLinkEntry::write(CArchive& archive) const {
    archive << name << styleName;
    writeCodes(archive, mainCodes);
    writeCodes(archive, subCodes);
}

// A null or foreign element, or the link itself, changes nothing.
void VyStyleLinkEntry::copyFrom(const RizuriDA::VyListElement* other) {
    const VyStyleLinkEntry* link = cast_c(other);
    if (!link || link == this)
        return;
    name = link->name;
    styleName = link->styleName;
    mainCodes = link->mainCodes;
    subCodes = link->subCodes;
}

bool VyStyleLinkEntry::isEqualTo(const RizuriDA::VyListElement* other) const {
    const VyStyleLinkEntry* link = cast_c(other);
    return link && equalNoCase(link->name, name);
}

// Without another element the answer is false. Columns other than 0 and 1 give this link an empty
// text.
bool VyStyleLinkEntry::isElementHigherThan(const RizuriDA::VyListElement* other, int column) const {
    return other && getElementText(column).CompareNoCase(other->getElementText(column)) > 0;
}

CString VyStyleLinkEntry::getElementText(int column) const {
    switch (column) {
    case 0: return name;
    case 1: return styleName;
    default: return {};
    }
}
