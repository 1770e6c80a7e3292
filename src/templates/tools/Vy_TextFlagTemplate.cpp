#include "templates/tools/Vy_TextFlagTemplate.h"

using RizuriDA::Vy_TextFlagData;

VY_IMPLEMENT_SETTINGS(Vy_TextFlagTemplate, 5)

namespace {

// The least that one stored line takes: an empty text of 8-bit characters and a number.
constexpr size_t SmallestEntry = 1 + 4;

} // namespace

Vy_TextFlagTemplate::Vy_TextFlagTemplate() {
    init();
}

Vy_TextFlagTemplate::~Vy_TextFlagTemplate() = default;

void Vy_TextFlagTemplate::init() {
    Style.init();
    DataList.clear(true);
    Value1 = 1;
    Option1 = Option2 = Option3 = Option4 = 0;
}

void Vy_TextFlagTemplate::copyFrom(const Vy_TemplateEntry* other) {
    if (!other)
        return;
    Vy_TemplateEntry::copyFrom(other);
    const Vy_TextFlagTemplate* source = cast_c(other);
    // Copying onto itself would empty the very list that it copies.
    if (!source || source == this)
        return;
    Style.copyFrom(source->Style);
    DataList.clear(true);
    for (const Vy_TextFlagData* data : source->DataList.all<Vy_TextFlagData>()) {
        auto copy = std::make_unique<Vy_TextFlagData>();
        copy->copyFrom(data);
        DataList.append(std::move(copy));
    }
    SettingsAccess::copy(*this, *source);
}

void Vy_TextFlagTemplate::Serialize(CArchive& archive) {
    Vy_TemplateEntry::Serialize(archive);
    if (archive.IsStoring()) {
        if (DataList.getElements() > MaxEntries)
            throw CArchiveException(CArchiveException::badCount);
        Style.writeToTemplate(archive);
        archive << static_cast<int16_t>(DataList.getElements());
        for (const Vy_TextFlagData* data : DataList.all<Vy_TextFlagData>())
            data->writeToTemplate(archive);
    } else {
        const int schema = static_cast<int>(version);
        Style.readFromTemplate(archive, schema);
        DataList.clear(true);
        const auto count = archive.read<int16_t>();
        archive.checkCount(std::max<int16_t>(count, 0), SmallestEntry);
        for (int i = 0; i < count; ++i) {
            auto data = std::make_unique<Vy_TextFlagData>();
            data->readFromTemplate(archive, schema);
            DataList.append(std::move(data));
        }
    }
    SettingsAccess::archive(*this, archive);
}

void Vy_TextFlagTemplate::describe(SettingsFields& f) {
    f.plain(Value1, Option1, Option2, Option3, Option4);
}
