/*
 * Tests a template entry without any pool: comparing and sorting by name, copying through the
 * list's base class, the archive layout with its schema number, settings taken from the kernel's
 * record store, and the field columns that an entry declares on its transfers. Vy_RoofTemplate is
 * the concrete entry throughout, and OldRoofTemplate adds the two overrides that setFromOldData
 * needs to find and decode a record. The archive test compares bytes built by hand, so any change
 * of member order or type shows up there.
 */
#include "base/VyFieldEntry.h"
#include "host/services/KeyedRecords.h"
#include "templates/store/Vy_MenuTransfer.h"
#include "templates/store/Vy_TreeMenuTransfer.h"
#include "tests/store/RoofTemplate.h"
#include "tests/support/HostTest.h"

#include <cstring>

using TemplateEntry = HostTest;

namespace {

/// Keeps its settings in the kernel's old record store, as the application's oldest templates did.
class OldRoofTemplate : public Vy_RoofTemplate {
public:
    void getOldFile(CString& key, CString& oldFileName, unsigned& size) override {
        key = L"ROOF";
        oldFileName = L"roof.sts";
        // The size must match what getOldData copies out: one int32_t, so 4 bytes.
        size = sizeof(int32_t);
    }
    bool getOldData(const uint8_t* bytes) override {
        int32_t stored;
        // Copied rather than cast, because a byte buffer need not be aligned for an int32_t.
        std::memcpy(&stored, bytes, sizeof stored);
        panels = stored;
        return true;
    }
};

} // namespace

TEST_F(TemplateEntry, EqualsByNameWithCaseAndSortsWithout) {
    Vy_TemplateEntry fresh;
    EXPECT_EQ(fresh.version, 1u);
    EXPECT_TRUE(fresh.name.IsEmpty() && fresh.description.IsEmpty());
    EXPECT_FALSE(fresh.menuTransfer || fresh.treeTransfer);

    Vy_RoofTemplate steep, upper, other;
    steep.setName(L"Steep", L"45 degrees");
    steep.slope = 45;
    steep.version = 2;
    upper.setName(L"STEEP", L"");
    other.setName(L"Flat", L"");
    // Equality sees the case but the order does not, so "Steep" and "STEEP" are unequal while
    // neither is higher or lower. Code that sorts entries must not take "neither higher nor lower"
    // for "equal".
    EXPECT_FALSE(steep.isEqualTo(&upper));
    EXPECT_FALSE(steep.isEqualName(&upper));
    EXPECT_FALSE(steep.isHigherThan(static_cast<const RizuriDA::VyListElement*>(&upper)));
    EXPECT_FALSE(steep.isLowerThan(static_cast<const RizuriDA::VyListElement*>(&upper)));
    EXPECT_TRUE(steep.isHigherThan(static_cast<const RizuriDA::VyListElement*>(&other)));
    EXPECT_FALSE(steep.isEqualTo(static_cast<const Vy_TemplateEntry*>(nullptr)));

    // The type is the class, whatever the names: two roofs match, a roof and a plain entry do not,
    // and null matches nothing.
    EXPECT_TRUE(steep.isEqualType(&other));
    EXPECT_FALSE(steep.isEqualType(&fresh));
    EXPECT_FALSE(steep.isEqualType(nullptr));

    // Through the list's form, as the host list copies; the transfers stay.
    other.treeTransfer = reinterpret_cast<Vy_TreeMenuTransfer*>(&fresh);
    other.copyFrom(static_cast<const RizuriDA::VyListElement*>(&steep));
    EXPECT_EQ(other.name, L"Steep");
    EXPECT_EQ(other.description, L"45 degrees");
    EXPECT_EQ(other.version, 2u);
    EXPECT_EQ(other.slope, 45);
    EXPECT_EQ(other.treeTransfer, reinterpret_cast<Vy_TreeMenuTransfer*>(&fresh));
    fresh.copyFrom(static_cast<const RizuriDA::VyListElement*>(&steep));
    EXPECT_EQ(fresh.name, L"Steep");

    // Starts at another value than NoRecord, so the check shows that the call itself resets it.
    RizuriDA::Vy_DataRecord::RecordType type = RizuriDA::Vy_DataRecord::TemplateRecord;
    EXPECT_FALSE(fresh.dataRecordEnable(type));
    EXPECT_EQ(type, RizuriDA::Vy_DataRecord::NoRecord);
    EXPECT_TRUE(fresh.dBaseSet()) << "no transfer to declare on";
    EXPECT_FALSE(fresh.dBaseEnable());
}

TEST_F(TemplateEntry, VersionIsTheStoredSchema) {
    // A roof of schema 2: name, description, slope and panels; no cover.
    const Bytes stored = Bytes().newClass("Vy_RoofTemplate", 2).text(L"Shed").text(L"one side").f64(8.5).i32(6);
    CMemFile file(stored.vector());
    CArchive loading(&file, CArchive::load);
    const auto roof = loading.readNewObject<Vy_TemplateEntry>();
    const auto* read = dynamicDowncast<Vy_RoofTemplate>(roof.get());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->version, 2u);
    EXPECT_EQ(read->name, L"Shed");
    EXPECT_EQ(read->description, L"one side");
    EXPECT_EQ(read->panels, 6);
    // The stored bytes end after the panels, so this cover can only be the class's default.
    EXPECT_EQ(read->cover, L"Trapez 35");

    // Read directly, without an object header, the entry knows no schema and reads its whole layout.
    CMemFile direct;
    {
        CArchive storing(&direct, CArchive::store);
        roof->Serialize(storing);
        // Closing flushes the archive's buffer; before that the memory file may lack the last
        // bytes.
        storing.Close();
    }
    EXPECT_EQ(direct.bytes(), Bytes().text(L"Shed").text(L"one side").f64(8.5).i32(6).text(L"Trapez 35").vector());
    // Storing left the position at the end, where a load would find nothing.
    direct.Seek(0);
    Vy_RoofTemplate again;
    CArchive loadingDirectly(&direct, CArchive::load);
    again.Serialize(loadingDirectly);
    // This is -1 as an unsigned number, which an archive reports when no object header gave a
    // schema.
    EXPECT_EQ(again.version, 0xFFFFFFFFu);
    // The versions differ here, 2 against 0xFFFFFFFF, so sameValues compares the settings and
    // leaves the version out.
    EXPECT_TRUE(again.sameValues(*read));
}

TEST_F(TemplateEntry, OldRecordsComeFromTheKernelStore) {
    Vy_RoofTemplate plain;
    EXPECT_FALSE(plain.setFromOldData()) << "no old record";

    OldRoofTemplate old;
    EXPECT_FALSE(old.setFromOldData()) << "the kernel holds none";
    int32_t panels = 9;
    // Written under the key and with the size that getOldFile gives, which is what lets the next
    // call succeed.
    menu_items_io(L"ROOF", WriteMenuItems, sizeof panels, &panels);
    EXPECT_TRUE(old.setFromOldData());
    EXPECT_EQ(old.panels, 9);
}

TEST_F(TemplateEntry, ColumnsAreDeclaredOnEveryAttachedTransfer) {
    Vy_RoofTemplate roof;
    Vy_MenuTransfer flat(L"Roof", &roof);
    Vy_TreeMenuTransfer tree;
    roof.setTransfer(&flat);
    roof.setTransfer(&tree);
    roof.cover = L"  ab  ";
    ASSERT_TRUE(roof.dBaseSet());
    // Declaring again updates the five columns instead of adding more. COVER ends 4 wide for
    // "abcd"; had the six characters of "  ab  " all counted, it would have stayed at 6, because a
    // width only grows.
    roof.cover = L"abcd";
    roof.dBaseSet();
    for (const VyFieldEntry* first : {flat.getFirstField(), tree.getFirstField()}) {
        std::vector<std::tuple<CString, uint32_t, int, int>> columns;
        for (const RizuriDA::VyListElement* field = first; field; field = field->getNextElement()) {
            const auto* column = VyFieldEntry::cast_c(field);
            columns.emplace_back(column->getName(), column->type, column->width, column->decimals);
        }
        EXPECT_EQ(columns, (std::vector<std::tuple<CString, uint32_t, int, int>>{{L"VERSION", FieldInteger, 3, 0},
                                                                                 {L"NAME", FieldText, 0, 0},
                                                                                 {L"SLOPEANGLE", FieldDouble, 8, 2},
                                                                                 {L"PANELS", FieldInteger, 3, 0},
                                                                                 {L"COVER", FieldText, 4, 0}}));
    }
    // Field names match without regard to case, and a width never shrinks: PANELS goes from 3 to
    // 10 and stays there when 6 follows.
    flat.addField(L"panels", 0, 10);
    flat.addField(L"Panels", 0, 6);
    flat.addField(L"", 0, 6);
    // A yes/no field becomes a column on the tree transfer only, 1 wide; the flat transfer leaves
    // it out.
    flat.addField(L"FLAG", true);
    tree.addField(L"FLAG", true);
    EXPECT_EQ(flat.getField(L"PANELS")->width, 10);
    EXPECT_EQ(flat.getField(L"PANELS")->getName(), L"PANELS");
    EXPECT_FALSE(flat.getField(L"FLAG"));
    EXPECT_EQ(tree.getField(L"flag")->width, 1);
}
