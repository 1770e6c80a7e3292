#pragma once

#include "exchange/VyExchangeMap.h"
#include "host/drawing/WorkingDrawing.h"
#include "host/services/ConfigurationVariables.h"
#include "host/services/Wb_ConfigurationManager.h"
#include "tests/support/HostFrameWindow.h"
#include "tests/support/HostTest.h"

#include <vector>

/// A host with the application module and the assembly resolver loaded, and an empty metric drawing.
class ExchangeTest : public HostTest {
public:
    ExchangeTest();
    ~ExchangeTest() override;

    /// Points the shape databases at the application's European and American catalogues.
    void useCatalogues() const;
    /// A section entry with partner names of the entry's type.
    VyExchangeMapEntry* addSection(VyExchangeMap& map, const CString& node, const CString& metric,
                                   const CString& imperial, std::initializer_list<const wchar_t*> partners) const;

private:
    HMODULE m_application;
    HMODULE m_resolver;
};

/// The partner names of an entry, in order.
std::vector<CString> partnerNames(const VyExchangeMapEntry* entry);
/// The entry names of a node, in order.
std::vector<CString> entryNames(const VyExchangeMap& map, const CString& node);
