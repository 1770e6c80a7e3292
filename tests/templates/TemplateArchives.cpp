/*
 * Moves templates to archive bytes and back in memory, so that tests can compare, cut or patch
 * what a class stores. Whole objects go through the archive's object header, while a class's own
 * part comes from calling `Serialize` directly.
 */
#include "tests/templates/TemplateArchives.h"

#include "host/drawing/WorkingDrawing.h"

std::string storedBytes(const Vy_TemplateEntry& entry) {
    CMemFile file;
    CArchive archive(&file, CArchive::store);
    archive.WriteObject(&entry);
    // Closing flushes the archive's buffer; the file's bytes are complete only after it.
    archive.Close();
    return {file.bytes().begin(), file.bytes().end()};
}

std::unique_ptr<Vy_TemplateEntry> loadAll(const std::string& bytes) {
    CMemFile file(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    CArchive archive(&file, CArchive::load);
    auto entry = archive.readNewObject<Vy_TemplateEntry>();
    EXPECT_EQ(archive.bytesLeft(), 0u) << entry->GetRuntimeClass()->m_lpszClassName;
    return entry;
}

std::string ownBytes(const Vy_TemplateEntry& entry) {
    CMemFile file;
    CArchive archive(&file, CArchive::store);
    // Storing may change the entry, such as its folder texts, hence the cast.
    const_cast<Vy_TemplateEntry&>(entry).Serialize(archive);
    archive.Close();
    const std::string bytes(file.bytes().begin(), file.bytes().end());
    const std::string base = Bytes().text(entry.name.view()).text(entry.description.view()).str();
    EXPECT_EQ(bytes.substr(0, base.size()), base);
    return bytes.substr(base.size());
}

std::string zeroArchive(const char* className, unsigned schema, size_t ownZeros) {
    // An empty text of 8-bit characters is a single zero byte, so zeros are a sound value of every kind.
    return Bytes().newClass(className, schema).u8(0).u8(0).raw(std::string(ownZeros, '\0')).str();
}

void useDrawing(double scale, RizuriDA::Nalu::DimensionSystem system) {
    RizuriDA::VyWorkingDatabase()->scale = scale;
    RizuriDA::VyWorkingDatabase()->dimensionSystem = system;
}
