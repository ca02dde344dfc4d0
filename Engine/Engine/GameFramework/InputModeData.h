#pragma once

#include "CoreUObject.h"

enum class EMouseLockMode : uint8
{
	DoNotLock,
	LockOnCapture,
	LockAlways,
	LockInFullscreen
};

// Who hears the player's input: the game, the interface, or the interface first and then the game.
enum class EInputMode : uint8
{
	GameOnly,
	UIOnly,
	GameAndUI
};

// What an input mode leaves on the controller once applied.
struct FInputModeState
{
	EInputMode Mode = EInputMode::GameOnly;
	EMouseLockMode MouseLockMode = EMouseLockMode::LockOnCapture;
	bool bHideCursorDuringCapture = true;
};

// An input mode to hand to APlayerController::SetInputMode. The widget to focus is held weakly; none hands the
// focus back to the game's view.
class FInputModeDataBase
{
public:
	virtual ~FInputModeDataBase() = default;

	virtual FInputModeState GetState() const = 0;
	UObject* GetWidgetToFocus() const { return WidgetToFocus.Get(); }

protected:
	TWeakObjectPtr<UObject> WidgetToFocus;
};

class FInputModeGameOnly : public FInputModeDataBase
{
public:
	FInputModeState GetState() const override;
};

// The setters of the modes that the interface hears, returning the mode so that calls chain.
template <typename ModeType> class TInputModeWithWidget : public FInputModeDataBase
{
public:
	ModeType& SetWidgetToFocus(UObject* InWidgetToFocus)
	{
		WidgetToFocus = InWidgetToFocus;
		return static_cast<ModeType&>(*this);
	}
	ModeType& SetLockMouseToViewportBehavior(EMouseLockMode InMouseLockMode)
	{
		MouseLockMode = InMouseLockMode;
		return static_cast<ModeType&>(*this);
	}

protected:
	explicit TInputModeWithWidget(EMouseLockMode DefaultMouseLockMode) : MouseLockMode(DefaultMouseLockMode) {}

	EMouseLockMode MouseLockMode;
};

class FInputModeUIOnly : public TInputModeWithWidget<FInputModeUIOnly>
{
public:
	FInputModeUIOnly() : TInputModeWithWidget(EMouseLockMode::LockInFullscreen) {}
	FInputModeState GetState() const override;
};

class FInputModeGameAndUI : public TInputModeWithWidget<FInputModeGameAndUI>
{
public:
	FInputModeGameAndUI() : TInputModeWithWidget(EMouseLockMode::DoNotLock) {}
	FInputModeGameAndUI& SetHideCursorDuringCapture(bool bInHideCursorDuringCapture);
	FInputModeState GetState() const override;

private:
	bool bHideCursorDuringCapture = true;
};
