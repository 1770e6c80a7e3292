// The exchange map's dialogs, opened by the map as the application opens them and driven by real messages.

#include "exchange/dialogs/ExchangeResources.h"
#include "host/services/Texts.h"
#include "host/services/Vy_Global.h"
#include "tests/exchange/ExchangeFixture.h"
#include "tests/support/Files.h"
#include "tests/support/Windows.h"

#include <algorithm>
#include <deque>
#include <functional>

using Names = std::vector<CString>;

namespace {

// Filled during static initialization, before the fixture exists, so the text has to be readable
// without a host window.
const CString mirror = RizuriDA::resourceFileDllString(TextId::MirrorMark);
constexpr int OkButton = 1025;
constexpr int CancelButton = 1026;
// The dialogs number their own buttons upwards from here. In the section question 1054 browses and
// 1055 skips; in the map dialog 1054 loads, 1055 saves, 1056 makes a new map and 1057 updates it.
constexpr int FirstUserButton = 1054;

// Returns before the dialog has handled the click. Clicks that close a dialog or open a modal one
// go this way, because a sent one would not return until the modal dialog had ended.
void post(HWND dialog, int id, int code = BN_CLICKED) {
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

// Returns only after the dialog has handled the command, so the next line of a test can already
// check its effect.
void send(HWND dialog, int id, int code = BN_CLICKED) {
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

/// Makes the item of that text the only chosen one of a list, with the notification the list sends.
void choose(HWND dialog, int list, const CString& text) {
    const HWND control = GetDlgItem(dialog, list);
    const LRESULT index =
        SendMessageW(control, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text.GetString()));
    // A failed assertion leaves only this helper, not the test that called it. LB_ERR is -1, so a
    // missing text ends here before any selection is changed.
    ASSERT_GE(index, 0) << text;
    // LB_SETCURSEL works only on single-selection lists. In an extended one, index -1 first clears
    // every item, so that the wanted one ends up as the only choice.
    if (GetWindowLongW(control, GWL_STYLE) & LBS_EXTENDEDSEL) {
        SendMessageW(control, LB_SETSEL, FALSE, -1);
        SendMessageW(control, LB_SETSEL, TRUE, index);
        SendMessageW(control, LB_SETCARETINDEX, index, FALSE);
    } else {
        SendMessageW(control, LB_SETCURSEL, index, 0);
    }
    // Selecting by message does not notify the parent, so the dialog would not learn of the choice
    // without this.
    send(dialog, list, LBN_SELCHANGE);
}

void chooseInCombo(HWND dialog, int combo, const CString& text) {
    const HWND control = GetDlgItem(dialog, combo);
    const LRESULT index =
        SendMessageW(control, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text.GetString()));
    ASSERT_GE(index, 0) << text;
    SendMessageW(control, CB_SETCURSEL, index, 0);
    // CB_SETCURSEL sends no notification either; the dialog refills its lists on this one.
    send(dialog, combo, CBN_SELCHANGE);
}

// Serves list boxes and combo boxes alike by asking the control for its class, as the two use
// different messages for the same question. Item texts must stay below 256 characters, because
// neither message takes a buffer size.
Names itemsOf(HWND dialog, int list) {
    Names items;
    const HWND control = GetDlgItem(dialog, list);
    wchar_t kind[32] = {};
    GetClassNameW(control, kind, 32);
    const bool combo = CString(kind).CompareNoCase(L"ComboBox") == 0;
    const LRESULT count = SendMessageW(control, combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        wchar_t text[256] = {};
        SendMessageW(control, combo ? CB_GETLBTEXT : LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
        items.emplace_back(text);
    }
    return items;
}

/// Leaves an edit field as a user does who tabs on: the field loses the focus.
void leave(HWND dialog, int edit) {
    send(dialog, edit, EN_KILLFOCUS);
}

bool enabled(HWND dialog, int id) {
    return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE;
}

bool checked(HWND dialog, int id) {
    return IsDlgButtonChecked(dialog, id) == BST_CHECKED;
}

/// Steps that a user takes in a dialog one after the other, each once the dialog takes input again, so that a step
/// may open a modal dialog of its own (by a posted click) that another script answers.
class Steps {
public:
    using Step = std::function<void(HWND dialog)>;
    // Returns at once; the steps run later from the message loop of the dialog, which dispatches
    // the timer. The script is static, so a new one replaces what is left of the one before, and
    // only one dialog can be scripted this way at a time.
    static void run(HWND dialog, std::initializer_list<Step> steps) {
        s_dialog = dialog;
        s_steps.assign(steps.begin(), steps.end());
        SetTimer(nullptr, 0, 30, &Steps::next);
    }

private:
    static void CALLBACK next(HWND, UINT, UINT_PTR timer, DWORD) {
        // Without a window the timer gets an id of its own choosing, which is known only here, as
        // the callback's argument. The first tick that finds no steps left ends it.
        if (s_steps.empty()) {
            KillTimer(nullptr, timer);
            return;
        }
        // A dialog is disabled while a modal dialog of its own is open. Ticks that arrive
        // meanwhile do nothing, and the step stays in the queue for a later tick.
        if (!IsWindow(s_dialog) || !IsWindowEnabled(s_dialog))
            return;
        // Copied and removed before it runs: a step may pump messages, and a tick that came in
        // then would otherwise start the same step again.
        const Step step = s_steps.front();
        s_steps.pop_front();
        step(s_dialog);
    }

    static inline HWND s_dialog = nullptr;
    static inline std::deque<Step> s_steps;
};

/// A map of two catalogues, materials and bolts.
class ExchangeDialogs : public ExchangeTest {
public:
    // HEA 100, S355J2 and M16 8.8 have no partner names, which makes them the open entries. HEA
    // 200 is added before HEA 100 so that sorted and unsorted lists can be told apart. The lookup
    // tables are not built here, so a test that needs them filled has to call rebuild() or close
    // the map dialog with OK.
    ExchangeDialogs() {
        addSection(map, L"HEA", L"HEA 200", L"W8x28", {L"HE200A"});
        addSection(map, L"HEA", L"HEA 100", L"W4x13", {});
        addSection(map, L"IPE", L"IPE 200", L"W8x15", {L"IPE200", L"IPE 200 DIN"});
        map.addMirroredEntry(map.getEntry(L"IPE", L"IPE 200"));
        map.addNewEntry(L"Material", L"S235JR", L"A36", L"Material", L"S235", {});
        map.addNewEntry(L"Material", L"S355J2", L"A572", L"Material", {}, {});
        map.addNewEntry(L"Bolt", L"M20 10.9", L"3/4\" A490", L"Bolt", L"M20", {});
        map.addNewEntry(L"Bolt", L"M16 8.8", L"5/8\" A325", L"Bolt", {}, {});
        map.setSelectionTitles(L"Sections", L"Materials");
    }

    /// Scripts the next section question: browse, choose the name in the catalogue, remember, OK.
    void answerSectionQuestion(const wchar_t* catalogue, const wchar_t* name) {
        // The two scripts are queued in the order in which the dialogs open: the question first,
        // then the list that its browse button brings up. Both must be queued before the call that
        // asks.
        user.onNextDialog([](HWND dialog) {
            // The second step waits until the list has closed and the question is enabled again,
            // so the name is already taken over when OK is clicked.
            Steps::run(dialog, {[](HWND d) { post(d, FirstUserButton); },
                                [](HWND d) {
                                    SendMessageW(GetDlgItem(d, IDC_SHAPE_REMEMBER), BM_CLICK, 0, 0);
                                    post(d, OkButton);
                                }});
        });
        user.onNextDialog([catalogue, name](HWND list) {
            // The catalogue comes first, since choosing it fills the list of names.
            choose(list, IDC_SHAPE_CATALOGUES, catalogue);
            choose(list, IDC_SHAPE_NAMES, name);
            // A double click accepts the name and closes the list, so this script clicks no OK
            // there.
            send(list, IDC_SHAPE_NAMES, LBN_DBLCLK);
        });
    }

    // Declared before the map, so the frame window exists before the map is made and is destroyed
    // after it.
    const HostFrameWindow host;
    VyExchangeMap map;
};

} // namespace

TEST_F(ExchangeDialogs, TheSectionQuestionBrowsesTypesCataloguesAndNames) {
    // Adds a fourth type. Its catalogue must not show up among those of the first type, which are
    // still HEA and IPE only.
    map.addNewEntry(L"Welded", L"WI 400", L"WI 400", L"Weld Section", {}, {});
    user.onNextDialog([](HWND dialog) {
        EXPECT_EQ(textOf(dialog), L"Sections");
        EXPECT_EQ(textOf(GetDlgItem(dialog, IDC_SHAPE_UNKNOWN)), L"HE 100 A");
        // The answer cannot be typed here; it gets its text from the browse list.
        EXPECT_FALSE(enabled(dialog, IDC_SHAPE_ANSWER));
        EXPECT_TRUE(IsWindowVisible(GetDlgItem(dialog, IDC_SHAPE_REMEMBER)));
        EXPECT_TRUE(GetDlgItem(dialog, FirstUserButton + 1)) << "the skip button";
        Steps::run(dialog, {[](HWND d) { post(d, FirstUserButton); },
                            [](HWND d) {
                                EXPECT_EQ(textOf(GetDlgItem(d, IDC_SHAPE_ANSWER)), L"HEA 100");
                                // The posted click is handled only after the sent BM_SETCHECK
                                // below, so the dialog finds the box already checked when it gets
                                // the notification. The OK click is posted behind it and comes
                                // last.
                                post(d, IDC_SHAPE_REMEMBER);
                                SendMessageW(GetDlgItem(d, IDC_SHAPE_REMEMBER), BM_SETCHECK, BST_CHECKED, 0);
                                post(d, OkButton);
                            }});
    });
    user.onNextDialog([](HWND list) {
        EXPECT_EQ(itemsOf(list, IDC_SHAPE_TYPES), (Names{L"Standard Section", L"Material", L"Bolt", L"Weld Section"}));
        EXPECT_EQ(itemsOf(list, IDC_SHAPE_CATALOGUES), (Names{L"HEA", L"IPE"})) << "the first type's catalogues";
        choose(list, IDC_SHAPE_CATALOGUES, L"IPE");
        EXPECT_EQ(itemsOf(list, IDC_SHAPE_NAMES), (Names{L"IPE 200", L"IPE 200" + mirror}));
        choose(list, IDC_SHAPE_CATALOGUES, L"HEA");
        EXPECT_EQ(itemsOf(list, IDC_SHAPE_NAMES), (Names{L"HEA 100", L"HEA 200"})) << "sorted";
        // OK without a name must leave the list open. It is sent, not posted, so that the
        // visibility check sees the result of the click.
        send(list, OkButton);
        EXPECT_TRUE(IsWindowVisible(list)) << "nothing chosen yet";
        choose(list, IDC_SHAPE_NAMES, L"HEA 100");
        EXPECT_EQ(textOf(GetDlgItem(list, IDC_SELECTION_TEXT)), L"HEA 100");
        post(list, OkButton);
    });
    bool cancel = false;
    CString internal, file;
    // The answer comes back in `internal` and is also stored twice: as a partner name of the entry
    // HEA 100, which had none, and in the input table, where the next lookup of HE 100 A finds it
    // without a rebuild.
    ASSERT_TRUE(map.mapFromInput(ExchangeSection, L"HE 100 A", internal, file, cancel, true, false));
    EXPECT_EQ(internal, L"HEA 100");
    EXPECT_EQ(file, L"");
    EXPECT_EQ(partnerNames(map.getEntry(L"HEA", L"HEA 100")), (Names{L"HE 100 A"})) << "remembered";
    EXPECT_TRUE(map.isChanged());
    EXPECT_EQ(map.inputTable().at(L"HE 100 A"), L"HEA 100");
}

TEST_F(ExchangeDialogs, CancelStopsTheQuestionsAndSkipLeavesThemOn) {
    struct Case {
        int button;
        bool cancelled;
    };
    for (const Case c : {Case{CancelButton, true}, Case{FirstUserButton + 1, false}}) {
        user.onNextDialog([c](HWND dialog) { post(dialog, c.button); });
        // Starts as the opposite of what is expected, so a call that did not set it would fail the
        // test. For the skip button it starts as true and has to come back as false.
        bool cancel = !c.cancelled;
        CString partner, file;
        EXPECT_FALSE(map.mapToOutput(ExchangeMaterial, L"St 52-3", partner, file, cancel, true));
        // A name without an answer is handed back unchanged, though the call returns false.
        EXPECT_EQ(partner, L"St 52-3");
        EXPECT_EQ(cancel, c.cancelled);
    }
    bool cancel = true;
    CString internal, file;
    // With asking turned off no dialog is scripted, none may open, and `cancel` keeps the value it
    // came with.
    EXPECT_FALSE(map.mapFromInput(ExchangeSection, L"HE 300 A", internal, file, cancel, false, false))
        << "without asking";
    EXPECT_TRUE(cancel) << "left as it was";
    EXPECT_EQ(internal, L"HE 300 A");
}

TEST_F(ExchangeDialogs, AQuestionAboutAllNamesOffersNoSkipAndForOtherKindsNoRemembering) {
    // The mark is part of the title text: a selection title that contains it makes the question
    // appear without its skip button.
    const CString all = RizuriDA::resourceFileDllString(TextId::ExchangeNoSkipMark);
    map.setSelectionTitles(L"Sections " + all, L"Materials " + all);
    user.onNextDialog([](HWND dialog) {
        EXPECT_FALSE(GetDlgItem(dialog, FirstUserButton + 1));
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, IDC_SHAPE_REMEMBER)));
        post(dialog, OkButton);
    });
    CString answer;
    bool remember = false, cancel = false;
    // The same click on OK with an empty answer counts differently by kind: for a section it is no
    // answer and gives false, for a material below it is a valid empty one and gives true.
    EXPECT_FALSE(map.getUnknown(ExchangeSection, L"HE 300 A", answer, remember, cancel)) << "an empty section";

    user.onNextDialog([](HWND dialog) {
        EXPECT_FALSE(GetDlgItem(dialog, FirstUserButton + 1));
        EXPECT_TRUE(IsWindowVisible(GetDlgItem(dialog, IDC_MATERIAL_REMEMBER))) << "materials are list mode 0";
        post(dialog, OkButton);
    });
    EXPECT_TRUE(map.getUnknown(ExchangeMaterial, L"St 52-3", answer, remember, cancel)) << "an empty material";
    EXPECT_EQ(answer, L"");

    // Titles without the mark again, so that the button missing below is due to the kind of name
    // and not to the title.
    map.setSelectionTitles(L"Sections", L"Materials");
    user.onNextDialog([](HWND dialog) {
        EXPECT_EQ(textOf(GetDlgItem(dialog, IDC_SHAPE_ANSWER_LABEL)),
                  RizuriDA::resourceFileDllString(TextId::OtherNameLabel));
        // This kind has no browse button, so the skip button moves up to the first id, 1054
        // instead of 1055.
        EXPECT_TRUE(GetDlgItem(dialog, FirstUserButton)) << "the skip button only";
        EXPECT_FALSE(GetDlgItem(dialog, FirstUserButton + 1));
        post(dialog, FirstUserButton);
    });
    // Set to true so that the false below can only come from the skip.
    cancel = true;
    EXPECT_FALSE(map.getUnknown(ExchangeOtherName, L"Anything", answer, remember, cancel));
    EXPECT_FALSE(cancel) << "skipped";
}

TEST_F(ExchangeDialogs, ARememberedAnswerIsAppendedOnOutputAndPutFirstByTheUnknownLookup) {
    bool cancel = false;
    CString partner, file;
    answerSectionQuestion(L"HEA", L"HEA 100");
    // HEA 200 already has the partner HE200A, but output reads the tables and not the entries. As
    // nothing has built them yet, the name counts as unknown and the question opens.
    ASSERT_TRUE(map.mapToOutput(ExchangeSection, L"HEA 200", partner, file, cancel, true)) << "the tables are empty";
    EXPECT_EQ(partner, L"HEA 100");
    // The answer goes behind the existing partner name, while the output table takes it at once.
    // Until a rebuild the table thus says HEA 100, although HE200A is first in the entry.
    EXPECT_EQ(partnerNames(map.getEntry(L"HEA", L"HEA 200")), (Names{L"HE200A", L"HEA 100"}));
    EXPECT_EQ(map.outputTable(0).at(L"HEA 200"), L"HEA 100");

    answerSectionQuestion(L"IPE", L"IPE 200");
    // Asks although the output table now knows HEA 200, and puts the answer in front: HE200A, HEA
    // 100 becomes IPE 200, HE200A, HEA 100.
    ASSERT_TRUE(map.mapUnknown(ExchangeSection, L"HEA 200", partner, file, cancel));
    EXPECT_EQ(partnerNames(map.getEntry(L"HEA", L"HEA 200")), (Names{L"IPE 200", L"HE200A", L"HEA 100"}));
    // A rebuild takes the first partner name of an entry for output, so the order set by the two
    // answers decides the result: IPE 200. Asking is off in the next call, so the answer can only
    // come from the table.
    map.rebuild();
    EXPECT_TRUE(map.mapToOutput(ExchangeSection, L"HEA 200", partner, file, cancel, false));
    EXPECT_EQ(partner, L"IPE 200");
}

TEST_F(ExchangeDialogs, UnderTheModelExchangeCommandAnAnswerIsRememberedOnlyInTheOrganizationsNode) {
    // The same internal name in a second catalogue, without partners, so that it shows which of
    // the two entries receives the answer.
    addSection(map, L"ACME", L"HEA 200", L"W8x28", {});
    map.setIsYotCommand(true);
    // Written in another case than the node ACME, which must be found all the same.
    map.currentOrganization = L"acme";
    bool cancel = false;
    CString internal, file;
    answerSectionQuestion(L"HEA", L"HEA 200");
    ASSERT_TRUE(map.mapFromInput(ExchangeSection, L"HE-200-A", internal, file, cancel, true, false));
    EXPECT_EQ(internal, L"HEA 200");
    // The user chose HEA 200 in the catalogue HEA, yet the partner name lands in the entry of that
    // name under ACME.
    EXPECT_EQ(partnerNames(map.getEntry(L"ACME", L"HEA 200")), (Names{L"HE-200-A"}));
    EXPECT_EQ(partnerNames(map.getEntry(L"HEA", L"HEA 200")), (Names{L"HE200A"})) << "the catalogue's entry stays";
    EXPECT_TRUE(map.isChanged());

    // Cleared so that the flag tells about the second answer alone.
    map.setChanged(false);
    // ACME has no HEA 100, so there is no entry to write to. The answer still works through the
    // input table, but the map itself stays unchanged and a rebuild forgets it.
    answerSectionQuestion(L"HEA", L"HEA 100");
    ASSERT_TRUE(map.mapFromInput(ExchangeSection, L"HE-100-A", internal, file, cancel, true, false));
    EXPECT_EQ(internal, L"HEA 100");
    EXPECT_EQ(map.inputTable().at(L"HE-100-A"), L"HEA 100") << "known until the next rebuild";
    EXPECT_EQ(partnerNames(map.getEntry(L"HEA", L"HEA 100")), (Names{})) << "the organization has no such entry";
    EXPECT_FALSE(map.isChanged());
}

TEST_F(ExchangeDialogs, TheMapDialogListsCataloguesMaterialsAndBoltsAndFiltersThem) {
    // The dialog opens on the kind set here and stores the kind last shown. This test opens on
    // bolts, ends on materials and finds that mode in the map afterwards.
    map.setMappingMode(MappingBolts);
    user.onNextDialog([](HWND dialog) {
        EXPECT_EQ(textOf(dialog), L"Names at Data Exchange");
        EXPECT_TRUE(checked(dialog, IDC_MAP_BOLTS));
        EXPECT_EQ(itemsOf(dialog, IDC_MAP_CATALOGUE), (Names{L"Bolt"}));
        EXPECT_FALSE(enabled(dialog, IDC_MAP_CATALOGUE));
        choose(dialog, IDC_MAP_INTERNAL_LIST, L"M20 10.9");
        EXPECT_FALSE(enabled(dialog, IDC_MAP_INSERT)) << "bolts take no new partner names here";
        EXPECT_EQ(itemsOf(dialog, IDC_MAP_PARTNER_LIST), (Names{L"M20"}));

        send(dialog, IDC_MAP_SHAPES);
        EXPECT_TRUE(checked(dialog, IDC_MAP_SHAPES) && !checked(dialog, IDC_MAP_BOLTS));
        // The shapes view leaves out only the materials; the bolt catalogue is listed in it as
        // well.
        EXPECT_EQ(itemsOf(dialog, IDC_MAP_CATALOGUE), (Names{L"HEA", L"IPE", L"Bolt"}));
        EXPECT_EQ(textOf(GetDlgItem(dialog, IDC_MAP_CATALOGUE)), L"HEA") << "the first catalogue";
        // The names come in the order in which they were added, not sorted.
        EXPECT_EQ(itemsOf(dialog, IDC_MAP_INTERNAL_LIST), (Names{L"HEA 200", L"HEA 100"}));
        // Nothing is chosen yet, so there is no entry that could get or lose a mirrored twin.
        EXPECT_FALSE(enabled(dialog, IDC_MAP_INSERT_MIRRORED) || enabled(dialog, IDC_MAP_REMOVE_MIRRORED));
        // Ready means that an entry has partner names, open that it has none. With HEA 200 mapped
        // to HE200A and HEA 100 to nothing, each filter shows exactly one of the two.
        send(dialog, IDC_MAP_READY);
        EXPECT_EQ(itemsOf(dialog, IDC_MAP_INTERNAL_LIST), (Names{L"HEA 200"}));
        send(dialog, IDC_MAP_OPEN);
        EXPECT_EQ(itemsOf(dialog, IDC_MAP_INTERNAL_LIST), (Names{L"HEA 100"}));
        EXPECT_TRUE(checked(dialog, IDC_MAP_OPEN) && !checked(dialog, IDC_MAP_ALL));
        choose(dialog, IDC_MAP_INTERNAL_LIST, L"HEA 100");
        SetDlgItemTextW(dialog, IDC_MAP_PARTNER_NAME, L"HE100A");
        send(dialog, IDC_MAP_INSERT);
        EXPECT_EQ(itemsOf(dialog, IDC_MAP_PARTNER_LIST), (Names{L"HE100A"}));
        // An insert refreshes only the partner list. The filter is applied again at the next click
        // on it, so the entry just completed stays in view and chosen until then.
        EXPECT_EQ(itemsOf(dialog, IDC_MAP_INTERNAL_LIST), (Names{L"HEA 100"})) << "no longer open, but listed still";
        send(dialog, IDC_MAP_OPEN);
        EXPECT_EQ(itemsOf(dialog, IDC_MAP_INTERNAL_LIST), (Names{})) << "until the next refresh";
        send(dialog, IDC_MAP_ALL);
        chooseInCombo(dialog, IDC_MAP_CATALOGUE, L"IPE");
        EXPECT_EQ(itemsOf(dialog, IDC_MAP_INTERNAL_LIST), (Names{L"IPE 200", L"IPE 200" + mirror}));
        choose(dialog, IDC_MAP_INTERNAL_LIST, L"IPE 200" + mirror);
        // The twin itself is chosen, so it can be removed but not mirrored again.
        EXPECT_TRUE(enabled(dialog, IDC_MAP_REMOVE_MIRRORED) && !enabled(dialog, IDC_MAP_INSERT_MIRRORED));
        EXPECT_TRUE(enabled(dialog, IDC_MAP_INSERT));

        send(dialog, IDC_MAP_MATERIALS);
        EXPECT_EQ(itemsOf(dialog, IDC_MAP_CATALOGUE), (Names{L"Material"}));
        EXPECT_EQ(itemsOf(dialog, IDC_MAP_INTERNAL_LIST), (Names{L"S235JR", L"S355J2"}));
        choose(dialog, IDC_MAP_INTERNAL_LIST, L"S355J2");
        EXPECT_TRUE(enabled(dialog, IDC_MAP_INSERT));
        // Materials have no mirrored form, so both buttons stay off even with a name chosen.
        EXPECT_FALSE(enabled(dialog, IDC_MAP_INSERT_MIRRORED) || enabled(dialog, IDC_MAP_REMOVE_MIRRORED));
        SetDlgItemTextW(dialog, IDC_MAP_PARTNER_NAME, L"S355J2+N");
        send(dialog, IDC_MAP_INSERT);
        EXPECT_EQ(itemsOf(dialog, IDC_MAP_PARTNER_LIST), (Names{L"S355J2+N"}));
        send(dialog, IDC_MAP_UPDATE_MODE);
        post(dialog, OkButton);
    });
    EXPECT_TRUE(map.edit(true));
    EXPECT_EQ(map.getMappingMode(), MappingMaterials);
    EXPECT_EQ(map.getUpdateMode(), 0);
    // The name inserted in the dialog is known to the lookup without a call of rebuild() here.
    EXPECT_EQ(map.inputTable().at(L"S355J2+N"), L"S355J2") << "OK rebuilt the tables";
}

TEST_F(ExchangeDialogs, PartnerNamesAreChangedOnlyWhenTheUserChangedThemAndByTheirPlace) {
    user.onNextDialog([](HWND dialog) {
        chooseInCombo(dialog, IDC_MAP_CATALOGUE, L"IPE");
        choose(dialog, IDC_MAP_INTERNAL_LIST, L"IPE 200");
        // Losing the focus is what commits an edit of the partner name. Without a chosen partner
        // there is nothing to change, and no name may be added.
        leave(dialog, IDC_MAP_PARTNER_NAME);
        EXPECT_EQ(itemsOf(dialog, IDC_MAP_PARTNER_LIST), (Names{L"IPE200", L"IPE 200 DIN"})) << "nothing chosen";
        choose(dialog, IDC_MAP_PARTNER_LIST, L"IPE 200 DIN");
        EXPECT_EQ(textOf(GetDlgItem(dialog, IDC_MAP_PARTNER_NAME)), L"IPE 200 DIN");
        EXPECT_TRUE(enabled(dialog, IDC_MAP_DELETE) && enabled(dialog, IDC_MAP_OUTPUT));
        // The text is still that of the chosen name, so the list must keep both its content and
        // its order.
        leave(dialog, IDC_MAP_PARTNER_NAME);
        EXPECT_EQ(itemsOf(dialog, IDC_MAP_PARTNER_LIST), (Names{L"IPE200", L"IPE 200 DIN"})) << "tabbed through";

        choose(dialog, IDC_MAP_PARTNER_LIST, L"IPE 200 DIN");
        // Makes the chosen name the one for output by moving it to the front, the place from which
        // a rebuild takes the output name.
        send(dialog, IDC_MAP_OUTPUT);
        EXPECT_EQ(itemsOf(dialog, IDC_MAP_PARTNER_LIST), (Names{L"IPE 200 DIN", L"IPE200"})) << "moved, not doubled";

        choose(dialog, IDC_MAP_PARTNER_LIST, L"IPE200");
        SetDlgItemTextW(dialog, IDC_MAP_PARTNER_NAME, L"IPE-200");
        // Replaces the chosen name in its own place: IPE200 was second, so IPE-200 is second too.
        leave(dialog, IDC_MAP_PARTNER_NAME);
        EXPECT_EQ(itemsOf(dialog, IDC_MAP_PARTNER_LIST), (Names{L"IPE 200 DIN", L"IPE-200"}));

        choose(dialog, IDC_MAP_PARTNER_LIST, L"IPE 200 DIN");
        send(dialog, IDC_MAP_DELETE);
        EXPECT_EQ(itemsOf(dialog, IDC_MAP_PARTNER_LIST), (Names{L"IPE-200"}));
        // The dialog works on the map itself and not on a copy. Cancel therefore takes nothing
        // back; it only leaves out the rebuild, and edit() returns false.
        post(dialog, CancelButton);
    });
    EXPECT_FALSE(map.edit(true));
    EXPECT_EQ(partnerNames(map.getEntry(L"IPE", L"IPE 200")), (Names{L"IPE-200"})) << "Cancel keeps the edits";
    EXPECT_TRUE(map.inputTable().empty()) << "but builds no tables";
}

TEST_F(ExchangeDialogs, MirroredEntriesAndInternalNamesAreEditedAsShown) {
    // This level enables the editing of internal names and the check for duplicates. The setting
    // is global and outlives the fixture, so the test resets it at its end.
    _VyGlobal->expertLevel = 2;
    // With this dimension system the dialog shows and edits the imperial names, W8x28 in place of
    // HEA 200.
    map.setDimensionSystem(1);
    user.onNextDialog([](HWND dialog) {
        EXPECT_TRUE(enabled(dialog, IDC_MAP_INTERNAL_NAME) && enabled(dialog, IDC_MAP_VALIDATE));
        EXPECT_EQ(itemsOf(dialog, IDC_MAP_INTERNAL_LIST), (Names{L"W8x28", L"W4x13"})) << "the imperial names";
        choose(dialog, IDC_MAP_INTERNAL_LIST, L"W8x28");
        // Inserting a twin also sorts the list: W8x28, W4x13 becomes W4x13, W8x28 and then the
        // twin.
        send(dialog, IDC_MAP_INSERT_MIRRORED);
        EXPECT_EQ(itemsOf(dialog, IDC_MAP_INTERNAL_LIST), (Names{L"W4x13", L"W8x28", L"W8x28" + mirror})) << "sorted";

        choose(dialog, IDC_MAP_INTERNAL_LIST, L"W8x28" + mirror);
        SetDlgItemTextW(dialog, IDC_MAP_PARTNER_NAME, L"HE200A-M");
        send(dialog, IDC_MAP_INSERT);
        // The field shows the name together with the mirror mark. Leaving it untouched must not
        // count as a new name, or the mark would become part of the stored one.
        leave(dialog, IDC_MAP_INTERNAL_NAME);
        EXPECT_EQ(itemsOf(dialog, IDC_MAP_INTERNAL_LIST), (Names{L"W4x13", L"W8x28", L"W8x28" + mirror}))
            << "left unchanged: the mark is not stored";
        choose(dialog, IDC_MAP_INTERNAL_LIST, L"W8x28");
        send(dialog, IDC_MAP_INSERT_MIRRORED);
        EXPECT_EQ(itemsOf(dialog, IDC_MAP_INTERNAL_LIST).size(), 3u) << "the twin is there already";

        choose(dialog, IDC_MAP_INTERNAL_LIST, L"W8x28" + mirror);
        // The mark is only for display, so it is cut off again before the name is stored: the
        // entry gets W8x31. Lookups by getEntry() need the mark to reach the twin.
        SetDlgItemTextW(dialog, IDC_MAP_INTERNAL_NAME, L"W8x31" + mirror);
        leave(dialog, IDC_MAP_INTERNAL_NAME);
        EXPECT_EQ(itemsOf(dialog, IDC_MAP_INTERNAL_LIST), (Names{L"W4x13", L"W8x28", L"W8x31" + mirror}));
        post(dialog, OkButton);
    });
    EXPECT_TRUE(map.edit(true));
    const VyExchangeMapEntry* twin = map.getEntry(L"HEA", L"W8x31" + mirror);
    ASSERT_TRUE(twin);
    EXPECT_EQ(twin->getImperialInternal(), L"W8x31");
    EXPECT_EQ(twin->getMetricInternal(), L"HEA 200") << "the name shown was the imperial one";
    // HE200A was copied from the original when the twin was made, and HE200A-M was inserted
    // afterwards. Neither the renaming nor OK changes them.
    EXPECT_EQ(partnerNames(twin), (Names{L"HE200A", L"HE200A-M"})) << "the twin kept its partner names";

    user.onNextDialog([](HWND dialog) {
        choose(dialog, IDC_MAP_INTERNAL_LIST, L"W8x31" + mirror);
        // Only the twin goes; the entry it was made from stays in the list.
        send(dialog, IDC_MAP_REMOVE_MIRRORED);
        EXPECT_EQ(itemsOf(dialog, IDC_MAP_INTERNAL_LIST), (Names{L"W4x13", L"W8x28"}));
        post(dialog, OkButton);
    });
    EXPECT_TRUE(map.edit(true));
    _VyGlobal->expertLevel = 0;
}

TEST_F(ExchangeDialogs, LoadAndSaveChooseTheFormByTheEndingOrTheFilter) {
    const CString folder = sandbox.configureFolder(WB_EXCHANGEMAPS);
    // Ends after the opening root tag, so that loading it fails.
    writeBytes(folder + L"\\damaged.xml", "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\r\n<TrabexExchangeMap>\r\n");
    user.onNextDialog([&](HWND dialog) {
        SetDlgItemTextW(dialog, IDC_MAP_CONTENT, L"Beams for the partner");
        // The four posted clicks are save, save, load and load. Each opens a file dialog that
        // takes the next name from the queue below, so the names there must stay in the same order
        // as the steps.
        Steps::run(dialog, {[](HWND d) { post(d, FirstUserButton + 1); },
                            [&](HWND d) {
                                // The name was given without an ending and got that of the archive
                                // form. The dialog shows the folder as its variable, not as a full
                                // path.
                                EXPECT_EQ(textOf(GetDlgItem(d, IDC_MAP_FILE)), L"$(WB_EXCHANGEMAPS)\\beams.exm");
                                post(d, FirstUserButton + 1);
                            },
                            [](HWND d) { post(d, FirstUserButton); },
                            [](HWND d) {
                                // A failed load clears the file name and the description, but the
                                // entries of the map stay as they were.
                                EXPECT_EQ(textOf(GetDlgItem(d, IDC_MAP_FILE)), L"");
                                EXPECT_EQ(textOf(GetDlgItem(d, IDC_MAP_CONTENT)), L"");
                                EXPECT_EQ(itemsOf(d, IDC_MAP_INTERNAL_LIST), (Names{L"HEA 200", L"HEA 100"}));
                                post(d, FirstUserButton);
                            },
                            [](HWND d) {
                                EXPECT_EQ(textOf(GetDlgItem(d, IDC_MAP_CONTENT)), L"");
                                EXPECT_EQ(itemsOf(d, IDC_MAP_CATALOGUE), (Names{L"HEA", L"IPE", L"Bolt"}));
                                post(d, OkButton);
                            }});
    });
    user.chooseInNextFileDialog(L"beams");
    user.chooseInNextFileDialog(L"beams.xml");
    user.chooseInNextFileDialog(L"damaged.xml");
    user.chooseInNextFileDialog(L"beams.xml");
    EXPECT_TRUE(map.edit(true));
    // The archive begins with a 32-bit and a 64-bit zero, 4 + 8 = 12 bytes.
    EXPECT_EQ(readBytes(folder + L"\\beams.exm").substr(0, 12), Bytes().u32(0).i64(0).str()) << "an archive";
    EXPECT_EQ(readBytes(folder + L"\\beams.xml").substr(0, 5), "<?xml");
    CString description;
    EXPECT_TRUE(equalNoCase(map.getFile(description), folder + L"\\beams.xml")) << map.getFile(description);
    EXPECT_EQ(description, L"") << "an XML map has no description";
}

TEST_F(ExchangeDialogs, ANameWithoutEndingTakesTheChosenFilterAndCancelAfterLoadKeepsTheOldTables) {
    const CString folder = sandbox.configureFolder(WB_EXCHANGEMAPS);
    VyExchangeMap other;
    // A map with one catalogue that the fixture's map lacks, so that it is plain which tree is in
    // view after loading.
    other.addNewEntry(L"Welded", L"WI 400", L"WI 400", L"Weld Section", L"WI400", {});
    ASSERT_TRUE(other.save(folder + L"\\welded.exm", L"Welded beams", ExchangeArchiveFile));
    // Fills the tables from the tree before the load, which gives the checks at the end something
    // old to find.
    map.rebuild();
    user.onNextDialog([](HWND dialog) {
        Steps::run(dialog, {[](HWND d) { post(d, FirstUserButton + 1); }, [](HWND d) { post(d, FirstUserButton); },
                            [](HWND d) {
                                EXPECT_EQ(itemsOf(d, IDC_MAP_CATALOGUE), (Names{L"Welded"}));
                                EXPECT_EQ(textOf(GetDlgItem(d, IDC_MAP_CONTENT)), L"Welded beams");
                                post(d, CancelButton);
                            }});
    });
    // The XML filter is the third, after the archive and the dBASE form.
    user.chooseInNextFileDialog(L"partner", [](HWND fileDialog) {
        constexpr int FileTypes = 0x470;
        const HWND types = GetDlgItem(fileDialog, FileTypes);
        ASSERT_TRUE(types);
        // The index counts from zero, so 2 is the third filter. Setting it sends no notification,
        // which is why the loop below does.
        SendMessageW(types, CB_SETCURSEL, 2, 0);
        // What a choice in the drop-down sends, the dialog taking the filter on the second.
        for (const WORD code : {CBN_SELCHANGE, CBN_SELENDOK})
            SendMessageW(fileDialog, WM_COMMAND, MAKEWPARAM(FileTypes, code), reinterpret_cast<LPARAM>(types));
    });
    user.chooseInNextFileDialog(L"welded.exm");
    EXPECT_FALSE(map.edit(true));
    EXPECT_EQ(readBytes(folder + L"\\partner.xml").substr(0, 5), "<?xml") << "saved in the XML form";
    // The chosen filter decides the ending as well: no file may appear under the default one.
    EXPECT_EQ(GetFileAttributesW(folder + L"\\partner.exm"), INVALID_FILE_ATTRIBUTES);

    // Loading replaces the tree at once, while the tables change only at a rebuild. After Cancel
    // the two therefore disagree: HE200A is still found though its catalogue HEA is gone, and
    // WI400 is found only after the call below.
    EXPECT_TRUE(map.getEntry(L"Welded", L"WI 400")) << "the loaded tree stays";
    EXPECT_FALSE(map.getNode(L"HEA"));
    EXPECT_EQ(map.inputTable().at(L"HE200A"), L"HEA 200") << "the tables are those of the tree before";
    EXPECT_EQ(map.inputTable().count(L"WI400"), 0u);
    map.rebuild();
    EXPECT_EQ(map.inputTable().at(L"WI400"), L"WI 400");
}

TEST_F(ExchangeDialogs, NewAndUpdateRefillTheMapFromTheCatalogues) {
    useCatalogues();
    user.onNextDialog([](HWND dialog) {
        chooseInCombo(dialog, IDC_MAP_CATALOGUE, L"IPE");
        // Update merges the catalogues into the map and keeps what is there already, so IPE and
        // its mirrored entry survive. It has to come before New, which drops them.
        send(dialog, FirstUserButton + 3);
        EXPECT_EQ(textOf(GetDlgItem(dialog, IDC_MAP_CATALOGUE)), L"IPE") << "Update keeps the catalogue in view";
        EXPECT_EQ(itemsOf(dialog, IDC_MAP_INTERNAL_LIST), (Names{L"IPE 200", L"IPE 200" + mirror}));
        const Names catalogues = itemsOf(dialog, IDC_MAP_CATALOGUE);
        EXPECT_NE(std::ranges::find(catalogues, CString(L"VyShapeLoaderHEA")), catalogues.end()) << "the update ran";

        // Some text for New to clear; an empty field would prove nothing.
        SetDlgItemTextW(dialog, IDC_MAP_CONTENT, L"kept");
        send(dialog, FirstUserButton + 2);
        EXPECT_EQ(textOf(GetDlgItem(dialog, IDC_MAP_CONTENT)), L"") << "the new map's description";
        EXPECT_EQ(itemsOf(dialog, IDC_MAP_CATALOGUE).front(), L"VyShapeLoaderHEA");
        EXPECT_EQ(itemsOf(dialog, IDC_MAP_INTERNAL_LIST), (Names{L"HEA 100", L"HEA 200", L"HEA 300"}));
        post(dialog, CancelButton);
    });
    // Cancel does not bring back the entries that New removed, as the dialog edits the map
    // directly.
    EXPECT_FALSE(map.edit(false));
    EXPECT_FALSE(map.getNode(L"IPE")) << "New emptied the map first";
    EXPECT_TRUE(map.getEntry(L"Bolt", L"7/8\" A490"));
}

TEST_F(ExchangeDialogs, SeveralChosenNamesAreMirroredOrDeletedTogetherAndDuplicatesAreShown) {
    _VyGlobal->expertLevel = 2;
    // Gives the name HEA 200 to a second catalogue, which makes it a duplicate.
    addSection(map, L"Welded", L"HEA 200", L"WI 200", {});
    user.onNextDialog([](HWND dialog) {
        const HWND names = GetDlgItem(dialog, IDC_MAP_INTERNAL_LIST);
        // Set directly because choose() would clear the first item when it takes the second. One
        // notification after both is enough for the dialog to see the whole choice.
        SendMessageW(names, LB_SETSEL, TRUE, 0);
        SendMessageW(names, LB_SETSEL, TRUE, 1);
        send(dialog, IDC_MAP_INTERNAL_LIST, LBN_SELCHANGE);
        send(dialog, IDC_MAP_INSERT_MIRRORED);
        EXPECT_EQ(itemsOf(dialog, IDC_MAP_INTERNAL_LIST),
                  (Names{L"HEA 100", L"HEA 100" + mirror, L"HEA 200", L"HEA 200" + mirror}));

        chooseInCombo(dialog, IDC_MAP_CATALOGUE, L"IPE");
        choose(dialog, IDC_MAP_INTERNAL_LIST, L"IPE 200");
        const HWND partners = GetDlgItem(dialog, IDC_MAP_PARTNER_LIST);
        SendMessageW(partners, LB_SETSEL, TRUE, 0);
        SendMessageW(partners, LB_SETSEL, TRUE, 1);
        send(dialog, IDC_MAP_PARTNER_LIST, LBN_SELCHANGE);
        send(dialog, IDC_MAP_DELETE);
        EXPECT_EQ(itemsOf(dialog, IDC_MAP_PARTNER_LIST), (Names{}));

        // Sets the check mark without a click, so the dialog gets no notification from it.
        CheckDlgButton(dialog, IDC_MAP_VALIDATE, BST_CHECKED);
        chooseInCombo(dialog, IDC_MAP_CATALOGUE, L"HEA");
        choose(dialog, IDC_MAP_INTERNAL_LIST, L"HEA 200");
        post(dialog, OkButton);
    });
    // Queued before edit(), which does not return until the dialog and its message box are closed.
    user.answerNextBox(IDOK);
    EXPECT_TRUE(map.edit(true));
    ASSERT_EQ(user.boxes.size(), 1u);
    // One line for each catalogue that holds the name. The mirrored twin of HEA 200 made above is
    // not reported as a third.
    EXPECT_EQ(user.boxes[0].text, L"HEA->HEA 200\r\nWelded->HEA 200\r\n");
    EXPECT_EQ(user.boxes[0].title, L"Names at Data Exchange");
    // Deleting both chosen partners emptied the entry but left the entry itself in the map.
    EXPECT_EQ(map.getEntry(L"IPE", L"IPE 200")->count(), 0);
    _VyGlobal->expertLevel = 0;
}
