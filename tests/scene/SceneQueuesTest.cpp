// The scene's deferred queues and their flush order, layer moves, key listeners, activation
// subscribers and ownership of the objects.

#include "tests/scene/SceneTestSupport.h"

#include <algorithm>

using scenetest::Journal;
using scenetest::SceneFixture;
using scenetest::TestListener;
using scenetest::TestObject;
using Zuvo::BaseGameObj;
using Zuvo::ZuvoScene;

namespace {

using Objects = std::vector<BaseGameObj*>;
using ObjectList = std::list<BaseGameObj*>;

// Make only builds the object with new and sets its layer; it enters no queue until the test calls
// AddToScene, AddToRender or AddChildObject, so each test controls when insertion happens.
class SceneQueuesTest : public SceneFixture {
protected:
    TestObject* Make(const std::string& name, int layer = 0)
    {
        auto* o = new TestObject(scene.get(), name, journal);
        // The layer is stored on the object before insertion, and the scene reads it at the flush;
        // an out-of-range value is rewritten there, as a later test shows.
        o->SetLayer(layer);
        return o;
    }
};

// A scene whose deletion hook queues more work while the deletion loop runs.
class ChainScene : public scenetest::RecordingScene {
public:
    using RecordingScene::RecordingScene;
    // One-shot: the hook queues this object's deletion and clears the field, so the hook queues no
    // further deletions.
    BaseGameObj* alsoDelete = nullptr;
    void OnObjectDeleted(BaseGameObj* o) override
    {
        // The base records the deletion first, so the journal shows A's hook before B's removal.
        RecordingScene::OnObjectDeleted(o);
        if (alsoDelete) {
            // This is queued from inside the running deletion loop; the expected journal shows B
            // removed and destroyed in the same FlushQueues, between A's hook and A's destructor.
            DeleteObject(alsoDelete);
            alsoDelete = nullptr;
        }
    }
};

TEST_F(SceneQueuesTest, AdditionsGoInFirstQueuedFirstAndDeletionsLastQueuedFirst)
{
    TestObject* a = Make("A");
    TestObject* b = Make("B");
    TestObject* c = Make("C");
    // Each call only queues; the flush inserts them in call order, which gives them rising
    // insertion serials.
    a->AddToScene(0);
    b->AddToScene(0);
    c->AddToScene(0);
    EXPECT_TRUE(a->addPending);
    EXPECT_TRUE(a->inRender);
    EXPECT_TRUE(scene->GetLayer(0).empty());
    // Before this flush the objects are pending: addPending and inRender are already true while
    // the layer vector is still empty.
    scene->FlushQueues();
    EXPECT_EQ(scene->GetLayer(0), (Objects{a, b, c}));
    EXPECT_EQ(scene->GetSceneObjects(), (ObjectList{a, b, c}));
    EXPECT_FALSE(a->addPending);
    EXPECT_TRUE(a->inLayers);
    EXPECT_LT(a->insertionSerial, b->insertionSerial);
    Take();
    // A then C are queued for deletion: both hear OnRemovedFromScene in that order, but the hooks
    // and destructors run last queued first, so C before A.
    a->Remove();
    c->Remove();
    scene->FlushQueues();
    EXPECT_EQ(Take(), (Journal{"A.OnRemovedFromScene", "C.OnRemovedFromScene", "Scene.OnObjectDeleted(C)", "C.~",
                               "Scene.OnObjectDeleted(A)", "A.~"}));
    EXPECT_EQ(scene->GetLayer(0), (Objects{b}));
}

TEST_F(SceneQueuesTest, AnObjectAddedAndDeletedInOneTickIsInsertedThenDeleted)
{
    TestListener listener(journal);
    TestObject* a = Make("A");
    a->AddToScene(0);
    a->SetMouseListener(&listener);
    // The deletion is queued while the addition is still pending; the flush still adds first, then
    // removes, so the object ends in no list, the mouse list its listener put it in included.
    scene->DeleteObject(a);
    scene->DeleteObject(a); // a second request changes nothing
    scene->FlushQueues();
    EXPECT_EQ(Take(), (Journal{"A.OnAddedToScene", "A.OnRemovedFromScene", "Scene.OnObjectDeleted(A)", "A.~"}));
    EXPECT_TRUE(scene->GetSceneObjects().empty());
    EXPECT_TRUE(scene->GetLayer(0).empty());
    EXPECT_TRUE(scene->GetMouseList().empty());
}

TEST_F(SceneQueuesTest, RemovalRunsBeforeAdditionSoARemovedAndReaddedObjectStays)
{
    TestObject* a = Add("A", 0, 0);
    // The removal is queued: inRender drops at once and removePending is set, with lastGuiLayer
    // recording the layer it left.
    scene->RemoveFromRender(a);
    EXPECT_FALSE(a->inRender);
    EXPECT_TRUE(a->removePending);
    EXPECT_EQ(a->lastGuiLayer, 0);
    // The addition is queued after the removal, and the flush handles removals first, so the
    // object ends up back in layer 0.
    a->AddToScene(0);
    scene->FlushQueues();
    EXPECT_EQ(scene->GetLayer(0), (Objects{a}));
    EXPECT_FALSE(a->removePending);

    scene->RemoveFromRender(a);
    scene->FlushQueues();
    EXPECT_TRUE(scene->GetLayer(0).empty());
    EXPECT_FALSE(a->inLayers);
    a->AddToScene(2); // may come back later, on a GUI layer this time
    scene->FlushQueues();
    EXPECT_EQ(scene->GetGuiLayer(2), (ObjectList{a}));
}

TEST_F(SceneQueuesTest, TheLastMouseRequestBeforeAFlushWins)
{
    TestListener listener(journal);
    TestObject* a = Add("A", 0, 0);
    a->SetMouseListener(&listener);
    // EnableMouse only queues a request; each flush applies the latest one, so false then true
    // leaves the object in the list.
    a->EnableMouse(false);
    scene->FlushQueues();
    EXPECT_TRUE(scene->GetMouseList().empty());
    a->EnableMouse(false);
    a->EnableMouse(true);
    scene->FlushQueues();
    EXPECT_EQ(scene->GetMouseList(), (ObjectList{a}));
    EXPECT_FALSE(scene->AddToMouseList(a)); // never twice
    // The direct removal reports true because it actually took the object out.
    EXPECT_TRUE(scene->RemoveFromMouseList(a));
    EXPECT_TRUE(scene->GetMouseList().empty());
}

TEST_F(SceneQueuesTest, WorkQueuedByADeletionJoinsTheRunningLoop)
{
    Journal local;
    // A separate scene and journal keep the fixture's own scene out of this trace.
    auto chain = std::make_unique<ChainScene>(&app, local);
    auto* a = new TestObject(chain.get(), "A", local);
    auto* b = new TestObject(chain.get(), "B", local);
    a->AddToScene(0);
    b->AddToScene(0);
    chain->FlushQueues();
    chain->alsoDelete = b;
    a->Remove();
    chain->FlushQueues();
    const Journal expected{"A.OnAddedToScene", "B.OnAddedToScene", "A.OnRemovedFromScene", "Scene.OnObjectDeleted(A)",
                           "B.OnRemovedFromScene", "A.~", "Scene.OnObjectDeleted(B)", "B.~"};
    EXPECT_EQ(local, expected);
    EXPECT_TRUE(chain->GetSceneObjects().empty());
}

TEST_F(SceneQueuesTest, ABadGuiLayerIsReportedAndReplacedByTheDrawingLayers)
{
    TestObject* a = Make("A");
    // GUI layer 5 is accepted here with true, but the flush raises one error box and puts the
    // object on drawing layer 0; the null object is refused without a box, so only one is
    // recorded.
    EXPECT_TRUE(scene->AddToRender(a, 5));
    EXPECT_FALSE(scene->AddToRender(nullptr, 0));
    scene->FlushQueues();
    EXPECT_EQ(a->guiLayer, 0);
    EXPECT_EQ(scene->GetLayer(0), (Objects{a}));
    ASSERT_EQ(platform::MessageBoxService::recorded().size(), 1u);
    EXPECT_EQ(platform::MessageBoxService::recorded()[0].caption, "Error");
    // The message is Windows-1251 text handed to the narrow box byte by byte.
    EXPECT_EQ(platform::MessageBoxService::recorded()[0].text,
              "ZuvoScene::AddToRender --> \xC3\xAB\xC3\xA5\xC3\xA2\xC3\xBB\xC3\xA9 \xC3\x83\xC3\xB3\xC3\xA8 "
              "\xC3\x91\xC3\xAB\xC3\xAE\xC3\xA9");
}

TEST_F(SceneQueuesTest, LayerMovesAreCheckedAndApplyAtOnce)
{
    TestObject* pending = Make("P", 3);
    EXPECT_FALSE(scene->SetObjectLayer(pending, 4)); // not inserted yet: refused without a message
    pending->AddToScene(0);
    scene->FlushQueues();
    TestObject* a = Add("A", 0, 0, 3);
    // Moving to the layer it is already in succeeds; the move to 9 takes it out of layer 3's
    // vector at once, without a flush.
    EXPECT_TRUE(scene->SetObjectLayer(a, 3));
    EXPECT_TRUE(scene->SetObjectLayer(a, 9));
    EXPECT_EQ(scene->GetLayer(3), (Objects{pending}));
    EXPECT_EQ(scene->GetLayer(9), (Objects{a}));
    EXPECT_EQ(a->layer, 3); // the object's own field is its caller's business
    a->layer = 9;
    // Layers 32 and -1 are out of range: each is refused with a box and the object stays in layer
    // 9.
    EXPECT_FALSE(scene->SetObjectLayer(a, 32));
    EXPECT_FALSE(scene->SetObjectLayer(a, -1));
    EXPECT_EQ(scene->GetLayer(9), (Objects{a}));
    TestObject* gui = Add("G", 0, 0, 0, 1);
    // A GUI object cannot be moved between drawing layers.
    EXPECT_FALSE(scene->SetObjectLayer(gui, 2));
    a->layer = 12; // the object is not in the vector of the layer it claims
    EXPECT_FALSE(scene->SetObjectLayer(a, 2));
    // Four boxes: the two out-of-range layers, the GUI object and the mismatched layer field; the
    // refused move of the object that was not yet inserted added none.
    const auto boxes = platform::MessageBoxService::recorded();
    ASSERT_EQ(boxes.size(), 4u);
    for (const auto& box : boxes)
        EXPECT_EQ(box.caption, "Error");
    EXPECT_EQ(boxes[0].text.substr(0, 27), "ZuvoScene::SetObjectLayer: ");
}

TEST_F(SceneQueuesTest, AnOutOfRangeLayerAtInsertionBecomesLayerZero)
{
    // Layer 40 is beyond the drawing layers, so insertion rewrites the object's own field to 0.
    TestObject* a = Make("A", 40);
    a->AddToScene(0);
    scene->FlushQueues();
    EXPECT_EQ(a->layer, 0);
    EXPECT_EQ(scene->GetLayer(0), (Objects{a}));
}

TEST_F(SceneQueuesTest, ChildObjectsGoRightBeforeTheirParent)
{
    TestObject* a = Add("A", 0, 0, 5);
    TestObject* p = Add("P", 0, 0, 5);
    TestObject* gp = Add("GP", 0, 0, 0, 3);
    TestObject* child = Make("C");
    TestObject* guiChild = Make("GC");
    // The child takes its parent's drawing layer and goes right before the parent, in the layer
    // vector and the update list alike; on a GUI layer it goes before the parent in that list.
    EXPECT_TRUE(scene->AddChildObject(child, p));
    EXPECT_TRUE(scene->AddChildObject(guiChild, gp));
    TestObject* after = Make("AF");
    // With insertAfterAnchor set the child goes right after its anchor, so layer 5 reads A, AF, C,
    // P.
    after->insertAfterAnchor = true;
    scene->AddChildObject(after, a);
    scene->FlushQueues();
    EXPECT_EQ(child->layer, 5);
    EXPECT_EQ(scene->GetLayer(5), (Objects{a, after, child, p}));
    EXPECT_EQ(scene->GetSceneObjects(), (ObjectList{a, after, child, p}));
    EXPECT_EQ(scene->GetGuiLayer(3), (ObjectList{guiChild, gp}));
}

// The parent places the child's first insertion only: taken out and added again, the child goes to
// the end like any other addition.
TEST_F(SceneQueuesTest, AChildAddedAgainGoesToTheEnd)
{
    TestObject* p = Add("P", 0, 0, 5);
    TestObject* child = Make("C");
    scene->AddChildObject(child, p);
    scene->FlushQueues();
    TestObject* b = Add("B", 0, 0, 5);
    ASSERT_EQ(scene->GetLayer(5), (Objects{child, p, b}));
    scene->RemoveFromRender(child);
    scene->FlushQueues();
    // The second argument is the GUI layer; the child keeps drawing layer 5 from its own field but
    // is now appended after B.
    scene->AddToRender(child, 0);
    scene->FlushQueues();
    EXPECT_EQ(scene->GetLayer(5), (Objects{p, b, child}));
    EXPECT_EQ(scene->GetSceneObjects(), (ObjectList{p, b, child}));
}

TEST_F(SceneQueuesTest, BringToFrontMovesInTheUpdateOrderOrTheGuiList)
{
    TestObject* a = Add("A", 0, 0, 1);
    TestObject* b = Add("B", 0, 0, 2);
    TestObject* g1 = Add("G1", 0, 0, 0, 2);
    TestObject* g2 = Add("G2", 0, 0, 0, 2);
    TestObject* queued = Make("Q");
    TestObject* queued2 = Make("Q2");
    queued->AddToScene(0);
    queued2->AddToScene(0);
    // BringToFront acts at once on the update list and the GUI list, moving the object to the end,
    // and leaves drawing layers as they are.
    EXPECT_TRUE(scene->BringToFront(a));
    EXPECT_TRUE(scene->BringToFront(g1));
    // For a queued object it reorders the pending additions, so Q is inserted after Q2.
    EXPECT_TRUE(scene->BringToFront(queued));
    TestObject outside(scene.get(), "O", journal);
    // The stack object was never added to the scene, so it is refused.
    EXPECT_FALSE(scene->BringToFront(&outside));
    EXPECT_EQ(scene->GetSceneObjects(), (ObjectList{b, a}));
    EXPECT_EQ(scene->GetLayer(1), (Objects{a})); // drawing layer untouched
    EXPECT_EQ(scene->GetGuiLayer(2), (ObjectList{g2, g1}));
    scene->FlushQueues();
    EXPECT_EQ(scene->GetSceneObjects(), (ObjectList{b, a, queued2, queued}));
}

TEST_F(SceneQueuesTest, KeysGoToEveryListenerOrOnlyToTheExclusiveOne)
{
    TestObject* a = Add("A", 0, 0);
    TestObject* b = Add("B", 0, 0);
    TestObject* c = Add("C", 0, 0);
    scene->KeyDown(65); // nobody listens
    scene->AddKeyListener(a);
    scene->AddKeyListener(b);
    scene->AddKeyListener(c);
    // A second registration of A adds nothing: each listener hears a key once.
    scene->AddKeyListener(a);
    Take();
    scene->KeyDown(65);
    EXPECT_EQ(Take(), (Journal{"A.OnKeyDown(65)", "B.OnKeyDown(65)", "C.OnKeyDown(65)"}));
    scene->SetExclusiveKeyReceiver(c);
    scene->KeyChar(u'x');
    EXPECT_EQ(Take(), (Journal{"C.OnKeyChar(120)"}));
    // The exclusive receiver passes to the listener after it, the first one after the last.
    scene->RemoveKeyListener(c);
    // Removing C, the last listener, passes exclusivity to the first, A; removing B, which was not
    // exclusive, leaves A exclusive.
    EXPECT_EQ(scene->GetExclusiveKeyReceiver(), a);
    scene->RemoveKeyListener(b);
    EXPECT_EQ(scene->GetExclusiveKeyReceiver(), a);
    // Deleting a registered key listener unregisters it.
    a->keyListener = true;
    a->Remove();
    EXPECT_FALSE(a->keyListener);
    EXPECT_EQ(scene->GetExclusiveKeyReceiver(), nullptr);
    scene->FlushQueues();
    Take();
    scene->KeyDown(66);
    EXPECT_TRUE(Take().empty());
}

TEST_F(SceneQueuesTest, ActivationSubscribersHearPauseAndResume)
{
    TestObject* a = Add("A", 0, 0);
    TestObject* b = Add("B", 0, 0);
    a->SubscribeAppActivation();
    b->SubscribeAppActivation();
    // The repeated subscription adds nothing: A hears the pause once.
    a->SubscribeAppActivation();
    Take();
    scene->OnAppDeactivated();
    // This takes A off the activation subscribers, so only B hears the resume.
    scene->UnregisterMovieObj(a);
    scene->OnAppActivated();
    EXPECT_EQ(Take(), (Journal{"A.OnAppPause", "B.OnAppPause", "B.OnAppResume"}));
    // A deleted subscriber is forgotten.
    b->Remove();
    scene->FlushQueues();
    Take();
    scene->OnAppActivated();
    EXPECT_TRUE(Take().empty());
}

TEST_F(SceneQueuesTest, TheSceneDestroysEverythingItHoldsOnce)
{
    scene->SetAside(Add("S", 0, 0));
    Add("A", 0, 0);
    Add("G", 0, 0, 0, 4);
    TestObject* queued = Make("Q");
    queued->AddToScene(0);
    TestObject* doomed = Add("D", 0, 0);
    doomed->Remove();
    auto* overlay = new TestObject(scene.get(), "O", journal);
    scene->AddToOverlay(overlay);
    TestObject* pending = Make("P");
    pending->AddToScene(0);
    scene->SetAside(pending); // before its addition is flushed: it is inserted after all
    Take();
    // Resetting the scene destroys the inserted, GUI, queued, pending-deletion, overlay and
    // set-aside objects; the sorted journal checks that each destructor ran exactly once, whatever
    // the order.
    scene.reset();
    Journal j = Take();
    std::sort(j.begin(), j.end());
    EXPECT_EQ(j, (Journal{"A.~", "D.~", "G.~", "O.~", "P.~", "Q.~", "S.~"}));
}

// An object set aside leaves render like a removed one but stays the scene's; deleted, put back or
// set aside again, it is still destroyed once.
TEST_F(SceneQueuesTest, ASetAsideObjectLeavesRenderButStaysTheScenes)
{
    TestObject* aside = Add("S", 0, 0);
    TestObject* deleted = Add("D", 0, 0);
    TestObject* back = Add("B", 0, 0);
    TestObject* removed = Add("R", 0, 0);
    for (TestObject* o : {aside, deleted, back, removed})
        scene->SetAside(o);
    // Setting the same object aside a second time changes nothing: it is still destroyed once.
    scene->SetAside(aside);
    scene->FlushQueues();
    EXPECT_TRUE(scene->GetLayer(0).empty());
    EXPECT_FALSE(aside->inRender);
    deleted->Remove();
    back->AddToScene(0);
    removed->AddToScene(0);
    scene->FlushQueues();
    EXPECT_EQ(scene->GetLayer(0), (Objects{back, removed}));
    scene->RemoveFromRender(removed); // a plain removal leaves it to whoever removed it
    scene->FlushQueues();
    Take();
    scene.reset();
    Journal j = Take();
    std::sort(j.begin(), j.end());
    EXPECT_EQ(j, (Journal{"B.~", "S.~"}));
    // R was put back and then plainly removed, so the scene did not destroy it and the test
    // deletes it; D was already destroyed by its flush, leaving only B and S for the scene.
    delete removed;
}

} // namespace
