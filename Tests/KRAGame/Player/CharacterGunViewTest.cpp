/*
 * Checks how the separate view of the guns, captured into a render target and shown on a draw
 * plane, follows the resolution scale and the viewport. Each test sets a scale or a viewport size
 * and then reads the target, the plane and the capture component. The target is fetched once in
 * SetUp and read through that pointer throughout, so the tests rely on the player resizing it in
 * place.
 */
#include "CharacterTestWorld.h"
#include "Components/SceneCaptureComponent2D.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/GameViewportClient.h"
#include "Engine/Viewport.h"
#include "Guns/GunComponent.h"

#include <cmath>

class CharacterGunViewTest : public FCharacterTestWorld
{
protected:
	void SetUp() override
	{
		FCharacterTestWorld::SetUp();
		StartLevel();
		Player = Character();
		Target = Player->GetGunTextureRenderTarget();
		// A fatal failure in SetUp keeps the test body from running, so no test goes on with a
		// null target.
		ASSERT_NE(Target, nullptr);
	}

	FViewport* GetViewport() const { return Engine->GameViewport->Viewport; }

	ACharacterTestCharacter* Player = nullptr;
	UTextureRenderTarget2D* Target = nullptr;
};

TEST_F(CharacterGunViewTest, ScaleSetsTheTargetThePlaneAndTheCapture)
{
	struct FCase
	{
		FIntPoint ViewportSize;
		float Scale;
		// What the view is after the call.
		float ScaleAfter;
		FIntPoint TargetSize;
		bool bCaptured;
	};
	// The cases run in order on one player, so each starts from the view the one before left.
	// After a scale of 0 or -2 the view still stands at 0.25. A scale of 1 turns the capture off
	// and leaves the target at its earlier 480x270. A side that would come out as 0 is held at 1,
	// so 1280x0 at 0.5 gives 640x1.
	const FCase Cases[] = {
	    {{1920, 1080}, 0.25f, 0.25f, {480, 270}, true}, {{1920, 1080}, 0.0f, 0.25f, {480, 270}, true},
	    {{1920, 1080}, -2.0f, 0.25f, {480, 270}, true}, {{1920, 1080}, 1.0f, 1.0f, {480, 270}, false},
	    {{1920, 1080}, 0.5f, 0.5f, {960, 540}, true},   {{3, 2}, 0.25f, 0.25f, {1, 1}, true},
	    {{0, 0}, 0.25f, 0.25f, {1, 1}, true},           {{1280, 0}, 0.5f, 0.5f, {640, 1}, true},
	};
	for (const FCase& Case : Cases)
	{
		// The resize comes first, so it is still handled at the old scale; the new scale then
		// works from the new size.
		GetViewport()->SetSize(Case.ViewportSize.X, Case.ViewportSize.Y);
		Player->SetGunViewResolutionScale(Case.Scale);
		const FString Label = FString::Printf(TEXT("%dx%d at %g"), Case.ViewportSize.X, Case.ViewportSize.Y,
		                                      static_cast<double>(Case.Scale));
		EXPECT_FLOAT_EQ(Player->GetGunViewResolutionScale(), Case.ScaleAfter) << *Label;
		EXPECT_EQ(Player->GetGunDrawPlane()->IsVisible(), Case.bCaptured) << *Label;
		EXPECT_EQ(Player->GetGunCaptureComponent()->bCaptureEveryFrame, Case.bCaptured) << *Label;
		EXPECT_EQ(FIntPoint(Target->SizeX, Target->SizeY), Case.TargetSize) << *Label;
		EXPECT_EQ(Target->Filter, TF_Nearest) << *Label;
		const float FOV = Player->GetGunCaptureComponent()->FOVAngle;
		EXPECT_TRUE(std::isfinite(FOV)) << *Label;
		if (Case.bCaptured)
		{
			// The angle follows the target's size after the limit of 1, not the viewport's: 3x2 at
			// 0.25 has a 1x1 target and so 50.625 degrees, and 640x1 gives 32400, which is large
			// but finite.
			EXPECT_FLOAT_EQ(FOV,
			                50.625f * static_cast<float>(Case.TargetSize.X) / static_cast<float>(Case.TargetSize.Y))
			    << *Label;
		}
	}
}

TEST_F(CharacterGunViewTest, AQuarterOfFullHighDefinitionSeesNinetyDegrees)
{
	GetViewport()->SetSize(1920, 1080);
	Player->SetGunViewResolutionScale(0.25f);
	// The target is 480x270, and 50.625 * 480 / 270 is 90.
	EXPECT_FLOAT_EQ(Player->GetGunCaptureComponent()->FOVAngle, 90.0f);
}

TEST_F(CharacterGunViewTest, ResizeFollowsTheViewportAndCapturesOnce)
{
	Player->SetGunViewResolutionScale(0.5f);
	// Counted after the scale is set, and no frame runs before the next count, so the one extra
	// capture comes from the resize itself and not from the capture of every frame.
	const int32 CapturesBefore = Player->GetGunCaptureComponent()->GetNumCaptures();
	GetViewport()->SetSize(1000, 600);
	EXPECT_EQ(FIntPoint(Target->SizeX, Target->SizeY), FIntPoint(500, 300));
	EXPECT_EQ(Player->GetGunCaptureComponent()->GetNumCaptures(), CapturesBefore + 1);
	// A DPI change raises the same event; the sizes stay those of the viewport.
	ASSERT_TRUE(Engine->GameViewport->SetDPIScale(2.0f));
	EXPECT_EQ(FIntPoint(Target->SizeX, Target->SizeY), FIntPoint(500, 300));
}

TEST_F(CharacterGunViewTest, CaptureShowsTheTwoGunsOnly)
{
	const TArray<UPrimitiveComponent*> Shown = Player->GetGunCaptureComponent()->GetShowOnlyComponents();
	// The checks below also fix the order, primary gun first.
	ASSERT_EQ(Shown.Num(), 2);
	EXPECT_EQ(Shown[0], static_cast<UPrimitiveComponent*>(Player->GetGunComponent()));
	EXPECT_EQ(Shown[1], static_cast<UPrimitiveComponent*>(Player->GetSecondaryGunComponent()));
}
