#pragma once

#include "Animation/UMGSequencePlayer.h"
#include "Blueprint/WidgetBindings.h"
#include "Blueprint/WidgetTree.h"
#include "Components/Widget.h"
#include "Layout/Geometry.h"

class APawn;
class APlayerController;
class UGameInstance;
class UWidgetAnimation;

DECLARE_DELEGATE(FWidgetAnimationDynamicEvent);

// One call of PlayAnimation, kept as asked.
struct FWidgetAnimationPlay
{
	TWeakObjectPtr<UWidgetAnimation> Animation;
	float StartAtTime = 0.0f;
	int32 NumLoopsToPlay = 1;
	EUMGSequencePlayMode::Type PlayMode = EUMGSequencePlayMode::Forward;
	float PlaybackSpeed = 1.0f;
	bool bRestoreState = false;
};

// A widget with a layout of its own, built in code, for a player.
//
// The layer runs the lifecycle and keeps its state itself, so an override that does not call its base changes
// nothing of it: creation builds the layout, binds the class's sub-widgets and runs NativeOnInitialized once, nested
// user widgets first; going on a screen (or into a panel on one) runs NativePreConstruct and NativeConstruct,
// nested user widgets first; leaving it, or the world's teardown, runs NativeDestruct once for a constructed widget,
// outer widgets first; NativeTick runs every frame while on a screen and drawn, with the undilated step, also while
// the game is paused. The base NativeTick plays the widget's animations.
class UUserWidget : public UWidget
{
	DECLARE_CLASS_BODY(UUserWidget, UWidget)

public:
	UUserWidget();
	explicit UUserWidget(const FObjectInitializer& Initializer);

	void BeginDestroy() override;

	// A widget of the class for the owner, initialised; none for a missing owner or class, an abstract class or
	// a class that is not a user widget. A name that a live widget of the same outer already has is made unique.
	static UUserWidget* CreateWidgetInstance(APlayerController& OwningPlayer, UClass* WidgetClass, FName WidgetName);
	static UUserWidget* CreateWidgetInstance(UWorld& World, UClass* WidgetClass, FName WidgetName);
	static UUserWidget* CreateWidgetInstance(UGameInstance& GameInstance, UClass* WidgetClass, FName WidgetName);
	static UUserWidget* CreateWidgetInstance(UWidget& OwningWidget, UClass* WidgetClass, FName WidgetName);
	static UUserWidget* CreateWidgetInstance(UWidgetTree& OwningTree, UClass* WidgetClass, FName WidgetName);

	// On the world's screen above the widgets of a lower z-order, after those of the same z-order; a widget
	// already on a screen, or in a panel, stays where it is.
	void AddToViewport(int32 ZOrder = 0);
	// The same on the owning player's part of the screen; false without an owning player.
	bool AddToPlayerScreen(int32 ZOrder = 0);
	void RemoveFromParent() override;
	bool IsInViewport() const;

	APlayerController* GetOwningPlayer() const { return OwningPlayer.Get(); }
	template <typename T> T* GetOwningPlayer() const { return Cast<T>(GetOwningPlayer()); }
	APawn* GetOwningPlayerPawn() const;
	void SetOwningPlayer(APlayerController* InOwningPlayer);

	UWidget* GetRootWidget() const { return WidgetTree ? WidgetTree->RootWidget.Get() : nullptr; }
	UWidget* GetWidgetFromName(FName Name) const { return WidgetTree ? WidgetTree->FindWidget(Name) : nullptr; }
	UWidgetAnimation* GetAnimationFromName(FName Name) const;
	bool IsFocusable() const override { return bIsFocusable; }
	void SetIsFocusable(bool bInIsFocusable) { bIsFocusable = bInIsFocusable; }

	// Animations: playing one that plays already starts it over as asked; stopping one ends it as finishing does.
	UUMGSequencePlayer* PlayAnimation(UWidgetAnimation* Animation, float StartAtTime = 0.0f, int32 NumLoopsToPlay = 1,
	                                  EUMGSequencePlayMode::Type PlayMode = EUMGSequencePlayMode::Forward,
	                                  float PlaybackSpeed = 1.0f, bool bRestoreState = false);
	UUMGSequencePlayer* PlayAnimationForward(UWidgetAnimation* Animation, float PlaybackSpeed = 1.0f,
	                                         bool bRestoreState = false);
	UUMGSequencePlayer* PlayAnimationReverse(UWidgetAnimation* Animation, float PlaybackSpeed = 1.0f,
	                                         bool bRestoreState = false);
	void StopAnimation(const UWidgetAnimation* Animation);
	void StopAllAnimations();
	bool IsAnimationPlaying(const UWidgetAnimation* Animation) const;
	bool IsAnyAnimationPlaying() const;
	// Where the animation is; 0 when it is not playing.
	float GetAnimationCurrentTime(const UWidgetAnimation* Animation) const;
	void BindToAnimationFinished(UWidgetAnimation* Animation, FWidgetAnimationDynamicEvent Delegate);
	void UnbindAllFromAnimationFinished(UWidgetAnimation* Animation);
	const TArray<FWidgetAnimationPlay>& GetAnimationPlays() const { return AnimationPlays; }

	FReply HandleKeyDown(const FKeyEvent& KeyEvent) override;
	FReply HandleKeyUp(const FKeyEvent& KeyEvent) override;

	TObjectPtr<UWidgetTree> WidgetTree;

protected:
	virtual void NativeOnInitialized() {}
	virtual void NativePreConstruct() {}
	virtual void NativeConstruct() {}
	virtual void NativeDestruct() {}
	virtual void NativeTick(const FGeometry& MyGeometry, float InDeltaTime);
	virtual FReply NativeOnKeyDown(const FGeometry& InGeometry, const FKeyEvent& InKeyEvent);
	virtual FReply NativeOnKeyUp(const FGeometry& InGeometry, const FKeyEvent& InKeyEvent);
	virtual void OnAnimationFinished_Implementation(const UWidgetAnimation*) {}

	// The layout: the class that lays the widget out builds its tree here, with WidgetTree->ConstructWidget and
	// CreateAnimation, before anything is bound.
	virtual void BuildWidgetTree() {}
	// The sub-widgets and animations this class binds from its layout; a subclass adds its own to its base's.
	virtual void DeclareBindings(FWidgetBindings&) {}
	UWidgetAnimation* CreateAnimation(FName Name, float StartTime, float EndTime);

	bool bIsFocusable = false;

private:
	friend class FWidgetScreens;

	struct FAnimationFinishedBinding
	{
		TWeakObjectPtr<UWidgetAnimation> Animation;
		FWidgetAnimationDynamicEvent Delegate;
	};

	static UUserWidget* CreateInstance(UObject* Outer, UClass* WidgetClass, FName WidgetName,
	                                   APlayerController* Player);
	void Initialize();
	void RunConstruct();
	void RunDestruct();
	void RunTick(float DeltaSeconds) { NativeTick(FGeometry(), DeltaSeconds); }
	UUMGSequencePlayer* FindPlayer(const UWidgetAnimation* Animation) const;
	void TickAnimations(float DeltaSeconds);
	void FinishAnimation(UUMGSequencePlayer* Player);

	TWeakObjectPtr<APlayerController> OwningPlayer;
	TArray<TObjectPtr<UWidgetAnimation>> Animations;
	TArray<TObjectPtr<UUMGSequencePlayer>> ActivePlayers;
	TArray<FAnimationFinishedBinding> AnimationFinishedBindings;
	TArray<FWidgetAnimationPlay> AnimationPlays;
	bool bInitialized = false;
	bool bConstructed = false;
};

template <typename WidgetT = UUserWidget, typename OwnerType>
WidgetT* CreateWidget(OwnerType* OwningObject, TSubclassOf<UUserWidget> UserWidgetClass = WidgetT::StaticClass(),
                      FName WidgetName = NAME_None)
{
	if (!OwningObject || !UserWidgetClass || !UserWidgetClass->IsChildOf(WidgetT::StaticClass()))
	{
		return nullptr;
	}
	return Cast<WidgetT>(UUserWidget::CreateWidgetInstance(*OwningObject, UserWidgetClass, WidgetName));
}
