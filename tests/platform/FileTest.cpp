/*
 * Checks that a file is replaced in one step: new content goes to a temporary file beside the
 * target and takes its place on commit, while an uncommitted one vanishes with its object. The
 * tests work on real files in a sandbox folder and compare both content and folder listing,
 * because a leftover temporary shows only in the listing. Path splitting and joining is tested at
 * the end.
 */
#include "platform/files/Paths.h"
#include "platform/files/ReplacementFile.h"
#include "tests/support/HostTest.h"

#include <algorithm>

using Files = HostTest;

TEST_F(Files, AReplacementShowsOnlyOnceCommittedAndLeavesNoTemporary) {
    const CString path = sandbox.path(L"pool.tpl");
    writeBytes(path, "old");
    for (const bool commit : {false, true}) {
        {
            // The inner block destroys the object before the checks, which is what discards the
            // uncommitted text in the first round.
            ReplacementFile file;
            ASSERT_TRUE(file.create(path));
            file.Write("new!", 4);
            EXPECT_EQ(readBytes(path), "old");
            if (commit)
                file.commit();
        }
        EXPECT_EQ(readBytes(path), commit ? "new!" : "old");
        EXPECT_EQ(listFolder(sandbox.root(), FolderEntries::Files), std::vector<CString>{L"pool.tpl"});
    }
}

TEST_F(Files, AFileThatCannotBeReplacedIsLeftAlone) {
    const CString path = sandbox.path(L"pool.tpl");
    writeBytes(path, "old");
    ReplacementFile file;
    ASSERT_TRUE(file.create(path));
    {
        const FileLock lock(path);
        EXPECT_THROW(file.commit(), CFileException);
        EXPECT_FALSE(file.create(path));
    }
    // No name at all, a name that is a folder, and a folder that does not exist.
    for (const CString& impossible : {CString(), sandbox.root(), sandbox.path(L"missing\\a.tpl")})
        EXPECT_FALSE(file.create(impossible)) << impossible;
    EXPECT_EQ(readBytes(path), "old");
}

// Each save of a file removes what saves of the same file left when they were cut short, and nothing else.
TEST_F(Files, ASaveRemovesWhatCutShortSavesOfItsFileLeft) {
    const CString path = sandbox.path(L"pool.tpl");
    writeBytes(path, "old");
    // A leftover is the file's name, then .~, three hexadecimal numbers joined by dashes, and
    // .tmp, in upper or lower case. Each of the other names breaks one part of that pattern or
    // belongs to another file.
    const std::vector<CString> leftovers = {L"pool.tpl.~1a-2b-3.tmp", L"POOL.TPL.~ABC-1-ff.TMP"};
    const std::vector<CString> others = {L"pool.tpl.~backup.tmp", L"pool.tpl.~1-2.tmp", L"pool.tpl.~1-2-3.tmp.txt",
                                         L"other.tpl.~1-2-3.tmp", L"~1-2-3.tmp",        L"pool.tpl"};
    for (const CString& name : leftovers)
        writeBytes(sandbox.path(name), "cut short");
    for (const CString& name : others)
        writeBytes(sandbox.path(name), "kept");

    // A save that is still being written by somebody else is not a leftover.
    ReplacementFile live;
    ASSERT_TRUE(live.create(path));
    CString liveTemporary;
    // The temporary's name cannot be predicted, so it is found as the one entry on neither list.
    for (const CString& name : listFolder(sandbox.root(), FolderEntries::Files)) {
        if (std::ranges::count(leftovers, name) == 0 && std::ranges::count(others, name) == 0)
            liveTemporary = name;
    }
    EXPECT_EQ(liveTemporary.Left(10), L"pool.tpl.~") << "named after the file it replaces";
    ReplacementFile file;
    ASSERT_TRUE(file.create(path));
    file.Write("new!", 4);
    file.commit();
    EXPECT_EQ(readBytes(path), "new!");
    std::vector<CString> expected = others;
    expected.push_back(liveTemporary);
    // Sorted without regard to case to match the order of the listing.
    std::ranges::sort(expected, [](const CString& a, const CString& b) { return a.CompareNoCase(b) < 0; });
    EXPECT_EQ(listFolder(sandbox.root(), FolderEntries::Files), expected);
    live.Write("live", 4);
    // The earlier save must not have disturbed this one; the last commit wins.
    live.commit();
    EXPECT_EQ(readBytes(path), "live");
}

TEST_F(Files, PathsComeApartAtTheLastSeparator) {
    // Either slash separates, and the dot in the folder's name must not be taken for an extension.
    EXPECT_EQ(folderOf(L"C:\\my.folder/pool"), L"C:\\my.folder");
    EXPECT_EQ(extensionOf(L"C:\\my.folder\\pool"), L"");
    EXPECT_EQ(stemOf(L"C:\\a\\b.c.tpl"), L"b.c");
    // A root already ends in a separator, so none is added; an empty folder gives an empty path,
    // not a relative one.
    EXPECT_EQ(joinPath(L"C:\\", L"a"), L"C:\\a");
    EXPECT_EQ(joinPath(L"", L"a"), L"");
}
