#pragma once
// Templates as the store moves them: one object of an archive, with its class name and schema.

#include "host/Nalu.h"
#include "platform/files/CArchive.h"
#include "templates/store/Vy_TemplateEntry.h"
#include "tests/support/HostTest.h"

#include <memory>
#include <string>

/// The bytes of the object as the store writes it.
std::string storedBytes(const Vy_TemplateEntry& entry);
/// Reads one object and fails the test unless it took every byte.
std::unique_ptr<Vy_TemplateEntry> loadAll(const std::string& bytes);

/// What a class writes behind its base part, the name and the description.
std::string ownBytes(const Vy_TemplateEntry& entry);

template <class Class>
std::unique_ptr<Class> loadAs(const std::string& bytes) {
    std::unique_ptr<Vy_TemplateEntry> entry = loadAll(bytes);
    auto* typed = dynamicDowncast<Class>(entry.get());
    if (!typed)
        return nullptr;
    entry.release();
    return std::unique_ptr<Class>(typed);
}

/// A stored object of `schema` whose own part, `ownZeros` bytes, is all zero: every number 0 and every text empty.
std::string zeroArchive(const char* className, unsigned schema, size_t ownZeros);

template <class Class>
std::unique_ptr<Class> roundTrip(const Class& entry) {
    return loadAs<Class>(storedBytes(entry));
}

/// Sets the working drawing's scale and dimension system.
void useDrawing(double scale, RizuriDA::Nalu::DimensionSystem system = RizuriDA::Nalu::Metric);
