// Every full-screen pop-up of the game, in order of priority.
#pragma once

namespace brim {

class OverlayUIManager;

void AddOverlayScreens(OverlayUIManager& overlays);

}  // namespace brim
