/*
 * Gives each tracked object a slot in the generation table and reuses the slots of dead ones.
 */
#include "platform/base/ref.h"

#include <stdexcept>

namespace brim {
namespace {

std::vector<std::uint32_t> free_slots;
std::uint64_t last_instance_id = 0;

}  // namespace

Tracked::Tracked() : instance_id_(++last_instance_id) {
  if (free_slots.empty()) {
    slot_ = static_cast<std::uint32_t>(generations_.size());
    generations_.push_back(0);
  } else {
    slot_ = free_slots.back();
    free_slots.pop_back();
  }
}

Tracked::~Tracked() {
  // The generation must move on before the slot is reused, or old handles would match the next
  // object in it.
  ExpireRefs();
  free_slots.push_back(slot_);
}

void Tracked::MarkDestroyed() {
  destroyed_ = true;
  ExpireRefs();
}

void Tracked::FailOnNone() { throw std::logic_error("followed a reference to an object that is gone"); }

}  // namespace brim
