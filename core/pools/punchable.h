// An interface element that reward particles fly to.
#pragma once

namespace brim {

class Node;

class IPunchable {
 public:
  // A short bounce when a particle arrives.
  virtual void PlayPunchEffect() = 0;
  virtual Node& GetTargetTransform() = 0;

 protected:
  ~IPunchable() = default;
};

}  // namespace brim
