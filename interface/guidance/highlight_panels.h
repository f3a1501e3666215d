// What the highlight routines do alike with their panels.
#pragma once

namespace brim {

class OverlayUIScreenBase;

// Hides the panel at once when it is in front, and takes it off the queue when it waits there.
void CloseAtOnce(OverlayUIScreenBase* panel);

// Neither in front, nor hiding, nor waiting: a new request to show it will be heard.
bool IsAway(const OverlayUIScreenBase& panel);

}  // namespace brim
