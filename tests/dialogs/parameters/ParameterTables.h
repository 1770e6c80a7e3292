#pragma once
// The drawing's parameter variables as tests set them up and read them back.

#include "host/drawing/VyParameter.h"
#include "host/services/Checksums.h"
#include "tests/support/Printers.h"

#include <string>
#include <vector>

struct Variable {
    int code;
    std::wstring table, name, value;
    bool operator==(const Variable&) const = default;
};

inline std::ostream& operator<<(std::ostream& stream, const Variable& variable) {
    return stream << variable.code << " " << CString(variable.table.c_str()) << "." << CString(variable.name.c_str())
                  << "=" << CString(variable.value.c_str());
}

/// The code by which the drawing knows a variable of the current table (`table` empty) or of another one.
inline int codeOf(const std::wstring& name, const std::wstring& table = {}) {
    return RizuriDA::getCRC2(table.empty() ? CString(name.c_str()) : CString((table + L"." + name).c_str()));
}

/// Makes the variables the drawing's whole set.
inline void putInDrawing(const std::vector<Variable>& variables) {
    RizuriDA::VyList list;
    for (const Variable& variable : variables)
        list.append(std::make_unique<RizuriDA::VyParameter>(variable.code, variable.table.c_str(),
                                                            variable.name.c_str(), variable.value.c_str()));
    RizuriDA::setFromParameterList(list);
    list.clear(true);
}

inline std::vector<Variable> drawingVariables() {
    RizuriDA::VyList list;
    RizuriDA::getParameterList(list);
    std::vector<Variable> variables;
    for (RizuriDA::VyListReference* reference : list.all<RizuriDA::VyListReference>()) {
        const auto* variable = RizuriDA::VyParameter::cast_c(reference->getReference());
        variables.push_back({variable->getIdentifier(), variable->getTableName().GetString(),
                             variable->getName().GetString(), variable->getValue().GetString()});
    }
    list.clear(true);
    return variables;
}
