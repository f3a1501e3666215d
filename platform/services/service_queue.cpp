#include "platform/services/service_queue.h"

#include "platform/base/log.h"
#include "platform/engine.h"

namespace brim {

ServiceQueue& ServiceQueue::Instance() { return Engine::Global<ServiceQueue>(); }

void ServiceQueue::Deliver() {
  for (const Action& answer : std::exchange(waiting_, {})) LogFailures("An outside service's answer", answer);
  LogFailures("An outside service's notice", polled);
}

}  // namespace brim
