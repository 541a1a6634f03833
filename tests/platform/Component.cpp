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
    int destroyed = 0;
    auto* owner = new TWatcher(nullptr, &destroyed);
    auto* first = new TWatcher(owner, &destroyed);
    auto* second = new TWatcher(owner, &destroyed);
    new TWatcher(second, &destroyed); // owned two levels down
    EXPECT_EQ(first->Owner(), owner);

    // Deleting an owned component first takes it out of its owner (no second delete later),
    // and the owner hears of it.
    const std::uintptr_t firstId = Id(first);
    delete first;
    EXPECT_EQ(destroyed, 1);
    ASSERT_FALSE(owner->Told.empty());
    EXPECT_EQ(Id(owner->Told.back().first), firstId);
    EXPECT_EQ(owner->Told.back().second, opRemove);

    delete owner;
    EXPECT_EQ(destroyed, 4);
}

TEST(ComponentFreeNotification, ADeletedImageNotifiesItsWatcher) {
    TWatcher watcher;
    auto* image = new TImage;
    watcher.Watch(image);
    delete image;
    EXPECT_EQ(watcher.Watched, nullptr);
    ASSERT_EQ(watcher.Told.size(), 1u);
    EXPECT_EQ(watcher.Told[0].second, opRemove);

    // Nothing of the link is left: watching something new and deleting the watcher is clean.
    TImage other;
    watcher.Watch(&other);
    watcher.RemoveFreeNotification(&other);
}

TEST(ComponentFreeNotification, WorksInBothDirectionsAndCanBeWithdrawn) {
    auto* A = new TWatcher;
    auto* B = new TWatcher;
    A->Watch(B);
    // The watcher goes first: the watched one is told and keeps no pointer to it.
    const std::uintptr_t aId = Id(A);
    delete A;
    ASSERT_EQ(B->Told.size(), 1u);
    EXPECT_EQ(Id(B->Told[0].first), aId);
    EXPECT_EQ(B->Told[0].second, opRemove);
    delete B; // must not reach the deleted watcher

    TWatcher C;
    auto* D = new TWatcher;
    const std::uintptr_t dId = Id(D);
    C.Watch(D);
    C.Watch(D); // asking twice still tells once
    C.RemoveFreeNotification(D);
    delete D;
    EXPECT_TRUE(C.Told.empty());
    EXPECT_EQ(Id(C.Watched), dId) << "withdrawn: the watcher was not told";
}

TEST(ComponentState, DesigningReachesOwnedComponentsAndLoadingEndsWithLoaded) {
    TWatcher owner;
    auto* child = new TWatcher(&owner);
    owner.SetDesigning(true);
    EXPECT_TRUE(owner.Designing());
    EXPECT_TRUE(child->Designing());
    owner.SetDesigning(false);
    EXPECT_FALSE(child->Designing());

    owner.BeginLoading();
    EXPECT_TRUE(owner.Loading());
    owner.Loaded();
    EXPECT_FALSE(owner.Loading());
    EXPECT_EQ(owner.ComponentState(), 0);

    EXPECT_EQ(owner.PublishedProperties().Find("Name"), nullptr);
    EXPECT_TRUE(owner.PublishedProperties().All().empty());
}
