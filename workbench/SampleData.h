#pragma once
// A little steel to look at: sections and materials, as the application's modules would hand them to the library.

#include "base/VyDatabase.h"

#include <memory>
#include <span>

struct SampleSection {
    const wchar_t* family;
    const wchar_t* name;
    double height; ///< mm
    double width;  ///< mm
    double weight; ///< kg/m
};

struct SampleMaterial {
    const wchar_t* name;
    double yieldStrength; ///< N/mm2
};

std::span<const SampleSection> sampleSections();
std::span<const SampleMaterial> sampleMaterials();
/// A record tree with a node for each family of sections and a leaf for each section, and one for the materials.
std::unique_ptr<VyDatabase> sampleDatabase();
