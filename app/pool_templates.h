// What every pool makes.
#pragma once

namespace brim {

void RegisterAllPoolTemplates();

}  // namespace brim
