/*
 * Checks the drawing database through its named dictionaries, the extended records in them and the
 * template entries of VyRevision. Objects are reached by id and opened for reading or writing, and
 * the tests pin down which openings exclude each other and which status a refused call answers.
 * Names are looked up without regard to case, and entries keep the order in which they were added.
 * An object must be closed again before it can be opened in a conflicting mode, so many checks sit
 * in blocks whose end closes it. The last test runs pseudo-random changes and compares each lookup
 * with a plain list kept beside the dictionary.
 */
#include "host/drawing/ExtendedRecords.h"
#include "host/drawing/VyCALDbDatabase.h"
#include "host/drawing/VyRevision.h"
#include "host/drawing/Vy_Dictionary.h"
#include "host/drawing/WorkingDrawing.h"
#include "tests/support/HostTest.h"

#include <memory>

using namespace RizuriDA;
using Drawing = HostTest;

namespace {

/// Appends a fresh record under `name` to the dictionary and closes it; answers its id.
VyCALDbObjectId appendRecord(const CString& dictionary, const CString& name) {
    // With true a missing dictionary is created; with false its opening answers eKeyNotFound.
    // Either way it still has to be upgraded before Append will change it.
    Vy_Dictionary styles(dictionary, true);
    EXPECT_EQ(styles.upgradeOpen(), VyCAL::eOk);
    auto record = std::make_unique<VyCALDbXrecord>();
    // A successful Append hands the record to the database but leaves it open for writing. Hence
    // the release of the unique_ptr, which would otherwise delete it, and the close by hand.
    EXPECT_EQ(styles.Append(name, record.get(), false), VyCAL::eOk);
    EXPECT_TRUE(record->isWriteEnabled());
    VyCALDbObject* const added = record.release();
    VyCALDbObject::close(added);
    styles.downgradeOpen();
    return added->objectId();
}

} // namespace

TEST_F(Drawing, ChangesNeedAnObjectOpenForWriting) {
    const VyCALDbObjectId id = appendRecord(L"Styles", L"M20");

    Vy_Dictionary styles(L"Styles", false);
    ASSERT_EQ(styles.openStatus(), VyCAL::eOk);
    auto refused = std::make_unique<VyCALDbXrecord>();
    EXPECT_EQ(styles.Append(L"M24", refused.get(), false), VyCAL::eNotOpenForWrite);
    EXPECT_EQ(styles.removeRecordByName(L"M20"), VyCAL::eNotOpenForWrite);
    // A refused Append takes nothing over: the record is still new and stays with its unique_ptr,
    // so it can be offered again below.
    EXPECT_TRUE(refused->isNewObject());

    VyCALDbXrecord* record = nullptr;
    {
        VyOpenObject reader(record, id, kForRead);
        ASSERT_EQ(reader.openStatus(), VyCAL::eOk);
        const resbuf entry{nullptr, 1, {}};
        EXPECT_EQ(record->setFromRbChain(&entry), VyCAL::eNotOpenForWrite);
        VyCALDbXrecord* writer = nullptr;
        // One reader is enough to keep a writer out, while a second reader is let in. With two
        // readers open, neither can be upgraded, as the last check in this block shows.
        EXPECT_EQ(VyOpenObject(writer, id, kForWrite).openStatus(), VyCAL::eWasOpenForRead);
        VyCALDbXrecord* second = nullptr;
        VyOpenObject secondReader(second, id, kForRead);
        EXPECT_EQ(record->upgradeOpen(), VyCAL::eWasOpenForRead);
    }
    EXPECT_FALSE(record->isOpen());
    VyCALDbDictionary* wrongClass = nullptr;
    EXPECT_EQ(VyOpenObject(wrongClass, id, kForRead).openStatus(), VyCAL::eWrongObjectType);
    EXPECT_EQ(VyOpenObject(record, VyCALDbObjectId(999), kForRead).openStatus(), VyCAL::eKeyNotFound);

    // A name that is taken stays with its object; an erased record is gone from the dictionary.
    styles.upgradeOpen();
    EXPECT_EQ(styles.Append(L"m20", refused.get(), false), VyCAL::eDuplicateKey);
    // Removing a record by name also erases the object, so its id answers eWasErased afterwards.
    // The remove of the inner dictionary, used in the last test, drops the entry and leaves the
    // object alive.
    EXPECT_EQ(styles.removeRecordByName(L"m20"), VyCAL::eOk);
    EXPECT_FALSE(styles.existRecord(L"M20"));
    EXPECT_EQ(styles.Records(), 0);
    EXPECT_EQ(VyOpenObject(record, id, kForRead).openStatus(), VyCAL::eWasErased);
}

TEST_F(Drawing, DictionariesKeepTheirRecordsInOrder) {
    const VyCALDbObjectId first = appendRecord(L"Vy_BoltRefDictionary", L"M16");
    const VyCALDbObjectId second = appendRecord(L"Vy_BoltRefDictionary", L"M12");
    appendRecord(L"Vy_WeldRefDictionary", L"Fillet");

    {
        const Vy_Dictionary bolts(L"Vy_BoltRefDictionary", false);
        EXPECT_EQ(bolts.Records(), 2);
        VyCALDbObjectId id;
        CString key;
        // Numbers start at 0 and follow the order of adding: M16 is 0 and M12 is 1, where sorting
        // by name would swap them. With two records, 2 is past the end.
        ASSERT_EQ(bolts.getRecordByNumber(1, id, key), VyCAL::eOk);
        EXPECT_EQ(id, second);
        EXPECT_EQ(key, L"M12");
        EXPECT_EQ(bolts.getRecordByNumber(2, id, key), VyCAL::eKeyNotFound);
        ASSERT_EQ(bolts.getRecordByName(L"m16", id), VyCAL::eOk);
        EXPECT_EQ(id, first);
    }
    EXPECT_EQ(Vy_Dictionary(L"Unknown", false).openStatus(), VyCAL::eKeyNotFound);

    // The root holds the dictionaries by name, and its iterator walks them.
    VyCALDbDictionary* root = nullptr;
    ASSERT_EQ(VyCALDbDatabase::getNamedObjectsDictionary(VyWorkingDatabase(1), root, kForRead), VyCAL::eOk);
    const std::unique_ptr<VyCALDbDictionaryIterator> entries(root->newIterator());
    std::vector<CString> names;
    for (; !entries->done(); entries->next()) {
        VyCALDbObject* object = nullptr;
        ASSERT_EQ(entries->getObject(object, kForRead), VyCAL::eOk);
        EXPECT_TRUE(dynamicDowncast<VyCALDbDictionary>(object));
        // getObject opens the entry it returns, so it is closed before the walk goes on.
        object->close();
        names.push_back(entries->name());
    }
    root->close();
    // The failed opening of Unknown with false has left no dictionary behind.
    EXPECT_EQ(names, (std::vector<CString>{L"Vy_BoltRefDictionary", L"Vy_WeldRefDictionary"}));

    newDrawing();
    EXPECT_EQ(Vy_Dictionary(L"Vy_BoltRefDictionary", false).openStatus(), VyCAL::eKeyNotFound);
}

TEST_F(Drawing, ExtendedRecordsComeBackAsWritten) {
    // The list is made of pairs of group code and value and ends at a code of 0. The value's type
    // follows the code: 70 an int, 1 a string, 90 a long, 140 a real. The second list is hung on
    // the last entry, so one release frees all five.
    resbuf* chain = vyCAL_buildList(70, 2, 1, L"Träger", 90, -70000, 140, 2.5, 0);
    get_last_buffer(chain)->rbnext = vyCAL_buildList(1, L"", 0);
    ASSERT_EQ(xrecord_write(L"Settings", chain), 1);
    ASSERT_EQ(xrecord_write(L"Module", L"Settings", chain), 1);
    vyCAL_relRb(chain);
    EXPECT_EQ(vyCAL_buildList(70, 1, 12345, 0), nullptr) << "unknown group code";

    // Each read builds a chain of its own, which the caller has to release.
    for (resbuf* read : {xrecord_read(L"settings"), xrecord_read(L"Module", L"SETTINGS")}) {
        ASSERT_TRUE(read);
        const resbuf* entry = read;
        EXPECT_EQ(entry->restype, 70);
        EXPECT_EQ(entry->resval.rint, 2);
        EXPECT_STREQ((entry = entry->rbnext)->resval.rstring, L"Träger");
        EXPECT_EQ((entry = entry->rbnext)->resval.rlong, -70000);
        EXPECT_EQ((entry = entry->rbnext)->resval.rreal, 2.5);
        EXPECT_STREQ((entry = entry->rbnext)->resval.rstring, L"");
        EXPECT_EQ(entry->rbnext, nullptr);
        vyCAL_relRb(read);
    }
    // Writing under a taken name replaces the whole record: of the five entries before, none is
    // left behind the new one.
    resbuf* replacement = vyCAL_buildList(90, 7, 0);
    EXPECT_EQ(xrecord_write(L"Settings", replacement), 1);
    resbuf* read = xrecord_read(L"Settings");
    EXPECT_EQ(read->resval.rlong, 7);
    EXPECT_EQ(read->rbnext, nullptr);
    vyCAL_relRb(read);
    vyCAL_relRb(replacement);

    EXPECT_EQ(xrecord_read(L"Missing"), nullptr);
    EXPECT_EQ(xrecord_read(L"Module", L"Missing"), nullptr);
    EXPECT_EQ(xrecord_read(L"Missing", L"Settings"), nullptr);
    EXPECT_EQ(xrecord_write(L"Module", nullptr), 0) << "a dictionary is no extended record";
}

TEST_F(Drawing, TemplateEntriesAreFoundByKindAndRecord) {
    Vy_DataRecord record(Vy_DataRecord::TemplateRecord);
    record.setInt16(0, 1);
    record.setString(2, L"Default/Roof");
    // Setting string 2 makes the strings 0 and 1 as well, as empty ones. Reading number 1
    // therefore succeeds and overwrites the x.
    EXPECT_EQ(record.stringCount(), 3);
    CString text = L"x";
    EXPECT_TRUE(record.getString(1, text));
    EXPECT_EQ(text, L"");
    // A failed read does not leave the 5 in place but sets the number to 0.
    int16_t number = 5;
    EXPECT_FALSE(record.getInt16(4, number));
    EXPECT_EQ(number, 0);
    EXPECT_FALSE(record.setRawBytes("", 0));
    const uint8_t bytes[] = {1, 2, 3};
    EXPECT_TRUE(record.setRawBytes(bytes, sizeof bytes));

    uint64_t roof = 0, wall = 0, other = 0, again = 0;
    // An entry is found by its kind together with the content of the record, and the last argument
    // allows a missing one to be created. Changing string 2 to Default/Wall thus leads to a new
    // entry, while the same record under PANELS finds the one under Panels.
    ASSERT_EQ(VyRevision::getTemplateDataEntryId(roof, record, L"Panels", true), VyCAL::eOk);
    record.setString(2, L"Default/Wall");
    EXPECT_EQ(VyRevision::getTemplateDataEntryId(wall, record, L"Panels", false), VyCAL::eKeyNotFound);
    ASSERT_EQ(VyRevision::getTemplateDataEntryId(wall, record, L"Panels", true), VyCAL::eOk);
    ASSERT_EQ(VyRevision::getTemplateDataEntryId(other, record, L"Bolts", true), VyCAL::eOk);
    ASSERT_EQ(VyRevision::getTemplateDataEntryId(again, record, L"PANELS", true), VyCAL::eOk);
    EXPECT_EQ(again, wall);

    WBArray<uint64_t> ids;
    VyRevision::getTemplatesFromFile(L"panels", ids);
    EXPECT_EQ(ids, (WBArray<uint64_t>{roof, wall}));

    VyDbTemplateDataEntry* entry = nullptr;
    ASSERT_EQ(VyRevision::getTemplateDataEntryFromId(roof, entry, kForRead), VyCAL::eOk);
    Vy_DataRecord stored;
    CString kind;
    entry->getTemplateData(stored, kind);
    EXPECT_EQ(entry->setTemplateData(record, kind), VyCAL::eNotOpenForWrite);
    entry->close();
    EXPECT_TRUE(stored.getString(2, text));
    EXPECT_EQ(text, L"Default/Roof");
    EXPECT_EQ(kind, L"Panels");

    EXPECT_EQ(VyRevision::removeEntry(VyRevision::TemplateDataEntry, roof), VyCAL::eOk);
    EXPECT_EQ(VyRevision::removeEntry(static_cast<VyRevision::EntryType>(3), wall), VyCAL::eNotApplicable);
    // The array still holds roof and wall from the earlier call; it is refilled, not added to.
    VyRevision::getTemplatesFromFile(L"Panels", ids);
    EXPECT_EQ(ids, (WBArray<uint64_t>{wall}));
    EXPECT_EQ(VyRevision::getTemplateDataEntryFromId(roof, entry, kForRead), VyCAL::eWasErased);
}

TEST_F(Drawing, DictionaryLookupsAnswerAsAWalkOfTheEntriesAfterEveryChange) {
    // The entries as they were added, and what a walk of them answers.
    struct Entry {
        CString name;
        VyCALDbObjectId id;
    };
    std::vector<Entry> entries;
    std::vector<VyCALDbObjectId> objects;
    // Opening an erased object fails and leaves the pointer null, which is the test for being
    // alive here.
    const auto isLive = [](VyCALDbObjectId id) {
        VyCALDbObject* object = nullptr;
        const VyOpenObject<VyCALDbObject> open(object, id, kForRead);
        return object != nullptr;
    };
    // Two live entries can bear one name: an object is erased, its name is given to another, then
    // the first is brought back. The earlier entry wins. The pointer returned points into the
    // vector and is stale once an entry is added or removed.
    const auto walkedName = [&](const CString& name) -> const Entry* {
        for (const Entry& entry : entries) {
            if (entry.name.CompareNoCase(name) == 0 && isLive(entry.id))
                return &entry;
        }
        return nullptr;
    };
    const auto check = [&](int step) {
        const Vy_Dictionary dictionary(L"Vy_Walked", true);
        std::vector<const Entry*> live;
        for (const Entry& entry : entries) {
            if (isLive(entry.id))
                live.push_back(&entry);
        }
        // An ASSERT in a lambda leaves only the lambda, so the main loop asks HasFatalFailure
        // after each call.
        ASSERT_EQ(dictionary.Records(), static_cast<int>(live.size())) << step;
        // Runs one number past the end, where the call must fail, leave the key alone and give a
        // null id.
        for (int number = 0; number <= static_cast<int>(live.size()); ++number) {
            VyCALDbObjectId id;
            CString key = L"unchanged";
            const bool inside = number < static_cast<int>(live.size());
            EXPECT_EQ(dictionary.getRecordByNumber(number, id, key), inside ? VyCAL::eOk : VyCAL::eKeyNotFound);
            EXPECT_EQ(key, inside ? live[number]->name : CString(L"unchanged")) << step << " at " << number;
            EXPECT_EQ(id, inside ? live[number]->id : VyCALDbObjectId()) << step << " at " << number;
        }
        for (int n = 0; n < 12; ++n) {
            const CString name = CString::formatted(n % 2 ? L"Style %d" : L"STYLE %d", n / 2);
            const Entry* walked = walkedName(name);
            VyCALDbObjectId id;
            EXPECT_EQ(dictionary.getRecordByName(name, id), walked ? VyCAL::eOk : VyCAL::eKeyNotFound) << step;
            EXPECT_EQ(id, walked ? walked->id : VyCALDbObjectId()) << step << " " << name;
            EXPECT_EQ(dictionary.existRecord(name), walked != nullptr) << step << " " << name;
        }
        // An object may have several names, of which the first in order counts. One that is
        // erased, or whose entries are all gone, has none.
        for (const VyCALDbObjectId object : objects) {
            const auto first = std::ranges::find_if(entries, [&](const Entry& e) { return e.id == object; });
            CString name;
            const bool named = first != entries.end() && isLive(object);
            EXPECT_EQ(dictionary.dictionary()->nameAt(object, name), named ? VyCAL::eOk : VyCAL::eKeyNotFound);
            EXPECT_EQ(name, named ? first->name : CString()) << step;
        }
    };
    // The fixed seed repeats the same sequence of numbers in each run. The product wraps at 32
    // bits, and the shift drops the low bits, which vary least in such a generator.
    uint32_t random = 12345;
    const auto next = [&](uint32_t below) {
        random = random * 1103515245 + 12345;
        return (random >> 8) % below;
    };
    for (int step = 0; step < 400; ++step) {
        Vy_Dictionary dictionary(L"Vy_Walked", true);
        ASSERT_EQ(dictionary.upgradeOpen(), VyCAL::eOk);
        const CString name = CString::formatted(next(2) ? L"Style %d" : L"style %d", next(6));
        switch (next(5)) {
        case 0:
        case 1: { // a new object, or one under a second name; Append replaces the name's live entry
            const bool replace = next(2);
            const Entry* old = walkedName(name);
            // One time in three an object made earlier is used again, which can give it a second
            // name. If it is erased, the opening leaves a null pointer and the step changes
            // nothing.
            if (!objects.empty() && next(3) == 0) {
                const VyCALDbObjectId id = objects[next(static_cast<uint32_t>(objects.size()))];
                VyCALDbObject* object = nullptr;
                const VyOpenObject<VyCALDbObject> open(object, id, kForRead);
                if (object && (replace || !old) && dictionary.Append(name, object, replace) == VyCAL::eOk) {
                    if (old)
                        std::erase_if(entries, [&](const Entry& e) { return &e == old; });
                    entries.push_back({name, id});
                }
                break;
            }
            auto record = std::make_unique<VyCALDbXrecord>();
            // When the name is taken and may not be replaced, Append fails, the list stays as it
            // is and the unique_ptr deletes the record.
            if (dictionary.Append(name, record.get(), replace) == VyCAL::eOk) {
                VyCALDbObject* const added = record.release();
                if (old) {
                    // The object that held the name is erased, its entry goes.
                    std::erase_if(entries, [&](const Entry& e) { return &e == old; });
                }
                entries.push_back({name, added->objectId()});
                objects.push_back(added->objectId());
                VyCALDbObject::close(added);
            }
            break;
        }
        case 2: // the first live entry of the name goes; its object stays
            if (const Entry* old = walkedName(name)) {
                ASSERT_EQ(dictionary.dictionary()->remove(name), VyCAL::eOk);
                std::erase_if(entries, [&](const Entry& e) { return &e == old; });
            } else {
                EXPECT_EQ(dictionary.dictionary()->remove(name), VyCAL::eKeyNotFound);
            }
            break;
        // The cases 3 and 4. The last argument of the opening admits erased objects. The list of
        // entries is not touched, since an entry comes and goes with the state of its object.
        default: // an object erased or brought back
            if (!objects.empty()) {
                VyCALDbObject* object = nullptr;
                const VyOpenObject<VyCALDbObject> open(object, objects[next(static_cast<uint32_t>(objects.size()))],
                                                       kForWrite, true);
                ASSERT_TRUE(object);
                object->erase(!object->isErased());
            }
        }
        // Gives up the write mode, as check opens the same dictionary a second time for reading.
        dictionary.downgradeOpen();
        check(step);
        if (HasFatalFailure())
            return;
    }
}
