/*
 * Holds the parameter variables of the working drawing, in order and indexed by code, and finds
 * which of them an expression mentions. `getParameterList` hands out references to the stored
 * variables, while `setFromParameterList` replaces the whole set with copies. Replacing the set
 * ends the life of the old variables, so pointers and references obtained earlier must not be used
 * afterwards.
 */
#include "host/drawing/VyParameter.h"

#include "host/drawing/WorkingDrawing.h"
#include "host/services/Checksums.h"

#include <algorithm>
#include <cwctype>
#include <unordered_map>
#include <vector>

namespace RizuriDA {

namespace {

/// The variables of the drawing, in order, with an index by code.
struct DrawingParameters {
    VyList variables;
    std::unordered_map<int, VyParameter*> byCode;

    void clear() {
        // The index holds plain pointers to elements of the list, so it is emptied before the
        // elements go.
        byCode.clear();
        variables.clear(true);
    }
    ~DrawingParameters() { clear(); }
};

DrawingParameters& parameters() {
    return VyWorkingDatabase()->content.get<DrawingParameters>();
}

bool startsReference(wchar_t character) {
    return std::iswalpha(character) || character == L'_';
}

bool continuesReference(wchar_t character) {
    return std::iswalnum(character) || character == L'_' || character == L'.';
}

} // namespace

VyParameter::VyParameter(int identifier, const CString& table, const CString& name, const CString& value)
    : m_identifier(identifier), m_table(table), m_name(name), m_value(value) {}

void VyParameter::copyFrom(const VyListElement* other) {
    if (const VyParameter* source = cast_c(other); source && source != this) {
        m_identifier = source->m_identifier;
        m_table = source->m_table;
        m_name = source->m_name;
        m_value = source->m_value;
    }
}

bool VyParameter::isEqualTo(const VyListElement* other) const {
    const VyParameter* parameter = cast_c(other);
    // Table, name and value do not count: two variables with the same code are equal even when
    // their values differ.
    return parameter && parameter->m_identifier == m_identifier;
}

CString VyParameter::getElementText(int column) const {
    switch (column) {
    case 0: return m_name;
    case 1: return m_value;
    case 2: return m_table;
    default: return {};
    }
}

void getParameterList(VyList& list) {
    for (VyParameter* variable : parameters().variables.all<VyParameter>())
        list.append(std::make_unique<VyListReference>(variable));
}

void setFromParameterList(const VyList& list) {
    // The list may refer to the drawing's own variables, as `getParameterList` hands them out, so the new set is
    // copied whole before the old one goes. A later variable with the code of an earlier one takes its place.
    std::vector<std::unique_ptr<VyParameter>> copies;
    std::unordered_map<int, size_t> placeOf;
    for (VyListElement* element : list.all<VyListElement>()) {
        const VyListReference* reference = VyListReference::cast_c(element);
        const VyParameter* source = VyParameter::cast_c(reference ? reference->getReference() : element);
        if (!source)
            continue;
        auto copy = std::make_unique<VyParameter>(source->getIdentifier(), source->getTableName(), source->getName(),
                                                  source->getValue());
        // The earlier copy is emptied, not removed, so the positions in `placeOf` stay right.
        // Codes 5, 7, 5 give an empty place, 7 and 5, and the drawing ends up with 7 before 5.
        if (const auto known = placeOf.find(source->getIdentifier()); known != placeOf.end())
            copies[known->second].reset();
        placeOf[source->getIdentifier()] = copies.size();
        copies.push_back(std::move(copy));
    }
    DrawingParameters& drawing = parameters();
    drawing.clear();
    for (auto& copy : copies) {
        if (!copy)
            continue;
        // Read before the copy is moved into the list, after which `copy` is empty.
        const int code = copy->getIdentifier();
        drawing.byCode[code] = drawing.variables.append(std::move(copy));
    }
}

VyParameter* getParameter(int identifier) {
    const DrawingParameters& drawing = parameters();
    const auto found = drawing.byCode.find(identifier);
    return found == drawing.byCode.end() ? nullptr : found->second;
}

int CheckDependantCRCs(const CString& expression, WBArray<int>& codes, WBArray<CString>& names) {
    int found = 0;
    // Repeats are looked for from here on, so codes that the caller already had in the array do
    // not keep a variable from being appended again.
    const int before = codes.length();
    const wchar_t* const text = expression.GetString();
    const int length = expression.GetLength();
    for (int start = 0; start < length;) {
        // A reference must not begin inside a longer run of characters. In "2Height" the "H"
        // follows a digit and each later letter follows another letter, so nothing is found.
        if (!startsReference(text[start]) || (start > 0 && continuesReference(text[start - 1]))) {
            ++start;
            continue;
        }
        int end = start + 1;
        while (end < length && continuesReference(text[end]))
            ++end;
        const int code = getCRC2(CString(text + start, end - start));
        start = end;
        const VyParameter* variable = getParameter(code);
        // Words that are no variable, such as function names, end here. In "Height*2+Height", with
        // Height a variable, the first mention is appended, the second is already listed, and the
        // answer is 1.
        if (!variable)
            continue;
        bool listed = false;
        for (int index = before; index < codes.length() && !listed; ++index)
            listed = codes[index] == code;
        if (listed)
            continue;
        codes.append(code);
        names.append(variable->getName());
        ++found;
    }
    return found;
}

} // namespace RizuriDA
