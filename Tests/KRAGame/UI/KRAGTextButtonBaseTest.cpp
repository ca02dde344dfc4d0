/*
 * Checks how a text button hands its label and silent-disable flag on to the label and button
 * inside it. The helper sets both values after creation, and adding the widget to the viewport
 * passes them on; a label set by code shows at once and outlasts a reopening. Two cut-down layouts
 * show what still works when one of the inner widgets is absent.
 */
#include "Components/TextBlock.h"
#include "UITestWorld.h"

namespace
{
class FKRAGTextButtonBaseTest : public FUITest
{
protected:
	template <typename T> T* CreateDesigned(const TCHAR* Name)
	{
		T* TextButton = Create<T>(Name, Player);
		TextButton->SetDesignTimeValues(FText::FromString(TEXT("Play")), true);
		return TextButton;
	}

	static FString ShownLabel(const UKRAGTextButtonBase& TextButton)
	{
		// The cast result is used unchecked, so call this only for a layout that has a text block
		// named "Label".
		return Cast<UTextBlock>(TextButton.GetWidgetFromName(TEXT("Label")))->GetText().ToString();
	}
};

TEST_F(FKRAGTextButtonBaseTest, BuildingShowsTheLabelAndSilencesTheInnerButtonAsDesigned)
{
	UTestTextButton* TextButton = CreateDesigned<UTestTextButton>(TEXT("PlayButton"));
	ASSERT_EQ(TextButton->GetButton(), TextButton->GetWidgetFromName(TEXT("Button")));
	// Until it is added to the viewport, the inner widgets still hold their defaults.
	EXPECT_EQ(ShownLabel(*TextButton), TEXT(""));
	EXPECT_FALSE(TextButton->GetButton()->bSilentDisable);

	TextButton->AddToViewport();
	EXPECT_EQ(ShownLabel(*TextButton), TEXT("Play"));
	EXPECT_TRUE(TextButton->GetButton()->bSilentDisable);
	EXPECT_EQ(Player->GetInputMode().Mode, EInputMode::GameOnly) << "a text button names no focus target";
}

TEST_F(FKRAGTextButtonBaseTest, TheLabelSetByCodeShowsAtOnceAndStaysOverRebuilds)
{
	UTestTextButton* TextButton = CreateDesigned<UTestTextButton>(TEXT("NoButton"));
	TextButton->AddToViewport();

	TextButton->SetLabelText(FText::FromString(TEXT("Discard")));
	EXPECT_EQ(ShownLabel(*TextButton), TEXT("Discard"));

	// The second opening must not fall back to the design-time "Play".
	TextButton->RemoveFromParent();
	TextButton->AddToViewport();
	EXPECT_EQ(ShownLabel(*TextButton), TEXT("Discard"));
}

TEST_F(FKRAGTextButtonBaseTest, ALayoutWithoutItsLabelPassesNothingOn)
{
	UUnlabelledTextButton* TextButton = CreateDesigned<UUnlabelledTextButton>(TEXT("Bare"));
	TextButton->AddToViewport();
	TextButton->SetLabelText(FText::FromString(TEXT("Discard")));

	// The flag was designed as true, yet it stays false: without a label even the button that is
	// there gets nothing.
	EXPECT_FALSE(TextButton->GetButton()->bSilentDisable);
	EXPECT_EQ(TextButton->GetWidgetFromName(TEXT("Label")), nullptr);
}

TEST_F(FKRAGTextButtonBaseTest, ALayoutWithoutItsButtonStillShowsItsLabel)
{
	UButtonlessTextButton* TextButton = CreateDesigned<UButtonlessTextButton>(TEXT("Caption"));
	TextButton->AddToViewport();
	EXPECT_EQ(TextButton->GetButton(), nullptr);
	EXPECT_EQ(ShownLabel(*TextButton), TEXT("Play"));
}
} // namespace
