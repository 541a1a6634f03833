/*
 * Keeps a tree of owned components and a two-way list of free notifications between components.
 * Construction with an owner links the new component into that owner's list, and the owner then
 * hears opInsert. Destruction first tells every watcher and unlinks from it. It then deletes the
 * owned components, last first, and finally leaves its own owner, which hears opRemove.
 * Notification passes each event down to every owned child, so a whole subtree drops its links to
 * a removed component.
 */
#include "Component.h"

#include "Published.h"

#include <algorithm>

namespace stavora {

namespace {

void Erase(std::vector<TComponent*>& List, TComponent* Item) {
    List.erase(std::remove(List.begin(), List.end(), Item), List.end());
}

bool Contains(const std::vector<TComponent*>& List, const TComponent* Item) {
    return std::find(List.begin(), List.end(), Item) != List.end();
}

} // namespace

TComponent::TComponent(TComponent* AOwner) {
    if (AOwner) AOwner->InsertOwned(this);
}

TComponent::~TComponent() {
    // Set before any notification runs, so code reached from a watcher's Notification can see
    // through ComponentState that this component is being destroyed.
    FState |= csDestroying;
    // Everyone watching this component forgets it before it goes.
    while (!FFreeNotifies.empty()) {
        TComponent* watcher = FFreeNotifies.back();
        FFreeNotifies.pop_back();
        // Erased here as well as by the base Notification, so the watcher holds no pointer to this
        // component even when an override of Notification skips the base call.
        Erase(watcher->FFreeNotifies, this);
        watcher->Notification(this, opRemove);
    }
    // The owned components go with their owner; each is unlinked before it is deleted.
    while (!FOwned.empty()) {
        TComponent* child = FOwned.back();
        FOwned.pop_back();
        // Cleared first so the child's destructor does not call RemoveOwned on this owner, which
        // has already popped it and is being destroyed.
        child->FOwner = nullptr;
        delete child;
    }
    if (FOwner) FOwner->RemoveOwned(this);
}

const TPropertyTable& TComponent::PublishedProperties() const {
    static const TPropertyTable None(nullptr, {});
    return None;
}

void TComponent::SetDesigning(bool Value) {
    if (Value)
        FState |= csDesigning;
    else
        FState &= uint8_t(~csDesigning);
    // The flag spreads through the whole owned subtree, whether it is being set or cleared.
    for (TComponent* child : FOwned)
        child->SetDesigning(Value);
}

void TComponent::FreeNotification(TComponent* AComponent) {
    if (!AComponent || AComponent == this) return;
    // Kept in both lists, so whichever of the two goes first tells the other.
    if (!Contains(AComponent->FFreeNotifies, this)) AComponent->FFreeNotifies.push_back(this);
    if (!Contains(FFreeNotifies, AComponent)) FFreeNotifies.push_back(AComponent);
}

void TComponent::RemoveFreeNotification(TComponent* AComponent) {
    if (!AComponent) return;
    Erase(FFreeNotifies, AComponent);
    Erase(AComponent->FFreeNotifies, this);
}

void TComponent::Notification(TComponent* AComponent, TOperation Operation) {
    if (Operation == opRemove && AComponent) RemoveFreeNotification(AComponent);
    // Iterates over a copy because a child's Notification may delete or unlink other children.
    // Contains skips any child that has left FOwned meanwhile, and the removed component itself is
    // not told about itself.
    for (TComponent* child : std::vector<TComponent*>(FOwned))
        if (child != AComponent && Contains(FOwned, child)) child->Notification(AComponent, Operation);
}

void TComponent::InsertOwned(TComponent* c) {
    FOwned.push_back(c);
    c->FOwner = this;
    Notification(c, opInsert);
}

void TComponent::RemoveOwned(TComponent* c) {
    Notification(c, opRemove);
    Erase(FOwned, c);
    c->FOwner = nullptr;
}

} // namespace stavora
