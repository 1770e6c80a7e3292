/*
 * Tests a store of four growing arrays, for strings, integers, reals and flags, and the two places
 * it is kept in: a record in the drawing and a last-used settings file. The first constructor text
 * names the record and the second the file. Both forms put the counts before the values, and
 * reading replaces what the store held. Records and files are also written by hand, to show how
 * damaged counts are met.
 */
#include "host/drawing/ExtendedRecords.h"
#include "host/drawing/WorkingDrawing.h"
#include "templates/store/Vy_GlobalDataStorage.h"
#include "tests/support/HostTest.h"

using namespace RizuriDA;
using GlobalData = HostTest;

namespace {

// Turns the chain into pairs of group code and number that can be compared as a whole. The code
// decides which member of the value union is valid to read. Texts come out as 0, so a comparison
// shows that a text is there but not what it says.
std::vector<std::pair<int, double>> chainOf(const resbuf* chain) {
    std::vector<std::pair<int, double>> entries;
    for (; chain; chain = chain->rbnext) {
        const GroupValue value = groupValueOf(chain->restype);
        entries.emplace_back(chain->restype, value == GroupValue::Short  ? chain->resval.rint
                                             : value == GroupValue::Long ? chain->resval.rlong
                                             : value == GroupValue::Real ? chain->resval.rreal
                                                                         : 0);
    }
    return entries;
}

} // namespace

TEST_F(GlobalData, ArraysGrowAndShrinkByIndex) {
    Vy_GlobalDataStorage store;
    // Setting index 5 in an empty array makes six entries, the five before it being 0.
    EXPECT_EQ(store.setAt(5, 7), VyCAL::eOk);
    EXPECT_EQ(store.intCount(), 6);
    int value = -1;
    EXPECT_EQ(store.getAt(0, value), VyCAL::eOk);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(store.getAt(6, value), VyCAL::eNotApplicable);
    // A failed getAt leaves the caller's variable alone; this 0 is still the one read from index
    // 0.
    EXPECT_EQ(value, 0);
    store.append(8);
    EXPECT_EQ(store.getAt(6, value), VyCAL::eOk);
    EXPECT_EQ(value, 8);
    EXPECT_EQ(store.setAt(-1, 1), VyCAL::eNotApplicable);
    EXPECT_EQ(store.setAt(Vy_GlobalDataStorage::MaxValues, 1), VyCAL::eNotApplicable);

    store.append(L"only");
    EXPECT_EQ(store.deleteStringAt(1), VyCAL::eNotApplicable);
    EXPECT_EQ(store.deleteStringAt(0), VyCAL::eOk);
    EXPECT_EQ(store.stringCount(), 0);
    // An index past the end gives an empty text rather than a null pointer.
    EXPECT_STREQ(store.getStringAt(0), L"");
    EXPECT_EQ(store.deleteIntAt(0), VyCAL::eOk);
    // Deleting index 0 moves the rest down by one, so the 7 set at index 5 is now at 4.
    EXPECT_EQ(store.getAt(4, value), VyCAL::eOk);
    EXPECT_EQ(value, 7);

    Vy_GlobalDataStorage copy(store);
    store.init();
    EXPECT_EQ(copy.intCount(), 6);
    EXPECT_EQ(store.intCount(), 0);
}

TEST_F(GlobalData, TheDrawingRecordCountsItsValues) {
    Vy_GlobalDataStorage store(L"VY_SETTINGS", L"");
    store.append(L"first");
    store.append(L"second");
    store.append(-4);
    store.append(true);
    ASSERT_EQ(store.writeToDwg(), VyCAL::eOk);
    resbuf* chain = xrecord_read(L"VY_SETTINGS");
    // The four leading counts are strings 2, integers 1, reals 0 and flags 1; the values follow in
    // that same order. Code 70 serves for both counts and flags, so position tells them apart.
    EXPECT_EQ(chainOf(chain), (std::vector<std::pair<int, double>>{
                                  {70, 2}, {70, 1}, {70, 0}, {70, 1}, {1, 0}, {1, 0}, {90, -4}, {70, 1}}));
    vyCAL_relRb(chain);

    Vy_GlobalDataStorage read(L"VY_SETTINGS", L"");
    // This leftover real has to be gone after the read, as the record counts none.
    read.append(99.0);
    ASSERT_EQ(read.readFromDwg(), VyCAL::eOk);
    CString text;
    read.getAt(1, text);
    EXPECT_EQ(text, L"second");
    EXPECT_EQ(read.doubleCount(), 0);
    bool flag = false;
    EXPECT_EQ(read.getAt(0, flag), VyCAL::eOk);
    EXPECT_TRUE(flag);
    EXPECT_EQ(Vy_GlobalDataStorage(L"MISSING", L"").readFromDwg(), VyCAL::eNotApplicable);
    EXPECT_EQ(Vy_GlobalDataStorage().writeToDwg(), VyCAL::eNotApplicable);

    // A count that cannot be, and a chain that ends before its counts do.
    resbuf* bad = vyCAL_buildList(70, -5, 70, 0, 70, 0, 70, 0, 0);
    xrecord_write(L"BAD", bad);
    vyCAL_relRb(bad);
    Vy_GlobalDataStorage refused(L"BAD", L"");
    EXPECT_EQ(refused.readFromDwg(), VyCAL::eNotApplicable);
    // The counts promise 30000 integers, but only two entries follow. The array grows with the
    // entries met, the 5 and the stray text, and not to the promised size.
    resbuf* shortChain = vyCAL_buildList(70, 0, 70, 30000, 70, 0, 70, 0, 90, 5, 1, L"stray", 0);
    xrecord_write(L"SHORT", shortChain);
    vyCAL_relRb(shortChain);
    Vy_GlobalDataStorage cut(L"SHORT", L"");
    ASSERT_EQ(cut.readFromDwg(), VyCAL::eOk);
    EXPECT_EQ(cut.intCount(), 2) << "a stray entry leaves a gap";

    // In a dictionary, a record without counts is read by its group codes.
    resbuf* free = vyCAL_buildList(1, L"a", 280, 3, 140, 1.5, 70, 2, 90, 7, 0);
    ASSERT_EQ(xrecord_write(L"Module", L"FREE", free), 1);
    vyCAL_relRb(free);
    Vy_GlobalDataStorage loose(L"FREE", L"");
    ASSERT_EQ(loose.readFromDictInDwg(L"Module"), VyCAL::eOk);
    EXPECT_EQ(loose.stringCount(), 1);
    EXPECT_EQ(loose.intCount(), 3);
    EXPECT_EQ(loose.doubleCount(), 1);
    EXPECT_EQ(loose.boolCount(), 0);
    ASSERT_EQ(store.writeToDictInDwg(L"Module"), VyCAL::eOk);
    Vy_GlobalDataStorage counted(L"VY_SETTINGS", L"");
    ASSERT_EQ(counted.readFromDictInDwg(L"Module"), VyCAL::eOk);
    EXPECT_EQ(counted.stringCount(), 2);
}

TEST_F(GlobalData, TheTemplateFileScalesItsReals) {
    VyWorkingDatabase()->scale = 10;
    Vy_GlobalDataStorage store(L"", L"Settings");
    store.append(25.0);
    store.append(L"x");
    store.append(false);
    ASSERT_EQ(store.writeToFile(), VyCAL::eOk);
    const std::string bytes = readBytes(sandbox.path(L"WB_TEMPLATESLASTUSED\\Settings.sve"));
    // The real is divided by the drawing's scale on writing, 25 / 10 = 2.5, and multiplied by it
    // on reading, which gives 25 again.
    EXPECT_EQ(bytes, Bytes()
                         .newClass("Vy_GlobalDataStorageTemplate", 1)
                         .text(L"")
                         .text(L"")
                         .u32(1)
                         .u32(0)
                         .u32(1)
                         .u32(1)
                         .text(L"x")
                         .f64(2.5)
                         .u32(0)
                         .str());
    Vy_GlobalDataStorage read(L"", L"Settings");
    ASSERT_EQ(read.readFromFile(), VyCAL::eOk);
    double value = 0;
    read.getAt(0, value);
    EXPECT_EQ(value, 25.0);

    // Counts beyond what the arrays can hold are refused, and the defaults are taken.
    writeBytes(sandbox.path(L"WB_TEMPLATESLASTUSED\\Settings.sve"),
               Bytes().newClass("Vy_GlobalDataStorageTemplate", 1).text(L"").text(L"").u32(40000).str());
    // The status is eOk even for a refused file, so it does not tell a caller of the damage; the
    // message box does. The 25 read before is gone as well.
    EXPECT_EQ(read.readFromFile(), VyCAL::eOk);
    EXPECT_EQ(read.doubleCount(), 0);
    ASSERT_EQ(user.boxes.size(), 1u);
    EXPECT_EQ(Vy_GlobalDataStorage().readFromFile(), VyCAL::eNotApplicable);
}
