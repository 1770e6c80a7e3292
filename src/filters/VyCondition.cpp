/*
 * Evaluates, displays, copies and stores the condition tree that decides whether a record passes a
 * filter. A leaf fetches its field through the control, reduces the comparison to equal, less and
 * greater, and leaves the verdict to one shared function that knows the comparison texts; a
 * logical node combines what its children answer. Copying goes through the runtime class, so a
 * tree can be duplicated without knowing its node classes. The control is not archived: a loaded
 * tree needs `setControl` before its leaves can find a field.
 */
#include "filters/VyCondition.h"

#include "filters/VyDatabaseFilter.h"
#include "host/drawing/WorkingDrawing.h"
#include "host/services/NumberTexts.h"
#include "host/services/TextMatching.h"
#include "host/services/Texts.h"
#include "platform/files/CArchive.h"

#include <cmath>
#include <memory>
#include <vector>

using namespace RizuriDA;

// The runtime class made here is what `copyCondition` uses to create a node, which is why each
// class keeps a default constructor. `VERSIONABLE_SCHEMA` leaves it to `Serialize` to ask for the
// stored schema.
IMPLEMENT_SERIAL(VyCondition, CObject, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(VyLogicalCondition, VyCondition, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(VyStringCondition, VyCondition, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(VyNumberCondition, VyCondition, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(VyCodeCondition, VyCondition, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(VyValueCondition, VyCondition, VERSIONABLE_SCHEMA | 1)

namespace {

/// Applies one of the six comparison texts to a record value that is `equal`, `less` or `greater` than the
/// condition's. Values that are not numbers are none of the three, so only "!=" holds for them. Any other text
/// compares false.
bool compares(const CString& comparison, bool equal, bool less, bool greater) {
    if (comparison == L"=")
        return equal;
    if (comparison == L"!=")
        return !equal;
    // `equal` outranks the order. A value within the tolerance can be equal and less at once, and
    // then "<" must fail while "<=" holds.
    if (comparison == L"<")
        return !equal && less;
    if (comparison == L">")
        return !equal && greater;
    if (comparison == L"<=")
        return equal || less;
    if (comparison == L">=")
        return equal || greater;
    return false;
}

/// A field the record lacks satisfies only "!=".
bool missingField(const CString& comparison) {
    return comparison == L"!=";
}

// Casts only after the runtime class agrees, so a `copyFrom` may pass on whatever source it was
// given. Null or another class gives null; an object derived from `Class` is accepted.
template <class Class>
const Class* sameClass(const VyCondition* source) {
    return source && source->IsKindOf(RUNTIME_CLASS(Class)) ? static_cast<const Class*>(source) : nullptr;
}

} // namespace

// VyCondition.

VyCondition::VyCondition() = default;
VyCondition::VyCondition(VyDatabaseFilter* control) : m_control(control) {}
VyCondition::~VyCondition() = default;

void VyCondition::setControl(VyDatabaseFilter* control) {
    m_control = control;
}

bool VyCondition::getResult() {
    return false;
}

CString VyCondition::getDisplay() {
    return {};
}

void VyCondition::copyFrom(const VyCondition* source) {
    if (!source)
        return;
    m_version = source->m_version;
    m_control = source->m_control;
}

bool VyCondition::isEqualTo(const VyCondition*) {
    return false;
}

// Subclasses call this before they handle their own fields. If the archive has no schema for the
// object, the version already held stays.
void VyCondition::Serialize(CArchive& archive) {
    if (archive.IsLoading()) {
        const UINT schema = archive.GetObjectSchema();
        if (schema != CArchive::NoSchema)
            m_version = schema;
    }
}

// Entry through the list's interface. The inner call picks the overload for conditions, which is
// virtual, so the subclass's fields are copied too. An element that the cast rejects contributes
// only its list part.
void VyCondition::copyFrom(const VyListElement* other) {
    VyListElement::copyFrom(other);
    if (const VyCondition* condition = cast_c(other))
        copyFrom(condition);
}

bool VyCondition::isEqualTo(const VyListElement* other) const {
    const VyCondition* condition = cast_c(other);
    // The cast is needed because the overload for conditions is not const; the overrides in this
    // file change nothing.
    return condition && const_cast<VyCondition*>(this)->isEqualTo(condition);
}

std::unique_ptr<VyCondition> copyCondition(const VyCondition* source) {
    if (!source)
        return nullptr;
    // The new object is empty and gets its content from the virtual `copyFrom` below. For a
    // logical node that call comes back here for each child, which makes the copy deep.
    std::unique_ptr<CObject> made(source->GetRuntimeClass()->CreateObject());
    auto* condition = dynamic_cast<VyCondition*>(made.get());
    if (!condition)
        return nullptr;
    // `made` keeps ownership until the cast has succeeded, so an object that is no condition is
    // still deleted. Releasing earlier would leak it, and not releasing would delete the copy
    // twice.
    made.release();
    std::unique_ptr<VyCondition> copy(condition);
    copy->copyFrom(source);
    return copy;
}

// VyLogicalCondition.

VyLogicalCondition::VyLogicalCondition() = default;

VyLogicalCondition::VyLogicalCondition(VyDatabaseFilter* control, uint32_t logicalOperator)
    : VyCondition(control), m_operator(logicalOperator) {}

VyLogicalCondition::VyLogicalCondition(VyDatabaseFilter* control, VyCondition* first, uint32_t logicalOperator,
                                       VyCondition* second)
    : VyCondition(control), m_operator(logicalOperator) {
    // `add` ignores null, so a node may start with a single child, as the filter's
    // `setFullBrackets` creates it.
    add(first);
    add(second);
}

VyLogicalCondition::~VyLogicalCondition() = default;

void VyLogicalCondition::setControl(VyDatabaseFilter* control) {
    VyCondition::setControl(control);
    for (VyCondition* child : m_conditions.all<VyCondition>())
        child->setControl(control);
}

bool VyLogicalCondition::getResult() {
    // An empty node is false under every operator. Without this test an empty AND would leave
    // `all` true, and NOT would have no child to ask.
    if (m_conditions.getElements() == 0)
        return false;
    // NOT looks at its first child alone; further children are neither asked nor shown. It also
    // turns the answer for a missing field round: with no field A in the record, "A=5" is false
    // and its NOT is true.
    if (m_operator == OperatorNot)
        return !getFirstCondition()->getResult();
    bool all = true;
    bool any = false;
    for (VyCondition* child : m_conditions.all<VyCondition>()) {
        // Asked in a statement of its own: written inside the `&&` below, the call would be
        // skipped as soon as `all` is false.
        const bool result = child->getResult();
        all = all && result;
        any = any || result;
    }
    if (m_operator == OperatorAnd)
        return all;
    if (m_operator == OperatorOr)
        return any;
    // A node whose operator is none of the three, `NoOperator` included, lets no record pass,
    // whatever its children answered.
    return false;
}

CString VyLogicalCondition::getDisplay() {
    if (m_operator == OperatorNot) {
        VyCondition* first = getFirstCondition();
        const CString inner = first ? first->getDisplay() : CString();
        return inner.IsEmpty() ? CString() : L"!(" + inner + L")";
    }
    // Children "A=1" and "B>2" under AND give "(A=1) AND (B>2)", and a single child gives "(A=1)".
    // With an unknown operator the bracketed parts stand side by side.
    const wchar_t* joiner = m_operator == OperatorAnd ? L" AND " : m_operator == OperatorOr ? L" OR " : L"";
    CString display;
    for (VyCondition* child : m_conditions.all<VyCondition>()) {
        const CString part = child->getDisplay();
        // Skipped before the joiner is added, so an empty child leaves no leading or doubled
        // joiner.
        if (part.IsEmpty())
            continue;
        if (!display.IsEmpty())
            display += joiner;
        display += L"(" + part + L")";
    }
    return display;
}

void VyLogicalCondition::copyFrom(const VyCondition* source) {
    VyCondition::copyFrom(source);
    const auto* logical = sameClass<VyLogicalCondition>(source);
    // A source of another class has given its version and control by now; operator and children
    // stay as they are.
    if (!logical || logical == this)
        return;
    // The copies are made before the children go, since the source may be one of them or stand below one.
    std::vector<std::unique_ptr<VyCondition>> copies;
    for (const VyCondition* child : logical->m_conditions.all<VyCondition>()) {
        if (std::unique_ptr<VyCondition> copy = copyCondition(child))
            copies.push_back(std::move(copy));
    }
    // Must be read before `clear`: if the source is a descendant of this node, clearing deletes it
    // and `logical` may no longer be used.
    m_operator = logical->m_operator;
    m_conditions.clear(true);
    for (std::unique_ptr<VyCondition>& copy : copies)
        m_conditions.append(std::move(copy));
}

bool VyLogicalCondition::isEqualTo(const VyCondition*) {
    return false;
}

void VyLogicalCondition::Serialize(CArchive& archive) {
    VyCondition::Serialize(archive);
    if (archive.IsStoring()) {
        // Stored layout: operator, number of children, then the children as objects. Loading reads
        // the same two 32-bit values in this order.
        archive << m_operator << static_cast<uint32_t>(m_conditions.getElements());
        for (const VyCondition* child : m_conditions.all<VyCondition>())
            archive.WriteObject(child);
        return;
    }
    m_conditions.clear(true);
    const auto logicalOperator = archive.read<uint32_t>();
    const auto count = archive.read<uint32_t>();
    // Each child takes at least a class reference.
    archive.checkCount(count, sizeof(uint16_t));
    for (uint32_t i = 0; i < count; ++i) {
        // Because null entries are skipped, the node can end up with fewer children than the
        // stored count.
        if (std::unique_ptr<VyCondition> child = archive.readNewObjectOrNull<VyCondition>())
            m_conditions.append(std::move(child));
    }
    // Assigned last: if a read above throws, the node still has its former operator, with the
    // children read so far.
    m_operator = logicalOperator;
}

bool VyLogicalCondition::holds(const VyCondition* condition) const {
    for (const VyCondition* child : m_conditions.all<VyCondition>()) {
        // Searches depth first and compares addresses, not contents. The node on which the search
        // starts does not count as held.
        const auto* logical = VyLogicalCondition::cast_c(child);
        if (child == condition || (logical && logical->holds(condition)))
            return true;
    }
    return false;
}

void VyLogicalCondition::add(VyCondition* condition) {
    const auto* logical = VyLogicalCondition::cast_c(condition);
    // The search runs down from the candidate: if A holds B, `B.add(A)` finds B below A and stops
    // here.
    if (!condition || condition == this || (logical && logical->holds(this)))
        return;
    m_conditions.append(std::unique_ptr<VyCondition>(condition));
}

void VyLogicalCondition::remove(VyCondition* condition) {
    // Only a direct child is unlinked; a condition deeper in the tree is left alone. The caller
    // owns the node afterwards, which `VyDatabaseFilter::addCondition` uses to move a child under
    // a new node.
    if (condition && m_conditions.hasElement(condition))
        m_conditions.remove(condition);
}

VyCondition* VyLogicalCondition::getFirstCondition() const {
    return VyCondition::cast(m_conditions.getFirstElement());
}

// VyStringCondition.

VyStringCondition::VyStringCondition() = default;

VyStringCondition::VyStringCondition(VyDatabaseFilter* control, const CString& field, const CString& comparison,
                                     const CString& value)
    : VyCondition(control), m_field(field), m_value(value), m_comparison(comparison) {}

bool VyStringCondition::getResult() {
    CString recordText;
    if (!m_control || !m_control->getCompareText(m_field, recordText))
        return missingField(m_comparison);
    int order = 0;
    // Applies to each field whose name contains this text, not just to a field with exactly this
    // name.
    if (m_field.Find(L"POSNUMBER") >= 0) {
        CString value = m_value;
        value.Trim();
        const CString mark = resourceFileDllString(TextId::PositionNumberMark);
        // Cuts the record's text up to and including the mark. If the mark were "Pos", "Pos 12"
        // would give position 0, `Mid(3)` would leave " 12" and the trim "12". An empty mark
        // counts as not found, and the condition's own value is only trimmed.
        const int at = mark.IsEmpty() ? -1 : recordText.Find(mark);
        if (at >= 0)
            recordText = recordText.Mid(at + mark.GetLength());
        recordText.Trim();
        // Equality goes through the wildcard comparison, so the value may be a pattern; the four
        // ordering comparisons need the order of position numbers instead.
        order = m_comparison == L"=" || m_comparison == L"!=" ? stringWildCmpNoCase(value, recordText)
                                                              : comparePosnum(value, recordText);
    } else {
        order = stringWildCmpNoCase(m_value, recordText);
    }
    // The comparison orders the condition's value against the record's; the record's against the value is wanted.
    const int32_t r = -static_cast<int32_t>(order);
    // With value "B" and record text "A", `order` is positive and `r` negative: the record is
    // less, and "<" holds.
    return compares(m_comparison, r == 0, (r < 0), (r > 0));
}

CString VyStringCondition::getDisplay() {
    return m_field + m_comparison + m_value;
}

void VyStringCondition::copyFrom(const VyCondition* source) {
    VyCondition::copyFrom(source);
    if (const auto* other = sameClass<VyStringCondition>(source)) {
        m_field = other->m_field;
        m_value = other->m_value;
        m_comparison = other->m_comparison;
    }
}

bool VyStringCondition::isEqualTo(const VyCondition*) {
    return false;
}

void VyStringCondition::Serialize(CArchive& archive) {
    VyCondition::Serialize(archive);
    // One call serves storing and loading, so the order of the arguments is the stored layout;
    // changing it would misread existing archives.
    archive.exchange(m_field, m_value, m_comparison);
}

// VyNumberCondition.

VyNumberCondition::VyNumberCondition() = default;

VyNumberCondition::VyNumberCondition(VyDatabaseFilter* control, const CString& field, const CString& comparison,
                                     int value)
    : VyCondition(control), m_field(field), m_value(value), m_comparison(comparison) {}

bool VyNumberCondition::getResult() {
    int value = 0;
    // The return value says only that the record has the field. A field of another type is still
    // found, and its integer member is what gets compared.
    if (!m_control || !m_control->getData(m_field, value))
        return missingField(m_comparison);
    return compares(m_comparison, value == m_value, (value < m_value), (value > m_value));
}

CString VyNumberCondition::getDisplay() {
    return m_field + m_comparison + CString::formatted(L"%d", m_value);
}

void VyNumberCondition::copyFrom(const VyCondition* source) {
    VyCondition::copyFrom(source);
    if (const auto* other = sameClass<VyNumberCondition>(source)) {
        m_field = other->m_field;
        m_value = other->m_value;
        m_comparison = other->m_comparison;
    }
}

bool VyNumberCondition::isEqualTo(const VyCondition*) {
    return false;
}

void VyNumberCondition::Serialize(CArchive& archive) {
    VyCondition::Serialize(archive);
    archive.exchange(m_field, m_value, m_comparison);
}

// VyCodeCondition.

VyCodeCondition::VyCodeCondition() = default;

VyCodeCondition::VyCodeCondition(VyDatabaseFilter* control, const CString& field, const CString& comparison,
                                 unsigned code, int extra)
    : VyCondition(control), m_field(field), m_code(code), m_comparison(comparison), m_extra(extra) {}

bool VyCodeCondition::getResult() {
    unsigned value = 0;
    if (!m_control || !m_control->getData(m_field, value))
        return missingField(m_comparison);
    return compares(m_comparison, value == m_code, (value < m_code), (value > m_code));
}

CString VyCodeCondition::getDisplay() {
    // Printed unsigned, so that a code above 2147483647 does not show as negative.
    return m_field + m_comparison + CString::formatted(L"%u", m_code);
}

void VyCodeCondition::copyFrom(const VyCondition* source) {
    VyCondition::copyFrom(source);
    if (const auto* other = sameClass<VyCodeCondition>(source)) {
        m_field = other->m_field;
        m_code = other->m_code;
        m_comparison = other->m_comparison;
        m_extra = other->m_extra;
    }
}

bool VyCodeCondition::isEqualTo(const VyCondition*) {
    return false;
}

void VyCodeCondition::Serialize(CArchive& archive) {
    VyCondition::Serialize(archive);
    archive.exchange(m_field, m_code, m_comparison, m_extra);
}

// VyValueCondition.

VyValueCondition::VyValueCondition() = default;

VyValueCondition::VyValueCondition(VyDatabaseFilter* control, const CString& field, const CString& comparison,
                                   double value, bool converted)
    : VyCondition(control), m_field(field), m_value(value), m_comparison(comparison), m_converted(converted) {}

bool VyValueCondition::getResult() {
    double value = 0;
    if (!m_control || !m_control->getData(m_field, value))
        return missingField(m_comparison);
    // The limit itself still counts as equal. With a tolerance of 0.001, value 100 and record
    // 100.0005 differ by 0.0005: "=" and ">=" hold, ">" does not, although `value > m_value` is
    // true.
    const bool equal = std::fabs(m_value - value) <= getDimensionTol(0.001);
    return compares(m_comparison, equal, (value < m_value), (value > m_value));
}

CString VyValueCondition::getDisplay() {
    CString number;
    // Mirrors the reading in `VyDatabaseFilter::addCondition`: a length comes from `vy_atof`, a
    // plain number from `vy_atof_unconv`, and each goes back to text by its counterpart.
    if (m_converted)
        vy_ftoa(m_value, number, FullAccuracy);
    else
        vy_ftoa_unconv(m_value, number, FullAccuracy);
    return m_field + m_comparison + number;
}

void VyValueCondition::copyFrom(const VyCondition* source) {
    VyCondition::copyFrom(source);
    if (const auto* other = sameClass<VyValueCondition>(source)) {
        m_field = other->m_field;
        m_value = other->m_value;
        m_comparison = other->m_comparison;
        m_converted = other->m_converted;
    }
}

bool VyValueCondition::isEqualTo(const VyCondition*) {
    return false;
}

void VyValueCondition::Serialize(CArchive& archive) {
    VyCondition::Serialize(archive);
    if (archive.IsStoring()) {
        // The flag is stored as a 32-bit 0 or 1, hence the two written-out branches; loading takes
        // every nonzero number as true.
        archive << m_field << m_value << m_comparison << static_cast<uint32_t>(m_converted ? 1 : 0);
        return;
    }
    archive >> m_field >> m_value >> m_comparison;
    m_converted = archive.read<uint32_t>() != 0;
}
