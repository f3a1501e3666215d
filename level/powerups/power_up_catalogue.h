// The four power-ups: the routine that each starts and the tools that they take from the pools.
#pragma once

#include <memory>

namespace brim {

class ACoroutine;
struct PowerUpBlueprint;

// For CoroutineService to run. None for an unknown type.
std::shared_ptr<ACoroutine> MakePowerUpCoroutine(const PowerUpBlueprint& blueprint);

void RegisterPowerUpTemplates();

}  // namespace brim
