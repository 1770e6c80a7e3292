// Model objects with their logical links, and the interactive input that a test answers.

#include "host/drawing/VyCALDbDatabase.h"
#include "host/drawing/WorkingDrawing.h"
#include "host/kernel/VyCAL_UserInput.h"
#include "host/model/Vy_Object.h"
#include "tests/support/HostTest.h"

using namespace RizuriDA;
using Model = HostTest;

TEST_F(Model, LinksAreReadOpenAndChangedOnlyOpenForWriting) {
    auto volume = std::make_unique<Vy_Volume>();
    Vy_LogicalLink link(Nalu::LogicalLink(7), VyCALDbObjectId(42), {1, 2, 3});
    link.addConnection(VyCALDbObjectId(5));
    // Links can be added before the object belongs to a database, while it is still newly made.
    // Success gives 0 and a refusal -1, as seen below.
    ASSERT_EQ(volume->addLogicalLink(link), 0);
    VyCALDbObjectId id;
    ASSERT_EQ(VyCALDbDatabase::addObject(VyWorkingDatabase(), volume.get(), id), VyCAL::eOk);
    // Ownership passes on after addObject has succeeded; had it failed, the unique_ptr would still
    // delete the volume. The raw pointer stays usable, but closing the object shuts off its links,
    // so the count reads 0 although one link is stored.
    Vy_Volume* added = volume.release();
    added->close();

    EXPECT_EQ(added->getLogicalLinkCount(), 0) << "closed";
    EXPECT_EQ(added->getLogicalLink(0, kForRead), nullptr);
    {
        // The opener fills in the pointer and holds the object open until the end of the block, so
        // reading is over before the object is opened for writing.
        Vy_Object* object = nullptr;
        VyOpenObject reader(object, id, kForRead);
        ASSERT_TRUE(object);
        EXPECT_EQ(object->getLogicalLinkCount(), 1);
        EXPECT_EQ(object->getLogicalLink(0, kForWrite), nullptr);
        EXPECT_EQ(object->getLogicalLink(1, kForRead), nullptr);
        EXPECT_EQ(object->addLogicalLink(link), -1);
        const Vy_LogicalLink* read = object->getLogicalLink(0, kForRead);
        ASSERT_TRUE(read);
        EXPECT_EQ(*read, link);
        EXPECT_EQ(read->getLinkTarget(), VyCALDbObjectId(42));
        EXPECT_EQ(read->getConnectionId(0), VyCALDbObjectId(5));
        // An index outside the list, above or below, yields a null identifier rather than an
        // error.
        EXPECT_TRUE(read->getConnectionId(1).isNull());
        EXPECT_TRUE(read->getConnectionId(-1).isNull());
    }
    Vy_Object* writable = nullptr;
    VyOpenObject writer(writable, id, kForWrite);
    ASSERT_TRUE(writable);
    // Changes the stored link itself, 2 to 9 at index 1, so reading it again through the same open
    // object shows the new value.
    writable->getLogicalLink(0, kForWrite)->openParameterDataForWriting()[1] = 9;
    EXPECT_EQ(writable->getLogicalLink(0, kForRead)->getParameterData()[1], 9);
}

TEST_F(Model, InputTakesQueuedAnswersAndOtherwiseIsCancelled) {
    UserAnswer point;
    point.result = InputPicked;
    point.point = VyCALGePoint3d(1, 2, 3);
    // Answers are used up in the order they were queued, one for each request. The third request
    // below finds none left and is cancelled.
    queueUserAnswer(point);
    UserAnswer selection;
    selection.result = InputSelected;
    selection.objects = {VyCALDbObjectId(3), VyCALDbObjectId(4)};
    queueUserAnswer(selection);

    VyCAL_UserInput input;
    VyCALGePoint3d picked;
    EXPECT_EQ(input.getPoint(L"First point", picked), InputPicked);
    EXPECT_EQ(picked, VyCALGePoint3d(1, 2, 3));
    WBArray<VyCALDbObjectId> ids;
    EXPECT_EQ(input.selectParts(L"Select", 0, L"", ids, false, 1), InputSelected);
    EXPECT_EQ(ids.length(), 2);
    // Preset so that the test can see that a cancelled pick leaves the caller's identifier alone.
    VyCALDbObjectId object(77);
    EXPECT_EQ(input.pickObject(L"Pick", object, 0, L"", 1), InputCancelled);
    EXPECT_EQ(object, VyCALDbObjectId(77));
    // Prompts are recorded for each request, the cancelled one included.
    EXPECT_EQ(userInputPrompts(), (std::vector<CString>{L"First point", L"Select", L"Pick"}));

    vyCAL_edSSSetFirst(&ids, nullptr);
    EXPECT_EQ(pickFirstSelection().length(), 2);
    // Passing null for the set clears the selection.
    vyCAL_edSSSetFirst(nullptr, nullptr);
    EXPECT_TRUE(pickFirstSelection().isEmpty());
}
