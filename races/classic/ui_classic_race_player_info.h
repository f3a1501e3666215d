// A participant's name card: "You" on the player's own colours, a nickname on the others', the levels won out of the
// levels to beat, and a medal for the first three places or the place's number below them.
#pragma once

#include <vector>

#include "platform/draw/sprite.h"
#include "platform/scene/component.h"
#include "races/classic/classic_race_entry.h"

namespace brim {

class Image;
class Text;

class UIClassicRacePlayerInfo : public Component {
 public:
  struct Parts {
    Image& background;
    Image* score_background;
    std::vector<Node*> medal_icons;
    Text* position_label;
    Text* score_label;
    Text& name_label;
  };

  explicit UIClassicRacePlayerInfo(Parts parts) : parts_(std::move(parts)) {}

  void Display(const ClassicRaceParticipant& data, int max_score) const;
  void SetPosition(int position) const;

  const Text& name_label() const { return parts_.name_label; }

 private:
  Parts parts_;
};

// A card of `size` on `parent`.
UIClassicRacePlayerInfo& AddClassicRacePlayerInfo(Node& parent, Vec2 size, bool with_score);

}  // namespace brim
