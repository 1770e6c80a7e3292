/*
 * Keeps fixed tables of steel sections and materials, gives them out as spans over static data,
 * and builds a new record tree from them at each call of sampleDatabase.
 */
#include "workbench/SampleData.h"

#include "base/VyTextEntry.h"
#include "base/VyTreeNode.h"

namespace {

constexpr SampleSection Sections[] = {
    {L"IPE", L"IPE 200", 200, 100, 22.4}, {L"IPE", L"IPE 240", 240, 120, 30.7}, {L"IPE", L"IPE 300", 300, 150, 42.2},
    {L"HEA", L"HEA 160", 152, 160, 30.4}, {L"HEA", L"HEA 200", 190, 200, 42.3}, {L"HEA", L"HEA 260", 250, 260, 68.2},
    {L"HEB", L"HEB 200", 200, 200, 61.3}, {L"HEB", L"HEB 300", 300, 300, 117},  {L"UPN", L"UPN 160", 160, 65, 18.8},
};

constexpr SampleMaterial Materials[] = {{L"S235", 235}, {L"S275", 275}, {L"S355", 355}, {L"S460", 460}};

// The leaf is given up only when insertLeaf reports success; after a refusal the unique_ptr still
// owns it and deletes it.
void addLeaf(VyDatabase& database, const wchar_t* text, const wchar_t* node) {
    auto leaf = std::make_unique<VyTextEntry>(text);
    if (database.insertLeaf(leaf.get(), node))
        leaf.release();
}

} // namespace

std::span<const SampleSection> sampleSections() {
    return Sections;
}

std::span<const SampleMaterial> sampleMaterials() {
    return Materials;
}

std::unique_ptr<VyDatabase> sampleDatabase() {
    auto database = std::make_unique<VyDatabase>();
    database->setName(L"Steel", L"Sample sections and materials");
    // The family is inserted again for each of its sections, three times for IPE, ahead of the
    // leaf that names it as its node.
    for (const SampleSection& section : Sections) {
        database->insertNode(section.family);
        addLeaf(*database, section.name, section.family);
    }
    database->insertNode(L"Materials");
    for (const SampleMaterial& material : Materials)
        addLeaf(*database, material.name, L"Materials");
    return database;
}
