#pragma once

namespace lastwall::content {

// The battle HUD on the menu canvas: the wall's health bar, the enemy bar with its wave markers,
// the clip indicator with the clip and ammunition texts, the coin total, the hints, the debug
// spawn panel and the four weapon slots. After the menu canvas and the hero.
void AddBattleHud();

}  // namespace lastwall::content
