#pragma once

#include "base/Export.h"
#include "host/list/VyList.h"
#include "platform/core/CObject.h"

#include <cstdint>
#include <memory>

class VyDatabaseFilter;

/// What every kind of condition overrides: its evaluation, its display, its copy, its equality and its archive.
#define VY_CONDITION_OPERATIONS()                                                                                      \
    bool getResult() override;                                                                                         \
    CString getDisplay() override;                                                                                     \
    using VyCondition::copyFrom;                                                                                       \
    using VyCondition::isEqualTo;                                                                                      \
    void copyFrom(const VyCondition* source) override;                                                                 \
    bool isEqualTo(const VyCondition* other) override;                                                                 \
    void Serialize(CArchive& archive) override;

/// How a logical condition joins its children.
enum VyLogicalOperator : uint32_t { NoOperator = 0, OperatorAnd = 1, OperatorOr = 2, OperatorNot = 3 };

/// One node of a filter's condition tree. A condition reads the record only through its filter (the control), which
/// it does not own; a condition without a control finds no field. No two conditions count as equal.
class VY_API VyCondition : public CObject, public RizuriDA::VyListElement {
    DECLARE_SERIAL(VyCondition)
    VY_ELEMENT_CLASS(VyCondition)

    VyCondition();
    explicit VyCondition(VyDatabaseFilter* control);
    ~VyCondition() override;

    virtual void setControl(VyDatabaseFilter* control);
    /// Whether the control's current record passes; false in the base.
    virtual bool getResult();
    /// The condition as the filter dialog shows it; empty in the base.
    virtual CString getDisplay();
    /// Version and control; a subclass adds its fields when the source is of its own class.
    virtual void copyFrom(const VyCondition* source);
    virtual bool isEqualTo(const VyCondition* other);

    /// The base stores nothing; loading takes the object's stored schema as the version.
    void Serialize(CArchive& archive) override;

    void copyFrom(const RizuriDA::VyListElement* other) override;
    bool isEqualTo(const RizuriDA::VyListElement* other) const override;

    VyDatabaseFilter* getControl() const { return m_control; }
    uint32_t getVersion() const { return m_version; }

protected:
    VyDatabaseFilter* m_control = nullptr;
    uint32_t m_version = 1;
};

/// AND, OR or NOT over its children, which it owns.
class VY_API VyLogicalCondition : public VyCondition {
    DECLARE_SERIAL(VyLogicalCondition)
    VY_ELEMENT_CLASS(VyLogicalCondition)

    VyLogicalCondition();
    VyLogicalCondition(VyDatabaseFilter* control, uint32_t logicalOperator);
    /// Takes ownership of both; either may be null.
    VyLogicalCondition(VyDatabaseFilter* control, VyCondition* first, uint32_t logicalOperator, VyCondition* second);
    ~VyLogicalCondition() override;

    /// Sets the control here and in the whole subtree.
    void setControl(VyDatabaseFilter* control) override;
    /// Every child is evaluated, without a short cut: a record's own test may count on being asked.
    bool getResult() override;
    CString getDisplay() override;
    using VyCondition::copyFrom;
    using VyCondition::isEqualTo;
    /// A deep copy; the copies keep the source's control until `setControl`.
    void copyFrom(const VyCondition* source) override;
    bool isEqualTo(const VyCondition* other) override;
    /// Loading replaces the children. A child must be a new condition: null entries are skipped, and a reference to
    /// an object read before raises the archive exception, so the tree can hold no cycle.
    void Serialize(CArchive& archive) override;

    /// Takes ownership. Null, this node and a node that holds this one would make no tree: they are not added, and
    /// the caller keeps them.
    void add(VyCondition* condition);
    /// Whether `condition` stands anywhere below this node.
    bool holds(const VyCondition* condition) const;
    /// Unlinks without deleting.
    void remove(VyCondition* condition);
    VyCondition* getFirstCondition() const;
    int getCount() const { return m_conditions.getElements(); }
    uint32_t getOperator() const { return m_operator; }

private:
    RizuriDA::VyList m_conditions;
    uint32_t m_operator = NoOperator;
};

/// Compares a field's text, with wildcards, or as a position number.
class VY_API VyStringCondition : public VyCondition {
    DECLARE_SERIAL(VyStringCondition)
    VY_ELEMENT_CLASS(VyStringCondition)

    VyStringCondition();
    VyStringCondition(VyDatabaseFilter* control, const CString& field, const CString& comparison, const CString& value);

    VY_CONDITION_OPERATIONS()

    const CString& getField() const { return m_field; }
    const CString& getValue() const { return m_value; }
    const CString& getComparison() const { return m_comparison; }

private:
    CString m_field;
    CString m_value;
    CString m_comparison;
};

/// Compares a signed integer field.
class VY_API VyNumberCondition : public VyCondition {
    DECLARE_SERIAL(VyNumberCondition)
    VY_ELEMENT_CLASS(VyNumberCondition)

    VyNumberCondition();
    VyNumberCondition(VyDatabaseFilter* control, const CString& field, const CString& comparison, int value);

    VY_CONDITION_OPERATIONS()

    int getValue() const { return m_value; }

private:
    CString m_field;
    int32_t m_value = 0;
    CString m_comparison;
};

/// Compares an unsigned code field. The extra number travels with the condition and means nothing to it.
class VY_API VyCodeCondition : public VyCondition {
    DECLARE_SERIAL(VyCodeCondition)
    VY_ELEMENT_CLASS(VyCodeCondition)

    VyCodeCondition();
    VyCodeCondition(VyDatabaseFilter* control, const CString& field, const CString& comparison, unsigned code,
                    int extra);

    VY_CONDITION_OPERATIONS()

    int getExtra() const { return m_extra; }

private:
    CString m_field;
    uint32_t m_code = 0;
    CString m_comparison;
    int32_t m_extra = 0;
};

/// Compares a floating field within the drawing's tolerance; a converted value is a length in drawing units.
class VY_API VyValueCondition : public VyCondition {
    DECLARE_SERIAL(VyValueCondition)
    VY_ELEMENT_CLASS(VyValueCondition)

    VyValueCondition();
    VyValueCondition(VyDatabaseFilter* control, const CString& field, const CString& comparison, double value,
                     bool converted);

    VY_CONDITION_OPERATIONS()

    double getValue() const { return m_value; }
    bool isConverted() const { return m_converted; }

private:
    CString m_field;
    double m_value = 0;
    CString m_comparison;
    bool m_converted = true;
};

/// A deep copy of the same classes as `source`, with the source's control; null for null.
VY_API std::unique_ptr<VyCondition> copyCondition(const VyCondition* source);
