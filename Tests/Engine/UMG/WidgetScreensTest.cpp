/*
 * Checks the order in which FWidgetScreens keeps the widgets of a world. Each case adds widgets
 * with given Z orders, compares the screen's entries, written out as one string, with the expected
 * one, and then empties the screen again.
 */
#include "Blueprint/WidgetScreens.h"
#include "WidgetTestWorld.h"

#include <string>

namespace
{
class FWidgetScreensTest : public FWidgetTest
{
protected:
	// Writes each entry as name@ZOrder, with a p if it belongs to a player, followed by a space.
	// Hence the trailing space in every expected string.
	std::string DescribeScreen() const
	{
		FString Description;
		for (const FWidgetScreens::FEntry& Entry : FWidgetScreens::Get().GetEntries(GetWorld()))
		{
			Description +=
			    FString::Printf("%s@%d%s ", *Entry.Widget->GetName(), Entry.ZOrder, Entry.Player.IsValid() ? "p" : "");
		}
		return std::string(*Description);
	}
};

struct FAddition
{
	const TCHAR* Name;
	int32 ZOrder;
	bool bPlayerScreen;
};

struct FZOrderCase
{
	const char* Name;
	TArray<FAddition> Additions;
	const char* Screen;
};

TEST_F(FWidgetScreensTest, TheScreenKeepsItsWidgetsByZOrderTheLaterOfEqualsOnTop)
{
	// In the last case A and D share 5, so A, added first, comes before D, while B at -2 goes
	// below everything: B, C, A, D.
	const FZOrderCase Cases[] = {
	    {"rising", {{TEXT("Hud"), 0, true}, {TEXT("Pause"), 1, true}}, "Hud@0p Pause@1p "},
	    {"falling", {{TEXT("Pause"), 1, true}, {TEXT("Hud"), 0, true}}, "Hud@0p Pause@1p "},
	    {"equal", {{TEXT("Fader"), 1, true}, {TEXT("Death"), 1, true}}, "Fader@1p Death@1p "},
	    {"between and below",
	     {{TEXT("A"), 5, false}, {TEXT("B"), -2, false}, {TEXT("C"), 0, true}, {TEXT("D"), 5, false}},
	     "B@-2 C@0p A@5 D@5 "},
	};
	for (const FZOrderCase& Case : Cases)
	{
		TArray<ULoggingWidget*> Widgets;
		for (const FAddition& Addition : Case.Additions)
		{
			ULoggingWidget* Widget = Create(Addition.Name);
			Widgets.Add(Widget);
			if (Addition.bPlayerScreen)
			{
				Widget->AddToPlayerScreen(Addition.ZOrder);
			}
			else
			{
				Widget->AddToViewport(Addition.ZOrder);
			}
		}
		EXPECT_EQ(DescribeScreen(), Case.Screen) << Case.Name;
		for (ULoggingWidget* Widget : Widgets)
		{
			Widget->RemoveFromParent();
			Widget->MarkPendingKill();
		}
		EXPECT_EQ(DescribeScreen(), "") << Case.Name;
		// The cases reuse Hud and Pause and compare exact names, so the old widgets are destroyed
		// before new ones are created. The pointers in Widgets must not be used after this.
		CollectGarbage();
	}
}
} // namespace
