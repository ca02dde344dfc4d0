#pragma once

class UPrimitiveComponent;

namespace EnemyOutline
{
// Draws the component into the custom depth the enemy outline is read from.
void Outline(UPrimitiveComponent& Component);
} // namespace EnemyOutline
