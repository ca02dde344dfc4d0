/*
 * Checks which classes CreateWidget accepts, how it names what it makes, and which player and
 * world the result reports, then what GetAllWidgetsOfClass finds. Tests call CreateWidget directly
 * where the class, the owner or a refusal matters, and otherwise use the fixture's Create helper.
 * ULoggingWidget writes its lifecycle calls to the shared GWidgetLog, so an empty log stands for a
 * widget that was never initialised.
 */
#include "Blueprint/WidgetBlueprintLibrary.h"
#include "WidgetTestWorld.h"

namespace
{
class FCreateWidgetTest : public FWidgetTest
{
};

struct FClassCase
{
	const char* Name;
	UClass* Class;
	bool bCreated;
};

TEST_F(FCreateWidgetTest, CreatesOnlyConcreteUserWidgetClassesOfTheAskedKind)
{
	// Each class is tried where a ULoggingWidget is asked for. UAnimatedWidget derives straight
	// from UUserWidget, so it is refused, while ULayoutWidget derives from ULoggingWidget and
	// passes.
	const FClassCase Cases[] = {
	    {"unset class", nullptr, false},
	    {"abstract class", UAbstractTestWidget::StaticClass(), false},
	    {"not a user widget", UWidget::StaticClass(), false},
	    {"a user widget but not the asked kind", UAnimatedWidget::StaticClass(), false},
	    {"the asked kind", ULoggingWidget::StaticClass(), true},
	    {"a subclass of the asked kind", ULayoutWidget::StaticClass(), true},
	};
	for (const FClassCase& Case : Cases)
	{
		ULoggingWidget* Widget = CreateWidget<ULoggingWidget>(Player, Case.Class, TEXT("Widget"));
		EXPECT_EQ(Widget != nullptr, Case.bCreated) << Case.Name;
		// Refused cases give null and have no class to compare. For the others the class must
		// match exactly, so a subclass may not come back as a plain ULoggingWidget.
		if (Widget)
		{
			EXPECT_EQ(Widget->GetClass(), Case.Class) << Case.Name;
		}
	}
}

TEST_F(FCreateWidgetTest, NoOwnerCreatesNothing)
{
	// The variable gives the null a type, since CreateWidget also takes worlds, game instances and
	// widgets as owners.
	APlayerController* NoPlayer = nullptr;
	EXPECT_EQ(CreateWidget<ULoggingWidget>(NoPlayer, ULoggingWidget::StaticClass(), TEXT("Widget")), nullptr);
	EXPECT_TRUE(GWidgetLog.IsEmpty());
}

TEST_F(FCreateWidgetTest, ANameAskedForTwiceIsMadeUnique)
{
	ULoggingWidget* First = Create(TEXT("PauseMenuWidget"));
	ULoggingWidget* Second = Create(TEXT("PauseMenuWidget"));
	ULoggingWidget* Third = Create(TEXT("PauseMenuWidget"));
	EXPECT_EQ(First->GetName(), TEXT("PauseMenuWidget"));
	EXPECT_EQ(Second->GetName(), TEXT("PauseMenuWidget_1"));
	EXPECT_EQ(Third->GetName(), TEXT("PauseMenuWidget_2"));
}

TEST_F(FCreateWidgetTest, AFreedNameIsGivenAgainAndOtherOutersKeepTheirOwn)
{
	ULayoutWidget* Layout = Create<ULayoutWidget>(TEXT("Inner"));
	// The nested widget of the layout has the same name under another outer.
	EXPECT_EQ(Layout->GetName(), TEXT("Inner"));
	EXPECT_EQ(Layout->Inner->GetName(), TEXT("Inner"));

	ULoggingWidget* Doomed = Create(TEXT("DeathScreenWidget"));
	Doomed->MarkPendingKill();
	// Marking alone does not destroy the object. Once it has been collected, the plain name comes
	// back without a "_1" suffix, and Doomed must not be used again.
	CollectGarbage();
	EXPECT_EQ(Create(TEXT("DeathScreenWidget"))->GetName(), TEXT("DeathScreenWidget"));
}

TEST_F(FCreateWidgetTest, OwnersGiveTheWidgetItsPlayerAndWorld)
{
	ULayoutWidget* ForPlayer = Create<ULayoutWidget>(TEXT("ForPlayer"));
	ULoggingWidget* ForWorld = CreateWidget<ULoggingWidget>(GetWorld(), ULoggingWidget::StaticClass());
	ULoggingWidget* ForGameInstance =
	    CreateWidget<ULoggingWidget>(TestWorld.GameInstance, ULoggingWidget::StaticClass());
	ULoggingWidget* ForWidget = CreateWidget<ULoggingWidget>(ForPlayer, ULoggingWidget::StaticClass());

	EXPECT_EQ(ForPlayer->GetOwningPlayer(), Player);
	EXPECT_EQ(ForPlayer->Inner->GetOwningPlayer(), Player);
	EXPECT_EQ(ForWorld->GetOwningPlayer(), nullptr);
	EXPECT_EQ(ForGameInstance->GetOwningPlayer(), Player);
	EXPECT_EQ(ForWidget->GetOwningPlayer(), Player);
	// The elements of a braced list in a range-for must share one type, hence the cast of
	// ForPlayer and the Get() on Inner.
	for (const ULoggingWidget* Widget :
	     {static_cast<ULoggingWidget*>(ForPlayer), ForPlayer->Inner.Get(), ForWorld, ForGameInstance, ForWidget})
	{
		EXPECT_EQ(Widget->GetWorld(), GetWorld()) << *Widget->GetName();
	}
}

TEST_F(FCreateWidgetTest, TheRegistryListsLiveUserWidgetsOfAClass)
{
	ULayoutWidget* OnScreen = Create<ULayoutWidget>(TEXT("OnScreen"));
	ULoggingWidget* OffScreen = Create(TEXT("OffScreen"));
	OnScreen->AddToViewport();

	TArray<UUserWidget*> TopLevel;
	// By default the search covers top-level widgets, so Inner, which sits inside OnScreen, and
	// OffScreen are both left out.
	UWidgetBlueprintLibrary::GetAllWidgetsOfClass(Player, TopLevel, ULoggingWidget::StaticClass());
	EXPECT_EQ(TopLevel, (TArray<UUserWidget*>{OnScreen}));

	TArray<UUserWidget*> All;
	// False lifts that limit and brings in nested and off-screen widgets. The array comparison
	// also fixes their order.
	UWidgetBlueprintLibrary::GetAllWidgetsOfClass(Player, All, ULoggingWidget::StaticClass(), false);
	EXPECT_EQ(All, (TArray<UUserWidget*>{OnScreen, OnScreen->Inner.Get(), OffScreen}));

	TArray<UUserWidget*> Layouts;
	UWidgetBlueprintLibrary::GetAllWidgetsOfClass(Player, Layouts, ULayoutWidget::StaticClass(), false);
	EXPECT_EQ(Layouts, (TArray<UUserWidget*>{OnScreen}));
}
} // namespace
