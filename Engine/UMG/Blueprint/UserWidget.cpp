/*
 * Creates user widgets, runs their lifecycle hooks and plays their animations. The
 * CreateWidgetInstance overloads settle the outer and the player, then CreateInstance constructs
 * the object and Initialize builds its tree and binds members. FWidgetScreens later calls
 * RunConstruct, RunTick and RunDestruct as the widget enters, stays on and leaves a screen;
 * bInitialized and bConstructed guard against repeated calls. PlayAnimation puts one player per
 * animation into ActivePlayers, the base NativeTick advances them, and both a natural end and a
 * stop go through FinishAnimation, which drops the player before it tells the handlers.
 */
#include "Blueprint/UserWidget.h"

#include "Animation/WidgetAnimation.h"
#include "Blueprint/WidgetRegistry.h"
#include "Blueprint/WidgetScreens.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"

IMPLEMENT_CLASS(UUserWidget, "/Script/UMG")

UUserWidget::UUserWidget() : UUserWidget(*FObjectInitializer::GetCurrent()) {}

UUserWidget::UUserWidget(const FObjectInitializer& Initializer) : Super(Initializer)
{
	WidgetTree = CreateDefaultSubobject<UWidgetTree>(TEXT("WidgetTree"));
}

void UUserWidget::BeginDestroy()
{
	// Freed with its outer while still on a screen: it is still told that it leaves, so that nothing which counted
	// it constructed keeps it.
	FWidgetScreens::Get().Remove(this);
	// Covers a constructed widget that was not itself at the top of a screen, such as one nested
	// in a panel. If Remove has already destructed it, bConstructed is false and this does
	// nothing.
	RunDestruct();
	Super::BeginDestroy();
}

UUserWidget* UUserWidget::CreateWidgetInstance(APlayerController& OwningPlayer, UClass* WidgetClass, FName WidgetName)
{
	UWorld* World = OwningPlayer.GetWorld();
	if (!World)
	{
		return nullptr;
	}
	return CreateInstance(World, WidgetClass, WidgetName, &OwningPlayer);
}

UUserWidget* UUserWidget::CreateWidgetInstance(UWorld& World, UClass* WidgetClass, FName WidgetName)
{
	return CreateInstance(&World, WidgetClass, WidgetName, nullptr);
}

UUserWidget* UUserWidget::CreateWidgetInstance(UGameInstance& GameInstance, UClass* WidgetClass, FName WidgetName)
{
	// The game instance is the outer, so the widget belongs to no particular world; the player is
	// null while there is no local one.
	return CreateInstance(&GameInstance, WidgetClass, WidgetName, GameInstance.GetFirstLocalPlayerController());
}

UUserWidget* UUserWidget::CreateWidgetInstance(UWidget& OwningWidget, UClass* WidgetClass, FName WidgetName)
{
	// The new widget inherits its player from the owning widget if that is a user widget, else
	// from the nearest user widget among its outers. With neither, it has no player.
	UUserWidget* OwningUserWidget = Cast<UUserWidget>(&OwningWidget);
	if (!OwningUserWidget)
	{
		OwningUserWidget = OwningWidget.GetTypedOuter<UUserWidget>();
	}
	APlayerController* Player = OwningUserWidget ? OwningUserWidget->GetOwningPlayer() : nullptr;
	return CreateInstance(&OwningWidget, WidgetClass, WidgetName, Player);
}

UUserWidget* UUserWidget::CreateWidgetInstance(UWidgetTree& OwningTree, UClass* WidgetClass, FName WidgetName)
{
	const UUserWidget* Owner = OwningTree.GetOwningWidget();
	return CreateInstance(&OwningTree, WidgetClass, WidgetName, Owner ? Owner->GetOwningPlayer() : nullptr);
}

UUserWidget* UUserWidget::CreateInstance(UObject* Outer, UClass* WidgetClass, FName WidgetName,
                                         APlayerController* Player)
{
	if (!WidgetClass || !WidgetClass->IsChildOf(UUserWidget::StaticClass()) ||
	    WidgetClass->HasAnyClassFlags(CLASS_Abstract))
	{
		return nullptr;
	}
	const FName UniqueName = FWidgetRegistry::Get().MakeUniqueName(Outer, WidgetName);
	UUserWidget* Widget = static_cast<UUserWidget*>(StaticConstructObject(WidgetClass, Outer, UniqueName));
	// Set before Initialize, because the layout and NativeOnInitialized may ask for the player,
	// and nested widgets created through the tree copy it from their owner.
	Widget->OwningPlayer = Player;
	Widget->Initialize();
	return Widget;
}

void UUserWidget::Initialize()
{
	if (bInitialized)
	{
		return;
	}
	// Set before the hooks run, so a hook that leads back here cannot build the tree a second
	// time.
	bInitialized = true;
	// Nested user widgets are initialised as the layout constructs them, so they are ready before this one.
	BuildWidgetTree();
	// Binding looks names up in the finished tree and in Animations, so it has to follow
	// BuildWidgetTree; NativeOnInitialized comes last and can use the bound members.
	FWidgetBindings Bindings(*this);
	DeclareBindings(Bindings);
	NativeOnInitialized();
}

void UUserWidget::RunConstruct()
{
	if (bConstructed)
	{
		return;
	}
	// Set before the hooks, so that a NativeConstruct which takes the widget off its screen still
	// gets the matching NativeDestruct.
	bConstructed = true;
	NativePreConstruct();
	NativeConstruct();
}

void UUserWidget::RunDestruct()
{
	if (!bConstructed)
	{
		return;
	}
	// Cleared first, so a NativeDestruct that removes the widget again does not run twice.
	bConstructed = false;
	NativeDestruct();
}

void UUserWidget::AddToViewport(int32 ZOrder)
{
	if (GetParent())
	{
		return;
	}
	FWidgetScreens::Get().Add(this, GetWorld(), ZOrder, nullptr);
}

bool UUserWidget::AddToPlayerScreen(int32 ZOrder)
{
	APlayerController* Player = GetOwningPlayer();
	if (!Player || GetParent())
	{
		return false;
	}
	// The world comes from the player, not from the widget, whose outer may be something else.
	return FWidgetScreens::Get().Add(this, Player->GetWorld(), ZOrder, Player);
}

void UUserWidget::RemoveFromParent()
{
	// A widget at the top of a screen has an entry there instead of a parent panel; only one
	// without an entry is left to the base class.
	if (!FWidgetScreens::Get().Remove(this))
	{
		Super::RemoveFromParent();
	}
}

bool UUserWidget::IsInViewport() const
{
	return FWidgetScreens::Get().Contains(this);
}

void UUserWidget::SetOwningPlayer(APlayerController* InOwningPlayer)
{
	OwningPlayer = InOwningPlayer;
}

APawn* UUserWidget::GetOwningPlayerPawn() const
{
	const APlayerController* Player = GetOwningPlayer();
	return Player ? Player->GetPawn() : nullptr;
}

UWidgetAnimation* UUserWidget::GetAnimationFromName(FName Name) const
{
	// Animations is in creation order, so the first of two animations with equal names wins.
	for (const TObjectPtr<UWidgetAnimation>& Animation : Animations)
	{
		if (Animation && Animation->GetFName() == Name)
		{
			return Animation.Get();
		}
	}
	return nullptr;
}

UWidgetAnimation* UUserWidget::CreateAnimation(FName Name, float StartTime, float EndTime)
{
	UWidgetAnimation* Animation = NewObject<UWidgetAnimation>(this, UWidgetAnimation::StaticClass(), Name);
	Animation->SetPlaybackRange(StartTime, EndTime);
	Animations.Add(Animation);
	return Animation;
}

UUMGSequencePlayer* UUserWidget::PlayAnimation(UWidgetAnimation* Animation, float StartAtTime, int32 NumLoopsToPlay,
                                               EUMGSequencePlayMode::Type PlayMode, float PlaybackSpeed,
                                               bool bRestoreState)
{
	if (!IsValid(Animation))
	{
		return nullptr;
	}
	// Each accepted call is recorded, also one that only restarts a running player; an invalid
	// animation leaves no record.
	AnimationPlays.Add(
	    FWidgetAnimationPlay{Animation, StartAtTime, NumLoopsToPlay, PlayMode, PlaybackSpeed, bRestoreState});
	// Reusing the active player keeps at most one per animation, which FindPlayer relies on when
	// it returns the first match. A restart does not report the interrupted run as finished.
	UUMGSequencePlayer* Player = FindPlayer(Animation);
	if (!Player)
	{
		Player = NewObject<UUMGSequencePlayer>(this);
		Player->InitSequencePlayer(Animation);
		ActivePlayers.Add(Player);
	}
	Player->Play(StartAtTime, NumLoopsToPlay, PlayMode, PlaybackSpeed);
	return Player;
}

UUMGSequencePlayer* UUserWidget::PlayAnimationForward(UWidgetAnimation* Animation, float PlaybackSpeed,
                                                      bool bRestoreState)
{
	return PlayAnimation(Animation, 0.0f, 1, EUMGSequencePlayMode::Forward, PlaybackSpeed, bRestoreState);
}

UUMGSequencePlayer* UUserWidget::PlayAnimationReverse(UWidgetAnimation* Animation, float PlaybackSpeed,
                                                      bool bRestoreState)
{
	return PlayAnimation(Animation, 0.0f, 1, EUMGSequencePlayMode::Reverse, PlaybackSpeed, bRestoreState);
}

void UUserWidget::StopAnimation(const UWidgetAnimation* Animation)
{
	if (UUMGSequencePlayer* Player = FindPlayer(Animation))
	{
		Player->Stop();
		FinishAnimation(Player);
	}
}

void UUserWidget::StopAllAnimations()
{
	// Works on a copy, since FinishAnimation removes from ActivePlayers and its handlers may
	// change it further.
	const TArray<TObjectPtr<UUMGSequencePlayer>> Players = ActivePlayers;
	for (const TObjectPtr<UUMGSequencePlayer>& Player : Players)
	{
		// A handler may already have stopped a later player of the copy; this check keeps that one
		// from finishing twice.
		if (Player && Player->IsPlaying())
		{
			Player->Stop();
			FinishAnimation(Player.Get());
		}
	}
}

bool UUserWidget::IsAnimationPlaying(const UWidgetAnimation* Animation) const
{
	const UUMGSequencePlayer* Player = FindPlayer(Animation);
	// Being listed is not enough: PlayAnimation hands the player out, and a direct Stop on it
	// leaves it in ActivePlayers without playing.
	return Player && Player->IsPlaying();
}

bool UUserWidget::IsAnyAnimationPlaying() const
{
	return ActivePlayers.ContainsByPredicate([](const TObjectPtr<UUMGSequencePlayer>& Player)
	                                         { return Player && Player->IsPlaying(); });
}

float UUserWidget::GetAnimationCurrentTime(const UWidgetAnimation* Animation) const
{
	const UUMGSequencePlayer* Player = FindPlayer(Animation);
	return Player && Player->IsPlaying() ? Player->GetCurrentTime() : 0.0f;
}

void UUserWidget::BindToAnimationFinished(UWidgetAnimation* Animation, FWidgetAnimationDynamicEvent Delegate)
{
	if (Animation)
	{
		// A binding stays after it fires, so the delegate runs at each finish until unbound, and
		// binding it twice makes it run twice per finish.
		AnimationFinishedBindings.Add(FAnimationFinishedBinding{Animation, std::move(Delegate)});
	}
}

void UUserWidget::UnbindAllFromAnimationFinished(UWidgetAnimation* Animation)
{
	// Bindings whose animation is gone read as null, so passing null removes exactly those.
	AnimationFinishedBindings.RemoveAll([Animation](const FAnimationFinishedBinding& Binding)
	                                    { return Binding.Animation.Get() == Animation; });
}

FReply UUserWidget::HandleKeyDown(const FKeyEvent& KeyEvent)
{
	return NativeOnKeyDown(FGeometry(), KeyEvent);
}

FReply UUserWidget::HandleKeyUp(const FKeyEvent& KeyEvent)
{
	return NativeOnKeyUp(FGeometry(), KeyEvent);
}

void UUserWidget::NativeTick(const FGeometry&, float InDeltaTime)
{
	TickAnimations(InDeltaTime);
}

FReply UUserWidget::NativeOnKeyDown(const FGeometry&, const FKeyEvent&)
{
	return FReply::Unhandled();
}

FReply UUserWidget::NativeOnKeyUp(const FGeometry&, const FKeyEvent&)
{
	return FReply::Unhandled();
}

UUMGSequencePlayer* UUserWidget::FindPlayer(const UWidgetAnimation* Animation) const
{
	if (!Animation)
	{
		return nullptr;
	}
	for (const TObjectPtr<UUMGSequencePlayer>& Player : ActivePlayers)
	{
		if (Player && Player->GetAnimation() == Animation)
		{
			return Player.Get();
		}
	}
	return nullptr;
}

void UUserWidget::TickAnimations(float DeltaSeconds)
{
	// A finishing handler may play, stop or bind animations; the players of this tick are fixed first.
	const TArray<TObjectPtr<UUMGSequencePlayer>> Players = ActivePlayers;
	// A player that a handler creates during this loop is not in the copy and first advances on
	// the next tick.
	for (const TObjectPtr<UUMGSequencePlayer>& Player : Players)
	{
		if (Player && Player->Tick(DeltaSeconds))
		{
			FinishAnimation(Player.Get());
		}
	}
}

void UUserWidget::FinishAnimation(UUMGSequencePlayer* Player)
{
	UWidgetAnimation* Animation = Player->GetAnimation();
	// Removed before any handler runs, so a handler that plays the same animation again gets a
	// fresh player instead of this one, and IsAnimationPlaying is already false.
	ActivePlayers.Remove(Player);
	// From here IsValid fails for a pointer that PlayAnimation returned, so callers should not
	// keep one past the finish.
	Player->MarkPendingKill();
	OnAnimationFinished_Implementation(Animation);
	// Copied because a delegate may bind or unbind. A binding removed by an earlier delegate still
	// fires this time, and one added now waits for the next finish.
	const TArray<FAnimationFinishedBinding> Bindings = AnimationFinishedBindings;
	for (const FAnimationFinishedBinding& Binding : Bindings)
	{
		if (Binding.Animation.Get() == Animation)
		{
			Binding.Delegate.ExecuteIfBound();
		}
	}
}
