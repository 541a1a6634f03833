#pragma once
// TComponent: ownership, the loading and designing states and free notification.
// An owner destroys the components it owns; a component told of another's removal
// drops every reference it holds to it.

#include <cstdint>
#include <string>
#include <vector>

namespace stavora {

class TPropertyTable;

enum TComponentStateFlag : uint8_t { csLoading = 1, csDesigning = 2, csDestroying = 4 };
enum TOperation : uint8_t { opInsert, opRemove };

class TComponent {
public:
    explicit TComponent(TComponent* AOwner = nullptr);
    virtual ~TComponent();
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    virtual std::string ClassName() const { return "TComponent"; }
    // The published properties of this object's class (none for a plain component).
    virtual const TPropertyTable& PublishedProperties() const;

    TComponent* Owner() const { return FOwner; }
    bool Loading() const { return FState & csLoading; }
    bool Designing() const { return FState & csDesigning; }
    uint8_t ComponentState() const { return FState; }

    // Loading: BeginLoading sets the flag; Loaded clears it (overrides call the base first).
    void BeginLoading() { FState |= csLoading; }
    virtual void Loaded() { FState &= uint8_t(~csLoading); }
    void SetDesigning(bool Value);

    // Asks to be told (Notification with opRemove) when AComponent is destroyed.
    void FreeNotification(TComponent* AComponent);
    void RemoveFreeNotification(TComponent* AComponent);

protected:
    virtual void Notification(TComponent* AComponent, TOperation Operation);

private:
    void InsertOwned(TComponent* c);
    void RemoveOwned(TComponent* c);

    TComponent* FOwner = nullptr;
    std::vector<TComponent*> FOwned;
    std::vector<TComponent*> FFreeNotifies;
    uint8_t FState = 0;
};

} // namespace stavora
