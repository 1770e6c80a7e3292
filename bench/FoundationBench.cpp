/*
 * Measures the list's sort against std::stable_sort, and how storing and loading objects through
 * an archive grows with their number. Both benchmarks use Weight, a small object that can be
 * linked into a list and serialized. The numbers come from a fixed seed, so runs work on the same
 * data.
 */
#include "bench/Benchmark.h"
#include "host/list/VyList.h"
#include "platform/files/CArchive.h"

#include <random>

using namespace RizuriDA;

namespace {

constexpr int Count = 200'000;

class Weight : public CObject, public VyListElement {
    DECLARE_SERIAL(Weight)

    explicit Weight(unsigned grams = 0) : grams(grams) {}
    // The same call serves storing and loading, so the two cannot get out of step.
    void Serialize(CArchive& archive) override { archive.exchange(grams); }
    // The cast is unchecked: a list sorted with this may hold nothing but Weight objects.
    bool isHigherThan(const VyListElement* other) const override {
        return grams > static_cast<const Weight*>(other)->grams;
    }

    unsigned grams;
};
IMPLEMENT_SERIAL(Weight, CObject, 1)

bool comesFirst(const VyListElement* a, const VyListElement* b) {
    // Turns "higher" round into "earlier": 3 comes before 5 because 5 is higher. Equal weights
    // give false both ways, as the standard sorts demand.
    return b->isHigherThan(a);
}

std::vector<Weight> randomWeights(int count) {
    std::mt19937 random(1);
    std::vector<Weight> weights(count);
    for (Weight& weight : weights)
        weight.grams = random();
    return weights;
}

const Benchmark listSort("list.sort", 2, [](Sandbox&) {
    std::vector<Weight> weights = randomWeights(Count);
    return compare(
        [&](Stopwatch& stopwatch) {
            VyList list;
            for (Weight& weight : weights)
                list.insertAfter(&weight, nullptr);
            stopwatch.time([&] { list.sortIncreasing(); });
            require(list.getElements() == Count && std::ranges::is_sorted(list.all(), comesFirst), "it is sorted");
            // The elements belong to the vector, so the list must let go of them without deleting
            // them.
            list.clear(false);
        },
        [&](Stopwatch& stopwatch) {
            // Filled anew in each run, so the sort does not start from pointers that are already
            // in order.
            std::vector<VyListElement*> pointers;
            for (Weight& weight : weights)
                pointers.push_back(&weight);
            stopwatch.time([&] { std::stable_sort(pointers.begin(), pointers.end(), comesFirst); });
        });
});

const Benchmark archiveObjects("archive.objects.growth", 20, [](Sandbox&) {
    return growth(Count, [](Stopwatch& stopwatch, int count) {
        const std::vector<Weight> weights = randomWeights(count);
        std::vector<std::unique_ptr<Weight>> loaded(count);
        CMemFile file;
        stopwatch.time("store", [&] {
            // The archive ends with this lambda, so what it still buffers reaches the file before
            // the file is rewound.
            CArchive archive(&file, CArchive::store);
            for (const Weight& weight : weights)
                archive.WriteObject(&weight);
        });
        file.Seek(0);
        stopwatch.time("load", [&] {
            CArchive archive(&file, CArchive::load);
            for (auto& weight : loaded)
                weight = archive.readNewObject<Weight>();
        });
        // Objects are read in the order they were stored, so a slip along the way would show in
        // the last one.
        require(loaded.back()->grams == weights.back().grams, "the last object came back");
    });
});

} // namespace
