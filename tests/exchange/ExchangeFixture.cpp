/*
 * Provides what the exchange tests share. Two modules stay loaded for the life of each test, and
 * sections are entered through the map's own addNewEntry. The free functions flatten an entry's
 * partners or a node's entries into plain lists, so that a test compares content and order in one
 * expectation.
 */
#include "tests/exchange/ExchangeFixture.h"

#include "base/VyHostLink.h"
#include "exchange/AssemblyResolver.h"
#include "tests/support/Files.h"

ExchangeTest::ExchangeTest()
    : m_application(LoadLibraryW(ApplicationModuleName)), m_resolver(LoadLibraryW(AssemblyResolverModuleName)) {
    EXPECT_TRUE(m_application && m_resolver);
}

ExchangeTest::~ExchangeTest() {
    FreeLibrary(m_resolver);
    FreeLibrary(m_application);
}

void ExchangeTest::useCatalogues() const {
    _WbConfigurationManager->SetString(WB_SHAPESDATABASES, sourcePath(L"application\\catalogues"));
}

VyExchangeMapEntry* ExchangeTest::addSection(VyExchangeMap& map, const CString& node, const CString& metric,
                                             const CString& imperial,
                                             std::initializer_list<const wchar_t*> partners) const {
    VyExchangeMapEntry* entry = map.addNewEntry(node, metric, imperial, L"Standard Section", {}, {});
    // The empty type and organization leave it to append to fill in the entry's own type.
    for (const wchar_t* partner : partners)
        entry->append(partner, {}, {});
    return entry;
}

std::vector<CString> partnerNames(const VyExchangeMapEntry* entry) {
    std::vector<CString> names;
    // A null entry yields the same empty list as an entry without partners.
    if (entry) {
        for (const VyExchangeData* partner : entry->getTranslatedName().all<VyExchangeData>())
            names.push_back(partner->getName());
    }
    return names;
}

std::vector<CString> entryNames(const VyExchangeMap& map, const CString& node) {
    std::vector<CString> names;
    if (const VyTreeNode* found = map.getNode(node)) {
        for (const VyExchangeMapEntry* entry : found->leaves().all<VyExchangeMapEntry>())
            names.push_back(entry->getName());
    }
    return names;
}
