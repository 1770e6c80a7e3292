// The plug-in host: finding, identifying, loading, calling, linking, timing and unloading real plug-in libraries.

#include "host/services/Vy_Global.h"
#include "platform/files/Paths.h"
#include "plugins/VyPlugIn.h"
#include "plugins/VyTimerTool.h"
#include "tests/plugins/resources/PlugInResources.h"
#include "tests/support/HostTest.h"

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

/// A plug-in folder of the application, filled with copies of the built fixture libraries, and the log they write.
class PlugInHost : public HostTest {
protected:
    CString application = sandbox.path(L"program\\Trabex.exe");
    CString folder = sandbox.path(L"program\\PlugIns");
    CString log = sandbox.path(L"plugins.log");

    void SetUp() override {
        ASSERT_TRUE(CreateDirectoryW(sandbox.path(L"program"), nullptr));
        ASSERT_TRUE(CreateDirectoryW(folder, nullptr));
        _VyGlobal->applicationPath = application;
        SetEnvironmentVariableW(L"VY_PLUGIN_LOG", log);
    }
    void TearDown() override { SetEnvironmentVariableW(L"VY_PLUGIN_LOG", nullptr); }

    /// Copies a built fixture, under another file name when one is given.
    void place(const wchar_t* fixture, CString name = {}, CString into = {}) {
        const CString built = joinPath(joinPath(folderOf(modulePath(nullptr)), L"plugins"), CString(fixture) + L".dll");
        const CString target = joinPath(into.IsEmpty() ? folder : into, name.IsEmpty() ? fileNameOf(built) : name);
        ASSERT_TRUE(CopyFileW(built, target, FALSE)) << fixture;
    }
    /// The log's lines so far; the log starts again.
    Lines lines() {
        Lines result;
        if (fileExists(log)) {
            std::istringstream text(readBytes(log));
            for (std::string line; std::getline(text, line);)
                result.push_back(line);
            DeleteFileW(log);
        }
        return result;
    }
    static std::vector<CString> names(const VyPlugInManager& manager) {
        std::vector<CString> result;
        for (VyPlugIn* plugIn : manager.getPlugIns().all<VyPlugIn>())
            result.push_back(plugIn->getName());
        return result;
    }
};

/// Refuses the plug-ins of one class, as a module of the application may.
class Choosy : public VyPlugInManager {
public:
    using VyPlugInManager::VyPlugInManager;
    std::vector<CString> asked;

protected:
    bool catchPlugIn(VyPlugIn* plugIn) override {
        asked.push_back(plugIn->getClassId());
        return plugIn->getClassId() == L"VyBetaTool";
    }
};

void pumpUntil(const std::function<bool()>& done) {
    const DWORD start = GetTickCount();
    while (!done() && GetTickCount() - start < 5000) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        Sleep(5);
    }
}

} // namespace

TEST_F(PlugInHost, AFolderIsScannedLoadedCalledTimedAndUnloadedInTheToldOrder) {
    place(L"alpha");
    place(L"beta");
    place(L"foreign");
    writeBytes(joinPath(folder, L"junk.dll"), "MZ not really a library");
    writeBytes(joinPath(folder, L"notes.txt"), "plain text");
    ASSERT_TRUE(CreateDirectoryW(joinPath(folder, L"old.dll"), nullptr));

    VyPlugInManager manager(const_cast<wchar_t*>(L"MEMBERS"));
    EXPECT_EQ(manager.getRootPath(), sandbox.path(L"program"));
    manager.scanPlugIns(false);
    // Each library was loaded to identify itself, and freed again; the foreign one too.
    EXPECT_EQ(lines(), (Lines{"Alpha attach", "Alpha detach", "Beta attach", "Beta detach", "Foreign attach",
                              "Foreign detach"}));
    ASSERT_EQ(names(manager), (std::vector<CString>{L"Alpha", L"Beta"})) << "the foreign module's plug-in is left out";

    VyPlugIn* alpha = manager.getPlugIn(L"ALPHA", L"vyalphatool");
    VyPlugIn* beta = manager.getPlugIn(L"Beta", L"VyBetaTool");
    ASSERT_TRUE(alpha && beta);
    EXPECT_EQ(alpha, manager.getFirstPlugIn());
    EXPECT_EQ(alpha->getFilePath(), joinPath(folder, L"alpha.dll"));
    EXPECT_EQ(alpha->getClassDescription(), CString(L"A tool of the tests"));
    EXPECT_EQ(alpha->getProductRevision(), CString(L"4.2"));
    EXPECT_EQ(alpha->getPlugInRevision(), CString(L"1.0"));
    EXPECT_EQ(alpha->getOwner(), CString(L"Tests"));
    EXPECT_EQ(alpha->getDescription(), CString()) << "a null text counts as empty";
    EXPECT_FALSE(alpha->isEnabled() || alpha->isActive() || alpha->getModule());
    EXPECT_FALSE(manager.hasEnabledPlugIns() || manager.hasActivePlugIns());

    EXPECT_FALSE(manager.loadPlugIn(alpha)) << "a plug-in is loaded only once it is enabled";
    EXPECT_FALSE(manager.openPlugIn(alpha)) << "nor called before";
    EXPECT_EQ(lines(), Lines{});

    alpha->setEnable(true);
    beta->setEnable(true);
    EXPECT_TRUE(manager.hasEnabledPlugIns());
    ASSERT_TRUE(manager.loadPlugIn(alpha));
    ASSERT_TRUE(manager.loadPlugIn(beta));
    EXPECT_TRUE(alpha->isActive() && manager.hasActivePlugIns());
    const HMODULE loaded = alpha->getModule();
    EXPECT_TRUE(manager.loadPlugIn(alpha)) << "an active plug-in is not loaded again";
    EXPECT_EQ(alpha->getModule(), loaded);
    EXPECT_EQ(lines(), (Lines{"Alpha attach", "Alpha Create", "Alpha path alpha.dll", "Beta attach", "Beta Create",
                              "Beta path beta.dll", "Alpha path alpha.dll"}));

    // Linked, alpha passes "relay" on to beta, and answers 0 whatever beta answered.
    ASSERT_TRUE(manager.linkPlugIn(alpha, beta));
    EXPECT_EQ(manager.executePlugIn(alpha, L"relay", L"bolts"), 0);
    EXPECT_EQ(manager.executePlugIn(alpha, L"state", CString(L"")), 11) << "beta's state, through the link";
    EXPECT_EQ(lines(), (Lines{"Alpha Link", "Alpha text relay bolts", "Beta text relayed bolts", "Alpha text state "}));

    // Every kind of call reaches its typed form.
    EXPECT_EQ(manager.executePlugIn(beta, L"count", CString(L"four")), 4);
    VyPlugInData data;
    data.addString(L"stale", 0);
    data.addString(L"beam", 1);
    data.addObject(RizuriDA::VyCALDbObjectId(7), 0);
    data.addObject(RizuriDA::VyCALDbObjectId(8), 0);
    EXPECT_EQ(manager.executePlugIn(beta, L"mark", &data), 2);
    RizuriDA::DocumentFileData document;
    document.setFileName(L"C:\\plans\\hall.dwg");
    EXPECT_EQ(manager.executePlugIn(beta, L"open", document), 4);
    int agreed = 0;
    EXPECT_EQ(manager.executePlugIn(beta, L"raw", 17, &agreed), 9);
    EXPECT_EQ(manager.executePlugIn(beta, L"empty", 3, nullptr), 0) << "null data is an empty text";
    EXPECT_EQ(manager.executePlugIn(beta, L"none", static_cast<const wchar_t*>(nullptr)), 0);
    EXPECT_EQ(manager.executePlugIn(beta, L"none", static_cast<VyPlugInData*>(nullptr)), 0);
    EXPECT_TRUE(manager.openPlugIn(beta));
    EXPECT_TRUE(manager.aboutPlugIn(beta));
    manager.updatePlugIn(beta);
    EXPECT_EQ(manager.statePlugIn(beta), 0x500000003LL);
    manager.setPlugIn(beta, 0x700000005LL);
    EXPECT_EQ(lines(),
              (Lines{"Beta text count four", "Beta data mark beam 2", "Beta document open C:\\plans\\hall.dwg",
                     "Beta pointer raw", "Beta text empty ", "Beta Open", "Beta Info", "Beta Update", "Beta Set 5"}));

    // The host sends alpha a timer through a timer tool on alpha's own interface.
    auto* linked =
        reinterpret_cast<VyPlugInInterface* (*)()>(reinterpret_cast<void*>(alpha->getFcPointer("Interface")));
    ASSERT_TRUE(linked);
    {
        VyTimerTool timer(linked(), IDD_TIMER);
        ASSERT_TRUE(timer.Create(nullptr, false));
        timer.startTimer(10, 3);
        pumpUntil([&] { return fileExists(log); });
        timer.stopTimer(3);
    }
    Lines timed = lines();
    ASSERT_FALSE(timed.empty());
    EXPECT_EQ(timed.front(), "Alpha timer 3");

    manager.unloadAllPlugIns();
    EXPECT_FALSE(manager.hasActivePlugIns());
    EXPECT_TRUE(manager.hasEnabledPlugIns()) << "unloading keeps them enabled";
    EXPECT_EQ(alpha->getModule(), nullptr);
    EXPECT_EQ(lines(),
              (Lines{"Alpha Close", "Alpha Delete", "Alpha detach", "Beta Close", "Beta Delete", "Beta detach"}));
    EXPECT_FALSE(manager.openPlugIn(alpha)) << "an unloaded plug-in is not called";
    EXPECT_EQ(manager.executePlugIn(alpha, L"relay", L"x"), 0);
    EXPECT_EQ(lines(), Lines{});
}

TEST_F(PlugInHost, OnlyLibrariesThatIdentifyThemselvesWhollyAreListedAndEachOnlyOnce) {
    place(L"nameless");
    place(L"alpha");
    place(L"alpha", L"alpha copy.dll");
    place(L"beta", L"beta.dll.off");
    place(L"beta", L"beta.dllx");
    Choosy manager(const_cast<wchar_t*>(L"Members"));
    manager.scanPlugIns(false);
    // The nameless one was freed again; the copy of alpha is the same plug-in; only real ".dll" names were loaded.
    EXPECT_EQ(lines(), (Lines{"Alpha attach", "Alpha detach", "Alpha attach", "Alpha detach", "Nameless attach",
                              "Nameless detach"}));
    EXPECT_EQ(names(manager), std::vector<CString>{L"Alpha"});
    EXPECT_EQ(manager.getFirstPlugIn()->getFilePath(), joinPath(folder, L"alpha copy.dll"));

    place(L"beta");
    manager.scanPlugIns(true);
    EXPECT_EQ(names(manager), std::vector<CString>{L"Alpha"}) << "kept, not listed twice; beta is caught";
    EXPECT_EQ(manager.asked,
              (std::vector<CString>{L"VyAlphaTool", L"VyAlphaTool", L"VyAlphaTool", L"VyAlphaTool", L"VyBetaTool"}));

    manager.setModuleId(nullptr);
    manager.scanPlugIns(false);
    EXPECT_EQ(names(manager), std::vector<CString>{}) << "no plug-in belongs to a module without an id";
}

TEST_F(PlugInHost, TheFolderIsTheRootOrItsPlugInsFolderAndNeverOneOfTheDrive) {
    place(L"alpha", {}, sandbox.path(L"program"));
    place(L"beta");
    VyPlugInManager manager(const_cast<wchar_t*>(L"Members"));
    manager.setPlugInDirectory({});
    manager.scanPlugIns(false);
    EXPECT_EQ(names(manager), std::vector<CString>{L"Alpha"}) << "the root folder itself";

    manager.setPlugInDirectory(L"Extensions");
    manager.setRootPath(sandbox.path(L"program"));
    manager.scanPlugIns(false);
    EXPECT_EQ(names(manager), std::vector<CString>{L"Beta"}) << "any other setting means the PlugIns folder";

    // Without an application path there is no root; the drive's own PlugIns folder is not looked at.
    lines();
    _VyGlobal->applicationPath = L"";
    manager.setRootPath({});
    EXPECT_EQ(manager.getRootPath(), CString());
    EXPECT_EQ(manager.getPlugInFolder(), CString());
    manager.scanPlugIns(false);
    EXPECT_EQ(names(manager), std::vector<CString>{});
    EXPECT_EQ(lines(), Lines{}) << "nothing was loaded";
}

TEST_F(PlugInHost, EnablingLoadingAndDisablingARecord) {
    place(L"alpha");
    VyPlugIn plugIn(joinPath(folder, L"alpha.dll"), L"VyAlphaTool", L"", L"Alpha", L"", L"", L"", L"");
    EXPECT_FALSE(plugIn.load());
    EXPECT_EQ(plugIn.getFcPointer("Create"), nullptr) << "nothing without a library";
    plugIn.setEnable(true);
    ASSERT_TRUE(plugIn.load()) << "a record loads without the manager, and is not given its path";
    EXPECT_NE(plugIn.getFcPointer("Execute"), nullptr);
    EXPECT_EQ(plugIn.getFcPointer(nullptr), nullptr);

    VyPlugIn copy(plugIn);
    EXPECT_TRUE(copy.isEqualTo(&plugIn) && copy.isEnabled());
    EXPECT_FALSE(copy.isActive() || copy.getModule()) << "a copy does not hold the library";
    VyPlugIn other;
    other.copyFrom(&plugIn);
    EXPECT_EQ(other.getModule(), plugIn.getModule());
    EXPECT_TRUE(other.isEqualTo(&copy) && other.isActive());
    EXPECT_FALSE(VyPlugIn(L"", L"VyAlphaTool", L"", L"Beta", L"", L"", L"", L"").isEqualTo(&plugIn));

    plugIn.setEnable(false);
    EXPECT_FALSE(plugIn.isEnabled() || plugIn.isActive() || plugIn.getModule());
    EXPECT_EQ(lines(), (Lines{"Alpha attach", "Alpha Create", "Alpha Delete", "Alpha detach"}));

    VyPlugIn missing(joinPath(folder, L"gone.dll"), L"VyGone", L"", L"Gone", L"", L"", L"", L"");
    missing.setEnable(true);
    EXPECT_FALSE(missing.load());
    EXPECT_FALSE(missing.isActive());
    VyPlugInManager manager;
    EXPECT_FALSE(manager.loadPlugIn(nullptr));
    EXPECT_FALSE(manager.linkPlugIn(&missing, static_cast<VyPlugInInterface*>(nullptr)));
    EXPECT_FALSE(manager.linkPlugIn(&missing, &plugIn));
}

TEST(PlugInInterface, DispatchAndTheLinkedInterface) {
    struct Recording : VyPlugInInterface {
        using VyPlugInInterface::executeInterface;
        std::vector<std::wstring> calls;
        int executeInterface(CString command, CString text) override {
            calls.push_back(L"text " + std::wstring(command) + L"=" + std::wstring(text));
            return 1;
        }
        int executeInterface(CString command, VyPlugInData*) override {
            calls.push_back(L"data " + std::wstring(command));
            return 3;
        }
        int executeInterface(CString command, RizuriDA::DocumentFileData*) override {
            calls.push_back(L"document " + std::wstring(command));
            return 4;
        }
        int executeInterface(CString command, void*) override {
            calls.push_back(L"pointer " + std::wstring(command));
            return 5;
        }
        int stateInterface() override { return 6; }
    } target;
    wchar_t command[] = L"go";
    wchar_t text[] = L"plate";
    VyPlugInData data;
    RizuriDA::DocumentFileData document;
    int other = 0;
    EXPECT_EQ(target.executeDispatch(nullptr, 1, text), 0);
    EXPECT_EQ(target.executeDispatch(command, 1, text), 1);
    EXPECT_EQ(target.executeDispatch(command, 2, text), 1);
    EXPECT_EQ(target.executeDispatch(command, 3, &data), 3);
    EXPECT_EQ(target.executeDispatch(command, 4, &document), 4);
    EXPECT_EQ(target.executeDispatch(command, 0, &other), 5);
    EXPECT_EQ(target.executeDispatch(command, 4, nullptr), 1);
    EXPECT_EQ(target.executeInterface(CString(L"null"), static_cast<wchar_t*>(nullptr)), 1);
    EXPECT_EQ(target.calls, (std::vector<std::wstring>{L"text go=plate", L"text go=plate", L"data go", L"document go",
                                                       L"pointer go", L"text go=", L"text null="}));

    VyPlugInInterface base;
    EXPECT_EQ(base.executeDispatch(command, 1, text), 0) << "the defaults do nothing";
    EXPECT_EQ(base.stateLinked(), 0);
    EXPECT_EQ(base.executeLinked(CString(L"x"), CString(L"y")), 0);
    EXPECT_EQ(base.documentTitle(VyDocumentType{}, VyDocumentMessage{}), CString());
    base.linkInterface(&target);
    target.calls.clear();
    EXPECT_EQ(base.stateLinked(), 6);
    EXPECT_EQ(base.executeLinked(CString(L"on"), CString(L"rail")), 0) << "answers 0 whatever the linked one did";
    EXPECT_EQ(base.executeLinked(CString(L"on"), &data), 0);
    EXPECT_EQ(base.executeLinked(CString(L"on"), static_cast<void*>(&other)), 0);
    EXPECT_EQ(base.executeLinked(CString(L"on"), text), 0);
    EXPECT_EQ(target.calls, (std::vector<std::wstring>{L"text on=rail", L"data on", L"pointer on", L"text on=plate"}));
}

TEST(PlugInData, ListsAppendResetAndHandOut) {
    VyPlugInData data;
    EXPECT_EQ(data.getFirstString(), CString());
    RizuriDA::WBArray<RizuriDA::VyCALDbObjectId> ids;
    ids.append(RizuriDA::VyCALDbObjectId(1));
    ids.append(RizuriDA::VyCALDbObjectId(2));
    data.addObject(RizuriDA::VyCALDbObjectId(9), 0);
    data.addObjects(ids, 0);
    RizuriDA::WBArray<RizuriDA::VyCALDbObjectId> out;
    out.append(RizuriDA::VyCALDbObjectId(5));
    data.getObjects(out);
    EXPECT_EQ(out.length(), 4) << "appended to what the caller had";
    data.addObjects(ids, 1);
    RizuriDA::WBArray<RizuriDA::VyCALDbObjectId> fresh;
    data.getObjects(fresh);
    EXPECT_EQ(fresh, ids);

    CStringList texts;
    texts.AddTail(L"a");
    texts.AddTail(L"b");
    data.addString(L"first", 0);
    data.addStrings(texts, 0);
    EXPECT_EQ(data.getFirstString(), CString(L"first"));
    data.addStrings(texts, 1);
    CStringList got;
    data.getStrings(got);
    EXPECT_EQ(got.GetCount(), 2);
    EXPECT_EQ(data.getFirstString(), CString(L"a"));
}

TEST_F(PlugInHost, APlugInThatThrowsIsLeftAsItWasAndTheScanGoesOn) {
    place(L"thrower", L"a-throws.dll");
    place(L"alpha", L"z-good.dll");
    const CString thrower = joinPath(folder, L"a-throws.dll");
    const auto throwFrom = [](const wchar_t* entryPoint) { SetEnvironmentVariableW(L"VY_PLUGIN_THROW", entryPoint); };
    const auto reported = [&](const CString& entryPoint) {
        const CString expected =
            L"The plug-in " + thrower + L" failed in " + entryPoint + L" and was left as it was before.";
        const bool found = !sandbox.messageLines.empty() && sandbox.messageLines.back() == expected;
        sandbox.messageLines.clear();
        return found;
    };

    VyPlugInManager manager(const_cast<wchar_t*>(L"Members"));
    for (const wchar_t* entryPoint : {L"GetVYProductId", L"GetVYClassId", L"GetVYPlugInOwner"}) {
        throwFrom(entryPoint);
        EXPECT_NO_THROW(manager.scanPlugIns(false)) << entryPoint;
        EXPECT_EQ(names(manager), std::vector<CString>{L"Alpha"}) << "the good one after it is listed";
        EXPECT_EQ(lines(),
                  (Lines{"Thrower attach", "Thrower throws", "Thrower detach", "Alpha attach", "Alpha detach"}))
            << "identification freed the library that threw";
        EXPECT_EQ(GetModuleHandleW(thrower), nullptr);
        EXPECT_TRUE(reported(entryPoint)) << entryPoint;
    }

    throwFrom(nullptr);
    manager.scanPlugIns(false);
    VyPlugIn* plugIn = manager.getPlugIn(L"Thrower", L"VyThrowingTool");
    VyPlugIn* alpha = manager.getPlugIn(L"Alpha", L"VyAlphaTool");
    ASSERT_TRUE(plugIn && alpha);
    plugIn->setEnable(true);
    alpha->setEnable(true);
    ASSERT_TRUE(manager.loadPlugIn(alpha));
    lines();

    // A plug-in that cannot be created or given its path is not loaded.
    throwFrom(L"Create");
    EXPECT_FALSE(manager.loadPlugIn(plugIn));
    EXPECT_FALSE(plugIn->isActive() || plugIn->getModule() || GetModuleHandleW(thrower));
    EXPECT_EQ(lines(), (Lines{"Thrower attach", "Thrower throws", "Thrower detach"}));
    EXPECT_TRUE(reported(L"Create"));
    throwFrom(L"SetVYPlugInFilePath");
    EXPECT_FALSE(manager.loadPlugIn(plugIn));
    EXPECT_FALSE(plugIn->isActive() || plugIn->getModule() || GetModuleHandleW(thrower));
    EXPECT_EQ(lines(),
              (Lines{"Thrower attach", "Thrower Create", "Thrower throws", "Thrower Delete", "Thrower detach"}));
    EXPECT_TRUE(reported(L"SetVYPlugInFilePath"));

    throwFrom(nullptr);
    ASSERT_TRUE(manager.loadPlugIn(plugIn));
    lines();
    // Each call that throws answers as a missing export would, and the plug-in stays loaded.
    const struct {
        const wchar_t* entryPoint;
        std::function<int64_t()> call;
    } calls[] = {
        {L"Execute", [&] { return manager.executePlugIn(plugIn, L"count", CString(L"four")); }},
        {L"Open", [&] { return int64_t{manager.openPlugIn(plugIn)}; }},
        {L"Info", [&] { return int64_t{manager.aboutPlugIn(plugIn)}; }},
        {L"State", [&] { return manager.statePlugIn(plugIn); }},
        {L"Interface", [&] { return int64_t{manager.linkPlugIn(alpha, plugIn)}; }},
        {L"Link", [&] { return int64_t{manager.linkPlugIn(plugIn, alpha)}; }},
        {L"Close", [&] { return manager.closePlugIn(plugIn), int64_t{0}; }},
        {L"Update", [&] { return manager.updatePlugIn(plugIn), int64_t{0}; }},
        {L"Set", [&] { return manager.setPlugIn(plugIn, 5), int64_t{0}; }},
    };
    for (const auto& call : calls) {
        throwFrom(call.entryPoint);
        int64_t answer = -1;
        EXPECT_NO_THROW(answer = call.call()) << call.entryPoint;
        EXPECT_EQ(answer, 0) << call.entryPoint;
        EXPECT_TRUE(plugIn->isActive() && plugIn->getModule()) << call.entryPoint;
        EXPECT_EQ(lines(), Lines{"Thrower throws"}) << call.entryPoint;
        EXPECT_TRUE(reported(call.entryPoint)) << call.entryPoint;
    }

    // A timer event that throws stays inside the timer tool's window.
    throwFrom(L"timerEvent");
    auto* ownInterface =
        reinterpret_cast<VyPlugInInterface* (*)()>(reinterpret_cast<void*>(plugIn->getFcPointer("Interface")));
    ASSERT_TRUE(ownInterface);
    {
        VyTimerTool timer(ownInterface(), IDD_TIMER);
        ASSERT_TRUE(timer.Create(nullptr, false));
        timer.startTimer(10, 3);
        pumpUntil([&] { return fileExists(log); });
        timer.stopTimer(3);
    }
    EXPECT_EQ(lines().front(), "Thrower throws");
    EXPECT_TRUE(reported(L"timerEvent"));

    // Its library is freed even when Delete throws.
    throwFrom(L"Delete");
    EXPECT_NO_THROW(manager.unloadAllPlugIns());
    EXPECT_FALSE(plugIn->isActive() || plugIn->getModule() || GetModuleHandleW(thrower));
    EXPECT_EQ(lines(), (Lines{"Thrower Close", "Thrower throws", "Thrower detach", "Alpha Close", "Alpha Delete",
                              "Alpha detach"}));
    EXPECT_TRUE(reported(L"Delete"));
    throwFrom(nullptr);
}
