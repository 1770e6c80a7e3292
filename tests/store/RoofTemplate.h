#pragma once
// A template class of a module of the application, as the store sees it: made by class name, archived with its own
// schema, with record-table columns and a drawing record.

#include "platform/files/CArchive.h"
#include "templates/store/Vy_TemplateEntry.h"

class Vy_RoofTemplate : public Vy_TemplateEntry {
    DECLARE_SERIAL(Vy_RoofTemplate)

    Vy_RoofTemplate() { init(); }

    void init() override {
        slope = 15;
        panels = 4;
        cover = L"Trapez 35";
    }
    void Serialize(CArchive& archive) override {
        Vy_TemplateEntry::Serialize(archive);
        if (archive.IsStoring()) {
            archive << slope << panels << cover;
            return;
        }
        archive >> slope;
        // Schema 1 had no panels and schema 2 no cover.
        if (version >= 2)
            archive >> panels;
        if (version >= 3)
            archive >> cover;
    }
    using Vy_TemplateEntry::copyFrom;
    void copyFrom(const Vy_TemplateEntry* other) override {
        Vy_TemplateEntry::copyFrom(other);
        if (const auto* roof = dynamicDowncast<Vy_RoofTemplate>(const_cast<Vy_TemplateEntry*>(other))) {
            slope = roof->slope;
            panels = roof->panels;
            cover = roof->cover;
        }
    }
    bool dBaseEnable() override { return true; }
    bool dBaseSet() override {
        Vy_TemplateEntry::dBaseSet();
        addField(L"SLOPEANGLE", slope, 8, 2);
        addField(L"PANELS", panels, 3);
        addField(L"COVER", cover);
        return true;
    }
    bool dBaseOut() override {
        Vy_TemplateEntry::dBaseOut();
        setFieldData(0, slope);
        setFieldData(1, panels);
        setFieldData(2, cover);
        return true;
    }
    bool dBaseIn() override {
        Vy_TemplateEntry::dBaseIn();
        getFieldData(0, slope);
        getFieldData(1, panels);
        getFieldData(2, cover);
        return true;
    }
    bool dataRecordEnable(RizuriDA::Vy_DataRecord::RecordType& type) override {
        return type == RizuriDA::Vy_DataRecord::TemplateRecord;
    }
    bool sameValues(const Vy_RoofTemplate& other) const {
        return slope == other.slope && panels == other.panels && cover == other.cover;
    }

    double slope;
    int panels;
    CString cover;
};

/// Another class, whose pools a roof pool must not take.
class Vy_WallTemplate : public Vy_TemplateEntry {
    DECLARE_SERIAL(Vy_WallTemplate)
};
