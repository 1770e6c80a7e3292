#include "platform/core/CTime.h"
#include "tests/support/HostTest.h"

TEST(String, CopiesAreIndependentAndMayBeAppendedToThemselves) {
    CString text = L"beam";
    const CString copy = text;
    text.SetAt(0, L's');
    text += text;
    text += text.GetString() + 6;
    EXPECT_EQ(text, L"seamseamam");
    EXPECT_EQ(copy, L"beam");
}

TEST(String, ClampsPositions) {
    const CString text = L"plate";
    EXPECT_EQ(text.Left(-1) + text.Mid(9) + text.Mid(3, INT_MAX) + text.Right(99), L"teplate");
    EXPECT_EQ(text.Find(L'p', 9), -1);
    EXPECT_EQ(text[5], L'\0');
}

TEST(String, EditsAndSplits) {
    CString text = L" \ta,,bb,c \r\n";
    EXPECT_EQ(text.Trim().Replace(L"b", L"bx"), 2);
    text.Insert(1, L"1");
    text.Delete(5, 2);
    std::vector<CString> pieces;
    for (int position = 0; position >= 0;)
        pieces.push_back(text.Tokenize(L",", position));
    EXPECT_EQ(pieces, (std::vector<CString>{L"a1", L"bx", L"c", L""}));
    EXPECT_EQ(CString::formatted(L"%s|%5.1f|%03d", CString(L'x', 2000), 2.25 + 0.01, 7).Right(11), L"x|  2.3|007");
}

TEST(String, FoldsCaseAndEncodesBeyondAscii) {
    EXPECT_TRUE(equalNoCase(L"TRÄGER Ω", L"träger ω"));
    EXPECT_EQ(HashNoCase()(L"TRÄGER"), HashNoCase()(L"träger"));
    EXPECT_LT(CString(L"a_").CompareNoCase(L"AB"), 0);
    EXPECT_EQ(encodeText(L"ä€Ω"), "\xE4\x80?");
    EXPECT_FALSE(canEncode(L"Ω"));
    EXPECT_EQ(encodeWhole(L"ä€"), "\xE4\x80");
    EXPECT_EQ(encodeWhole(L"ж€"), std::nullopt);

    std::string everyByte(256, '\0');
    std::generate(everyByte.begin(), everyByte.end(), [next = 0]() mutable { return static_cast<char>(next++); });
    EXPECT_EQ(encodeText(decodeText(everyByte)), everyByte);
}

TEST(String, FoldsEveryCharacterAsItsUpperAndLowerCaseFold) {
    for (unsigned code = 0; code < 0x10000; ++code) {
        const auto c = static_cast<wchar_t>(code);
        if (code >= 0xD800 && code < 0xE000)
            continue;
        const wchar_t folded = foldCase(c);
        ASSERT_EQ(foldCase(toUpper(c)), folded) << std::hex << code;
        ASSERT_EQ(foldCase(toLower(c)), folded) << std::hex << code;
        if (code < 0x80) {
            ASSERT_EQ(folded, code >= 'A' && code <= 'Z' ? c + 32 : c) << std::hex << code;
        }
    }
    EXPECT_EQ(foldedCase(L"TRÄGER ÉCOLE ΩMEGA"), L"träger école ωmega");
    EXPECT_EQ(HashNoCase()(L"École"), HashNoCase()(L"éCOLE"));
    EXPECT_TRUE(startsWithNoCase(L"Ärger", L"äR"));
    EXPECT_FALSE(startsWithNoCase(L"Ä", L"äR"));
}

TEST(Time, KeepsCalendarFieldsAndRefusesImpossibleOnes) {
    const CTime time = CTime(2024, 2, 28, 23, 59, 58) + CTimeSpan(0, 0, 0, 3);
    EXPECT_EQ(std::tuple(time.GetMonth(), time.GetDay(), time.GetSecond(), time.GetDayOfWeek()),
              std::tuple(2, 29, 1, 5));
    EXPECT_THROW(CTime(2024, 13, 1, 0, 0, 0), CInvalidArgException);
}
