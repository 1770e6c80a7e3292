#include "platform/files/Paths.h"
#include "platform/files/ReplacementFile.h"
#include "tests/support/HostTest.h"

using Files = HostTest;

TEST_F(Files, AReplacementShowsOnlyOnceCommittedAndLeavesNoTemporary) {
    const CString path = sandbox.path(L"pool.tpl");
    writeBytes(path, "old");
    for (const bool commit : {false, true}) {
        {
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
    for (const CString& impossible : {CString(), sandbox.root(), sandbox.path(L"missing\\a.tpl")})
        EXPECT_FALSE(file.create(impossible)) << impossible;
    EXPECT_EQ(readBytes(path), "old");
}

TEST_F(Files, PathsComeApartAtTheLastSeparator) {
    EXPECT_EQ(folderOf(L"C:\\my.folder/pool"), L"C:\\my.folder");
    EXPECT_EQ(extensionOf(L"C:\\my.folder\\pool"), L"");
    EXPECT_EQ(stemOf(L"C:\\a\\b.c.tpl"), L"b.c");
    EXPECT_EQ(joinPath(L"C:\\", L"a"), L"C:\\a");
    EXPECT_EQ(joinPath(L"", L"a"), L"");
}
