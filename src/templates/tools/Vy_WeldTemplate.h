#pragma once

#include "base/Export.h"
#include "templates/fields/SettingsTemplate.h"

/// The settings of welds. Nothing in it is scaled. The weld flag folder is stored as a token when it is the
/// configured one.
class VY_API Vy_WeldTemplate : public Vy_TemplateEntry {
    VY_SETTINGS_CLASS(Vy_WeldTemplate)

    enum : int { ListSize = 14 };

    Vy_WeldTemplate();
    ~Vy_WeldTemplate() override;

    void Serialize(CArchive& archive) override;
    void init() override;
    void resolveDefaults() override;
    void copyFrom(const Vy_TemplateEntry* other) override;
    void dissolveDefaults();

    CString Text1, WeldFlagFolder, Text2, Text3, Text4;
    double Value1{};
    int32_t Option1{}, Option2{}, Option3{}, Option4{}, Option5{}, Option6{};
    double Value2{};
    int32_t Option7{}, Option8{}, Option9{}, Option10{}, Option11{}, Option12{}, Option13{}, Option14{}, Option15{};
    double Value3{}, Value4{};
    CString Text5, Text6;
    int32_t Option16{};
    double Value5{}, Value6{}, Value7{}, Value8{};
    CString Text7;
    int32_t Option17{}, Option18{}, Option19{};
    double Value9{}, Value10{}, Value11{};
    CString Text8, Text9;
    int32_t Option20{}, Option21{};
    CString Text10, Text11;
    double Value12{}, Value13{}, Value14{};
    CString Text12, Text13;
    int32_t Option22{}, Option23{};
    CString Text14, Text15;
    int32_t Option24{}, Option25{};
    double Value15{}, Value16{};
    int32_t OptionList[ListSize]{};
    CString Text16;
};
