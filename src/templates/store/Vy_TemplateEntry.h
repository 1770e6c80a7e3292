#pragma once

#include "base/Export.h"
#include "host/drawing/Vy_DataRecord.h"
#include "host/list/VyListElement.h"
#include "platform/core/CObject.h"

#include <cstdint>

class Vy_MenuTransfer;
class Vy_TreeMenuTransfer;

/// The base of every settings template: one named, versioned record of settings. The stores create templates by
/// class name and drive them only through these virtual operations.
///
/// Equality is by name with case; the host list orders templates by name without regard to case.
class VY_API Vy_TemplateEntry : public CObject, public RizuriDA::VyListElement {
    DECLARE_SERIAL(Vy_TemplateEntry)
    VY_ELEMENT_CLASS(Vy_TemplateEntry)

    Vy_TemplateEntry();
    ~Vy_TemplateEntry() override;

    /// The name and the description. On loading, `version` takes the stored schema of the object, or NoSchema when
    /// the entry is read directly rather than as an object.
    void Serialize(CArchive& archive) override;

    /// Sets the class's defaults.
    virtual void init();
    /// Puts the configured folders in place of the default-path token.
    virtual void resolveDefaults();
    /// Version, name and description; not the transfers. A subclass calls this first. Null changes nothing.
    virtual void copyFrom(const Vy_TemplateEntry* other);
    virtual bool isEqualTo(const Vy_TemplateEntry* other) const;
    virtual void convertToImperial();
    virtual void convertToMetric();
    /// Declares the record-table columns VERSION and NAME on the attached transfers; a subclass then adds its own.
    virtual bool dBaseSet();
    /// Stores VERSION and NAME into the record being written.
    virtual bool dBaseOut();
    /// Reads VERSION and NAME from the current record.
    virtual bool dBaseIn();
    /// Whether the class has a record-table form at all.
    virtual bool dBaseEnable();
    virtual bool dataRecordOut(RizuriDA::Vy_DataRecord& record);
    virtual bool dataRecordIn(const RizuriDA::Vy_DataRecord& record);
    /// Whether the class keeps drawing records of this type; the base sets the type to NoRecord and answers false.
    virtual bool dataRecordEnable(RizuriDA::Vy_DataRecord::RecordType& type);
    /// Converts a record of the application's old fixed-size store.
    virtual bool getOldData(const uint8_t* bytes);
    /// The key, old file name and size of such a record; empty and 0 in the base.
    virtual void getOldFile(CString& key, CString& oldFileName, unsigned& size);

    using CObject::Serialize;
    // The host list's forms, which do nothing with an element of another class.
    void copyFrom(const RizuriDA::VyListElement* other) override;
    bool isEqualTo(const RizuriDA::VyListElement* other) const override;
    bool isHigherThan(const RizuriDA::VyListElement* other) const override;
    bool isLowerThan(const RizuriDA::VyListElement* other) const override;

    void setName(const CString& newName, const CString& newDescription);
    void setTransfer(Vy_MenuTransfer* transfer) { menuTransfer = transfer; }
    void setTransfer(Vy_TreeMenuTransfer* transfer) { treeTransfer = transfer; }
    bool isEqualName(const Vy_TemplateEntry* other) const;
    /// Both are of the same concrete class.
    bool isEqualType(const Vy_TemplateEntry* other) const;
    /// Reads the entry from the old record store of the kernel library.
    bool setFromOldData();

    CString name;
    CString description;
    Vy_MenuTransfer* menuTransfer = nullptr;     ///< Not owned.
    Vy_TreeMenuTransfer* treeTransfer = nullptr; ///< Not owned.
    uint32_t version = 1;

protected:
    // Declare a column on every attached transfer. A text column is as wide as the trimmed text; the values of the
    // other forms are not used.
    void addField(const CString& fieldName, const CString& text);
    void addField(const CString& fieldName, int value, int width);
    void addField(const CString& fieldName, double value, int width, int decimals);
    // The subclass's own column i is column i + 3 of the record, behind PATH, VERSION and NAME.
    bool getFieldData(int i, int& value) const;
    bool getFieldData(int i, double& value) const;
    bool getFieldData(int i, CString& value) const;
    void setFieldData(int i, int value);
    void setFieldData(int i, double value);
    void setFieldData(int i, const CString& value);
};

/// The columns that come before a template's own: PATH, VERSION, NAME.
enum TemplateColumn : int { PathColumn = 0, VersionColumn = 1, NameColumn = 2, FirstOwnColumn = 3 };
