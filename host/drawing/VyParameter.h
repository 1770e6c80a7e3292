#pragma once
// The drawing's parameter variables: named values or expressions, each known to the host by an integer code that is
// formed from its reference text.

#include "host/list/VyList.h"
#include "host/list/WBArray.h"

namespace RizuriDA {

/// One variable of the drawing: the code it is known by, its table, its name and its value or expression as typed.
class VY_HOST_API VyParameter : public VyListElement {
    VY_ELEMENT_CLASS(VyParameter)

    VyParameter(int identifier, const CString& table, const CString& name, const CString& value);

    int getIdentifier() const { return m_identifier; }
    const CString& getTableName() const { return m_table; }
    const CString& getName() const { return m_name; }
    const CString& getValue() const { return m_value; }

    void copyFrom(const VyListElement* other) override;
    /// The same code.
    bool isEqualTo(const VyListElement* other) const override;
    /// Column 0 the name, 1 the value, 2 the table.
    CString getElementText(int column) const override;

private:
    int m_identifier;
    CString m_table;
    CString m_name;
    CString m_value;
};

/// Appends to `list` a reference (`VyListReference`) to each of the drawing's variables, in the drawing's order. The
/// variables stay the drawing's and live until its set is next replaced.
VY_HOST_API void getParameterList(VyList& list);
/// Makes copies of the variables in the list, or of those its references refer to, the drawing's whole set of
/// variables; the list stays the caller's. A later variable with the code of an earlier one takes its place.
VY_HOST_API void setFromParameterList(const VyList& list);
/// The drawing's variable with that code, or null.
VY_HOST_API VyParameter* getParameter(int identifier);
/// Appends the codes and names of the drawing's variables that the expression refers to, each once and in the order
/// of their first mention; answers how many it found. A reference is a name that starts with a letter or "_" and
/// goes on with letters, digits, "_" and ".", as "Height" or "Frames.Height".
VY_HOST_API int CheckDependantCRCs(const CString& expression, WBArray<int>& codes, WBArray<CString>& names);

} // namespace RizuriDA
