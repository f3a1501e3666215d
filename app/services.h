// The services of the game, their order, and the calls that run against the direction of the layers.
#pragma once

namespace brim {

class Node;

// The first scene's objects that face the outside world: remote settings and adverts. The services need them.
void AddOutsideObjects(Node& root);

// Registers, binds and initialises every service. Designer data that is wrong throws.
void SetUpServices();

}  // namespace brim
