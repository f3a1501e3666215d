// The beginning and the end of a drag. A drag ends with a throw or with the stack's return.
#pragma once

namespace brim {

struct HolderMoveStartedEvent {};
struct HolderMoveCompletedEvent {};

}  // namespace brim
