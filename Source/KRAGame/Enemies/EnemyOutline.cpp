/*
 * Puts a component into the custom depth pass with stencil value 128, written through the matching
 * single-bit mask.
 */
#include "Enemies/EnemyOutline.h"

#include "Components/PrimitiveComponent.h"

namespace
{
constexpr int32 OutlineStencilValue = 128;
} // namespace

void EnemyOutline::Outline(UPrimitiveComponent& Component)
{
	Component.SetCustomDepthStencilValue(OutlineStencilValue);
	Component.SetCustomDepthStencilWriteMask(ERSM_128);
	Component.SetRenderCustomDepth(true);
}
