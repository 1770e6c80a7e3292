/*
 * Pins the byte format of CArchive by writing values and objects into a memory file and comparing
 * them with bytes built by hand, then loading those bytes back. Classes and objects share one
 * numbering that starts at 1, so the expected bytes depend on the order of writes. Sending and
 * loading go through two small helpers, one returning the finished bytes, the other keeping a file
 * and its archive together. The last test feeds damaged input and expects a particular exception
 * cause for each case.
 */
#include "tests/platform/Note.h"
#include "tests/support/HostTest.h"

// VERSIONABLE_SCHEMA lets a Note load under a schema other than 2, which is why the refusal cases
// can use a Note of schema 9 as their valid start.
IMPLEMENT_SERIAL(Note, CObject, VERSIONABLE_SCHEMA | 2)

namespace {

// Adds no data of its own, so a stored Stamp is only its tag. Not being versionable, it is refused
// under any schema but 1.
class Stamp : public CObject {
    DECLARE_SERIAL(Stamp)
};
IMPLEMENT_SERIAL(Stamp, CObject, 1)

std::vector<uint8_t> stored(const std::function<void(CArchive&)>& write) {
    CMemFile file;
    CArchive archive(&file, CArchive::store);
    write(archive);
    // The archive buffers what it is given; Close has to push the rest into the file before its
    // bytes are taken.
    archive.Close();
    return file.bytes();
}

struct Loading {
    explicit Loading(std::vector<uint8_t> bytes) : file(std::move(bytes)) {}
    // Must stay declared before the archive, which is built on this file's address and has to be
    // destroyed first.
    CMemFile file;
    CArchive archive{&file, CArchive::load};
};

} // namespace

TEST(Archive, StoresValuesLittleEndianInTheirOwnWidth) {
    // The expected text is given with its length, 8, because its UTF-16 bytes contain zeros that
    // would otherwise end the literal early.
    EXPECT_EQ(stored([](CArchive& out) { out << true << short{-2} << 0x01020304 << CTime(5) << CString(L"AB"); }),
              Bytes().raw("\x01\xFE\xFF\x04\x03\x02\x01").i64(5).raw({"\xFF\xFE\xFF\x02\x41\0\x42\0", 8}).vector());
}

TEST(Archive, TextLengthsTakeOneThreeOrSevenBytes) {
    // 254 is the last length that fits the single byte. 0xFFFE already needs the long form, 1 + 2
    // + 4 bytes, because 0xFF followed by a 16-bit 0xFFFE is the marker FF FE FF that introduces
    // wide text.
    const std::pair<int, Bytes> cases[] = {{254, Bytes().u8(254)},
                                           {255, Bytes().u8(0xFF).u16(255)},
                                           {0xFFFD, Bytes().u8(0xFF).u16(0xFFFD)},
                                           {0xFFFE, Bytes().u8(0xFF).u16(0xFFFF).u32(0xFFFE)}};
    for (const auto& [length, header] : cases) {
        // Both bytes of this character are 'A', so the body is simply 2 * length times 'A'.
        const CString text(L'\x4141', length);
        const auto bytes = Bytes().raw("\xFF\xFE\xFF").raw(header.str()).raw(std::string(2 * length, 'A')).vector();
        EXPECT_EQ(stored([&](CArchive& out) { out << text; }), bytes);
        EXPECT_EQ(Loading(bytes).archive.read<CString>(), text);
    }
    // Without the marker the text is read as one byte per character.
    EXPECT_EQ(Loading(Bytes().u8(2).raw("\xE4z").vector()).archive.read<CString>(), L"äz");
}

TEST(Archive, NumbersClassesAndObjectsTogether) {
    const Note first(L"a"), second(L"b");
    // Note's class takes index 1, the first note 2 and the second 3. The second note therefore
    // refers back to class 1, and writing it again leaves only a reference to 3. The zero after
    // each text is an empty object link.
    const Bytes expected = Bytes().newClass("Note", 2).text(L"a").u16(0).knownClass(1).text(L"b").u16(0).knownObject(3);
    EXPECT_EQ(stored([&](CArchive& out) {
                  for (const Note* note : {&first, &second, &second})
                      out.WriteObject(note);
              }),
              expected.vector());

    // The extra byte 7 belongs to nobody: after Close the file must stand just before it, however
    // far the archive has read ahead.
    Loading in(Bytes(expected).u8(7).vector());
    in.archive.readNewObject<Note>();
    const auto note = in.archive.readNewObject<Note>();
    EXPECT_EQ(note->schemas, std::pair(2U, 0xFFFFFFFFU));
    EXPECT_EQ(in.archive.ReadObject(RUNTIME_CLASS(Note)), note.get());
    in.archive.Close();
    EXPECT_EQ(in.file.GetPosition(), expected.str().size());
}

TEST(BigArchive, LargeIndicesTakeSixBytes) {
    const std::vector<Stamp> stamps(0x7FFE); // indices 2 to 0x7FFF
    const Note first, second;
    const auto bytes = stored([&](CArchive& out) {
        for (const Stamp& stamp : stamps)
            out.WriteObject(&stamp);
        for (const CObject* object : std::initializer_list<const CObject*>{&stamps.back(), &first, &second})
            out.WriteObject(object);
    });
    Bytes tail;
    // 0x7FFF no longer fits the short form, so it announces a 32-bit index. The Note class then
    // gets 0x8000 and the first note 0x8001; the second note names its class as 0x8000 with the
    // top bit set, giving 0x80008000.
    tail.u16(0x7FFF).u32(0x7FFF).newClass("Note", 2).text(L"").u16(0).u16(0x7FFF).u32(0x80008000).text(L"").u16(0);
    EXPECT_TRUE(std::string(bytes.begin(), bytes.end()).ends_with(tail.str()));

    Loading in(bytes);
    // Keeps the stamps alive, since the repeated reference must give back the very object loaded
    // last.
    std::vector<std::unique_ptr<Stamp>> loaded(stamps.size());
    for (auto& stamp : loaded)
        stamp = in.archive.readNewObject<Stamp>();
    EXPECT_EQ(in.archive.ReadObject(nullptr), loaded.back().get());
    EXPECT_TRUE(in.archive.readNewObject<Note>() && in.archive.readNewObject<Note>());
}

TEST(Archive, RefusesWhatCannotBeRight) {
    const Bytes note = Bytes().newClass("Note", 9).text(L"");
    Bytes endless = note;
    // Each round puts another note into the link of the one before. The data also stops without a
    // last link, so if the depth limit did not act first, the cause would be endOfFile.
    for (int depth = 0; depth < CArchive::MaxNesting; ++depth)
        endless.knownClass(1).text(L"");
    // In the cases built on a note, the extra reference lands in that note's link: index 2 is the
    // note still being read, and index 1 is a class, not an object. Stamp with schema 1 is a known
    // class of the wrong kind, while schema 2 is reported as badSchema, so the schema is judged
    // before the kind. The huge text length has no characters behind it and must fail as a count.
    const std::pair<Bytes, CArchiveException::Cause> cases[] = {
        {Bytes().u16(0), CArchiveException::badIndex},
        {Bytes().knownClass(1), CArchiveException::badIndex},
        {Bytes(note).knownObject(2), CArchiveException::badIndex},
        {Bytes(note).knownObject(1), CArchiveException::badIndex},
        {Bytes(note).knownClass(2), CArchiveException::badIndex},
        {Bytes().newClass("Nobody", 1), CArchiveException::badClass},
        {Bytes().newClass("Stamp", 1), CArchiveException::badClass},
        {Bytes().newClass("Stamp", 2), CArchiveException::badSchema},
        {Bytes().newClass("Note", 2).raw("\xFF\xFE\xFF\xFF\xFF\xFF").u32(0x7FFFFFFF), CArchiveException::badCount},
        {note, CArchiveException::endOfFile},
        {endless, CArchiveException::tooDeep},
    };
    for (const auto& [bytes, cause] : cases) {
        try {
            Loading(bytes.vector()).archive.readNewObject<Note>();
            ADD_FAILURE() << "accepted " << testing::PrintToString(bytes.str());
        } catch (const CArchiveException& error) {
            EXPECT_EQ(error.m_cause, cause) << testing::PrintToString(bytes.str());
        }
    }
}
