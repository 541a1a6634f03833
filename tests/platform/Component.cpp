// Components: owners destroy what they own, and free notification leaves nobody holding
// a pointer to a destroyed component, whichever of two goes first.
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Published.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

using namespace stavora;

namespace {

// A component's address, to compare with what was reported after it is gone.
std::uintptr_t Id(const TComponent* c) {
    return reinterpret_cast<std::uintptr_t>(c);
}

// Records what it is told and keeps one reference, dropped on removal like a real
// component's Image property.
class TWatcher : public TComponent {
public:
    explicit TWatcher(TComponent* AOwner = nullptr, int* Destroyed = nullptr)
        : TComponent(AOwner), FDestroyed(Destroyed) {}
    ~TWatcher() override {
        if (FDestroyed) ++*FDestroyed;
    }

    void Watch(TComponent* c) {
        Watched = c;
        FreeNotification(c);
    }

    TComponent* Watched = nullptr;
    std::vector<std::pair<TComponent*, TOperation>> Told;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override {
        TComponent::Notification(AComponent, Operation);
        Told.emplace_back(AComponent, Operation);
        if (Operation == opRemove && AComponent == Watched) Watched = nullptr;
    }

private:
    int* FDestroyed;
};

} // namespace

TEST(ComponentOwnership, OwnerDestroysWhatItOwnsAndEarlyDeletionUnlinks) {
    int Destroyed = 0;
    auto* Owner = new TWatcher(nullptr, &Destroyed);
    auto* First = new TWatcher(Owner, &Destroyed);
    auto* Second = new TWatcher(Owner, &Destroyed);
    new TWatcher(Second, &Destroyed); // owned two levels down
    EXPECT_EQ(First->Owner(), Owner);

    // Deleting an owned component first takes it out of its owner (no second delete later),
    // and the owner hears of it.
    const std::uintptr_t FirstId = Id(First);
    delete First;
    EXPECT_EQ(Destroyed, 1);
    ASSERT_FALSE(Owner->Told.empty());
    EXPECT_EQ(Id(Owner->Told.back().first), FirstId);
    EXPECT_EQ(Owner->Told.back().second, opRemove);

    delete Owner;
    EXPECT_EQ(Destroyed, 4);
}

TEST(ComponentFreeNotification, ADeletedImageNotifiesItsWatcher) {
    TWatcher Watcher;
    auto* Image = new TImage;
    Watcher.Watch(Image);
    delete Image;
    EXPECT_EQ(Watcher.Watched, nullptr);
    ASSERT_EQ(Watcher.Told.size(), 1u);
    EXPECT_EQ(Watcher.Told[0].second, opRemove);

    // Nothing of the link is left: watching something new and deleting the watcher is clean.
    TImage Other;
    Watcher.Watch(&Other);
    Watcher.RemoveFreeNotification(&Other);
}

TEST(ComponentFreeNotification, WorksInBothDirectionsAndCanBeWithdrawn) {
    auto* A = new TWatcher;
    auto* B = new TWatcher;
    A->Watch(B);
    // The watcher goes first: the watched one is told and keeps no pointer to it.
    const std::uintptr_t AId = Id(A);
    delete A;
    ASSERT_EQ(B->Told.size(), 1u);
    EXPECT_EQ(Id(B->Told[0].first), AId);
    EXPECT_EQ(B->Told[0].second, opRemove);
    delete B; // must not reach the deleted watcher

    TWatcher C;
    auto* D = new TWatcher;
    const std::uintptr_t DId = Id(D);
    C.Watch(D);
    C.Watch(D); // asking twice still tells once
    C.RemoveFreeNotification(D);
    delete D;
    EXPECT_TRUE(C.Told.empty());
    EXPECT_EQ(Id(C.Watched), DId) << "withdrawn: the watcher was not told";
}

TEST(ComponentState, DesigningReachesOwnedComponentsAndLoadingEndsWithLoaded) {
    TWatcher Owner;
    auto* Child = new TWatcher(&Owner);
    Owner.SetDesigning(true);
    EXPECT_TRUE(Owner.Designing());
    EXPECT_TRUE(Child->Designing());
    Owner.SetDesigning(false);
    EXPECT_FALSE(Child->Designing());

    Owner.BeginLoading();
    EXPECT_TRUE(Owner.Loading());
    Owner.Loaded();
    EXPECT_FALSE(Owner.Loading());
    EXPECT_EQ(Owner.ComponentState(), 0);

    EXPECT_EQ(Owner.PublishedProperties().Find("Name"), nullptr);
    EXPECT_TRUE(Owner.PublishedProperties().All().empty());
}
