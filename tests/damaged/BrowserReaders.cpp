/*
 * Puts two browser templates, a filter and a display, through the DamagedFile test. Both are
 * stored as single archive objects by writeObject and loaded by readObject, which passes the
 * loaded object to a function that walks through its contents. An archive exception counts as a
 * refusal, while other exceptions escape and fail the test.
 */
#include "base/VyFieldEntry.h"
#include "browser/VyBrowserDisplayTemplate.h"
#include "filters/VyCondition.h"
#include "filters/VyDatabaseFilterTemplate.h"
#include "platform/files/CArchive.h"
#include "platform/files/CFile.h"
#include "tests/damaged/DamagedFile.h"

namespace {

template <class Object>
void writeObject(const CString& path, const Object& object) {
    CFile file;
    file.Open(path, CFile::modeWrite | CFile::modeCreate);
    CArchive archive(&file, CArchive::store);
    archive.WriteObject(&object);
    // Flushes what the archive still buffers while the file is open; the destructors then run in
    // reverse order, archive before file.
    archive.Close();
}

// The use function runs inside the try block, so an archive exception raised while the object is
// being used is a refusal too.
template <class Object, class Use>
bool readObject(const CString& path, Use use) {
    CFile file;
    try {
        if (!file.Open(path, CFile::modeRead))
            return false;
        CArchive archive(&file, CArchive::load);
        return use(*archive.readNewObject<Object>());
    } catch (const CArchiveException&) {
        return false;
    }
}

/// A filter tree with every kind of condition, nested two deep.
void writeFilter(const CString& path) {
    VyDatabaseFilterTemplate entry;
    entry.setName(L"Heavy columns", L"");
    auto* either = new VyLogicalCondition(nullptr, new VyStringCondition(nullptr, L"NAME", L"=", L"HEA*"), OperatorOr,
                                          new VyCodeCondition(nullptr, L"CODE", L">", 7u, 2));
    // With either as its left side this reads (NAME = HEA* or CODE > 7) and not (N < 3); the
    // negation has one operand, so its second is null.
    auto* tree = new VyLogicalCondition(
        nullptr, either, OperatorAnd,
        new VyLogicalCondition(nullptr, new VyNumberCondition(nullptr, L"N", L"<", 3), OperatorNot, nullptr));
    tree->add(new VyValueCondition(nullptr, L"LENGTH", L">=", 4500, true));
    entry.setCondition(tree);
    writeObject(path, entry);
}

bool readFilter(const CString& path) {
    return readObject<VyDatabaseFilterTemplate>(path, [](VyDatabaseFilterTemplate& entry) {
        VyCondition* root = entry.getCondition();
        // A filter without a condition is accepted. Otherwise the display text is built from the
        // tree, and getResult is asked only if that text is empty.
        return !root || !root->getDisplay().IsEmpty() || !root->getResult();
    });
}

void writeDisplay(const CString& path) {
    VyBrowserDisplayTemplate entry;
    entry.setName(L"By grade", L"");
    entry.displayMode = 1;
    entry.mainFilterOn = true;
    entry.compareOrder = 1;
    for (const wchar_t* name : {L"GRADE", L"LENGTH"})
        entry.displayFields().append(std::make_unique<VyFieldEntry>(name, CString(L"x")));
    writeObject(path, entry);
}

bool readDisplay(const CString& path) {
    return readObject<VyBrowserDisplayTemplate>(path, [](VyBrowserDisplayTemplate& entry) {
        // Every field read is used, so that a damaged one would show.
        int names = 0;
        // A field adds at most one to names, so the comparison below is there to use the data
        // rather than to reject a file.
        for (const VyFieldEntry* field : entry.displayFields().all<VyFieldEntry>())
            names += field->getData().IsEmpty() ? 0 : 1;
        return names <= entry.displayFields().getElements();
    });
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Browser, DamagedFile,
                         testing::Values(FileReader{"FilterTemplate", L"filter.bin", writeFilter, readFilter},
                                         FileReader{"DisplayTemplate", L"display.bin", writeDisplay, readDisplay}),
                         readerName);
