#include "styles/Vy_ObjectStyleList.h"

#include "base/VyTextFile.h"
#include "host/services/Wb_ConfigurationManager.h"
#include "styles/StyleFile.h"
#include "styles/StyleKinds.h"

#include <algorithm>

using namespace RizuriDA;

namespace {

constexpr const wchar_t* ListEnding = L".bls";

CString lowerCase(CString text) {
    return text.MakeLower();
}

} // namespace

Vy_ObjectStyleList::Vy_ObjectStyleList(Nalu::ObjectStyleList kind) : m_listType(kind) {}

Vy_ObjectStyleList::Vy_ObjectStyleList(const CString& dictName, const CString& secondText, const CString& fileName)
    : m_listType(Nalu::UniversalStyleList), m_dictName(dictName), m_secondText(lowerCase(secondText)),
      m_fileName(lowerCase(fileName)) {
    if (m_fileName.Find(ListEnding) < 0)
        m_fileName += ListEnding;
}

Vy_ObjectStyleList::Vy_ObjectStyleList(const Vy_ObjectStyleList& other) = default;
Vy_ObjectStyleList& Vy_ObjectStyleList::operator=(const Vy_ObjectStyleList& other) = default;
Vy_ObjectStyleList::~Vy_ObjectStyleList() = default;

bool Vy_ObjectStyleList::append(CString name) {
    if (name.IsEmpty() || !m_positions.emplace(name, Count()).second)
        return false;
    m_names.push_back(std::move(name));
    return true;
}

bool Vy_ObjectStyleList::exist(CString name) const {
    return m_positions.contains(name);
}

int Vy_ObjectStyleList::getEntry(const CString& name) const {
    const auto found = m_positions.find(name);
    return found == m_positions.end() ? -1 : found->second;
}

bool Vy_ObjectStyleList::getEntry(int index, CString& name) const {
    if (index < 0 || index >= Count())
        return false;
    name = m_names[index];
    return true;
}

int Vy_ObjectStyleList::getIndex(const wchar_t* name) const {
    return name && *name ? getEntry(CString(name)) : -1;
}

void Vy_ObjectStyleList::renumberFrom(int first) {
    for (int index = first; index < Count(); ++index)
        m_positions[m_names[index]] = index;
}

bool Vy_ObjectStyleList::insertAt(int index, CString name) {
    if (index < 0 || index >= Count() || exist(name))
        return false;
    m_names.insert(m_names.begin() + index, std::move(name));
    renumberFrom(index);
    return true;
}

bool Vy_ObjectStyleList::deleteAt(int index) {
    if (index < 0 || index >= Count())
        return false;
    m_positions.erase(m_names[index]);
    m_names.erase(m_names.begin() + index);
    renumberFrom(index);
    return true;
}

bool Vy_ObjectStyleList::moveUp(int index) {
    if (index >= 1 && index < Count()) {
        std::swap(m_names[index - 1], m_names[index]);
        m_positions[m_names[index - 1]] = index - 1;
        m_positions[m_names[index]] = index;
    }
    return true;
}

bool Vy_ObjectStyleList::moveDown(int index) {
    if (index >= 0 && index < Count() - 1)
        moveUp(index + 1);
    return true;
}

void Vy_ObjectStyleList::init() {
    m_names.clear();
    m_positions.clear();
}

namespace {

CString listFilePath(Nalu::ObjectStyleList kind) {
    const styles::StyleKind* const known = styles::styleKind(kind);
    return known ? _WbConfigurationManager->GetFileName(known->listFileVariable, 0) : CString();
}

CString positionKey(int position) {
    return CString::formatted(L"%d", position);
}

} // namespace

bool Vy_ObjectStyleList::write2File() {
    VyTextFile file;
    file.writeComment(L"Vantrell    StyleTable");
    file.writeComment(CString(L'-', 53));
    file.writeLine(L"");
    file.writeLine(L"");
    file.createGroup(L"HEADER");
    file.writeString(L"Version", styles::versionText());
    file.writeString(L"Revision", L"1.00");
    file.writeInt(L"Count", Count());
    file.writeLine(L"");
    file.createGroup(L"LIST");
    for (int index = 0; index < Count(); ++index) {
        styles::refuseName(file, L"the list entry ", m_names[index]);
        file.writeString(positionKey(index + 1), m_names[index]);
    }
    return styles::saveStyleFile(file, listFilePath(m_listType));
}

bool Vy_ObjectStyleList::readFromFile() {
    const CString path = listFilePath(m_listType);
    init();
    VyTextFile file;
    if (!file.read(path))
        return true;
    int count = 0;
    CString revision;
    file.searchGroup(L"HEADER");
    file.readInt(L"Count", count, 0);
    file.readString(L"Revision", revision, L"");
    file.searchGroup(L"LIST");
    for (int position = 1; position <= styles::boundedCount(count, file); ++position) {
        CString name;
        file.readString(positionKey(position), name, L"");
        append(name);
    }
    return true;
}

bool Vy_ObjectStyleList::reload() {
    init();
    return readFromFile();
}
