/*
 * Covers VyTextFile, which keeps a text file as lines and reads and writes groups and Key=Value
 * pairs in them. The first tests write, read back and walk the lines; the next ones check what a
 * save adds, and that a failed or refused save leaves the old file untouched. Writers do not
 * report a bad text at once: the first refusal is remembered, and write() throws it until
 * clearData() lifts it. Files are written to the fixture's sandbox folder and compared byte by
 * byte, so line ends and the code page count too.
 */
#include "base/VyTextFile.h"
#include "host/drawing/WorkingDrawing.h"
#include "platform/files/Paths.h"
#include "tests/support/HostTest.h"

#include <climits>
#include <functional>
#include <limits>

using TextFile = HostTest;

namespace {

// Written by hand: groups, keys of every kind, a comment anywhere, odd spacing, and what is out of any group.
constexpr std::string_view Settings = "lead=1\n"
                                      "[ A ]   ; the first A\r\n"
                                      "Key = Value ; a note\r\n"
                                      "Empty=\r\n"
                                      "=Value\r\n"
                                      "Size=A[1]\r\n"
                                      "Width = 12.5\r\n"
                                      "Name=A;B\r\n"
                                      "Flag=true\r\n"
                                      "Yes=True\r\n"
                                      "Number=-42abc\r\n"
                                      "Big=99999999999\r\n"
                                      "Short=70000\r\n"
                                      "Equation=a=b\r\n"
                                      "[]\r\n"
                                      "Orphan=1\r\n"
                                      "[A]\r\n"
                                      "Second=2\r\n"
                                      "\r\n"
                                      "[B]\n"
                                      "Last=3";

} // namespace

TEST_F(TextFile, WritesCommentsGroupsAndKeysAsText) {
    VyTextFile file;
    file.writeComment(L"Bolt styles");
    file.writeLine(L"");
    // A group line is written only with its first key, so Empty, Lonely and Keyless leave no trace
    // in the file.
    file.createGroup(L"Empty");
    file.createGroup(L"M16");
    file.writeString(L"Name", L"M16 8.8");
    file.writeInt(L"Count", static_cast<short>(-3));
    file.writeInt(L"Length", 120);
    // Above the largest signed 32-bit number, so it must travel as unsigned in both directions.
    file.writeInt(L"Mask", 4'000'000'000UL);
    file.writeBool(L"Galvanised", true);
    // A short counts as a flag by being zero or not: 0 gives False and 5 gives True.
    file.writeBool(L"Washer", static_cast<short>(0));
    file.writeBool(L"Nut", static_cast<short>(5));
    file.writeDouble(L"Width", 12.5, -1, false);
    file.writeString(L"Size", L"A[1]");
    file.writeComment(L"end of file");
    file.createGroup(L"Lonely");
    // A raw line goes out as it is, even when it looks like a group. That is why [Tail] is in the
    // file although it has no key.
    file.writeLine(L"[Tail]");
    file.createGroup(L"Keyless");
    const CString path = sandbox.path(L"bolts.bsy");
    ASSERT_TRUE(file.write(path));
    EXPECT_EQ(file.getFilePath(), path);
    EXPECT_EQ(readBytes(path), "; Bolt styles\r\n"
                               "\r\n"
                               "[M16]\r\n"
                               "Name=M16 8.8\r\n"
                               "Count=-3\r\n"
                               "Length=120\r\n"
                               "Mask=4000000000\r\n"
                               "Galvanised=True\r\n"
                               "Washer=False\r\n"
                               "Nut=True\r\n"
                               "Width=12.5\r\n"
                               "Size=A[1]\r\n"
                               "; end of file\r\n"
                               "[Tail]\r\n");

    VyTextFile loaded;
    ASSERT_TRUE(loaded.read(path));
    ASSERT_TRUE(loaded.searchGroup(L"M16"));
    CString text;
    int number = 0;
    short flag = 7;
    unsigned long mask = 0;
    // The brackets in the value must not make the line pass for a group line.
    EXPECT_TRUE(loaded.readString(L"Size", text, L""));
    EXPECT_EQ(text, L"A[1]");
    EXPECT_TRUE(loaded.readInt(L"Length", number, 0));
    EXPECT_EQ(number, 120);
    EXPECT_TRUE(loaded.readInt(L"Mask", mask, 0));
    EXPECT_EQ(mask, 4'000'000'000UL);
    // The default is 1, so the 0 can only come from the file.
    EXPECT_TRUE(loaded.readBool(L"Washer", flag, 1));
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(loaded.getReadingErrors(), 0);
}

TEST_F(TextFile, ReadsKeysOfTheCurrentGroupOnly) {
    const CString path = sandbox.path(L"settings.txt");
    writeBytes(path, Settings);
    VyTextFile file;
    ASSERT_TRUE(file.read(path));
    // Both kinds of line end count, and the last line counts although it has none. An empty line
    // is a line as well, which gives 21 with Last=3 at index 20.
    EXPECT_EQ(file.getLines(), 21);
    EXPECT_EQ(file.getLineAt(20), L"Last=3");

    // The line is "[ A ]" with a comment behind it: blanks inside the brackets and whatever
    // follows them do not matter. Of two groups with the same name, the first is found.
    ASSERT_TRUE(file.searchGroup(L"A"));
    EXPECT_EQ(file.getCurrentGroupKey(), L"A");
    const struct {
        const wchar_t* key;
        bool found;
        const wchar_t* value;
    } strings[] = {{L"Key", true, L"Value"}, {L"Empty", true, L""},       {L"Size", true, L"A[1]"},
                   {L"Name", true, L"A"},    {L"Equation", true, L"a=b"}, {L"Width", true, L"12.5"},
                   {L"Orphan", false, L"-"}, {L"Second", false, L"-"},    {L"lead", false, L"-"},
                   {L"key", false, L"-"},    {L"", false, L"-"}};
    // A missing key yields the default. Orphan stands under the nameless [], which ends group A;
    // Second belongs to the second A; lead stands before any group; and "key" differs in case. The
    // value of Name ends at the semicolon, and Equation splits at its first equals sign.
    for (const auto& row : strings) {
        CString value;
        EXPECT_EQ(file.readString(row.key, value, L"-"), row.found) << row.key;
        EXPECT_EQ(value, row.value) << row.key;
    }
    // One error for each key that was not found: Orphan, Second, lead, key and the empty one.
    EXPECT_EQ(file.getReadingErrors(), 5);

    bool flag = true;
    short shortFlag = 9;
    // Lower-case "true" reads as false, although the key is found and the default is true. "True"
    // reads as true.
    EXPECT_TRUE(file.readBool(L"Flag", flag, true));
    EXPECT_FALSE(flag);
    EXPECT_TRUE(file.readBool(L"Yes", shortFlag, 0));
    EXPECT_EQ(shortFlag, 1);
    int number = 0;
    short shortNumber = 0;
    double width = 0;
    // Reading stops at the first character that is not part of the number, so "-42abc" gives -42.
    EXPECT_TRUE(file.readInt(L"Number", number, 0));
    EXPECT_EQ(number, -42);
    // A number too large for an int is held at the largest int.
    EXPECT_TRUE(file.readInt(L"Big", number, 0));
    EXPECT_EQ(number, INT_MAX);
    EXPECT_TRUE(file.readInt(L"Short", shortNumber, 0));
    // The number is read as an int and then narrowed, so 70000 wraps to 4464.
    EXPECT_EQ(shortNumber, 70000 - 65536);
    // The key exists, so the default of 5 does not apply. A text without digits gives 0.
    EXPECT_TRUE(file.readInt(L"Key", number, 5));
    EXPECT_EQ(number, 0);
    EXPECT_TRUE(file.readDouble(L"Width", width, 0, false));
    EXPECT_EQ(width, 12.5);
    EXPECT_FALSE(file.readDouble(L"Depth", width, 3, false));
    EXPECT_EQ(width, 3);
    // Only the missing Depth was added to the five. Odd or oversized numbers do not count as
    // errors.
    EXPECT_EQ(file.getReadingErrors(), 6);

    // A failed search leaves the current group as it was, so later reads still go to A.
    EXPECT_FALSE(file.searchGroup(L"a"));
    EXPECT_EQ(file.getCurrentGroupKey(), L"A");
    ASSERT_TRUE(file.searchGroup(L"B"));
    EXPECT_TRUE(file.readInt(L"Last", number, 0));
    EXPECT_EQ(number, 3);
}

TEST_F(TextFile, VisitsEveryNamedGroupInOrder) {
    const CString path = sandbox.path(L"settings.txt");
    writeBytes(path, Settings);
    VyTextFile file;
    ASSERT_TRUE(file.read(path));
    std::vector<CString> visited;
    // The restart of 1 begins at the top and 0 goes on from the current group. Each stop makes its
    // group the current one, so keys can be read inside the loop.
    for (int restart = 1; file.nextGroup(restart); restart = 0) {
        CString value;
        file.readString(L"Second", value, L"");
        visited.push_back(file.getCurrentGroupKey() + L":" + value);
    }
    // Both groups named A are visited separately, and only the second holds Second=2. The nameless
    // [] is skipped.
    EXPECT_EQ(visited, (std::vector<CString>{L"A:", L"A:2", L"B:"}));
    EXPECT_EQ(file.getCurrentGroupKey(), L"B");
}

TEST_F(TextFile, WalksLinesDataAndMatches) {
    VyTextFile file;
    for (const wchar_t* line : {L"first", L"  ; only a note", L"", L"  second  ", L"third ; note"})
        file.writeLine(line);
    CString line = L"stale";
    std::vector<CString> seen;
    for (int restart = 1; file.nextLine(line, restart); restart = 0)
        seen.push_back(line);
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[1], L"  ; only a note");
    EXPECT_FALSE(file.nextLine(line, 0));

    seen.clear();
    // Data lines come trimmed, and empty lines are left out. So is "third ; note", although text
    // stands before its semicolon.
    for (int restart = 1; file.nextData(line, restart); restart = 0)
        seen.push_back(line);
    EXPECT_EQ(seen, (std::vector<CString>{L"first", L"second"}));

    int index = 99;
    std::vector<int> found;
    for (int restart = 1; file.findLine(L"ir", index, restart); restart = 0)
        found.push_back(index);
    EXPECT_EQ(found, (std::vector<int>{0, 4}));

    // With five lines, index 5 is already outside. Reading there gives empty text, and inserting
    // there does nothing, so it cannot be used to append.
    EXPECT_EQ(file.getLineAt(5), L"");
    file.insertLineAt(5, L"never");
    file.insertLineAt(0, L"zero");
    file.replaceLineAt(1, L"one");
    file.deleteLineAt(2);
    file.deleteLineAt(9);
    EXPECT_EQ(file.getLines(), 5);
    EXPECT_EQ(file.getLineAt(0), L"zero");
    EXPECT_EQ(file.getLineAt(1), L"one");
    EXPECT_EQ(file.getLineAt(2), L"");
}

TEST_F(TextFile, DataReadingAfterReadStartsAtTheSecondLine) {
    const CString path = sandbox.path(L"list.txt");
    writeBytes(path, "one\ntwo\n");
    VyTextFile file;
    ASSERT_TRUE(file.read(path));
    EXPECT_EQ(file.getLines(), 2);
    CString line;
    // Without a restart the walk moves on before it delivers, and after read() it stands on the
    // first line. A caller who wants "one" has to pass 1.
    EXPECT_TRUE(file.nextData(line, 0));
    EXPECT_EQ(line, L"two");
}

TEST_F(TextFile, WritingAddsOnlyWhatWasWritten) {
    const CString path = sandbox.path(L"settings.txt");
    const struct {
        const char* what;
        std::function<void(VyTextFile&)> act;
        std::string written;
    } cases[] = {
        {"a group that was read", [](VyTextFile& file) { file.searchGroup(L"G"); }, "[G]\r\na=1 ; one\r\n"},
        {"groups that were walked",
         [](VyTextFile& file) {
             // Walking the groups changes nothing in the lines, so the only addition is the line
             // written at the end.
             file.nextGroup(1);
             file.writeLine(L"end");
         },
         "[G]\r\na=1 ; one\r\nend\r\n"},
        {"a key after a read group",
         [](VyTextFile& file) {
             // The group is already in the lines, so the key is appended without a second [G]
             // line.
             file.searchGroup(L"G");
             file.writeString(L"b", L"2");
         },
         "[G]\r\na=1 ; one\r\nb=2\r\n"},
        {"a key after a comment",
         [](VyTextFile& file) {
             // clearData() also forgets the current group, so the key is written without a group
             // line before it.
             file.clearData();
             file.writeComment(L"c");
             file.writeString(L"k", L"v");
         },
         "; c\r\nk=v\r\n"},
        {"a group without keys",
         [](VyTextFile& file) {
             file.clearData();
             file.writeString(L"k", L"v");
             file.createGroup(L"Empty");
         },
         "k=v\r\n"},
    };
    for (const auto& c : cases) {
        // Each case starts from the same small file. It has bare line feeds, and every line is
        // saved with a carriage return and line feed.
        writeBytes(path, "[G]\na=1 ; one\n");
        VyTextFile file;
        ASSERT_TRUE(file.read(path));
        c.act(file);
        ASSERT_TRUE(file.write(path)) << c.what;
        EXPECT_EQ(readBytes(path), c.written) << c.what;
    }

    VyTextFile file;
    file.writeString(L"k", L"v");
    file.clearData();
    CString text = L"stale";
    // With nothing to copy, the call fails and also empties the target, so no old text is taken
    // for the content.
    EXPECT_FALSE(file.copyTo(text));
    EXPECT_EQ(text, L"");
}

TEST_F(TextFile, ReadingAMissingFileIsQuiet) {
    VyTextFile file;
    file.writeLine(L"old");
    const CString missing = sandbox.path(L"missing.txt");
    // The old lines are dropped and the path is taken over even though nothing was read, and the
    // user gets no message.
    EXPECT_FALSE(file.read(missing));
    EXPECT_EQ(file.getLines(), 0);
    EXPECT_EQ(file.getFilePath(), missing);
    EXPECT_TRUE(sandbox.messageLines.empty());
}

TEST_F(TextFile, AFailedSaveLeavesTheOldFileByteForByte) {
    const CString path = sandbox.path(L"settings.txt");
    writeBytes(path, "old");
    VyTextFile file;
    file.createGroup(L"A");
    file.writeString(L"Key", L"new");
    {
        // While the lock is held the file cannot be replaced. That failure is a message and a
        // false result, not an exception.
        const FileLock lock(path);
        EXPECT_FALSE(file.write(path));
    }
    EXPECT_EQ(sandbox.messageLines, std::vector<CString>{L"The file " + path + L" could not be created."});
    EXPECT_EQ(file.getFilePath(), L"");
    // The lock is gone by now, so the exception comes from the character alone, which the code
    // page cannot hold.
    file.writeLine(L"\u4E2D");
    EXPECT_THROW(file.write(path), CFileException);
    EXPECT_EQ(readBytes(path), "old");
    // A failed save leaves no second file behind in the folder.
    EXPECT_EQ(listFolder(sandbox.root(), FolderEntries::Files).size(), 1u);
}

TEST_F(TextFile, WhatWouldNotReadBackIsRefusedAndTheOldFileStays) {
    // The fragments below are joined to the name of the refused text and so form the exact wording
    // of each message.
    const double nan = std::numeric_limits<double>::quiet_NaN(), infinity = std::numeric_limits<double>::infinity();
    const CString lineEnd = L"holds a line end, which would break its line";
    const CString commentSign = L"holds the comment sign \";\", at which a reader would cut it";
    const CString notFinite = L"is not a finite number, which no number of the file can be";
    const CString han = L"holds the character \"\u4E2D\" (U+4E2D), which is outside the file's code page";
    // Each case writes into the group A; `outside` marks a character outside the code page, which only the write
    // finds and which a copy as text carries.
    const struct {
        const char* what;
        std::function<void(VyTextFile&)> write;
        CString refusal;
        bool outside = false;
    } cases[] = {
        {"a line feed in a value", [](VyTextFile& f) { f.writeString(L"Note", L"first\nsecond"); },
         L"the value of \"Note\" in group [A] " + lineEnd},
        {"a line end in a value", [](VyTextFile& f) { f.writeString(L"Note", L"first\r\nKey2=injected"); },
         L"the value of \"Note\" in group [A] " + lineEnd},
        {"a return in a value", [](VyTextFile& f) { f.writeString(L"Note", L"first\rsecond"); },
         L"the value of \"Note\" in group [A] " + lineEnd},
        {"the comment sign in a value", [](VyTextFile& f) { f.writeString(L"Note", L"M20; galvanised"); },
         L"the value of \"Note\" in group [A] " + commentSign},
        {"a line end in a key", [](VyTextFile& f) { f.writeString(L"No\r\nte", L"v"); },
         L"the key \"No\u00B6te\" in group [A] " + lineEnd},
        {"an equals sign in a key", [](VyTextFile& f) { f.writeString(L"a=b", L"v"); },
         L"the key \"a=b\" in group [A] holds the separator \"=\", at which a reader would split it"},
        {"the comment sign in a key", [](VyTextFile& f) { f.writeInt(L"a;b", 1); },
         L"the key \"a;b\" in group [A] " + commentSign},
        {"an empty key", [](VyTextFile& f) { f.writeBool(L"", true); },
         L"the key \"\" in group [A] is empty, by which no reader can find it"},
        {"blanks around a key", [](VyTextFile& f) { f.writeString(L" Name ", L"v"); },
         L"the key \" Name \" in group [A] has blanks at its ends, which a reader would trim"},
        {"a key that makes a group line", [](VyTextFile& f) { f.writeString(L"Size[", L"]"); },
         L"the key \"Size[\" in group [A] would make its line a group line"},
        {"a long key, cut in the message", [](VyTextFile& f) { f.writeString(CString(L'k', 100) + L"\n", L"v"); },
         L"the key \"" + CString(L'k', 60) + L"...\" in group [A] " + lineEnd},
        {"a key after a comment, in the group that the lines end in",
         [](VyTextFile& f) {
             // The comment comes between the group and the key, and the message still names group
             // A.
             f.writeComment(L"note");
             f.writeString(L"Note", L"a\nb");
         },
         L"the value of \"Note\" in group [A] " + lineEnd},
        {"a line end in a group name",
         [](VyTextFile& f) {
             // The name is judged once a key needs the group line; without a key it would not be
             // written at all. The message shows the line end as a single paragraph sign.
             f.createGroup(L"G\r\n[H]");
             f.writeInt(L"k", 1);
         },
         L"the group name \"G\u00B6[H]\" " + lineEnd},
        {"the comment sign in a group name",
         [](VyTextFile& f) {
             f.createGroup(L"G;H");
             f.writeInt(L"k", 1);
         },
         L"the group name \"G;H\" " + commentSign},
        {"a bracket in a group name",
         [](VyTextFile& f) {
             f.createGroup(L"G]H");
             f.writeInt(L"k", 1);
         },
         L"the group name \"G]H\" holds \"]\", at which a reader would end the group name"},
        {"an empty group name",
         [](VyTextFile& f) {
             f.createGroup(L"");
             f.writeInt(L"k", 1);
         },
         L"the group name \"\" is empty, by which no reader can find it"},
        {"blanks around a group name",
         [](VyTextFile& f) {
             f.createGroup(L" G");
             f.writeInt(L"k", 1);
         },
         L"the group name \" G\" has blanks at its ends, which a reader would trim"},
        {"a line end in a comment", [](VyTextFile& f) { f.writeComment(L"end\n[G]"); },
         L"the comment \"end\u00B6[G]\" " + lineEnd},
        {"a line feed in a line", [](VyTextFile& f) { f.writeLine(L"one\ntwo"); },
         L"the line \"one\u00B6two\" " + lineEnd},
        {"a line feed put in a line", [](VyTextFile& f) { f.replaceLineAt(0, L"one\ntwo"); },
         L"the line \"one\u00B6two\" " + lineEnd},
        {"NaN", [=](VyTextFile& f) { f.writeDouble(L"Width", nan, -1, true); },
         L"the value of \"Width\" in group [A] " + notFinite},
        {"infinity", [=](VyTextFile& f) { f.writeDouble(L"Width", infinity, -1, false); },
         L"the value of \"Width\" in group [A] " + notFinite},
        {"minus infinity", [=](VyTextFile& f) { f.writeDouble(L"Width", -infinity, 4, true); },
         L"the value of \"Width\" in group [A] " + notFinite},
        {"only the first refusal counts",
         [](VyTextFile& f) {
             // The second offence must not replace the first, since the message names just one.
             f.writeString(L"Note", L"a;b");
             f.writeComment(L"x\ny");
         },
         L"the value of \"Note\" in group [A] " + commentSign},
        {"a writer that refuses its lines", [](VyTextFile& f) { f.refuseLines(); },
         L"a text holds what the file's form cannot hold"},
        {"a writer that names what it refuses",
         [](VyTextFile& f) {
             // A writer can add its own refusal as a pair of what is refused and why, and the
             // message joins the two with a blank.
             f.refuseLines({L"the style name \"Fillet\"", L"is one this file cannot hold"});
         },
         L"the style name \"Fillet\" is one this file cannot hold"},
        {"a value outside the code page", [](VyTextFile& f) { f.writeString(L"Note", L"\u4E2D"); },
         L"the value of \"Note\" in group [A] " + han, true},
        {"a key outside the code page", [](VyTextFile& f) { f.writeString(L"K\u4E2D", L"v"); },
         L"the key \"K\u4E2D\" in group [A] " + han, true},
        {"a group name outside the code page",
         [](VyTextFile& f) {
             f.createGroup(L"G\u4E2D");
             f.writeInt(L"k", 1);
         },
         L"the group name \"G\u4E2D\" " + han, true},
        {"a comment outside the code page", [](VyTextFile& f) { f.writeComment(L"\u4E2D note"); },
         L"the comment \"\u4E2D note\" " + han, true},
        {"a line outside the code page", [](VyTextFile& f) { f.writeLine(L"x\u4E2D"); }, L"the line \"x\u4E2D\" " + han,
         true},
        {"a lone surrogate", [](VyTextFile& f) { f.writeString(L"Note", L"a\xD800"); },
         L"the value of \"Note\" in group [A] holds the character U+D800, which is outside the file's code page", true},
    };
    const CString path = sandbox.path(L"settings.txt");
    for (const auto& c : cases) {
        writeBytes(path, "[A]\r\nKey=old\r\n");
        VyTextFile file;
        file.writeLine(L"; heading");
        file.createGroup(L"A");
        file.writeString(L"Key", L"new");
        c.write(file);
        // A valid write after the bad one must not cancel the refusal.
        file.writeInt(L"After", 2);
        const CString message = L"The file " + path + L" was not written and is as it was: " + c.refusal + L".";
        try {
            file.write(path);
            // Reached only when write() returned without throwing, which would mean that the bad
            // text was saved.
            ADD_FAILURE() << "written: " << c.what;
        } catch (const CFileException& error) {
            EXPECT_EQ(error.GetErrorMessage(), message) << c.what;
            // The two kinds of refusal are told apart by the system error: one for a character
            // without a place in the code page, the other for a text that breaks the file's form.
            EXPECT_EQ(error.m_lOsError, c.outside ? ERROR_NO_UNICODE_TRANSLATION : ERROR_INVALID_DATA) << c.what;
        }
        EXPECT_EQ(file.getRefusal().value + L" " + file.getRefusal().problem, c.refusal) << c.what;
        EXPECT_EQ(readBytes(path), "[A]\r\nKey=old\r\n") << c.what;
        // A copy stays in wide characters, so a character outside the code page does no harm there
        // and the copy succeeds. A text that breaks the form refuses the copy too and empties the
        // target.
        CString text = L"x";
        EXPECT_EQ(file.copyTo(text), c.outside) << c.what;
        EXPECT_EQ(text.IsEmpty(), !c.outside) << c.what;
        // The same object can be used again after clearing: both its lines and its refusal are
        // gone.
        file.clearData();
        EXPECT_TRUE(file.getRefusal().isEmpty()) << c.what;
        file.writeLine(L"fresh");
        EXPECT_TRUE(file.write(path)) << "a cleared file is written again: " << c.what;
    }
    EXPECT_EQ(listFolder(sandbox.root(), FolderEntries::Files).size(), 1u);
    EXPECT_TRUE(sandbox.messageLines.empty());
}

TEST_F(TextFile, WhatReadsBackIsWrittenAsBefore) {
    VyTextFile file;
    // A lone carriage return does not end a line when the file is read, so a raw line may hold it.
    // In a value it is refused, as the test above shows.
    file.writeLine(L"a\rb");
    file.createGroup(L""); // no keys: nothing of it is written
    // Would be refused with a key in it. Without one the name does not reach the file, so there is
    // nothing to refuse.
    file.createGroup(L"G;H");
    file.createGroup(L"Sizes");
    file.writeString(L"Size", L"A[1]");
    // The equals sign stands before the bracket, so the line remains a key line. In the refused
    // "Size[=]" the bracket comes first.
    file.writeString(L"Part", L"[x]=y");
    // Blanks around a value are written out, unlike blanks around a key, which are refused.
    file.writeString(L"Pad", L" - ");
    const CString path = sandbox.path(L"kept.txt");
    ASSERT_TRUE(file.write(path));
    EXPECT_EQ(readBytes(path), "a\rb\r\n[Sizes]\r\nSize=A[1]\r\nPart=[x]=y\r\nPad= - \r\n");
    VyTextFile loaded;
    ASSERT_TRUE(loaded.read(path));
    EXPECT_EQ(loaded.getLineAt(0), L"a\rb");
    ASSERT_TRUE(loaded.searchGroup(L"Sizes"));
    CString text;
    EXPECT_TRUE(loaded.readString(L"Part", text, L""));
    EXPECT_EQ(text, L"[x]=y");
}

TEST_F(TextFile, WesternLettersTravelAsSingleBytes) {
    const CString path = sandbox.path(L"names.txt");
    VyTextFile file;
    file.writeLine(L"Stra\u00DFe \u20AC");
    ASSERT_TRUE(file.write(path));
    // The literal is split because a hexadecimal escape takes in every hex digit that follows, and
    // the "e" would otherwise become part of it. The sharp s and the euro sign are one byte each,
    // DF and 80, as in Windows code page 1252.
    EXPECT_EQ(readBytes(path), "Stra\xDF"
                               "e \x80\r\n");
    ASSERT_TRUE(file.read(path));
    EXPECT_EQ(file.getLineAt(0), L"Stra\u00DFe \u20AC");
}

TEST_F(TextFile, ConvertedNumbersAreInTheDrawingsUnits) {
    // With a unit of 10 the converted number is divided on writing, 125 / 10 = 12.5, and
    // multiplied again on reading. The plain number goes out as 125.
    RizuriDA::VyWorkingDatabase()->unit = 10;
    VyTextFile file;
    file.createGroup(L"A");
    file.writeDouble(L"Converted", 125, -1, true);
    file.writeDouble(L"Plain", 125, -1, false);
    CString text;
    ASSERT_TRUE(file.copyTo(text));
    EXPECT_EQ(text, L"[A]\r\nConverted=12.5\r\nPlain=125\r\n");
    // Groups just written can be searched in memory without saving and reading the file first.
    ASSERT_TRUE(file.searchGroup(L"A"));
    double value = 0;
    EXPECT_TRUE(file.readDouble(L"Converted", value, 0, true));
    EXPECT_DOUBLE_EQ(value, 125);
}

TEST_F(TextFile, SplitsAndSizesText) {
    VyTextFile file;
    CString key = L"x", value = L"y";
    // A text without a key fails, and both results are emptied rather than left at x and y.
    EXPECT_FALSE(file.split(L"=Value", L'=', key, value));
    EXPECT_EQ(key + value, L"");
    // Only the first separator splits. The key loses its blanks and the value those in front, but
    // the blank at the end of the value stays.
    EXPECT_TRUE(file.split(L"Width  = 12 = 3 ", L'=', key, value));
    EXPECT_EQ(key, L"Width");
    EXPECT_EQ(value, L"12 = 3 ");
    EXPECT_TRUE(file.split(L"Key=", L'=', key, value));
    EXPECT_EQ(value, L"");

    // The text is trimmed to "ab" before it is sized. Width 4 fills up with two signs in front or
    // behind, width 1 cuts to "a", and a fill of 0 means no filling. The source itself is left as
    // it was.
    CString text = L"  ab ";
    const struct {
        int width;
        wchar_t fill;
        bool inFront;
        const wchar_t* sized;
    } sizes[] = {{4, L'*', true, L"**ab"}, {4, L'*', false, L"ab**"}, {1, L'*', true, L"a"}, {4, 0, true, L"ab"}};
    for (const auto& row : sizes)
        EXPECT_EQ(VyTextFile::getSizedString(text, row.width, row.fill, row.inFront), row.sized) << row.width;
    EXPECT_EQ(text, L"  ab ");

    wchar_t buffer[4] = L"zzz";
    // The size counts the terminating zero, so a buffer of 4 takes three characters.
    VyTextFile::copyString(L"abcdef", buffer, 4);
    EXPECT_EQ(CString(buffer), L"abc");
    VyTextFile::copyString(L"", buffer, 4);
    EXPECT_EQ(CString(buffer), L"");
}
