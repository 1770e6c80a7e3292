/*
 * Measures how collecting filter values and updating the browser grow from 5,000 to 50,000
 * records. Synthetic records compute their fields from their number, so that runs of one size do
 * the same work. A run first collects the values of the records into the filter, then sets eight
 * conditions and lets the driver insert the records that pass. Checks between the timed steps make
 * sure that the work really took place.
 */
#include "base/VyDatabase.h"
#include "base/VyFieldEntry.h"
#include "base/VyTextEntry.h"
#include "bench/Benchmark.h"
#include "browser/VyBrowserDisplayDriver.h"
#include "filters/VyDatabaseFilter.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int FieldCount = 20;
constexpr int Groups = 50;

// The names are formatted once and then shared, which keeps formatting out of most of the timed
// calls. The index must lie in 0 to 19, as it is not checked.
const CString& fieldName(int field) {
    static const std::vector<CString> names = [] {
        std::vector<CString> all;
        for (int i = 0; i < FieldCount; ++i)
            all.push_back(CString::formatted(L"F%d", i));
        return all;
    }();
    return names[static_cast<size_t>(field)];
}

/// A record of twenty fields: texts, integers, lengths and codes, each with its own spread of values.
class BenchRecord : public VyTreeLeaf {
public:
    explicit BenchRecord(int number) : m_number(number) {}
    CString getName() const override { return CString::formatted(L"R%d", m_number); }
    void getFilterData(VyDatabaseFilter* filter) override {
        for (int field = 0; field < FieldCount; ++field) {
            // The modulus grows with the field, from 40 values at most for field 0 to 800 for
            // field 19. Record 14 has 42 % 40 = 2 in field 0, hence "V2".
            const int value = (m_number * (field + 3) + field) % (40 * (field + 1));
            // The bounds 8, 13 and 17 divide the fields by type. buildFilter uses the same bounds,
            // so change them in both places.
            if (field < 8)
                filter->addData(fieldName(field), CString::formatted(L"V%d", value));
            else if (field < 13)
                filter->addData(fieldName(field), value);
            else if (field < 17)
                filter->addData(fieldName(field), static_cast<double>(value) * 2.5);
            else
                filter->addData(fieldName(field), static_cast<unsigned>(value));
        }
    }
    // Spreads the records evenly over fifty folders: record 123 goes to G23.
    CString group() const { return CString::formatted(L"G%d", m_number % Groups); }

private:
    int m_number;
};

class BenchDriver : public VyBrowserDisplayDriver {
public:
    // Keeps a reference to the caller's list, which must outlive the driver.
    explicit BenchDriver(std::vector<std::unique_ptr<BenchRecord>>& records) : m_records(records) {}
    void createStandardDisplayData() override {
        for (const auto& record : m_records)
            if (checkFilter(record.get()))
                getDisplayData()->insert(new VyTextEntry(record->getName()), record->group());
    }
    void createUserDisplayData() override {}

private:
    std::vector<std::unique_ptr<BenchRecord>>& m_records;
};

/// Eight comparisons joined as a user would in the filter dialog.
void buildFilter(VyDatabaseFilter& filter) {
    struct Step {
        int field;
        const wchar_t* comparison;
        const wchar_t* value;
        // Joins this comparison to the following one; NoOperator marks the last.
        uint32_t next;
    };
    const Step steps[] = {
        {0, L"=", L"V1*", OperatorOr},   {1, L"=", L"V?2", OperatorAnd}, {8, L">", L"20", OperatorAnd},
        {13, L"<", L"900", OperatorOr},  {2, L"!=", L"V3", OperatorOr},  {9, L">=", L"4", OperatorAnd},
        {17, L"<", L"500", OperatorAnd}, {3, L"=", L"V*", NoOperator},
    };
    filter.resetFilter();
    for (const Step& step : steps) {
        // The sample value gives the entry the type that the records supply for this field. The
        // value to compare with is passed separately as text.
        VyFieldEntry field = step.field < 8    ? VyFieldEntry(fieldName(step.field), CString())
                             : step.field < 13 ? VyFieldEntry(fieldName(step.field), 0)
                             : step.field < 17 ? VyFieldEntry(fieldName(step.field), 0.0, true)
                                               : VyFieldEntry(fieldName(step.field), 0u, UnsignedNumber);
        // The order matters: the comparison is set before its condition is added, and the joining
        // operator follows it.
        filter.setOperator(CString(step.comparison));
        filter.addCondition(&field, step.value);
        if (step.next != NoOperator)
            filter.setOperator(step.next);
    }
}

// Linear growth gives about 10, so the limit of 20 leaves room for noise and a logarithmic factor
// but not for quadratic growth.
const Benchmark browserGrowth("browser.growth", 20, [](Sandbox&) {
    return growth(50'000, [](Stopwatch& stopwatch, int size) {
        std::vector<std::unique_ptr<BenchRecord>> records;
        for (int number = 0; number < size; ++number)
            records.push_back(std::make_unique<BenchRecord>(number));
        BenchDriver driver(records);
        VyDatabaseFilter* filter = driver.getMainDisplayFilter();

        stopwatch.time("collect", [&] {
            // Values are collected in selection mode with the cache active. Both are switched back
            // inside the timed step, so that closing the cache counts too.
            filter->selectData(FilterSelectionData);
            filter->activateFieldDataCacheForAdding();
            for (const auto& record : records)
                record->getFilterData(filter);
            filter->deactivateFieldDataCacheForAdding();
            filter->selectData(FilterRecordData);
        });
        int offered = 0;
        for (VyFieldEntry* field = filter->getFirstField(); field; field = VyFieldEntry::cast(field->getNextElement()))
            ++offered;
        require(offered == FieldCount, "every field is offered");
        // Field 0 is 3 * number % 40. As 3 and 40 share no factor, any 40 consecutive records take
        // all 40 values, and more leaves would mean duplicates.
        require(filter->getUsedData(L"F0")->getNumLeaves() == 40, "each value was collected once");

        buildFilter(*filter);
        const CString display = filter->getDisplay();
        // Counts the capital F of the field names. The comparison values contain none, so eight
        // comparisons give eight.
        require(std::count(display.begin(), display.end(), L'F') == 8, "the filter holds eight comparisons");
        VyBrowserDisplayTemplate& settings = driver.getDisplayTemplate();
        settings.mainFilterOn = true;
        settings.sortMode = SortIncreasing;
        settings.noEmptyFolder = true;
        stopwatch.time("update", [&] { driver.update(); });
        int shown = 0;
        for (VyTreeNode* node : driver.getDisplayData()->nodes().all<VyTreeNode>())
            shown += node->getNumLeaves();
        // Showing no record or all of them would mean that the filter did not select, and the time
        // would say little.
        require(shown > 0 && shown < size, "the filter lets some records through");
    });
});

} // namespace
