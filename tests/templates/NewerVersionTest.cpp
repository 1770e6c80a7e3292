// Pools that a newer version of the program wrote, on a drive that an older one shares.

#include "host/services/Texts.h"
#include "platform/core/Encoding.h"
#include "templates/store/Vy_MenuTemplate.h"
#include "templates/store/Vy_MenuTransfer.h"
#include "templates/store/Vy_TreeMenuTemplate.h"
#include "templates/store/Vy_TreeMenuTransfer.h"
#include "templates/store/Vy_TreeTemplateEntry.h"
#include "tests/templates/TemplateArchives.h"

#include <algorithm>
#include <functional>
#include <random>

namespace {

// A name's position is the seed of its filler bytes, so inserting or reordering rows changes the
// bytes the classes behind them are tested with. The names also become test names, which may hold
// letters, digits and underscores.
const char* const TemplateClasses[] = {
    "Vy_EndplateTemplate",
    "Vy_HaunchTemplate",
    "Vy_DirectWeldedTemplate",
    "Vy_LascheTemplate",
    "Vy_SchearplateTemplate",
    "Vy_WebangleTemplate",
    "Vy_CopeTemplate",
    "Vy_BasePlateTemplate",
    "Vy_AnalysisTemplate",
    "Vy_PurlinTemplate",
    "Vy_RipsTemplate",
    "Vy_WeldTemplate",
    "Vy_TextFlagTemplate",
    "Vy_UnwindTemplate",
    "VyUserDimensioningTemplate",
    "Vy_PartComparerTemplate",
    "Vy_NcDataTemplate",
    "VyDetailWizardSettings",
    "VyDetEngineTemplate",
    "VyRevisionCenterTemplate",
    "VyInsertWizardSettings",
    "VyInsertWizardMainSettings",
    "VyInsertWizardBatchSettings",
};

// Goes by the runtime class registry, so the name must belong to a class that can be created
// dynamically. The result is a plain pointer without an owner.
Vy_TemplateEntry* createByName(const char* className) {
    return static_cast<Vy_TemplateEntry*>(CRuntimeClass::FromName(className)->CreateObject());
}

/// A pool of one class as this version writes it, and the bytes of its first template inside it.
struct StoredPool {
    std::string bytes;
    // Stored by itself, with its class header, and searched for in the pool to find where the
    // template lies.
    std::string first;
};

/// The pool with the first template's schema raised by one and `filler` after its data, as a newer version that
/// appended fields to the class would write it.
std::string written(const StoredPool& pool, std::string_view filler) {
    // The search works because the template is the first of its class in the pool: an archive
    // writes the full class header once, and later objects of that class refer back to it, so
    // their bytes would differ from a template stored alone.
    const size_t start = pool.bytes.find(pool.first);
    EXPECT_NE(start, std::string::npos);
    // A new class's header: its tag, its schema, the length of its name and the name.
    const size_t schemaAt = start + 2;
    // The schema is stored low byte first: 05 01 reads as 0x0105. Going through uint8_t keeps a
    // byte of 0x80 or more from turning negative and spoiling the upper bits.
    const auto schema = static_cast<uint16_t>(static_cast<uint8_t>(pool.bytes[schemaAt]) |
                                              static_cast<uint8_t>(pool.bytes[schemaAt + 1]) << 8);
    const size_t end = start + pool.first.size();
    // With the template at 100 to 299, bytes 0 to 101 are kept, 102 and 103 get the new schema,
    // 104 to 299 are kept, the filler goes in, and the rest follows from 300. An empty filler
    // leaves the length of the pool unchanged.
    return pool.bytes.substr(0, schemaAt) + Bytes().u16(schema + 1u).str() +
           pool.bytes.substr(schemaAt + 2, end - schemaAt - 2) + std::string(filler) + pool.bytes.substr(end);
}

// Gives seven fillers: twelve zero bytes first, then six random runs of different lengths. The
// generator's sequence is fixed by the standard, so a failure comes back with the same seed.
std::vector<std::string> fillers(unsigned seed) {
    std::vector<std::string> all{std::string(12, '\0')};
    std::mt19937 random(seed);
    for (const size_t length : {4, 5, 11, 23, 40, 64}) {
        std::string bytes(length, '\0');
        for (char& byte : bytes)
            byte = static_cast<char>(random());
        all.push_back(bytes);
    }
    return all;
}

// Gives full paths such as "A/Kept", whereas the flat overload below gives bare names such as
// "Kept".
CStringList namesOf(Vy_TreeMenuTransfer& transfer) {
    CStringList names;
    transfer.getAllTemplateNames(&names, false);
    return names;
}

CStringList namesOf(Vy_MenuTransfer& transfer) {
    CStringList names;
    for (const Vy_TemplateEntry* entry : transfer.getTemplate()->entries().all<Vy_TemplateEntry>())
        names.AddTail(entry->name);
    return names;
}

// The name labels failures and picks out single operations; the function answers true if the save
// succeeded.
template <class Transfer>
using Saving = std::pair<const char*, std::function<bool(Transfer&)>>;

/// Every operation of the tree transfer that saves its pool file, with what it needs of the pool "A/Kept",
/// "A/Second".
std::vector<Saving<Vy_TreeMenuTransfer>> treeSavings(Vy_TreeTemplateEntry& current, const CString& pool,
                                                     const CString& other) {
    // Some of these functions hold references to the arguments, so the entry and both paths must
    // outlive the returned list.
    return {
        {"saveBinaryTemplateData", [](auto& t) { return t.saveBinaryTemplateData(); }},
        {"saveAllTemplates", [](auto& t) { return t.saveAllTemplates(TemplateArchive); }},
        {"saveCurrentEntryAs", [](auto& t) { return t.saveCurrentEntryAs(L"B", L"Added", true); }},
        {"saveTemplate", [](auto& t) { return t.saveTemplate(L"B/Added"); }},
        {"writeTemplate", [&](auto& t) { return t.writeTemplate(&current, L"A/Kept", PoolTemplates, true, L""); }},
        {"deleteEntry", [](auto& t) { return t.deleteEntry(L"A/Second", false, true); }},
        {"deleteNode", [](auto& t) { return t.deleteNode(L"A", false, true); }},
        {"deleteTemplate", [](auto& t) { return t.deleteTemplate(L"A/Second", PoolTemplates, L""); }},
        {"dropEntry", [](auto& t) { return t.dropEntry(L"B", L"A/Second", false, true); }},
        {"insertNode", [](auto& t) { return t.insertNode(L"", L"B"); }},
        {"renameEntry", [](auto& t) { return t.renameEntry(L"A/Kept", L"Renamed"); }},
        {"renameNode", [](auto& t) { return t.renameNode(L"A", L"Z"); }},
        {"mergeWithAllFrom", [&](auto& t) { return t.mergeWithAllFrom(other, TemplateArchive, L""); }},
        {"exportAll", [&](auto& t) { return t.exportAll(pool, TemplateArchive); }},
    };
}

std::vector<Saving<Vy_MenuTransfer>> flatSavings(const CString& other) {
    return {
        {"saveBinaryTemplateData", [](auto& t) { return t.saveBinaryTemplateData(); }},
        {"saveAllTemplates", [](auto& t) { return t.saveAllTemplates(TemplateArchive); }},
        {"saveCurrentEntryAs", [](auto& t) { return t.saveCurrentEntryAs(L"Added", true); }},
        {"renameEntry", [](auto& t) { return t.renameEntry(L"Kept", L"Renamed"); }},
        {"deleteEntry", [](auto& t) { return t.deleteEntry(L"Second"); }},
        {"mergeWithAllFrom", [&](auto& t) { return t.mergeWithAllFrom(other, 1); }},
    };
}

/// All of them, or the user's next save alone.
template <class Transfer>
std::vector<Saving<Transfer>> savings(std::vector<Saving<Transfer>> all, bool every) {
    // The name is compared as text and must match the lists above. If it were changed in one place
    // alone, the list would end up empty and the loops over it would check nothing.
    if (!every)
        std::erase_if(all, [](const auto& saving) { return std::string_view(saving.first) != "saveCurrentEntryAs"; });
    return all;
}

// Builds the pools of one class and plays the newer version's part by rewriting the pool file.
// Both forms use the same path, so each check writes the bytes it needs first. The two building
// methods have to run before the checks that merge, because they also set the paths of the pools
// to merge from.
class NewerPools {
public:
    // Members are initialised in the order of their declaration: the path needs the test and the
    // kind, so both must stay declared ahead of it.
    NewerPools(HostTest& test, const char* className)
        : m_test(test), m_className(className), m_kind(decodeText(className)), m_pool(poolPath(m_kind)),
          m_current(createByName(className)) {
        m_leaf.setTemplateEntry(m_current);
    }

    /// The tree pool "A/Kept", "A/Second"; and a pool of "C/Third" to merge.
    StoredPool treePool() {
        CFile::Remove(m_pool);
        Vy_TreeMenuTransfer transfer(m_kind, &m_leaf);
        EXPECT_TRUE(transfer.saveCurrentEntryAs(L"A", L"Kept", true));
        EXPECT_TRUE(transfer.saveCurrentEntryAs(L"A", L"Second", true));
        const Vy_TreeTemplateEntry* kept = transfer.getTemplate()->getEntry(L"A/Kept", true);
        // The prefix gives this pool a file of its own, and its entry is missing from the main
        // pool, so a merge has something to add.
        Vy_TreeMenuTransfer other(L"Tree" + m_kind, &m_leaf);
        EXPECT_TRUE(other.saveCurrentEntryAs(L"C", L"Third", true));
        m_otherTree = poolPath(L"Tree" + m_kind);
        return {readBytes(m_pool), storedBytes(*kept->getTemplateEntry())};
    }

    /// The same in the flat form.
    StoredPool flatPool() {
        // The tree pool was written to this same path. Removing it makes the flat pool start
        // empty; the tree bytes live on in the caller's StoredPool.
        CFile::Remove(m_pool);
        Vy_MenuTransfer transfer(m_kind, m_current);
        EXPECT_TRUE(transfer.saveCurrentEntryAs(L"Kept", true));
        EXPECT_TRUE(transfer.saveCurrentEntryAs(L"Second", true));
        Vy_MenuTransfer other(L"Flat" + m_kind, m_current);
        EXPECT_TRUE(other.saveCurrentEntryAs(L"Third", true));
        m_otherFlat = poolPath(L"Flat" + m_kind);
        return {readBytes(m_pool), storedBytes(*transfer.getTemplate()->getEntry(L"Kept"))};
    }

    void expectReadWhole(const StoredPool& tree, const StoredPool& flat) {
        // Boxes from earlier steps stay in the list, so silence is shown by an unchanged count,
        // not by an empty list.
        const size_t boxes = m_test.user.boxes.size();
        writeBytes(m_pool, written(tree, ""));
        Vy_TreeMenuTransfer transfer(m_kind, &m_leaf);
        EXPECT_EQ(namesOf(transfer), (CStringList{L"A/Kept", L"A/Second"})) << m_className;
        const Vy_TreeTemplateEntry* kept = transfer.getTemplate()->getEntry(L"A/Kept", true);
        // The class's schema carries a flag bit besides its number, which has to be masked off. A
        // class at schema 5 must give a loaded version of 6, the number in the file and not that
        // of the class.
        EXPECT_EQ(kept->getTemplateEntry()->version,
                  (m_current->GetRuntimeClass()->m_wSchema & ~VERSIONABLE_SCHEMA) + 1)
            << m_className;

        writeBytes(m_pool, written(flat, ""));
        Vy_MenuTransfer flatTransfer(m_kind, m_current);
        // The flat transfer needs this explicit load, whereas the tree transfer above gave its
        // names without one.
        EXPECT_TRUE(flatTransfer.loadBinaryTemplateData(L"")) << m_className;
        EXPECT_EQ(namesOf(flatTransfer), (CStringList{L"Kept", L"Second"})) << m_className;
        EXPECT_EQ(m_test.user.boxes.size(), boxes) << m_className;
    }

    /// The tree transfer holds the pool as this version wrote it when the newer version saves it. `everySaving`
    /// tries every saving operation, otherwise only the user's next save.
    void expectTreeRefused(const StoredPool& pool, const std::string& newer, const std::string& filler,
                           bool everySaving) {
        writeBytes(m_pool, pool.bytes);
        Vy_TreeMenuTransfer transfer(m_kind, &m_leaf);
        // The file is replaced after the transfer was made. A transfer made on the newer file
        // would hold no entries, and there would be nothing to show that a failed load keeps them.
        writeBytes(m_pool, newer);
        expectMessage(
            ReadFailed, [&] { return transfer.loadBinaryTemplateData(L""); }, "load", filler);
        EXPECT_EQ(namesOf(transfer), (CStringList{L"A/Kept", L"A/Second"})) << m_className << filler;
        // One transfer serves all operations, because a refused one must leave both the memory and
        // the file as they were. The names checked after the loop would reveal a deletion or
        // renaming that stayed in memory although its save was refused.
        for (const auto& [name, save] : savings(treeSavings(m_leaf, m_pool, m_otherTree), everySaving)) {
            expectMessage(
                WriteFailed, [&] { return save(transfer); }, name, filler);
            // Comparing inside EXPECT_TRUE keeps the binary contents of both pools out of the
            // failure message.
            EXPECT_TRUE(readBytes(m_pool) == newer) << m_className << " " << name << filler;
        }
        EXPECT_EQ(namesOf(transfer), (CStringList{L"A/Kept", L"A/Second"})) << m_className << filler;
    }

    void expectFlatRefused(const StoredPool& pool, const std::string& newer, const std::string& filler,
                           bool everySaving) {
        writeBytes(m_pool, pool.bytes);
        Vy_MenuTransfer transfer(m_kind, m_current);
        // Without the two entries in memory the checks below would mean nothing. The assertion
        // leaves this method alone; the calling test goes on.
        ASSERT_TRUE(transfer.loadBinaryTemplateData(L""));
        writeBytes(m_pool, newer);
        expectMessage(
            ReadFailed, [&] { return transfer.loadBinaryTemplateData(L""); }, "load", filler);
        EXPECT_EQ(namesOf(transfer), (CStringList{L"Kept", L"Second"})) << m_className << filler;
        for (const auto& [name, save] : savings(flatSavings(m_otherFlat), everySaving)) {
            expectMessage(
                WriteFailed, [&] { return save(transfer); }, name, filler);
            EXPECT_TRUE(readBytes(m_pool) == newer) << m_className << " flat " << name << filler;
        }
        // The tree transfer reads the flat form too.
        Vy_TreeMenuTransfer tree(m_kind, &m_leaf);
        // A fresh transfer has no earlier entries to keep, so a refused pool shows as an empty
        // one, and merely opening it must not write to the file.
        EXPECT_EQ(tree.getCount(), 0) << m_className << filler;
        EXPECT_TRUE(readBytes(m_pool) == newer) << m_className << filler;
    }

    /// Each operation answers true on the pool as this version wrote it, so that a false answer means a refusal.
    void expectSavingsWork(const StoredPool& tree, const StoredPool& flat) {
        for (const auto& [name, save] : treeSavings(m_leaf, m_pool, m_otherTree)) {
            // The pool is written anew for each operation, since the one before may have deleted
            // or renamed the entries the next one needs.
            writeBytes(m_pool, tree.bytes);
            Vy_TreeMenuTransfer transfer(m_kind, &m_leaf);
            EXPECT_TRUE(save(transfer)) << m_className << " " << name;
        }
        for (const auto& [name, save] : flatSavings(m_otherFlat)) {
            writeBytes(m_pool, flat.bytes);
            Vy_MenuTransfer transfer(m_kind, m_current);
            transfer.loadBinaryTemplateData(L"");
            EXPECT_TRUE(save(transfer)) << m_className << " flat " << name;
        }
    }

private:
    enum Message { ReadFailed, WriteFailed };

    void expectMessage(Message message, const std::function<bool()>& operation, const char* name,
                       const std::string& filler) {
        // Counting from here on keeps a message of an earlier operation from passing for one of
        // this operation.
        const size_t before = m_test.user.boxes.size();
        EXPECT_FALSE(operation()) << m_className << " " << name << filler;
        const CString text =
            RizuriDA::resourceFileDllString(message == ReadFailed ? TextId::ReadFailed : TextId::TemplateWriteFailed);
        bool shown = false;
        // The beginning of the text is compared, so the box may go on with details such as a file
        // name. Other boxes may come up as well; one match is enough.
        for (size_t i = before; i < m_test.user.boxes.size(); ++i)
            shown = shown || m_test.user.boxes[i].text.Left(text.GetLength()) == text;
        EXPECT_TRUE(shown) << m_className << " " << name << filler << ": no message";
    }

    CString poolPath(const CString& kind) const { return m_test.sandbox.path(L"WB_TEMPLATEPATH\\" + kind + L".tpl"); }

    HostTest& m_test;
    const char* m_className;
    CString m_kind;
    CString m_pool;
    CString m_otherTree;
    CString m_otherFlat;
    // The same object serves both forms: the flat transfers take it directly, the tree transfers
    // through the leaf.
    Vy_TemplateEntry* m_current;
    Vy_TreeTemplateEntry m_leaf;
};

// Starts with a space because it is appended directly to a class or operation name.
std::string describe(const std::string& filler) {
    return " with " + std::to_string(filler.size()) + " bytes of filler";
}

} // namespace

class TemplatesOfANewerVersion : public HostTest, public testing::WithParamInterface<const char*> {};

TEST_P(TemplatesOfANewerVersion, APoolThatCannotBeFollowedIsRefusedWholeAndNeverSavedOver) {
    const char* const className = GetParam();
    NewerPools pools(*this, className);
    const StoredPool tree = pools.treePool();
    const StoredPool flat = pools.flatPool();
    // Comes after both pools are built, as the merges read the second pool of each form.
    pools.expectSavingsWork(tree, flat);
    // Only the schema raised: the layout is the one this version knows.
    pools.expectReadWhole(tree, flat);
    // The row number is the seed, 0 for the first class and 1 for the second, so the random
    // fillers differ from class to class but not from run to run.
    const auto seed = static_cast<unsigned>(
        std::find(std::begin(TemplateClasses), std::end(TemplateClasses), std::string_view(className)) -
        std::begin(TemplateClasses));
    // The full set of operations, 14 for the tree and 6 for the flat form, runs with the zero
    // filler alone. The six random fillers try one save each, which keeps the number of cases
    // down.
    bool first = true;
    for (const std::string& filler : fillers(seed)) {
        pools.expectTreeRefused(tree, written(tree, filler), describe(filler), first);
        pools.expectFlatRefused(flat, written(flat, filler), describe(filler), first);
        first = false;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryClass, TemplatesOfANewerVersion, testing::ValuesIn(TemplateClasses),
                         [](const testing::TestParamInfo<const char*>& row) { return std::string(row.param); });
