/*
 * Exercises Vy_ObjectStyleList against a sandboxed host, following its names between memory, a
 * list file on disk, the dictionaries of the drawing and the style files in the configured
 * folders. The fixture supplies folders and a bolt list file; each test then sets up drawing and
 * disk and compares names, keys, bytes or messages exactly. A lookup may add a style to both list
 * and drawing, so the order of calls within a test matters, and several files are deleted or
 * rewritten midway to show which source an answer came from. The drawing and the configuration
 * manager are reached by name or through a global, so a list object made later sees what an
 * earlier one left there.
 */
#include "base/VyHostLink.h"
#include "host/drawing/VyCALDbDictionary.h"
#include "host/drawing/Vy_Dictionary.h"
#include "host/styles/Vy_BoltStyle.h"
#include "host/styles/Vy_UniversalStyle.h"
#include "host/styles/Vy_WeldStyle.h"
#include "platform/files/Paths.h"
#include "styles/Vy_ObjectStyleList.h"
#include "tests/styles/StyleFixture.h"

using namespace RizuriDA;

namespace {

// Reads through getEntry by index rather than by name, so the result shows order and duplicates as
// well as content.
std::vector<CString> namesOf(const Vy_ObjectStyleList& list) {
    std::vector<CString> names;
    for (int index = 0; index < list.Count(); ++index) {
        CString name;
        list.getEntry(index, name);
        names.push_back(name);
    }
    return names;
}

// Gives the keys in record order, which the tests rely on: a style appended later comes later in
// the expected vectors.
std::vector<CString> keysOf(const CString& dictionaryName) {
    const Vy_Dictionary dictionary(dictionaryName, true);
    std::vector<CString> keys;
    for (int number = 0; number < dictionary.Records(); ++number) {
        VyCALDbObjectId id;
        CString key;
        dictionary.getRecordByNumber(number, id, key);
        keys.push_back(key);
    }
    return keys;
}

/// Puts a new object into the drawing's dictionary under `key`, closed.
void putIntoDrawing(const CString& dictionaryName, const CString& key, VyCALDbObject* object) {
    // The dictionary is raised to write access for the Append alone and lowered again afterwards.
    Vy_Dictionary dictionary(dictionaryName, true);
    dictionary.upgradeOpen();
    ASSERT_EQ(dictionary.Append(key, object, false), VyCAL::eOk);
    dictionary.downgradeOpen();
    // Append leaves the object open. Without this close, a later open for writing, such as the one
    // on style F in the synchronising test, would find it in use.
    object->close();
}

// The caller takes over the new style: writeBolt holds it in a unique_ptr, while putIntoDrawing
// hands it to the dictionary and only closes it.
Vy_BoltStyle* newBolt(const CString& name, int material) {
    auto* style = new Vy_BoltStyle;
    style->setName(name);
    style->setBoltMaterial(material);
    return style;
}

} // namespace

// Points the bolt list at a file in the sandbox and writes bolt style files on request. Tests that
// need a list file for another kind set its variable themselves.
class StyleLists : public StyleTest {
public:
    // The member listFile is initialised before this body runs, so its path is ready to be used
    // here.
    StyleLists() { _WbConfigurationManager->SetString(WB_BOLTINGASSEMBLIESLIST, listFile); }

    /// A bolt style file in the bolt folder.
    void writeBolt(const CString& name, int material) {
        // This style never enters the drawing, so the unique_ptr deletes it once the file is
        // written.
        const std::unique_ptr<Vy_BoltStyle> style(newBolt(name, material));
        ASSERT_TRUE(style->writeToFile(styleFile(WB_BOLTINGASSEMBLIES, name + L".BSY")));
    }

    // Needs the sandbox of the base class, which is constructed before the members of this class.
    const CString listFile = sandbox.path(L"bolts.bls");
};

// Names are compared with case, so "m16 8.8" is a second entry, while an exact repeat and an empty
// name are refused. The insertion at 0 puts M12 first although it came last.
TEST_F(StyleLists, AreWrittenAsTextAndReadBack) {
    Vy_ObjectStyleList list(Nalu::BoltStyleList);
    EXPECT_TRUE(list.append(L"M16 8.8"));
    EXPECT_TRUE(list.append(L"m16 8.8"));
    EXPECT_FALSE(list.append(L"M16 8.8"));
    EXPECT_FALSE(list.append(L""));
    EXPECT_TRUE(list.insertAt(0, L"M12"));
    ASSERT_TRUE(list.write2File());
    // The whole file is compared byte by byte: the entries are numbered from 1, Count equals their
    // number, and each line ends in CR LF.
    EXPECT_EQ(readBytes(listFile), "; Vantrell    StyleTable\r\n"
                                   "; -----------------------------------------------------\r\n"
                                   "\r\n"
                                   "\r\n"
                                   "[HEADER]\r\n"
                                   "Version=Trabex-2026\r\n"
                                   "Revision=1.00\r\n"
                                   "Count=3\r\n"
                                   "\r\n"
                                   "[LIST]\r\n"
                                   "1=M12\r\n"
                                   "2=M16 8.8\r\n"
                                   "3=m16 8.8\r\n");
    Vy_ObjectStyleList loaded(Nalu::BoltStyleList);
    // This entry is not in the file and must be gone after reload, which replaces the content
    // instead of adding to it.
    loaded.append(L"stale");
    EXPECT_TRUE(loaded.reload());
    EXPECT_EQ(namesOf(loaded), (std::vector<CString>{L"M12", L"M16 8.8", L"m16 8.8"}));

    Vy_ObjectStyleList empty(Nalu::BoltStyleList);
    ASSERT_TRUE(empty.write2File());
    // The last 11 bytes are the 7 of "Count=0" and two line ends of 2 bytes each, so an empty list
    // is written without a [LIST] section.
    EXPECT_EQ(readBytes(listFile).substr(readBytes(listFile).size() - 11), "Count=0\r\n\r\n");
    // The list still holds three names here, and reading the empty file has to clear them.
    EXPECT_TRUE(loaded.readFromFile());
    EXPECT_EQ(loaded.Count(), 0);
}

TEST_F(StyleLists, ReadOnlyWhatTheCountAndTheListGive) {
    // The letters after the 3 do not spoil the count. Entry 2 repeats M16, entry 3 is empty and
    // entry 4 lies past the count, so one name remains.
    writeBytes(listFile, "[HEADER]\r\nCount=3abc\r\n[LIST]\r\n1=M16\r\n2=M16\r\n3=\r\n4=M20\r\n");
    Vy_ObjectStyleList list(Nalu::BoltStyleList);
    EXPECT_TRUE(list.readFromFile());
    EXPECT_EQ(namesOf(list), std::vector<CString>{L"M16"});

    // The count is the largest int, yet reading must end with the three entries that exist. The
    // brackets in "A[1]" belong to the name and do not start a section.
    writeBytes(listFile, "[HEADER]\r\nCount=2147483647\r\n[LIST]\r\n1=M16\r\n2=A[1]\r\n3=M20\r\n");
    EXPECT_TRUE(list.readFromFile());
    EXPECT_EQ(namesOf(list), (std::vector<CString>{L"M16", L"A[1]", L"M20"}));

    // A missing list file counts as an empty list: reading succeeds and the three names from
    // before are dropped.
    DeleteFileW(listFile);
    EXPECT_TRUE(list.readFromFile());
    EXPECT_EQ(list.Count(), 0);
    // A kind outside the enumeration has nothing to load, yet reload still succeeds and empties
    // the list.
    Vy_ObjectStyleList strange(static_cast<Nalu::ObjectStyleList>(9));
    strange.append(L"x");
    EXPECT_TRUE(strange.reload());
    EXPECT_EQ(strange.Count(), 0);
}

TEST_F(StyleLists, AFailedWriteSaysSoAndLeavesTheOldList) {
    writeBytes(listFile, "old");
    Vy_ObjectStyleList list(Nalu::BoltStyleList);
    list.append(L"M16");
    {
        // The lock lives only in this block, so that the file can be read again for the comparison
        // below.
        const FileLock lock(listFile);
        EXPECT_FALSE(list.write2File());
    }
    // The fixture sets a list file for bolts only; a weld list has nowhere to write and must
    // report that.
    EXPECT_FALSE(Vy_ObjectStyleList(Nalu::WeldStyleList).write2File());
    EXPECT_EQ(readBytes(listFile), "old");
}

TEST_F(StyleLists, EditNamesInPlace) {
    // A list built from a dictionary name, a text and a file name is of the universal kind. The
    // file name is put in lower case and gets ".bls" if it has no extension.
    Vy_ObjectStyleList list(L"Vy_StairDictionary", L"Second TEXT", L"Stairs.BLS");
    EXPECT_EQ(list.getListType(), Nalu::UniversalStyleList);
    EXPECT_EQ(list.getDictName(), L"Vy_StairDictionary");
    EXPECT_EQ(list.getFileName(), L"stairs.bls");
    EXPECT_EQ(Vy_ObjectStyleList(L"", L"", L"Stairs").getFileName(), L"stairs.bls");
    // insertAt needs an index that is already occupied, so it cannot fill an empty list, nor add
    // at the end: with three names, index 3 is refused below.
    EXPECT_FALSE(list.insertAt(0, L"a"));
    for (const wchar_t* name : {L"a", L"b", L"c"})
        list.append(name);
    EXPECT_FALSE(list.insertAt(3, L"d"));
    // Unlike append, insertAt accepts an empty name. The list is now a, "", b, c.
    EXPECT_TRUE(list.insertAt(1, L""));
    // Moving the first entry up or the last one down changes nothing but still returns true. The
    // moveDown(0) after them gives "", a, b, c, and deleteAt(2) then takes out b.
    EXPECT_TRUE(list.moveUp(0));
    EXPECT_TRUE(list.moveDown(3));
    EXPECT_TRUE(list.moveDown(0));
    EXPECT_TRUE(list.deleteAt(2));
    EXPECT_FALSE(list.deleteAt(3));
    EXPECT_EQ(namesOf(list), (std::vector<CString>{L"", L"a", L"c"}));
    EXPECT_EQ(list.getIndex(L"c"), 2);
    // The empty name stands at index 0, but searching for it finds nothing, as with a null
    // pointer.
    EXPECT_EQ(list.getIndex(L""), -1);
    EXPECT_EQ(list.getIndex(nullptr), -1);
    EXPECT_FALSE(list.exist(L"B"));

    // The copy has its own entries: emptying it leaves the three of the original.
    Vy_ObjectStyleList copy = list;
    copy.init();
    EXPECT_EQ(list.Count(), 3);
    CString name = L"kept";
    // A getEntry that fails leaves the caller's string as it was.
    EXPECT_FALSE(copy.getEntry(0, name));
    EXPECT_EQ(name, L"kept");
}

// Runs 600 random edits on the list and on a plain vector side by side, and after each one
// compares the order and the lookup of all possible names. An edit that shifts entries without
// correcting what the lookup answers is caught at the step where it happens.
TEST_F(StyleLists, FindNamesWhereTheyStandAfterEveryEdit) {
    Vy_ObjectStyleList list(Nalu::WeldStyleList);
    std::vector<CString> names; // what the list holds, searched name by name
    // The fixed seed lets a failing step, whose number is printed, be reached again by running the
    // test once more.
    uint32_t random = 4711;
    const auto next = [&](uint32_t below) {
        // Unsigned arithmetic wraps without harm. The shift drops the low bits, which repeat after
        // short periods in a generator of this sort.
        random = random * 1103515245 + 12345;
        return static_cast<int>((random >> 8) % below);
    };
    for (int step = 0; step < 600; ++step) {
        // Two spellings of 40 numbers make 80 possible names, few enough for repeats to be
        // frequent and for case to matter.
        const CString name = CString::formatted(next(2) ? L"Weld %d" : L"weld %d", next(40));
        const bool known = std::ranges::find(names, name) != names.end();
        // Ranges from -1 to the size: with three names, -1 to 3. Both indexes just outside the
        // list therefore turn up as well as those inside.
        const int index = next(static_cast<uint32_t>(names.size()) + 2) - 1;
        const bool inside = index >= 0 && index < static_cast<int>(names.size());
        switch (next(6)) {
        case 0:
        case 1:
            EXPECT_EQ(list.append(name), !known);
            if (!known)
                names.push_back(name);
            break;
        case 2:
            EXPECT_EQ(list.insertAt(index, name), inside && !known);
            if (inside && !known)
                names.insert(names.begin() + index, name);
            break;
        case 3:
            EXPECT_EQ(list.deleteAt(index), inside);
            if (inside)
                names.erase(names.begin() + index);
            break;
        case 4:
            // The result is not checked, because a move at the edge returns true without moving.
            // The comparison after the step shows whether the right entries were swapped.
            list.moveUp(index);
            if (index >= 1 && inside)
                std::swap(names[index - 1], names[index]);
            break;
        default:
            list.moveDown(index);
            if (index >= 0 && index + 1 < static_cast<int>(names.size()))
                std::swap(names[index], names[index + 1]);
        }
        if (step % 100 == 99) {
            // Copies and assigns back every 100 steps, so that the following edits and searches
            // work on copied state.
            Vy_ObjectStyleList copy = list;
            list = copy;
        }
        ASSERT_EQ(namesOf(list), names) << step;
        // Names that are not in the list are searched too, and must give -1, also when only the
        // other spelling is present.
        for (int n = 0; n < 40; ++n) {
            for (const CString& probe : {CString::formatted(L"Weld %d", n), CString::formatted(L"weld %d", n)}) {
                const auto found = std::ranges::find(names, probe);
                const int expected = found == names.end() ? -1 : static_cast<int>(found - names.begin());
                ASSERT_EQ(list.getEntry(probe), expected) << step << " " << probe;
                ASSERT_EQ(list.getIndex(probe), expected) << step << " " << probe;
                ASSERT_EQ(list.exist(probe), expected >= 0) << step << " " << probe;
            }
        }
    }
}

TEST_F(StyleLists, FindAStyleInTheDrawingOrLoadItFromItsFile) {
    // Only the file exists at first. The lookup has to load it, and enters the style in both the
    // drawing and the list.
    writeBolt(L"M16", 3);
    Vy_ObjectStyleList list(Nalu::BoltStyleList);
    VyCALDbObjectId id;
    ASSERT_TRUE(list.getStyleObjectId(L"M16", id));
    EXPECT_TRUE(id.isValid());
    EXPECT_EQ(namesOf(list), std::vector<CString>{L"M16"});
    EXPECT_EQ(keysOf(L"Vy_BoltRefDictionary"), std::vector<CString>{L"M16"});

    // With the file gone, the second lookup can succeed only from the drawing, and must give the
    // same id.
    DeleteFileW(styleFile(WB_BOLTINGASSEMBLIES, L"M16.BSY"));
    VyCALDbObjectId again;
    ASSERT_TRUE(list.getStyleObjectId(L"M16", again));
    EXPECT_EQ(again, id);
    // A failed lookup clears the id, which held that of M16 until now.
    EXPECT_FALSE(list.getStyleObjectId(L"M20", again));
    EXPECT_TRUE(again.isNull());
    EXPECT_FALSE(list.getStyleObjectId(L"", again));
    // M20 could not be found above for want of a file. Now it has one, so a name that reaches it
    // by way of a path must be refused for its form.
    writeBolt(L"M20", 1);
    // Nor a device, which would read as an empty style.
    for (const wchar_t* unsafe : {L"..\\bolts\\M20", L"C:M20", L"sub/M20", L"..", L"NUL", L"con", L"COM1", L"Aux .x"})
        EXPECT_FALSE(list.getStyleObjectId(unsafe, again)) << unsafe;
    // The refused names have left no trace in the drawing or in the list.
    EXPECT_EQ(keysOf(L"Vy_BoltRefDictionary"), std::vector<CString>{L"M16"});
    EXPECT_EQ(list.Count(), 1);

    // The CRC tells styles by their settings; the first of two equal ones is found.
    Vy_BoltStyle* const copy = newBolt(L"Copy", 3);
    copy->setBitmapPath(L".bmp");
    // Placed straight into the drawing, so the list still does not name it, yet its CRC can be
    // asked for below.
    putIntoDrawing(L"Vy_BoltRefDictionary", L"Copy", copy);
    const int crc = list.getStyleCRC(id);
    EXPECT_NE(crc, 0);
    EXPECT_EQ(list.getStyleCRC(L"Copy"), crc);
    VyCALDbObjectId byCrc;
    ASSERT_TRUE(list.getStyleObjectId(crc, byCrc));
    // M16 and Copy share the CRC although their names differ; M16 was appended first.
    EXPECT_EQ(byCrc, id);
    EXPECT_EQ(list.getStyleObjectName(crc), L"M16");
    EXPECT_EQ(list.getStyleObjectName(crc + 1), L"");
    // A list answers only for styles of its own kind: for a bolt, the weld list gives 0.
    EXPECT_EQ(Vy_ObjectStyleList(Nalu::WeldStyleList).getStyleCRC(id), 0);
}

TEST_F(StyleLists, CopyADrawingStyleToAndFromItsFile) {
    writeBolt(L"M16", 3);
    Vy_ObjectStyleList list(Nalu::BoltStyleList);
    VyCALDbObjectId id;
    ASSERT_TRUE(list.getStyleObjectId(L"M16", id));
    // The drawing still holds material 3 while the file now says 8, so the value read below shows
    // that the file overwrote the existing object.
    writeBolt(L"M16", 8);
    ASSERT_TRUE(list.readStyleFromFile(id));
    {
        Vy_BoltStyle* style = nullptr;
        // Opens the style through the pointer declared above. The block ends the access before the
        // calls below open the same object themselves.
        const VyOpenObject<Vy_BoltStyle> open(style, id, kForRead);
        ASSERT_TRUE(style);
        EXPECT_EQ(style->getBoltMaterial(), 8);
    }
    DeleteFileW(styleFile(WB_BOLTINGASSEMBLIES, L"M16.BSY"));
    // Without its file the style cannot be read, but it is still in the drawing, from which the
    // next call writes the file anew.
    EXPECT_FALSE(list.readStyleFromFile(id));
    ASSERT_TRUE(list.writeStyleToFile(id));
    EXPECT_TRUE(fileExists(styleFile(WB_BOLTINGASSEMBLIES, L"M16.BSY")));
    EXPECT_FALSE(Vy_ObjectStyleList(Nalu::WeldStyleList).writeStyleToFile(id));

    // Without a configured folder there is no file, rather than one at the root of the drive.
    _WbConfigurationManager->SetString(WB_BOLTINGASSEMBLIES, L"");
    EXPECT_FALSE(list.writeStyleToFile(id));
    EXPECT_FALSE(list.readStyleFromFile(id));
}

TEST_F(StyleLists, AUniversalStyleIsAddedToDrawingListAndFolder) {
    Vy_ObjectStyleList list(L"Vy_StairDictionary", L"", L"stairs");
    VyCALDbObjectId id;
    // One call creates the style in the dictionary, adds its name to the list and writes its file.
    ASSERT_TRUE(list.appendUniversalStyle(L"Spiral", id));
    EXPECT_TRUE(id.isValid());
    EXPECT_EQ(namesOf(list), std::vector<CString>{L"Spiral"});
    EXPECT_TRUE(fileExists(styleFile(WB_UNIVERSALSTYLE, L"Spiral.USY")));
    EXPECT_FALSE(list.appendUniversalStyle(L"Spiral", id));
    EXPECT_TRUE(id.isNull());
    // Emptying the list does not free the name: the style is still in the drawing, so adding it
    // again is refused.
    list.init();
    EXPECT_FALSE(list.appendUniversalStyle(L"Spiral", id));
    EXPECT_FALSE(Vy_ObjectStyleList(Nalu::BoltStyleList).appendUniversalStyle(L"Other", id));
    EXPECT_EQ(keysOf(L"Vy_StairDictionary"), std::vector<CString>{L"Spiral"});

    // Without a configured folder, a universal style has no file rather than one at the root of the drive.
    _WbConfigurationManager->SetString(WB_UNIVERSALSTYLE, L"");
    // Adding a style does not depend on its file being written, so it succeeds here and only the
    // explicit write fails.
    ASSERT_TRUE(list.appendUniversalStyle(L"Straight", id));
    EXPECT_FALSE(list.writeStyleToFile(id));
}

// Starts from a drawing, a list and a folder that disagree, and checks what each holds afterwards.
// It then repeats the call in agreement, with and without reading the styles again, and ends with
// a weld style whose blocks must be loaded.
TEST_F(StyleLists, SynchronisingKeepsEveryStyleThatBelongs) {
    // The module has to be loaded before the synchronising, for its trabexLastCall export is what
    // later tells which call reached it.
    HMODULE application = LoadLibraryW(ApplicationModuleName);
    ASSERT_TRUE(application);
    const auto lastCall =
        reinterpret_cast<const wchar_t* (*)()>(reinterpret_cast<void*>(GetProcAddress(application, "trabexLastCall")));

    // The drawing: a listed style, a weld style among the bolts, a hidden one, an unlisted one under its own name,
    // one under a name that is not its own, and one that somebody holds open.
    const CString bolts = L"Vy_BoltRefDictionary";
    putIntoDrawing(bolts, L"A", newBolt(L"A", 1));
    auto* weld = new Vy_WeldStyle;
    weld->setName(L"Foreign");
    putIntoDrawing(bolts, L"Foreign", weld);
    putIntoDrawing(bolts, L"*Hidden", newBolt(L"*Hidden", 2));
    putIntoDrawing(bolts, L"D", newBolt(L"D", 4));
    // Key and style name differ on purpose; this is the one removal that is reported in the
    // messages.
    putIntoDrawing(bolts, L"E", newBolt(L"Other", 5));
    putIntoDrawing(bolts, L"F", newBolt(L"F", 6));
    // The file of A says 11 and the drawing 1, which tells below whether the style was read again.
    writeBolt(L"A", 11);
    writeBolt(L"B", 12);
    VyCALDbObjectId held;
    Vy_Dictionary(bolts, true).getRecordByName(L"F", held);
    VyCALDbObject* holding = nullptr;
    // Held open for writing during the call, so that synchronizeStyles meets a style it cannot
    // open.
    ASSERT_EQ(vyCAL_openObject(holding, held, kForWrite), VyCAL::eOk);

    Vy_ObjectStyleList list(Nalu::BoltStyleList);
    // A is in the drawing, B only in the folder, C in neither, and the last name is a path that
    // must not lead to B's file.
    for (const wchar_t* name : {L"A", L"B", L"C", L"..\\B"})
        list.append(name);
    EXPECT_TRUE(list.synchronizeStyles(false));
    holding->close();
    // B was loaded from its file, C and the path found no style and were dropped, and D was taken
    // over from the drawing although nobody had listed it.
    EXPECT_EQ(namesOf(list), (std::vector<CString>{L"A", L"B", L"D"}));
    // B stands last because it was appended during the call, after A and D.
    EXPECT_EQ(keysOf(bolts), (std::vector<CString>{L"A", L"D", L"B"}));
    EXPECT_EQ(sandbox.messageLines,
              std::vector<CString>{L"The bolt style Other was kept under another name and has been removed from the "
                                   L"drawing."});
    EXPECT_EQ(list.getStyleCRC(L"A"), Vy_ObjectStyleList(Nalu::BoltStyleList).getStyleCRC(L"A"));

    // In agreement, nothing changes, unless the styles are to be read again.
    EXPECT_FALSE(list.synchronizeStyles(false));
    VyCALDbObjectId a;
    list.getStyleObjectId(L"A", a);
    {
        Vy_BoltStyle* style = nullptr;
        const VyOpenObject<Vy_BoltStyle> open(style, a, kForRead);
        EXPECT_EQ(style->getBoltMaterial(), 1);
    }
    // With true, the styles are read from their files even in agreement: A goes from 1 to 11 and
    // the call reports a change.
    EXPECT_TRUE(list.synchronizeStyles(true));
    {
        Vy_BoltStyle* style = nullptr;
        const VyOpenObject<Vy_BoltStyle> open(style, a, kForRead);
        EXPECT_EQ(style->getBoltMaterial(), 11);
    }

    // A weld style newly in the drawing has its blocks loaded, the last one being the lower opposite sign.
    _WbConfigurationManager->SetString(WB_WELDSTYLESLISTFILE, sandbox.path(L"welds.bls"));
    Vy_WeldStyle fillet;
    fillet.setName(L"Fillet");
    fillet.setDownOppositeBlock(L"BACKING");
    fillet.setLineBlock(L"LINE");
    ASSERT_TRUE(fillet.writeToFile(styleFile(WB_WELDSTYLES, L"Fillet.WSY")));
    Vy_ObjectStyleList welds(Nalu::WeldStyleList);
    welds.append(L"Fillet");
    EXPECT_TRUE(welds.synchronizeStyles(false));
    // The wide string makes this a comparison of text; two raw pointers would be compared by
    // address.
    EXPECT_EQ(std::wstring(lastCall()), L"fncPtrDetCenterLoadWeldStyleBlock(2, \"BACKING\")");
    // Comes last, since lastCall points into this module.
    FreeLibrary(application);
}

TEST_F(StyleLists, FastenerStylesGoToTheDictionaryOfTheirType) {
    Vy_ObjectStyleList list(Nalu::BoltStyleList);
    EXPECT_EQ(list.getFastenerStyleDicName(Nalu::AnchorFastener), L"Vy_AnchorFastenerStyles");
    // A type without a dictionary gives an empty name.
    EXPECT_EQ(list.getFastenerStyleDicName(static_cast<Nalu::FastenerTypes>(7)), L"");
    WBArray<Vy_FastenerStyle*> styles;
    // Fails while no anchor style has been written to the drawing.
    EXPECT_FALSE(list.getModelFastenerStyles(Nalu::AnchorFastener, styles));

    Vy_FastenerStyle anchor;
    anchor.setName(L"HST M12");
    anchor.setDiameter(12);
    Vy_FastenerStyle nameless;
    // These pointers lead to local variables, so the write may neither keep nor delete them. The
    // style without a name makes the call return false.
    WBArray<Vy_FastenerStyle*> written{&anchor, &nameless};
    EXPECT_FALSE(list.writeModelFastenerStyles(Nalu::AnchorFastener, written));
    // Writing HST M12 once more with another diameter must leave one style with 16, not a second
    // one beside it.
    anchor.setDiameter(16);
    written = {&anchor};
    EXPECT_TRUE(list.writeModelFastenerStyles(Nalu::AnchorFastener, written));

    ASSERT_TRUE(list.getModelFastenerStyles(Nalu::AnchorFastener, styles));
    ASSERT_EQ(styles.length(), 1);
    EXPECT_EQ(styles[0]->getName(), L"HST M12");
    EXPECT_EQ(styles[0]->getDiameter(), 16);
    // The styles handed out are new objects outside the drawing, so the caller has to delete them.
    EXPECT_TRUE(styles[0]->isNewObject());
    for (Vy_FastenerStyle* style : styles)
        delete style;
}

TEST_F(StyleLists, ANameTheListCannotHoldFailsTheWriteSaysWhyAndLeavesTheOldList) {
    const CString lineEnd = L" holds a line end, which would break its line";
    // Each case names a list kind, the variable of its list file, a name that append accepts but
    // the file cannot hold, and the reason expected in the message.
    const struct {
        Nalu::ObjectStyleList kind;
        const wchar_t* variable;
        const wchar_t* name;
        CString refusal;
    } cases[] = {
        {Nalu::BoltStyleList, WB_BOLTINGASSEMBLIESLIST, L"M16\r\n17=M20", L"\"M16\u00B617=M20\"" + lineEnd},
        {Nalu::BoltStyleList, WB_BOLTINGASSEMBLIESLIST, L"M16\nx", L"\"M16\u00B6x\"" + lineEnd},
        {Nalu::BoltStyleList, WB_BOLTINGASSEMBLIESLIST, L"M16\r", L"\"M16\u00B6\"" + lineEnd},
        {Nalu::WeldStyleList, WB_WELDSTYLESLISTFILE, L"Fillet;6",
         L"\"Fillet;6\" holds the comment sign \";\", at which a reader would cut it"},
        {Nalu::UniversalStyleList, WB_UNIVERSALSTYLESLISTFILE, L"Stair \u4E2D",
         L"\"Stair \u4E2D\" holds the character \"\u4E2D\" (U+4E2D), which is outside the file's code page"},
    };
    for (const auto& c : cases) {
        const CString path = sandbox.path(L"refused.bls");
        _WbConfigurationManager->SetString(c.variable, path);
        writeBytes(path, "old");
        Vy_ObjectStyleList list(c.kind);
        // A good name comes first, so the test also shows that the entries before the bad one are
        // not written either.
        ASSERT_TRUE(list.append(L"M12"));
        ASSERT_TRUE(list.append(c.name));
        // Cleared so that the comparison below proves exactly one message for this write.
        sandbox.messageLines.clear();
        EXPECT_FALSE(list.write2File());
        EXPECT_EQ(readBytes(path), "old");
        EXPECT_EQ(sandbox.messageLines,
                  std::vector<CString>{L"The file " + path + L" was not written and is as it was: the list entry " +
                                       c.refusal + L"."});
    }

    // A list that could be written but not created still says so.
    _WbConfigurationManager->SetString(WB_BOLTINGASSEMBLIESLIST, listFile);
    Vy_ObjectStyleList list(Nalu::BoltStyleList);
    ASSERT_TRUE(list.append(L"M12"));
    writeBytes(listFile, "old");
    sandbox.messageLines.clear();
    {
        // The name is fine this time and only the lock stands in the way, so the message must
        // speak of the file and not of an entry.
        const FileLock lock(listFile);
        EXPECT_FALSE(list.write2File());
    }
    EXPECT_EQ(readBytes(listFile), "old");
    EXPECT_EQ(sandbox.messageLines, std::vector<CString>{L"The file " + listFile + L" could not be created."});
}
